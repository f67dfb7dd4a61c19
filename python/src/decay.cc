// decay() and final_states(): the decays generated from the tables as one
// numpy structured array, and the exact final states, both as meson-table
// --decay and --final-states make them.

#include "ZefCatalogue.hh"
#include "ZefDecays.hh"
#include "ZefPython.hh"

#include <pybind11/numpy.h>
#include <pybind11/stl.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace zef::python
{
namespace
{
// The products are looked up in the particle table: all the mesons are made
// first, as construct() makes them.
Particle Decayed(const py::object& meson)
{
  // Find() by itself makes at most the one meson it names. Filling the table first means the
  // products named in its decay channels, and in theirs, can be looked up too.
  catalogue::MakeAll();
  return Find(meson);
}

// None and an empty iterable are different requests. None becomes nullopt, which leaves the choice
// of stable particles to the generator's own rule, while () becomes an empty list, so that no
// particle is held stable.
std::optional<std::vector<std::string>> StableNames(const py::object& stable)
{
  if (stable.is_none()) return std::nullopt;
  // A str is itself iterable: without this test "pi+" would be taken as the three names "p", "i"
  // and "+".
  if (py::isinstance<py::str>(stable)) {
    throw py::type_error("stable must be an iterable of names, not a str");
  }
  std::vector<std::string> names;
  for (const py::handle name : stable) {
    if (!py::isinstance<py::str>(name)) throw py::type_error("stable must hold names (str)");
    // The byte 0xFF never occurs in valid UTF-8, so an entry that has no UTF-8 form cannot
    // coincide with a properly encoded name.
    const std::optional<std::string> text = Utf8(py::reinterpret_borrow<py::object>(name));
    // A name without UTF-8 (a lone surrogate) names no particle.
    names.push_back(text ? *text : std::string("\xff"));
  }
  return catalogue::TableNames(std::move(names));
}

// The rows' fields, as the CSV names them, and the vertices' after them.
py::object RowType(std::size_t nameLength, bool vertices)
{
  // numpy packs a dtype built from such a list, with no alignment gaps. For names of 5 characters
  // a row takes 8 + 3*4 + 5*4 + 4 + 4*8 = 76 bytes, and the four vertex fields bring it to 108.
  py::list fields;
  const auto add = [&](const char* name, const std::string& type) {
    fields.append(py::make_tuple(name, type));
  };
  add("event", "<i8");
  add("index", "<i4");
  add("parent", "<i4");
  add("pdg", "<i4");
  // The width counts characters of 4 bytes each. It is kept at 1 or more, so that the field exists
  // even where there is no name to measure.
  add("name", "<U" + std::to_string(std::max<std::size_t>(nameLength, 1)));
  add("status", "<i4");
  // Decay() copies these four doubles as one block to the offset of "px", so they must stay
  // adjacent and in this order. The same holds for x, y, z, t below.
  for (const char* name : {"px", "py", "pz", "e"}) add(name, "<f8");
  if (vertices) {
    for (const char* name : {"x", "y", "z", "t"}) add(name, "<f8");
  }
  return py::module_::import("numpy").attr("dtype")(fields);
}

// Packed fields need not be aligned for their type: with names of 1 character "px" starts at byte
// 28. Hence memcpy instead of a store through a cast pointer. The size copied is that of T, so the
// argument's type must match the field's width.
template <class T>
void Put(char* at, T value)
{
  std::memcpy(at, &value, sizeof value);
}

// The number of rows and the longest name are known only after generation. So the events are first
// collected in batches, then the dtype and the array are sized from them, and last the rows are
// copied in. Arguments are checked before any meson is made or event generated.
py::object Decay(const py::object& meson, std::uint64_t n, std::uint64_t seed,
                 const py::object& stable, double momentum, const py::object& threads,
                 std::uint64_t firstEvent, bool vertices)
{
  // The comparison is negated so that NaN, for which every ordered comparison is false, is refused
  // along with negative values. HUGE_VAL catches positive infinity.
  if (!(momentum >= 0) || momentum == HUGE_VAL) {
    throw py::value_error("momentum must be finite and 0 or more (MeV)");
  }
  // The event field is numpy's int64, as numpy's indexing functions take it
  // (bincount refuses uint64): the last event, first_event + n - 1, must fit.
  constexpr auto kLastEvent = static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());
  // Arranged so that no unsigned step wraps: first_event + n - 1 is never computed, and the first
  // test keeps the subtraction from going below 0. With first_event = 2**63 - 1, n = 1 passes (0 >
  // 0 is false) and n = 2 is refused (1 > 0). n = 0 is tested apart, since n - 1 would wrap.
  if (firstEvent > kLastEvent || (n != 0 && n - 1 > kLastEvent - firstEvent)) {
    throw py::value_error("events beyond 9223372036854775807 do not fit the int64 event field");
  }
  const Particle particle = Decayed(meson);
  decays::Settings settings;
  settings.seed = seed;
  settings.momentum = momentum;
  settings.vertices = vertices;
  settings.stable = StableNames(stable);
  // 0 is what the generator gets for None. The cast reads a Python object, so it must be done
  // while the interpreter lock is still held.
  const unsigned count = threads.is_none() ? 0U : threads.cast<unsigned>();
  std::optional<decays::Generator> generator;
  try {
    // The generator is built in place inside the try block, so that a DecayError raised while it
    // is set up reaches Python as ValueError.
    generator.emplace(*particle, settings);
  } catch (const decays::DecayError& error) {
    throw py::value_error(error.what());
  }
  std::vector<decays::Batch> batches;
  {
    // Other Python threads may run during generation, so nothing in this block may touch a Python
    // object. The callback only copies each batch into a C++ vector. It takes no lock, and so
    // relies on Run() calling it one call at a time.
    const py::gil_scoped_release release;
    generator->Run(firstEvent, n, count, [&](const decays::Batch& b) { batches.push_back(b); });
  }
  std::size_t rows = 0;
  for (const decays::Batch& b : batches) rows += b.rows.size();
  std::size_t nameLength = 0;
  std::vector<std::u32string> names;
  // Each species' name is converted once, at the index that row.species uses later. This needs
  // Python, so it has to happen before the lock is released for the copying.
  for (std::size_t s = 0; s < generator->SpeciesCount(); ++s) {
    // As Python shows the name: UTF-8 decoded, else escaped; in code points.
    const std::string utf32 = Shown(generator->SpeciesName(static_cast<std::int32_t>(s)))
                                .attr("encode")("utf-32-le")
                                .cast<std::string>();
    // The "utf-32-le" codec writes no byte order mark, so the size divided by 4 is the number of
    // characters: "pi+" gives 12 bytes and 3 characters.
    std::u32string name(utf32.size() / sizeof(char32_t), U'\0');
    std::memcpy(name.data(), utf32.data(), name.size() * sizeof(char32_t));
    nameLength = std::max(nameLength, name.size());
    names.push_back(std::move(name));
  }
  const py::object type = RowType(nameLength, vertices);
  py::array array(py::dtype::from_args(type),
                  std::vector<py::ssize_t>{static_cast<py::ssize_t>(rows)});
  // A dtype's "fields" maps each name to a tuple of the field's type and its byte offset. Reading
  // the offsets from numpy keeps the copying below in step with RowType().
  const auto offsets = [&](const char* field) {
    return type.attr("fields")[field].cast<py::tuple>()[1].cast<std::size_t>();
  };
  const std::size_t stride = type.attr("itemsize").cast<std::size_t>();
  // The loop below uses these by position, 0 for "event" to 6 for "px", so the order here and the
  // indices there must change together.
  const std::size_t at[] = {offsets("event"),
                            offsets("index"),
                            offsets("parent"),
                            offsets("pdg"),
                            offsets("name"),
                            offsets("status"),
                            offsets("px")};
  const std::size_t vertexAt = vertices ? offsets("x") : 0;
  // The pointer is taken while the lock is held, because mutable_data() also checks that the array
  // is writeable and may raise.
  auto* data = static_cast<char*>(array.mutable_data());
  std::memset(data, 0, rows * stride);
  {
    // No Python object is touched in this block, and the array has not been returned yet, so no
    // Python code can see it half filled.
    const py::gil_scoped_release release;
    std::size_t r = 0;
    for (decays::Batch& batch : batches) {
      for (const decays::Row& row : batch.rows) {
        // r runs on across the batches, so the rows follow one another without gaps, in the order
        // in which the batches were collected.
        char* record = data + r++ * stride;
        Put(record + at[0], static_cast<std::int64_t>(row.event));
        Put(record + at[1], row.index);
        Put(record + at[2], row.parent);
        Put(record + at[3], row.pdg);
        const std::u32string& name = names[static_cast<std::size_t>(row.species)];
        // A numpy "U" field: fixed-width UCS-4, padded with the zeros set
        // above, never terminated.
        // NOLINTNEXTLINE(bugprone-not-null-terminated-result): see above
        std::memcpy(record + at[4], name.data(), name.size() * sizeof(char32_t));
        Put(record + at[5], row.status);
        const double momenta[] = {row.px, row.py, row.pz, row.e};
        std::memcpy(record + at[6], momenta, sizeof momenta);
        if (vertices) {
          const double place[] = {row.x, row.y, row.z, row.t};
          std::memcpy(record + vertexAt, place, sizeof place);
        }
      }
      // Drops the batch's rows once they are copied, so that the run is not held twice until the
      // last batch is done.
      batch = decays::Batch{};
    }
  }
  return array;
}

// The stable names are converted inside the try block too, but only a DecayError becomes
// ValueError. The TypeError that StableNames() raises for a bad list passes through unchanged.
py::list FinalStates(const py::object& meson, const py::object& stable)
{
  const Particle particle = Decayed(meson);
  py::list states;
  try {
    for (const decays::FinalState& state : decays::FinalStates(*particle, StableNames(stable))) {
      py::tuple names(state.particles.size());
      for (std::size_t i = 0; i < state.particles.size(); ++i)
        names[i] = py::str(state.particles[i]);
      states.append(py::make_tuple(names, state.probability));
    }
  } catch (const decays::DecayError& error) {
    throw py::value_error(error.what());
  }
  return states;
}
}  // namespace

