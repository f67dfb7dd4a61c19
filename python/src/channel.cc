// Channel: one decay channel of a parent's table, a hashable value.

#include "ZefForms.hh"
#include "ZefPhysics.hh"
#include "ZefPython.hh"
#include "ZefText.hh"
#include "ZefVDecayChannel.hh"

#include <pybind11/stl.h>

namespace zef::python
{
// `position` is stored as given, not compared with the channel, so the caller must pass the
// channel's real place in its table: equality and hashing rest on it.
Channel::Channel(const ZefVDecayChannel& channel, std::size_t position)
  : parent(channel.GetParentName())
  , index(position)
  , kind(ZefDecayChannelKindName(channel.GetKind()))
  , branchingRatio(channel.GetBR())
  , daughters(physics::Daughters(channel))
  , products(physics::Products(channel))
{}

namespace
{
// "<Channel kaon+ -> mu+ nu_mu 63.55 %>"
py::str Repr(const Channel& c)
{
  // Each product brings its own leading space, so the arrow below is written without one after it.
  std::string products;
  for (const std::string& product : c.products) products += " " + product;
  return Shown(text::Concat(
    "<Channel ", c.parent, " ->", products, " ", text::Percent(c.branchingRatio), ">"));
}

py::tuple Tuple(const std::vector<std::string>& names)
{
  // Each name is escaped on its own, so one that is not UTF-8 leaves its neighbours readable.
  py::list shown;
  for (const std::string& name : names) shown.append(Shown(name));
  return py::tuple(shown);
}
}  // namespace

void DefineChannel(py::module_& m)
{
  py::class_<Channel> cls(m,
                          "Channel",
                          py::is_final(),
                          "A decay channel, read-only: a Particle's decays give them. Two are "
                          "equal, and hash alike, when they are the same parent's channel at the "
                          "same position. A Channel pickles as its parent's name and position.");
  // Goes through Shown() because pybind11 decodes a std::string as UTF-8 and would raise on a name
  // that is not.
  cls.def_property_readonly(
    "parent",
    [](const Channel& c) { return Shown(c.parent); },
    "str, no unit: the parent's name, shown as Particle.name shows it");
  cls.def_readonly(
    "index", &Channel::index, "int, no unit: the position in the parent's decays, from 0");
  cls.def_readonly("kind", &Channel::kind, "str, no unit: 'phase_space', 'kl3' or 'dalitz'");
  cls.def_readonly("branching_ratio",
                   &Channel::branchingRatio,
                   "float, no unit: the branching ratio, a fraction (0.6355, not 63.55 %)");
  cls.def_property_readonly(
    "daughters",
    [](const Channel& c) { return Tuple(c.daughters); },
    "tuple of str, no unit: the daughters' names, as many as the channel has");
  cls.def_property_readonly(
    "products",
    [](const Channel& c) { return Tuple(c.products); },
    "tuple of str, no unit: the daughters and, for a Dalitz channel, the photon it implies");
  // With is_operator, comparing with an object of another type yields NotImplemented, which Python
  // turns into False, instead of a TypeError.
  cls.def(
    "__eq__", [](const Channel& a, const Channel& b) { return a == b; }, py::is_operator());
  // Hashes the same two fields that equality compares. The parent goes in as bytes, which need no
  // decoding, so any name can be hashed.
  cls.def("__hash__",
          [](const Channel& c) { return py::hash(py::make_tuple(py::bytes(c.parent), c.index)); });
  // Kept apart from `parent`, whose text may be escaped and then no longer be the name the table
  // holds.
  cls.def_property_readonly(
    "_pickled_parent",
    [](const Channel& c) { return PickledName(c.parent); },
    "The parent's name as a pickle keeps it; zefmesons._channel() loads it.");
  cls.def("__repr__", &Repr);
  cls.def(
    "__str__",
    [](const Channel& c) {
      // Passes the daughters, not the products, so a Dalitz channel's implied photon appears in
      // the repr but not here.
      return Shown(forms::ChannelLine(c.kind, c.branchingRatio, c.daughters));
    },
    "meson-table's line of the channel: kind, ratio, '->' and the daughters.");
  RefuseNew(cls, "a Particle's decays give them");
}
}  // namespace zef::python
