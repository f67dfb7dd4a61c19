// Particle: a definition of the particle table, read-only, with what the
// project derives from it (quark content, c tau, labels).

#include "ZefDecayTable.hh"
#include "ZefForms.hh"
#include "ZefParticleDefinition.hh"
#include "ZefParticleTable.hh"
#include "ZefPhysics.hh"
#include "ZefPython.hh"
#include "ZefSpellings.hh"
#include "ZefText.hh"

#include <CLHEP/Units/PhysicalConstants.h>
#include <CLHEP/Units/SystemOfUnits.h>
#include <pybind11/stl.h>

#include <optional>
#include <string>

namespace zef::python
{
namespace
{
// `text` as a str, where it is UTF-8.
std::optional<py::str> Decoded(const std::string& text)
{
  // "strict" makes the decoder fail on the first invalid byte instead of replacing it, and this
  // failure is how callers learn that the text is not UTF-8.
  PyObject* decoded =
    PyUnicode_DecodeUTF8(text.data(), static_cast<Py_ssize_t>(text.size()), "strict");
  // The decoder returns a new reference. Stealing it hands over the ownership, where borrowing
  // would leak the str.
  if (decoded != nullptr) return py::reinterpret_steal<py::str>(decoded);
  // The decoding error is an expected answer here. Left pending, it would show up in a later
  // Python call that has nothing to do with it.
  PyErr_Clear();
  return std::nullopt;
}

// The name as the particle table holds it, whatever its bytes.
std::string RawName(const Particle& p) { return std::string(p->GetParticleName()); }

// The definition whose name is exactly `name`'s bytes.
Particle FindRawName(const py::bytes& name)
{
  // Unlike Lookup(), this asks the particle table directly: no other spelling is accepted and no
  // meson is made on demand.
  const ZefParticleDefinition* held =
    ZefParticleTable::GetParticleTable()->FindParticle(std::string(name));
  if (held == nullptr) throw py::key_error("no particle " + py::repr(name).cast<std::string>());
  return Particle(*held);
}

// The lifetime the definition sets, or where it sets none (0), the one its
// width gives, hbar / width; none where neither is.
std::optional<double> MeanLifetime(const Particle& p)
{
  const double lifetime = p->GetLifetime();
  // Exactly 0 means that no lifetime is set, and any other value is returned as it is. The result
  // is in CLHEP's internal units, so Lifetime() and CTau() each convert it to their own.
  if (lifetime != 0) return lifetime;
  return physics::LifetimeFromWidth(p->GetWidth());
}

py::object Lifetime(const Particle& p)
{
  const std::optional<double> lifetime = MeanLifetime(p);
  return lifetime ? py::cast(*lifetime / CLHEP::ns) : py::none();
}

// CLHEP's c_light is 299.792458 mm/ns, so a lifetime of 1 ns gives 299.792458 mm.
py::object CTau(const Particle& p)
{
  const std::optional<double> lifetime = MeanLifetime(p);
  return lifetime ? py::cast(CLHEP::c_light * *lifetime / CLHEP::mm) : py::none();
}

// A quark number the code gives, or None.
template <int (physics::QuarkContent::*number)() const>
py::object QuarkNumber(const Particle& p)
{
  // The accessor is a template argument, not a captured value, so each instantiation is a plain
  // function that fits the function pointer in Field.
  const std::optional<physics::QuarkContent> quarks = physics::MesonQuarks(p->GetPDGEncoding());
  return quarks ? py::cast(((*quarks).*number)()) : py::none();
}

// This is more than a read: Lookup() makes the antiparticle if the table lacks it. Str() depends
// on that effect.
py::object Antiparticle(const Particle& p)
{
  const int code = p->GetPDGEncoding();
  const int anti = p->GetAntiPDGEncoding();
  // A self-conjugate meson is its own answer and needs no lookup. A definition with both codes 0
  // ends here too, so code 0 is never looked up.
  if (anti == code) return py::cast(p);
  // The layer's convention: an anti code of 0 means the negative code, as
  // a long long, so that the most negative int has one (which no lookup
  // finds).
  std::string why;
  // With pdg 321 and an anti code of 0 this gives -321. For -2147483648 it gives 2147483648, which
  // fits a long long but not an int, and Lookup() refuses it as beyond 32 bits.
  const long long antiCode = anti != 0 ? anti : -static_cast<long long>(code);
  // The reason for a miss is dropped: an antiparticle that cannot be found is None to Python, not
  // an error.
  const std::optional<Particle> found = Lookup(py::int_(antiCode), why);
  return found ? py::cast(*found) : py::none();
}

std::vector<Channel> Decays(const Particle& p)
{
  std::vector<Channel> channels;
  const ZefDecayTable* table = p->GetDecayTable();
  // A definition without a decay table gives an empty list, the same as one whose table has no
  // channels.
  if (table == nullptr) return channels;
  for (std::size_t i = 0; i < table->entries(); ++i) {
    // Each Channel gets its place in the table along with the channel itself, counted from 0 here.
    channels.emplace_back(*table->GetDecayChannel(i), i);
  }
  return channels;
}

// The scalar attributes, in the order as_dict() gives them; each doc
// string starts with the type and the unit.
struct Field
{
  const char* name;
  // A plain function pointer, so a lambda in the table below may not capture anything.
  py::object (*value)(const Particle&);
  const char* doc;
};

// This one table drives both DefineParticle(), which makes a property of each entry, and AsDict(),
// which makes a key of each. A new entry therefore appears in both, and moving one changes the
// order of the dict's keys.
const Field kFields[] = {
  {"name",
   [](const Particle& p) -> py::object { return Shown(RawName(p)); },
   "str, no unit: the name the particle table holds ('kaon+'); one that is not UTF-8 as "
   "meson-table shows it, its other bytes as C escapes"},
  {"pdg",
   [](const Particle& p) -> py::object { return py::int_(p->GetPDGEncoding()); },
   "int, no unit: the PDG code"},
  {"anti_pdg",
   [](const Particle& p) -> py::object { return py::int_(p->GetAntiPDGEncoding()); },
   "int, no unit: the antiparticle's PDG code as the definition gives it: its own for a "
   "self-conjugate meson, else 0 (the antiparticle's code is then -pdg)"},
  {"mass",
   [](const Particle& p) -> py::object { return py::float_(p->GetMass() / CLHEP::MeV); },
   "float, MeV: the mass"},
  {"width",
   [](const Particle& p) -> py::object { return py::float_(p->GetWidth() / CLHEP::MeV); },
   "float, MeV: the width"},
  {"charge",
   [](const Particle& p) -> py::object { return py::float_(p->GetCharge() / CLHEP::eplus); },
   "float, units of the positron charge e"},
  {"lifetime",
   &Lifetime,
   "float, ns: the mean lifetime the definition sets; where it sets none (0 in the table), "
   "hbar / width, the one the width gives (lifetime_derived is then True); None without either"},
  {"lifetime_derived",
   [](const Particle& p) -> py::object {
     // Repeats the test against 0 in MeanLifetime(), and the two must stay the same. With no
     // lifetime set, a value can only have come from the width. With neither, this is False and
     // the lifetime is None.
     return py::bool_(p->GetLifetime() == 0 && MeanLifetime(p).has_value());
   },
   "bool, no unit: True where lifetime and ctau are derived from the width, hbar / width"},
  {"ctau",
   &CTau,
   "float, mm: c times the lifetime (the derived one too), the mean decay length at beta "
   "gamma = 1; None without a lifetime"},
  {"doubled_spin",
   [](const Particle& p) -> py::object { return py::int_(p->GetDoubledSpin()); },
   "int, units of hbar/2: 2J"},
  {"parity",
   [](const Particle& p) -> py::object { return py::int_(p->GetParity()); },
   "int, no unit: +1, -1 or 0 (not defined)"},
  {"c_conjugation",
   [](const Particle& p) -> py::object { return py::int_(p->GetCConjugation()); },
   "int, no unit: +1, -1 or 0 (not defined)"},
  {"doubled_isospin",
   [](const Particle& p) -> py::object { return py::int_(p->GetDoubledIsospin()); },
   "int, no unit: 2I"},
  {"doubled_isospin3",
   [](const Particle& p) -> py::object { return py::int_(p->GetDoubledIsospin3()); },
   "int, no unit: 2I3"},
  {"g_parity",
   [](const Particle& p) -> py::object { return py::int_(p->GetGParity()); },
   "int, no unit: +1, -1 or 0 (not defined)"},
  {"type",
   [](const Particle& p) -> py::object { return Shown(std::string(p->GetParticleType())); },
   "str, no unit: 'meson'"},
  {"subtype",
   [](const Particle& p) -> py::object { return Shown(std::string(p->GetParticleSubType())); },
   "str, no unit: the sub-type ('kaon', 'D', 'J/psi')"},
  {"lepton_number",
   [](const Particle& p) -> py::object { return py::int_(p->GetLeptonNumber()); },
   "int, no unit"},
  {"baryon_number",
   [](const Particle& p) -> py::object { return py::int_(p->GetBaryonNumber()); },
   "int, no unit"},
  {"stable",
   [](const Particle& p) -> py::object { return py::bool_(p->IsStable()); },
   "bool, no unit"},
  {"short_lived",
   [](const Particle& p) -> py::object { return py::bool_(p->IsShortLived()); },
   "bool, no unit"},
  {"magnetic_moment",
   [](const Particle& p) -> py::object {
     // CLHEP values are in internal units, so dividing by MeV/tesla gives the number of MeV per
     // tesla.
     return py::float_(p->GetMagneticMoment() / (CLHEP::MeV / CLHEP::tesla));
   },
   "float, MeV/T: the magnetic moment"},
  {"quarks",
   [](const Particle& p) -> py::object {
     const std::optional<std::string> quarks = physics::QuarkModelContent(p->GetPDGEncoding());
     // Both branches of the conditional need one common type, hence the explicit py::object around
     // the str.
     return quarks ? py::object(py::str(*quarks)) : py::none();
   },
   "str, no unit: the quark content as the quark model gives it: 'u anti-s'; pi0 '(u anti-u - "
   "d anti-d)/sqrt(2)'; eta and eta' mixtures of the light pair and s anti-s at the "
   "quark-flavour mixing angle 39.3 degrees; kaon0L and kaon0S '(d anti-s -+ s "
   "anti-d)/sqrt(2)'; None where the code is not a quark-antiquark meson's"},
  {"strangeness",
   [](const Particle& p) -> py::object {
     // This must come before the quarks are counted. kaon0L and kaon0S mix d anti-s, with S = +1,
     // and s anti-d, with S = -1, so no single number describes them.
     if (!physics::DefiniteStrangeness(p->GetPDGEncoding())) return py::none();
     return QuarkNumber<&physics::QuarkContent::Strangeness>(p);
   },
   "int, no unit: S from the quark content, -1 for an s quark, +1 for an anti-s; None likewise, "
   "and for kaon0L and kaon0S, which have no definite strangeness"},
  {"charm",
   &QuarkNumber<&physics::QuarkContent::Charm>,
   "int, no unit: C from the quark content, +1 for a c quark, -1 for an anti-c; None likewise"},
  {"bottomness",
   &QuarkNumber<&physics::QuarkContent::Bottomness>,
   "int, no unit: B' from the quark content, -1 for a b quark, +1 for an anti-b; None likewise"},
  {"latex_name",
   [](const Particle& p) -> py::object {
     // A name that is not UTF-8 is labelled as it is shown.
     return py::str(catalogue::LatexLabel(Shown(RawName(p)).cast<std::string>()));
   },
   "str, no unit: the name in LaTeX math as matplotlib's mathtext reads it, without the dollar "
   "signs ('K^{+}', 'K_{L}^{0}', 'J/\\psi')"},
};

// The antiparticle is looked up as for the property, so building the dict can add that meson to
// the particle table.
py::dict AsDict(const Particle& p)
{
  py::dict values;
  for (const Field& field : kFields) values[field.name] = field.value(p);
  const py::object anti = Antiparticle(p);
  // The name is stored, not the Particle, which keeps the dict to plain values. None has no "name"
  // attribute, so it is passed on as it is.
  values["antiparticle"] = anti.is_none() ? anti : anti.attr("name");
  const ZefDecayTable* table = p->GetDecayTable();
  // A missing decay table counts as 0 channels, in line with the empty list that Decays() gives.
  values["channels"] = py::int_(table == nullptr ? 0 : table->entries());
  return values;
}

// The record meson-table prints for the meson. The record names the
// antiparticle where the particle table holds it, and meson-table has made
// it: it is made first here, on demand as by find(), for the same record.
py::str Str(const Particle& p)
{
  // The result is ignored, since only the making matters. It has to precede the loop that fills
  // `known`, or an antiparticle made just now would be absent from the list handed to Records().
  Antiparticle(p);
  const ZefParticleTable* table = ZefParticleTable::GetParticleTable();
  forms::Mesons known;
  for (const ZefParticleDefinition* definition : *table) known.push_back(definition);
  std::string record = forms::Records({&*p}, known);
  // Removes a single line break, not every trailing one, so a blank line that ends the record
  // would survive.
  if (!record.empty() && record.back() == '\n') record.pop_back();
  // Line by line, so that a name that is not UTF-8 is escaped and the
  // record keeps its lines.
  std::string shown;
  std::size_t start = 0;
  // The test is <= so that an empty last piece is handled too: "a\n" has size 2, and the pass at
  // start = 2 restores its line break. For "ab\nc" the passes start at 0 and 3, and start = 5 ends
  // the loop. An empty record takes one pass and gives an empty str.
  while (start <= record.size()) {
    const std::size_t end = std::min(record.find('\n', start), record.size());
    if (start > 0) shown += '\n';
    // Shown() escapes the whole text it is given, so passing one line at a time confines the
    // escapes to the line that needs them.
    shown += std::string(Shown(record.substr(start, end - start)));
    start = end + 1;
  }
  return py::str(shown);
}

py::str Repr(const Particle& p)
{
  // The strings behind the c_str() pointers are temporaries that last until the end of this full
  // expression, so the pointers must not be kept beyond it. Shown() wraps the finished text
  // because the name in it may not be UTF-8.
  return Shown(text::Format("<Particle %s (%d) %s MeV>",
                            RawName(p).c_str(),
                            p->GetPDGEncoding(),
                            text::Readable(p->GetMass() / CLHEP::MeV).c_str()));
}
}  // namespace

// Text that is valid UTF-8 passes unchanged. Otherwise the whole text goes through Escaped(), not
// just its bad bytes. The result is for display only and cannot serve as a key to find the name
// again.
py::str Shown(const std::string& text)
{
  const std::optional<py::str> decoded = Decoded(text);
  return decoded ? *decoded : py::str(text::Escaped(text));
}

// Where Shown() would escape, this keeps the raw bytes, so the exact name can be recovered. The
// type of the result, str or bytes, tells a loader which case it has.
py::object PickledName(const std::string& name)
{
  const std::optional<py::str> decoded = Decoded(name);
  return decoded ? py::object(*decoded) : py::object(py::bytes(name));
}

void DefineParticle(py::module_& m)
{
  // The bound type is the small Particle handle, not the definition, so Python frees only the
  // handle when the object goes.
  py::class_<Particle> cls(m,
                           "Particle",
                           py::is_final(),
                           "A definition in the particle table, read-only; find(), get(), "
                           "particles() and the meson functions give them. Two Particle objects "
                           "are equal when they are the same definition. Each attribute's doc "
                           "gives its unit. A Particle pickles by name and loads as the same "
                           "definition, made on demand like find().");
  for (const Field& field : kFields) {
    // No setter is given, so assigning to any of these attributes from Python raises
    // AttributeError.
    cls.def_property_readonly(field.name, field.value, field.doc);
  }
  cls.def_property_readonly("antiparticle",
                            &Antiparticle,
                            "Particle, no unit: the antiparticle, made on demand like find(); "
                            "itself when self-conjugate; None where none is known");
  cls.def_property_readonly("decays",
                            &Decays,
                            "list of Channel, no unit: the decay table's channels in its order; "
                            "empty without a decay table");
  cls.def("as_dict",
          &AsDict,
          "The scalar attributes as a dict, one key each, in the units of the attributes, with "
          "'antiparticle' as its name and 'channels' as the number of decay channels: "
          "pandas.DataFrame([p.as_dict() for p in zefmesons.particles()]) is a table of them.");
  // With is_operator, a comparison with another type returns NotImplemented instead of raising
  // TypeError, so Python falls back and p == 3 is simply False.
  cls.def(
    "__eq__", [](const Particle& a, const Particle& b) { return a == b; }, py::is_operator());
  // Needed because a class that defines __eq__ alone becomes unhashable. Hash() must agree with
  // operator==, or equal Particles would land in different places in a set or dict.
  cls.def("__hash__", &Particle::Hash);
  cls.def("__repr__", &Repr);
  cls.def("__str__",
          &Str,
          "meson-table's record of the definition, every property labelled with its unit, "
          "then its channels: what meson-table NAME prints for it, without the last line break.");
  // The leading underscore marks this as internal. It is bound directly instead of through
  // kFields, so it does not appear in as_dict().
  cls.def_property_readonly(
    "_pickled_name",
    [](const Particle& p) { return PickledName(RawName(p)); },
    "The name a pickle keeps: the name, or its bytes where it is not "
    "UTF-8; zefmesons._particle() loads it.");
  // The counterpart of _pickled_name for names held as bytes, which find() does not take: its keys
  // are str or int.
  m.def("_find_raw_name",
        &FindRawName,
        py::arg("name"),
        "The definition whose name is exactly these bytes; KeyError where there is none.");
  // A Particle made by calling the class would have no definition to refer to, so the only way to
  // get one is from a function that returns it.
  RefuseNew(cls, "find(), get() and the meson functions give them");
}
}  // namespace zef::python
