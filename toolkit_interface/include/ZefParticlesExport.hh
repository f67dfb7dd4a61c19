#ifndef ZefParticlesExport_hh
#define ZefParticlesExport_hh

/// \file
/// The export mark of libZefParticles.
///
/// \def ZEFPARTICLES_API
/// Marks the particle-management classes and functions that other modules
/// reach by name; everything else in the library is built hidden. With GCC
/// and clang it gives them default visibility. It is empty with another
/// compiler, which has no such attribute, and where `ZEFPARTICLES_STATIC`
/// is defined: a program that links the layer's objects into itself (a
/// static archive) exports nothing of them.

#if defined(ZEFPARTICLES_STATIC)
#define ZEFPARTICLES_API
#elif defined(__GNUC__) || defined(__clang__)
#define ZEFPARTICLES_API __attribute__((visibility("default")))
#else
#define ZEFPARTICLES_API
#endif

#endif
