/*
 * Defines the anti_Bs0 meson from one property row; its recipe lists no decay channels.
 */
#include "ZefAntiBsMesonZero.hh"

#include "ZefMesonClass.hh"

namespace zef::detail
{
const MesonRow kRow{
  .name = "anti_Bs0",
  .mass = 5.3663 * GeV,
  .width = 4.47e-10 * MeV,
  .charge = 0,
  .doubledSpin = 0,
  .parity = -1,
  .cConjugation = 0,
  .doubledIsospin = 0,
  .doubledIsospin3 = 0,
  .gParity = 0,
  .pdgEncoding = -531,
  .antiPdgEncoding = 0,
  .lifetime = 0.001472 * ns,
  .subType = "Bs",
};

// The recipe holds a reference to kRow, not a copy, so the row needs static storage.
constexpr Recipe kRecipe{kRow};
}  // namespace zef::detail

ZEF_MESON_CLASS(ZefAntiBsMesonZero, AntiBsMesonZero, zef::detail::kRecipe);