void DefineDecays(py::module_& m, py::list& names)
{
  m.def("decay",
        &Decay,
        py::arg("meson"),
        py::arg("n"),
        py::arg("seed") = 0,
        py::arg("stable") = py::none(),
        py::arg("momentum") = 0.0,
        py::arg("threads") = py::none(),
        py::arg("first_event") = 0,
        py::arg("vertices") = false,
        "decay(meson, n, seed=0, stable=None, momentum=0.0, threads=None, first_event=0, "
        "vertices=False)\n\n"
        "n decays of `meson` (a Particle or a key of find()), events first_event .. "
        "first_event + n - 1 of `seed` (at most 2**63 - 1, the int64 event field's last), as "
        "meson-table --decay makes them: one numpy structured "
        "array, a row per particle, with the fields of its CSV, event, index, parent (-1 for the "
        "primary), pdg, name, status (2 decayed, 1 final), px, py, pz, e (MeV), and with "
        "`vertices` x, y, z (mm) and t (ns) of the particle's production. `stable` lists the "
        "particles that do not decay; None keeps those with c tau above 1 m, () follows every "
        "table. `momentum` is the parent's along z, MeV. `threads` None uses every processor; "
        "the events are the same for any. All 28 mesons are made first, as construct() makes "
        "them, so that the products are found. A table that cannot be decayed raises "
        "ValueError.");
  m.def("final_states",
        &FinalStates,
        py::arg("meson"),
        py::arg("stable") = py::none(),
        "final_states(meson, stable=None)\n\n"
        "The exact inclusive final states of `meson`, as meson-table --final-states lists them: "
        "a list of (names, probability), names a tuple, the most probable first.");
  // The list becomes the module's __all__, so each function defined above must also be appended
  // here to count as public.
  names.append("decay");
  names.append("final_states");
}
}  // namespace zef::python
