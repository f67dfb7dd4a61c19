#ifndef ZefmesonsExport_hh
#define ZefmesonsExport_hh

/// \file
/// The export mark of libZefmesons.
///
/// \def ZEFMESONS_API
/// Marks the classes whose members other modules reach by name; everything
/// else in libZefmesons is built hidden. With GCC and clang it gives them
/// default visibility. It is empty with another compiler, which has no such
/// attribute, and where `ZEFMESONS_STATIC` is defined: a program that links
/// the library's objects into itself (a static archive) exports nothing of
/// them.

#if defined(ZEFMESONS_STATIC)
#define ZEFMESONS_API
#elif defined(__GNUC__) || defined(__clang__)
#define ZEFMESONS_API __attribute__((visibility("default")))
#else
#define ZEFMESONS_API
#endif

#endif
