// zefmesons._zefmesons: the meson classes, the meson constructor and the
// particle table as Python sees them. The package's __init__.py re-exports
// the API and documents it; see there for the threading rule.
//
// Every Particle refers to a definition the particle table keeps for the
// whole process; the module owns none of them and keeps no state of its own.
// Loading the module calls nothing of either library: a meson is made only by
// construct(), a lookup that names it, or its own function. Every call holds
// the interpreter lock throughout, so Python threads never overlap inside the
// libraries.
//
// Each part defines itself (ZefPython.hh): the Particle and Channel classes,
// the lookups with the meson functions, the PDG comparison, the checks.

#include "ZefPython.hh"

#include <pybind11/pybind11.h>

PYBIND11_MODULE(_zefmesons, m)
{
  namespace zp = zef::python;
  m.doc() = "The libZefmesons bindings; use the package zefmesons.";
  // The public names, for __all__; each part adds its own.
  pybind11::list names;
  zp::DefineChannel(m);
  zp::DefineParticle(m);
  names.append("Particle");
  names.append("Channel");
  zp::DefineLookups(m, names);
  zp::DefineComparison(m);
  zp::DefineDecays(m, names);
  // check() makes its mesons through construct(), which the lookups define.
  zp::DefineCheck(m);
  names.append("Finding");
  names.append("check");
  m.attr("__all__") = names;
}
