// zefmesons._zefmesons: the meson classes, the meson constructor and the
// particle table as Python sees them. The package's __init__.py re-exports
// everything and documents it; see there for the threading rule.
//
// Every Particle refers to a definition the particle table keeps for the
// whole process; the module owns none of them and keeps no state of its own.
// Loading the module calls nothing of either library: a meson is made only by
// construct() or its own function. Every call holds the interpreter lock
// throughout, so Python threads never overlap inside the libraries.

#include "ZefDecayTable.hh"
#include "ZefForms.hh"
#include "ZefMesonClasses.hh"
#include "ZefMesonConstructor.hh"
#include "ZefParticleDefinition.hh"
#include "ZefParticleTable.hh"
#include "ZefPdg.hh"
#include "ZefVDecayChannel.hh"
#include "check.hh"

#include <pybind11/pybind11.h>
#include <pybind11/stl.h>

#include <sys/stat.h>

#include <cerrno>
#include <cstddef>
#include <cstdio>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace py = pybind11;

namespace
{
// One decay channel, read once: the channel belongs to its decay table, and
// the copy stays valid whatever later happens to that table.
struct Channel
{
  std::string kind;
  double branchingRatio = 0;
  std::string parent;
  std::vector<std::string> daughters;

  explicit Channel(const ZefVDecayChannel& channel)
    : kind(ZefDecayChannelKindName(channel.GetKind()))
    , branchingRatio(channel.GetBR())
    , parent(channel.GetParentName())
  {
    for (int i = 0; i < channel.GetNumberOfDaughters(); ++i) {
      daughters.emplace_back(channel.GetDaughterName(i));
    }
  }

  bool operator==(const Channel&) const = default;

  // meson-table's line for the channel, without its indentation.
  std::string Repr() const { return zef::forms::ChannelLine(kind, branchingRatio, daughters); }
};

// A definition in the particle table. It never dangles: definitions stay in
// the table for the life of the process.
class Particle
{
 public:
  explicit Particle(const ZefParticleDefinition* definition) : fDefinition(definition) {}

  const ZefParticleDefinition& operator*() const { return *fDefinition; }
  const ZefParticleDefinition* operator->() const { return fDefinition; }
  bool operator==(const Particle& other) const { return fDefinition == other.fDefinition; }
  std::size_t Hash() const { return std::hash<const ZefParticleDefinition*>()(fDefinition); }

  std::vector<Channel> Decays() const
  {
    std::vector<Channel> channels;
    const ZefDecayTable* table = fDefinition->GetDecayTable();
    if (table == nullptr) return channels;
    for (std::size_t i = 0; i < table->entries(); ++i) {
      channels.emplace_back(*table->GetDecayChannel(i));
    }
    return channels;
  }

  // meson-table's row for the definition in its readable listing.
  std::string Repr() const { return zef::forms::Row(*fDefinition); }

