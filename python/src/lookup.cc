// The module's lookups: construct(), find(), get(), particles(), and one
// function per meson class.

#include "ZefCatalogue.hh"
#include "ZefMesonClasses.hh"
#include "ZefParticleDefinition.hh"
#include "ZefParticleTable.hh"
#include "ZefPython.hh"
#include "ZefSpellings.hh"

#include <pybind11/stl.h>

#include <cstdint>
#include <limits>

namespace zef::python
{
namespace
{
// The object's own __repr__ runs here, so this may itself raise whatever that method raises.
std::string Repr(const py::handle& object) { return py::repr(object).cast<std::string>(); }

std::string TypeName(const py::handle& object)
{
  return py::str(py::type::handle_of(object).attr("__name__")).cast<std::string>();
}

// GroupOf() throws before Make() is entered, so a wrong group leaves the particle table as it was.
void Construct(const py::object& group) { catalogue::Make(GroupOf(group, "construct()")); }

// Only a key that names nothing gives the default. A key of the wrong type still raises TypeError
// from Lookup(), so get(1.5) does not return None.
py::object Get(const py::object& key, const py::object& otherwise)
{
  std::string why;
  const std::optional<Particle> found = Lookup(key, why);
  return found ? py::cast(*found) : otherwise;
}

// The result is a snapshot: mesons made later, even while Python walks the list, do not change it.
std::vector<Particle> Particles()
{
  const ZefParticleTable* table = ZefParticleTable::GetParticleTable();
  std::vector<Particle> particles;
  particles.reserve(table->entries());
  for (const ZefParticleDefinition* definition : *table) particles.emplace_back(*definition);
  return particles;
}
}  // namespace

// The argument must be a str. An empty result means just one thing, that the text has no UTF-8
// form. Any other failure, such as lack of memory, is raised again.
std::optional<std::string> Utf8(const py::object& text)
{
  Py_ssize_t size = 0;
  const char* bytes = PyUnicode_AsUTF8AndSize(text.ptr(), &size);
  if (bytes == nullptr) {
    if (!PyErr_ExceptionMatches(PyExc_UnicodeEncodeError)) throw py::error_already_set();
    // Without this the error would stay pending and surface in some later, unrelated Python call.
    PyErr_Clear();
    return std::nullopt;
  }
  // The buffer belongs to the str object, so it is copied. Passing the size keeps text that
  // contains a null character whole.
  return std::string(bytes, static_cast<std::size_t>(size));
}

// Replaces __new__, which Python runs when the class is called. Values returned from C++ are
// unaffected, since pybind11 creates their objects without calling it.
void RefuseNew(const py::object& cls, const char* how)
{
  const std::string message = py::str(cls.attr("__name__")).cast<std::string>() +
                              " objects cannot be made from Python: " + how;
  // The message is captured by value, because the function lives as long as the class, long after
  // this call has returned.
  cls.attr("__new__") = py::cpp_function(
    [message](const py::args&, const py::kwargs&) -> py::object { throw py::type_error(message); },
    py::name("__new__"));
}

// A null result means every group, so an unknown group must never come back as null: it would make
// all the mesons instead of none. That is why it throws.
const catalogue::Group* GroupOf(const py::object& group, const char* caller)
{
  if (group.is_none()) return nullptr;
  // An object that is not a str is not passed to FindGroup(). It ends in the same ValueError as an
  // unknown name, not in a TypeError.
  const catalogue::Group* found =
    py::isinstance<py::str>(group) ? catalogue::FindGroup(Utf8(group).value_or("")) : nullptr;
  if (found == nullptr) {
    std::string expected = "None";
    const auto groups = catalogue::Groups();
    for (std::size_t i = 0; i < groups.size(); ++i) {
      // The last name is joined with "or" and the others with a comma: for light, charm and bottom
      // in that order the text is "None, 'light', 'charm' or 'bottom'".
      expected += std::string(i + 1 < groups.size() ? ", '" : " or '") + groups[i].name + "'";
    }
    throw py::value_error(std::string(caller) + ": unknown group " + Repr(group) + "; expected " +
                          expected);
  }
  return found;
}

// A miss is returned, not thrown, with its reason in `why`, so that Find() can raise it and Get()
// can drop it. `why` is left untouched on success. A lookup may add a meson to the particle table.
std::optional<Particle> Lookup(const py::object& key, std::string& why)
{
  const ZefParticleTable* table = ZefParticleTable::GetParticleTable();
  if (py::isinstance<py::str>(key)) {
    const std::optional<std::string> utf8 = Utf8(key);
    if (!utf8) {
      why = "no particle " + Repr(key);
      return std::nullopt;
    }
    const std::string& name = *utf8;
    // Find() settles what the name stands for and HeldOrMade() turns that into a definition, so a
    // meson that is not in the table yet is no miss.
    if (const ZefParticleDefinition* found = catalogue::HeldOrMade(catalogue::Find(*table, name))) {
      return Particle(*found);
    }
    why = "no particle " + Repr(key) + catalogue::DidYouMean(name);
    return std::nullopt;
  }
  // bool is refused, although Python counts it as an int, since find(True)
  // is never meant as code 1.
  if (py::isinstance<py::int_>(key) && !py::isinstance<py::bool_>(key)) {
    int overflow = 0;
    const long long code = PyLong_AsLongLongAndOverflow(key.ptr(), &overflow);
    // -1 is ambiguous here: it is a possible key, the result on overflow and the result on
    // failure. Only a failure leaves a Python error pending, and overflow is reported through its
    // own flag.
    if (code == -1 && PyErr_Occurred() != nullptr) throw py::error_already_set();
    // A PDG code is a 32-bit integer: a key beyond names none (and is never
    // taken modulo 2**32).
    if (overflow != 0 || code < std::numeric_limits<std::int32_t>::min() ||
        code > std::numeric_limits<std::int32_t>::max()) {
      // An oversized code counts as an ordinary miss, so find(2**40) raises KeyError and
      // get(2**40) returns the default.
      why = "no particle with the code " + Repr(key) + ": PDG codes are 32-bit integers";
      return std::nullopt;
    }
    if (const ZefParticleDefinition* found = catalogue::HeldOrMade(catalogue::Find(*table, code))) {
      return Particle(*found);
    }
    why = "no particle with the code " + Repr(key) + catalogue::AboutCode(code);
    return std::nullopt;
  }
  // Reached by bool, float, None and every other type. This is the one outcome that get() does not
  // turn into its default.
  throw py::type_error("the key must be a str (a particle name) or an int (a PDG code), not " +
                       TypeName(key));
}

Particle Find(const py::object& key)
{
  std::string why;
  const std::optional<Particle> found = Lookup(key, why);
  if (!found) throw py::key_error(why);
  return *found;
}

// Calling definition() makes a meson that the table does not hold yet, so this call can fill the
// table. The order is the catalogue's, whatever order the mesons were made in.
std::vector<Particle> AllMesons()
{
  std::vector<Particle> mesons;
  for (const catalogue::Meson& meson : catalogue::Mesons())
    mesons.emplace_back(*meson.definition());
  return mesons;
}

void DefineLookups(py::module_& m, py::list& names)
{
  m.def("construct",
        &Construct,
        py::arg("group") = py::none(),
        "Make the mesons: all 28 for None (ZefMesonConstructor::ConstructParticle()), or one "
        "group, 'light', 'charm' or 'bottom'. Anything else raises ValueError and makes nothing.");
  m.def("find",
        &Find,
        py::arg("key"),
        "The Particle a key names: a str is a name the particle table holds or any spelling of "
        "one of the library's mesons (kaon+, K+, K(L)0, K_L0, J/psi(1S), anti-B0; see the "
        "project's table of names), an int a PDG code. One of the library's mesons is made on "
        "demand, alone, through its class's accessor. A key that names nothing raises KeyError, "
        "with the closest mesons' names for a name; a code beyond 32 bits names nothing. A key "
        "of another type (bool too) raises TypeError.");
  m.def("get",
        &Get,
        py::arg("key"),
        py::arg("default") = py::none(),
        "find(key), or `default` where the key names nothing.");
  m.def("particles",
        &Particles,
        "Every definition in the particle table, in the order they entered it.");
  // Each function defined above is listed here again, because this list feeds __all__. The meson
  // functions below append their own names.
  for (const char* name : {"construct", "find", "get", "particles"}) names.append(name);

    // One function per meson class, from the project's list of the classes.
#define ZEF_DEFINE_MESON(Class, Name)                                              \
  m.def(                                                                           \
    #Name,                                                                         \
    [] { return Particle(*Class::Definition()); },                                 \
    #Class                                                                         \
    "::Definition(): the meson's definition, found in the particle table or made " \
    "there on the first call.");                                                   \
  names.append(#Name);
  // Expands to one m.def and one append per class. The lambdas call Definition() only when Python
  // calls them, so loading the module makes no meson.
  ZEF_MESON_CLASSES(ZEF_DEFINE_MESON)
#undef ZEF_DEFINE_MESON
}
}  // namespace zef::python
