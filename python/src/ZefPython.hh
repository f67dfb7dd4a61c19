#ifndef ZefPython_hh
#define ZefPython_hh

// What the parts of zefmesons._zefmesons share: the Python views of a
// definition and of a decay channel, the lookups, and each part's function
// that defines it in the module (module.cc calls them).

#include <pybind11/pybind11.h>

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class ZefParticleDefinition;
class ZefVDecayChannel;

namespace zef::catalogue
{
struct Group;
}  // namespace zef::catalogue

namespace zef::python
{
namespace py = pybind11;

// A definition in the particle table. It never dangles: definitions stay in
// the table for the life of the process.
class Particle
{
 public:
  explicit Particle(const ZefParticleDefinition& definition) : fDefinition(&definition) {}

  const ZefParticleDefinition& operator*() const { return *fDefinition; }
  const ZefParticleDefinition* operator->() const { return fDefinition; }
  bool operator==(const Particle& other) const { return fDefinition == other.fDefinition; }
  std::size_t Hash() const { return std::hash<const ZefParticleDefinition*>()(fDefinition); }

 private:
  const ZefParticleDefinition* fDefinition;
};

// One decay channel, read once: the channel belongs to its decay table, and
// the copy stays valid whatever later happens to that table. It is the
// channel at `index` (from 0) of its parent's table.
struct Channel
{
  std::string parent;
  std::size_t index = 0;
  std::string kind;
  double branchingRatio = 0;
  std::vector<std::string> daughters;
  std::vector<std::string> products;  // the daughters, and a Dalitz channel's photon

  Channel(const ZefVDecayChannel& channel, std::size_t position);

  // The same parent's same position.
  bool operator==(const Channel& other) const
  {
    return parent == other.parent && index == other.index;
  }
};

// The particle `key` names: a str is a name the particle table holds or a
// spelling of one of the library's mesons, an int a PDG code. One of the
// library's mesons that is not yet made is made, alone, through its class's
// accessor. None where nothing is named, with `why` saying so; a key of
// another type raises TypeError.
std::optional<Particle> Lookup(const py::object& key, std::string& why);

// Lookup(), raising KeyError where nothing is named.
Particle Find(const py::object& key);

// The library's 28 mesons in the meson constructor's order, each made on
// demand through its class's accessor.
std::vector<Particle> AllMesons();

// The group a construct() or check() argument names: None gives null (all
// 28); anything but a group's name raises ValueError, naming `caller`.
const catalogue::Group* GroupOf(const py::object& group, const char* caller);

// A str's text as UTF-8; none for a str that has none (a lone surrogate),
// which names nothing.
std::optional<std::string> Utf8(const py::object& text);

// Text of the particle table (a name, a row) as Python shows it: as it is
// where it is UTF-8, else escaped as meson-table shows it, every byte
// beyond printable ASCII as a C escape.
py::str Shown(const std::string& text);

// A name as a pickle keeps it, so that it loads as the same definition: a
// str, or its bytes where it is not UTF-8.
py::object PickledName(const std::string& name);

// Makes `cls` refuse to be made from Python (its objects come from the
// lookups): its __new__ raises TypeError.
void RefuseNew(const py::object& cls, const char* how);

void DefineParticle(py::module_& m);
void DefineChannel(py::module_& m);
void DefineLookups(py::module_& m, py::list& names);
void DefineComparison(py::module_& m);
// Finding and check(), the checks of meson-table --check from the same engine
// (ZefChecks.hh); check() makes its mesons through the catalogue, as
// construct() does.
void DefineCheck(py::module_& m);
}  // namespace zef::python

#endif
