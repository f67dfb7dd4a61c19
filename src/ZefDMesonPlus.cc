/*
 * Defines the D+ meson from one property row, with no decay channels.
 */
#include "ZefDMesonPlus.hh"

#include "ZefMesonClass.hh"

namespace zef::detail
{
// Width follows from lifetime: 6.582e-13 MeV ns over 0.00104 ns is about 6.33e-10 MeV, so change
// both together.
const MesonRow kRow{
  .name = "D+",
  .mass = 1.86957 * GeV,
  .width = 6.33e-10 * MeV,
  .charge = +1 * eplus,
  .doubledSpin = 0,
  .parity = -1,
  .cConjugation = 0,
  .doubledIsospin = 1,
  .doubledIsospin3 = +1,
  .gParity = 0,
  .pdgEncoding = 411,
  .antiPdgEncoding = 0,
  .lifetime = 0.00104 * ns,
  .subType = "D",
};

constexpr Recipe kRecipe{kRow};
}  // namespace zef::detail

ZEF_MESON_CLASS(ZefDMesonPlus, DMesonPlus, zef::detail::kRecipe);
