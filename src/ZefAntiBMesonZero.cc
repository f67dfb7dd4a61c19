/*
 * Defines the anti_B0 meson from one property row, with no decay channels of its own.
 */
#include "ZefAntiBMesonZero.hh"

#include "ZefMesonClass.hh"

namespace zef::detail
{
// Width and lifetime belong together: hbar, about 6.582e-13 MeV ns, divided by 0.001519 ns gives
// 4.333e-10 MeV.
const MesonRow kRow{
  .name = "anti_B0",
  .mass = 5.2795 * GeV,
  .width = 4.333e-10 * MeV,
  .charge = 0,
  .doubledSpin = 0,
  .parity = -1,
  .cConjugation = 0,
  .doubledIsospin = 1,
  .doubledIsospin3 = +1,
  .gParity = 0,
  .pdgEncoding = -511,
  .antiPdgEncoding = 0,
  .lifetime = 0.001519 * ns,
  .subType = "B",
};

constexpr Recipe kRecipe{kRow};
}  // namespace zef::detail

ZEF_MESON_CLASS(ZefAntiBMesonZero, AntiBMesonZero, zef::detail::kRecipe);
