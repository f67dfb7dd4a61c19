#include "ZefPython.hh"

#include "ZefCatalogue.hh"
#include "ZefChecks.hh"
#include "ZefParticleDefinition.hh"
#include "ZefParticleTable.hh"

#include <pybind11/stl.h>

#include <set>
#include <string>
#include <string_view>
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
  "them, so a wrong group raises ValueError and makes nothing. Then every\n"
  "definition the particle table holds is checked once, in the order they\n"
  "entered it, as meson-table checks them (other particles a program entered\n"
  "too), but the library's mesons of the other groups; the daughters,\n"
  "antiparticles and isospin partners the rules consult are looked up in the\n"
  "whole table.\n"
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
  // What meson-table --check [--group GROUP] checks: all the particle
  // table holds, in its order, but the library's mesons of the other groups
  // (made earlier in this process, or by another call).
  std::set<std::string> otherGroups;
  for (const catalogue::Meson& meson : catalogue::Mesons()) {
    if (chosen != nullptr && std::string_view(meson.group) != chosen->name) {
      otherGroups.insert(meson.name);
    }
  }
  checks::Definitions definitions;
  std::vector<std::string> mesons;
  for (const ZefParticleDefinition* definition : *ZefParticleTable::GetParticleTable()) {
    definitions.Add(*definition);
    if (!otherGroups.contains(definition->GetParticleName())) {
      mesons.push_back(definition->GetParticleName());
    }
  }
  return checks::Check(definitions, mesons).findings;
}

// What makes two findings equal: the rule, the meson, the channel and its
// products, the message.
py::tuple Key(const Finding& f)
{
  // As bytes: a name that is not UTF-8 is still a key.
  return py::make_tuple(std::string(f.rule->tag),
                        py::bytes(f.meson),
                        f.channel,
                        py::bytes(f.where),
                        py::bytes(f.message));
}

// Short, as the module's other objects are: what it is about and its rule;
// str() gives the whole line.
py::str Repr(const Finding& f)
{
  std::string where = f.meson;
  if (f.channel) where += " channel " + std::to_string(*f.channel);
  return Shown("<Finding " + where + " [" + f.rule->tag + "]>");
}
}  // namespace

void DefineCheck(py::module_& m)
{
  // Final: a finding is check()'s value, not a base to build on.
  py::class_<Finding> cls(m, "Finding", kFindingDoc, py::is_final());
  RefuseNew(cls, "check() gives them");
  cls.def_property_readonly("rule", [](const Finding& f) { return std::string(f.rule->tag); });
  cls.def_property_readonly(
    "severity", [](const Finding& f) { return std::string(checks::SeverityName(f.severity)); });
  // A name that is not UTF-8 is shown escaped, as meson-table shows it.
  cls.def_property_readonly("meson", [](const Finding& f) { return Shown(f.meson); });
  cls.def_readonly("channel", &Finding::channel);
  cls.def_property_readonly("message", [](const Finding& f) { return Shown(f.message); });
  cls.def("__str__", [](const Finding& f) { return Shown(f.Line()); });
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
