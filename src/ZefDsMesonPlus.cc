/*
 * Defines the Ds+ meson from one property row, with no decay channels.
 */
#include "ZefDsMesonPlus.hh"

#include "ZefMesonClass.hh"

namespace zef::detail
{
// Lifetimes are in ns, CLHEP's base unit of time, so 0.0005 * ns is 0.5 picoseconds and is stored
// as 0.0005.
const MesonRow kRow{
  .name = "Ds+",
  .mass = 1.96845 * GeV,
  .width = 1.317e-09 * MeV,
  .charge = +1 * eplus,
  .doubledSpin = 0,
  .parity = -1,
  .cConjugation = 0,
  .doubledIsospin = 0,
  .doubledIsospin3 = 0,
  .gParity = 0,
  .pdgEncoding = 431,
  .antiPdgEncoding = 0,
  .lifetime = 0.0005 * ns,
  .subType = "Ds",
};

constexpr Recipe kRecipe{kRow};
}  // namespace zef::detail

ZEF_MESON_CLASS(ZefDsMesonPlus, DsMesonPlus, zef::detail::kRecipe);
