#ifndef ZefString_hh
#define ZefString_hh

#include <string>

// The toolkit's string type is the standard string.
using ZefString = std::string;

#endif
