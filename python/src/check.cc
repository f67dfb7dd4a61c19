#include "ZefPython.hh"

#include "ZefCatalogue.hh"
#include "ZefChecks.hh"
#include "ZefParticleTable.hh"

#include <pybind11/stl.h>

#include <string>
#include <vector>

namespace zef::python
{
namespace
{
using checks::Finding;

constexpr const char* kFindingDoc =
  "One finding of check(), read-only.\n"
  "\n"
  "rule      str, the rule's tag: 'c-parity', 'ratio-sum-low', ...\n"
  "severity  str: 'violation' (a law of physics is broken) or 'warning' (a\n"
  "          convention of the tables is not followed)\n"
  "meson     str, the name of the meson it is about\n"
  "channel   int, the channel's position in the meson's decay table, from 1;\n"
  "          None where the finding is about the meson or its whole table\n"
  "message   str, what is wrong: 'C-parity not conserved: +1 -> -1'\n"
  "\n"
  "repr() names the meson, the channel and the rule; str() gives the line\n"
  "meson-table --check prints for it. Equal findings hash alike; the class is\n"
  "final.";

constexpr const char* kCheckDoc =
  "check(group=None) -> list of Finding\n"
  "\n"
  "Make the mesons of `group` and check them by the rules of meson-table\n"
  "--check, with the same engine: their quantum numbers, their decay channels\n"
  "and their decay tables. `group` is 'light', 'charm' or 'bottom', or None for\n"
  "all 28; they are made first through construct(group), as meson-table makes\n"
  "them, so a wrong group raises ValueError and makes nothing. Each meson of the\n"
  "group is checked once, in the order the mesons entered the particle table;\n"
  "the daughters, antiparticles and isospin partners the rules consult are\n"
  "looked up in the whole table.\n"
  "\n"
  "Returns the findings in the order meson-table prints them (an empty list\n"
  "where there is none): check() gives the same findings as\n"
  "`meson-table --check [--group GROUP]` in a process of its own.";

std::vector<Finding> Check(const py::object& group)
{
  // The group is known before anything is made, and a wrong one makes
  // nothing.
  const catalogue::Group* chosen = GroupOf(group, "check()");
  catalogue::Make(chosen);
  // In the order they entered the table, as meson-table lists them.
  return checks::CheckMesons(catalogue::Held(*ZefParticleTable::GetParticleTable(), chosen))
    .findings;
}

// What makes two findings equal: the rule, the meson, the channel and its
// products, the message.
py::tuple Key(const Finding& f)
{
  return py::make_tuple(std::string(f.rule->tag), f.meson, f.channel, f.where, f.message);
}

// Short, as the module's other objects are: what it is about and its rule;
// str() gives the whole line.
std::string Repr(const Finding& f)
{
  std::string where = f.meson;
  if (f.channel) where += " channel " + std::to_string(*f.channel);
  return "<Finding " + where + " [" + f.rule->tag + "]>";
}
}  // namespace

void DefineCheck(py::module_& m)
{
  // Final: a finding is check()'s value, not a base to build on.
  py::class_<Finding> cls(m, "Finding", kFindingDoc, py::is_final());
  RefuseNew(cls, "check() gives them");
  cls.def_property_readonly("rule", [](const Finding& f) { return std::string(f.rule->tag); });
  cls.def_property_readonly("severity", [](const Finding& f) {
    return std::string(checks::SeverityName(f.rule->severity));
  });
  cls.def_readonly("meson", &Finding::meson);
  cls.def_readonly("channel", &Finding::channel);
  cls.def_readonly("message", &Finding::message);
  cls.def("__str__", &Finding::Line);
  cls.def("__repr__", &Repr);
  cls.def(
    "__eq__",
    [](const Finding& a, const Finding& b) { return Key(a).equal(Key(b)); },
    py::is_operator());
  // Equal findings hash alike: the hash is the one of what equality compares.
  cls.def("__hash__", [](const Finding& f) { return py::hash(Key(f)); });

  m.def("check", &Check, py::arg("group") = py::none(), kCheckDoc);
}
}  // namespace zef::python