 private:
  const ZefParticleDefinition* fDefinition;
};

std::optional<Particle> Found(const ZefParticleDefinition* definition)
{
  if (definition == nullptr) return std::nullopt;
  return Particle(definition);
}

// A str's text as UTF-8; a str that has none (a lone surrogate) raises
// UnicodeEncodeError.
std::string Utf8(const py::object& text)
{
  Py_ssize_t size = 0;
  const char* bytes = PyUnicode_AsUTF8AndSize(text.ptr(), &size);
  if (bytes == nullptr) throw py::error_already_set();
  return std::string(bytes, static_cast<std::size_t>(size));
}

// The group is checked before anything is called, so a wrong one makes
// nothing.
void Construct(const py::object& group)
{
  void (*operation)() = nullptr;
  if (group.is_none()) {
    operation = &ZefMesonConstructor::ConstructParticle;
  } else if (py::isinstance<py::str>(group)) {
    const std::string name = Utf8(group);
    if (name == "light") operation = &ZefMesonConstructor::ConstructLightMesons;
    if (name == "charm") operation = &ZefMesonConstructor::ConstructCharmMesons;
    if (name == "bottom") operation = &ZefMesonConstructor::ConstructBottomMesons;
  }
  if (operation == nullptr) {
    throw py::value_error("construct(): unknown group " + py::repr(group).cast<std::string>() +
                          "; expected None, 'light', 'charm' or 'bottom'");
  }
  operation();
}

// A name (str) or a PDG code (int); bool is refused, although Python counts
// it as an int, since find(True) is never meant as code 1.
std::optional<Particle> Find(const py::object& key)
{
  if (py::isinstance<py::str>(key)) {
    return Found(ZefParticleTable::GetParticleTable()->FindParticle(Utf8(key)));
  }
  if (py::isinstance<py::int_>(key) && !py::isinstance<py::bool_>(key)) {
    // A code beyond the range of the table's codes names no particle.
    int overflow = 0;
    const long long code = PyLong_AsLongLongAndOverflow(key.ptr(), &overflow);
    if (overflow != 0 || code < std::numeric_limits<int>::min() ||
        code > std::numeric_limits<int>::max()) {
      return std::nullopt;
    }
    return Found(ZefParticleTable::GetParticleTable()->FindParticle(static_cast<int>(code)));
  }
  throw py::type_error(
    "find(): the key must be a str (a particle name) or an int (a PDG code), not " +
    py::str(py::type::handle_of(key).attr("__name__")).cast<std::string>());
}

std::vector<Particle> Particles()
{
  const ZefParticleTable* table = ZefParticleTable::GetParticleTable();
  std::vector<Particle> particles;
  particles.reserve(table->entries());
  for (const ZefParticleDefinition* definition : *table) particles.emplace_back(definition);
  return particles;
}

// The comparison with a PDG mass and width table, as meson-table's CSV form
// gives it: the rows in the order the particle table holds the definitions,
// each a dict keyed by the CSV's columns, None for an empty field.

struct FileCloser
{
  void operator()(std::FILE* file) const { std::fclose(file); }
};

[[noreturn]] void RaiseOSError(int error, const std::string& path)
{
  errno = error;
  PyErr_SetFromErrnoWithFilenameObject(PyExc_OSError, py::str(path).ptr());
  throw py::error_already_set();
}

template <class Value>
py::object Optional(const std::optional<Value>& value)
{
  return value ? py::cast(*value) : py::none();
}

// The CSV's column names, from the comparison's own CSV header.
std::vector<std::string> ComparisonColumns()
{
  const std::string csv = zef::pdg::ComparisonCsv({});
  std::vector<std::string> columns;
  std::size_t start = 0;
  const std::size_t end = csv.find('\n');
  while (start <= end) {
    const std::size_t comma = std::min(csv.find(',', start), end);
    columns.push_back(csv.substr(start, comma - start));
    start = comma + 1;
  }
  return columns;
}

py::dict ComparisonRow(const std::vector<std::string>& columns, const zef::pdg::Comparison& c)
{
  // In the CSV's column order.
  const std::vector<py::object> values = {
    py::cast(c.name),
    py::cast(c.code),
    py::cast(c.mass.ours),
    Optional(c.mass.pdg),
    Optional(c.mass.error),
    Optional(c.mass.pull),
    py::cast(c.width.ours),
    Optional(c.width.pdg),
    Optional(c.width.error),
    Optional(c.width.pull),
    Optional(c.lifetime),
    Optional(c.pdgLifetime),
    Optional(c.chargeAgrees),
    py::cast(c.beyondThreeErrors),
  };
  if (values.size() != columns.size()) {
    throw std::logic_error("the comparison's CSV has " + std::to_string(columns.size()) +
                           " columns, the Python rows " + std::to_string(values.size()));
  }
  py::dict row;
  for (std::size_t i = 0; i < values.size(); ++i) row[py::str(columns[i])] = values[i];
  return row;
}

py::tuple ComparePdg(const std::string& path)
{
  // The file is opened here, so that a file that cannot be read raises
  // OSError with its errno, as Python's own open() does.
  const std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "r"));
  if (!file) RaiseOSError(errno, path);
  struct stat status
  {};
  if (fstat(fileno(file.get()), &status) == 0 && S_ISDIR(status.st_mode)) {
    RaiseOSError(EISDIR, path);
  }
  std::optional<zef::pdg::Table> table;
  try {
    table = zef::pdg::Table::ReadStream(file.get(), path);
  } catch (const zef::pdg::FileError& error) {
    const int readError = errno;
    if (std::ferror(file.get())) RaiseOSError(readError, path);
    throw py::value_error(error.what());
  }
  const std::vector<std::string> columns = ComparisonColumns();
  const ZefParticleTable* particles = ZefParticleTable::GetParticleTable();
  const std::vector<const ZefParticleDefinition*> mesons(particles->begin(), particles->end());
  py::list rows;
  for (const zef::pdg::Comparison& row : zef::pdg::Compare(mesons, *table)) {
    rows.append(ComparisonRow(columns, row));
  }
  return py::make_tuple(table->Title(), rows);
}

template <class Value>
void Property(py::class_<Particle>& cls, const char* name,
              Value (ZefParticleDefinition::*getter)() const, const char* doc)
{
  cls.def_property_readonly(
    name, [getter](const Particle& p) { return ((*p).*getter)(); }, doc);
}

