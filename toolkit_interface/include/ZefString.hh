#ifndef ZefString_hh
#define ZefString_hh

/// \file
/// The layer's string type.

#include <string>

/// The toolkit's string type, the standard string. Every member of the layer
/// takes strings as `const ZefString&` and copies what it keeps.
using ZefString = std::string;

#endif
