#ifndef ZefmesonsExport_hh
#define ZefmesonsExport_hh

/// \file
/// The export mark of libZefmesons.

/// Marks the classes whose members other modules reach by name; everything
/// else in libZefmesons is built hidden.
#define ZEFMESONS_API __attribute__((visibility("default")))

#endif
