#ifndef ZefParticlesExport_hh
#define ZefParticlesExport_hh

/// \file
/// The export mark of libZefParticles.

/// Marks the particle-management classes and functions that other modules
/// reach by name; everything else in the library is built hidden.
#define ZEFPARTICLES_API __attribute__((visibility("default")))

#endif
