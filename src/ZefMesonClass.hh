#ifndef ZefMesonClass_hh
#define ZefMesonClass_hh

// Internal to libZefmesons, neither installed nor exported: what every meson
// class's source includes. A source holds only what is its meson's own, as
// constants in zef::detail (each source's own: a namespace-scope constant
// has internal linkage): its row (`kRow`, each value the number times its
// unit), its decay-table list (`kChannels`) and its recipe (`kRecipe`: the
// row, the list and how the table is assembled). It ends with
//
//   ZEF_MESON_CLASS(ZefKaonPlus, KaonPlus, zef::detail::kRecipe)
//
// which defines the class's members, the same in every meson class.

#include "ZefFindOrCreate.hh"

#include <CLHEP/Units/SystemOfUnits.h>

namespace zef::detail
{
// The units the rows are written in.
using CLHEP::eplus;
using CLHEP::GeV;
using CLHEP::keV;
using CLHEP::MeV;
using CLHEP::ns;
}  // namespace zef::detail

// Defines the members of meson class `Class`, whose name without "Zef" is
// `Name`, made from the constant `recipe`: theInstance, null at load; the
// definition a first call that did not complete left unfinished;
// Definition(), which returns theInstance once it is set and makes the first
// call while it is not; and Name() and NameDefinition(), which return what
// Definition() returns.
#define ZEF_MESON_CLASS(Class, Name, recipe)                                \
  constinit ZefParticleDefinition* Class::theInstance = nullptr;            \
                                                                            \
  namespace                                                                 \
  {                                                                         \
  constinit zef::detail::UnfinishedDefinition unfinished;                   \
  }                                                                         \
                                                                            \
  ZefParticleDefinition* Class::Definition()                                \
  {                                                                         \
    return zef::detail::StoredOrFirstCall(theInstance, recipe, unfinished); \
  }                                                                         \
                                                                            \
  ZefParticleDefinition* Class::Name() { return Definition(); }             \
                                                                            \
  ZefParticleDefinition* Class::Name##Definition() { return Definition(); } \
  static_assert(true, "ZEF_MESON_CLASS(...) is followed by a semicolon")

#endif