void DefineParticle(py::module_& m)
{
  py::class_<Particle> cls(m,
                           "Particle",
                           "A definition in the particle table, read-only. Two Particle objects "
                           "are equal when they are the same definition. Values are exactly as "
                           "the table holds them: MeV, ns, units of the positron charge.");
  cls.def_property_readonly(
    "name", [](const Particle& p) { return std::string(p->GetParticleName()); }, "str");
  Property(cls, "mass", &ZefParticleDefinition::GetMass, "float, MeV");
  Property(cls, "width", &ZefParticleDefinition::GetWidth, "float, MeV");
  Property(cls, "charge", &ZefParticleDefinition::GetCharge, "float, units of the positron charge");
  Property(cls, "doubled_spin", &ZefParticleDefinition::GetDoubledSpin, "int, 2J");
  Property(cls, "parity", &ZefParticleDefinition::GetParity, "int, +1, -1 or 0 (not defined)");
  Property(cls,
           "c_conjugation",
           &ZefParticleDefinition::GetCConjugation,
           "int, +1, -1 or 0 (not defined)");
  Property(cls, "doubled_isospin", &ZefParticleDefinition::GetDoubledIsospin, "int, 2I");
  Property(cls, "doubled_isospin3", &ZefParticleDefinition::GetDoubledIsospin3, "int, 2I3");
  Property(cls, "g_parity", &ZefParticleDefinition::GetGParity, "int, +1, -1 or 0 (not defined)");
  cls.def_property_readonly(
    "type", [](const Particle& p) { return std::string(p->GetParticleType()); }, "str");
  Property(cls, "lepton_number", &ZefParticleDefinition::GetLeptonNumber, "int");
  Property(cls, "baryon_number", &ZefParticleDefinition::GetBaryonNumber, "int");
  Property(cls, "pdg", &ZefParticleDefinition::GetPDGEncoding, "int, the PDG code");
  Property(cls, "stable", &ZefParticleDefinition::IsStable, "bool");
  Property(cls, "lifetime", &ZefParticleDefinition::GetLifetime, "float, ns");
  Property(cls, "short_lived", &ZefParticleDefinition::IsShortLived, "bool");
  cls.def_property_readonly(
    "subtype", [](const Particle& p) { return std::string(p->GetParticleSubType()); }, "str");
  Property(cls,
           "anti_pdg",
           &ZefParticleDefinition::GetAntiPDGEncoding,
           "int, the antiparticle's PDG code: its own for a self-conjugate meson, else 0");
  Property(cls, "magnetic_moment", &ZefParticleDefinition::GetMagneticMoment, "float");
  cls.def_property_readonly("decays",
                            &Particle::Decays,
                            "list of Channel in the decay table's order; empty without a decay "
                            "table");
  cls.def(
    "__eq__", [](const Particle& a, const Particle& b) { return a == b; }, py::is_operator());
  cls.def("__hash__", &Particle::Hash);
  cls.def("__repr__", &Particle::Repr);
}

void DefineChannel(py::module_& m)
{
  py::class_<Channel> cls(m, "Channel", "A decay channel, read-only.");
  cls.def_readonly("kind", &Channel::kind, "str: 'phase_space', 'kl3' or 'dalitz'");
  cls.def_readonly("branching_ratio", &Channel::branchingRatio, "float");
  cls.def_readonly("parent", &Channel::parent, "str, the parent's name");
  cls.def_property_readonly(
    "daughters",
    [](const Channel& c) { return py::tuple(py::cast(c.daughters)); },
    "tuple of the daughters' names, as many as the channel has");
  cls.def(
    "__eq__", [](const Channel& a, const Channel& b) { return a == b; }, py::is_operator());
  cls.def("__hash__", [](const Channel& c) {
    return py::hash(py::make_tuple(c.kind, c.branchingRatio, c.parent, py::cast(c.daughters)));
  });
  cls.def("__repr__", &Channel::Repr);
}
}  // namespace

PYBIND11_MODULE(_zefmesons, m)
{
  m.doc() = "The libZefmesons bindings; use the package zefmesons.";
  DefineChannel(m);
  DefineParticle(m);
  zef::python::DefineCheck(m);

  py::list names;
  for (const char* name :
       {"Particle", "Channel", "Finding", "construct", "find", "particles", "check"}) {
    names.append(name);
  }

  m.def("construct",
        &Construct,
        py::arg("group") = py::none(),
        "Make the mesons: all 28 for None (ZefMesonConstructor::ConstructParticle()), or one "
        "group, 'light', 'charm' or 'bottom'. Anything else raises ValueError and makes nothing.");
  m.def("find",
        &Find,
        py::arg("key"),
        "The definition of a name (str) or PDG code (int) in the particle table, or None. "
        "Makes nothing.");
  m.def("_compare_pdg",
        &ComparePdg,
        py::arg("path"),
        "(title, rows) of the comparison with a PDG table; zefmesons.compare_pdg() wraps it.");
  m.def("particles",
        &Particles,
        "Every definition in the particle table, in the order they entered it.");

  // One function per meson class, from the project's list of the classes.
#define ZEF_DEFINE_MESON(Class, Name)                                              \
  m.def(                                                                           \
    #Name,                                                                         \
    [] { return Particle(Class::Definition()); },                                  \
    #Class                                                                         \
    "::Definition(): the meson's definition, found in the particle table or made " \
    "there on the first call.");                                                   \
  names.append(#Name);
  ZEF_MESON_CLASSES(ZEF_DEFINE_MESON)
#undef ZEF_DEFINE_MESON

  m.attr("__all__") = names;
}
