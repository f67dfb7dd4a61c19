#ifndef ZefPythonCheck_hh
#define ZefPythonCheck_hh

// zefmesons.check() and the Finding it returns: the checks of meson-table's
// --check, from the same engine (ZefChecks.hh).

#include <pybind11/pybind11.h>

namespace zef::python
{
// Defines Finding and check() in `m`, the extension module, whose
// construct() check() calls to make the mesons.
void DefineCheck(pybind11::module_& m);
}  // namespace zef::python

#endif
