/*
 * Defines the anti_D0 meson from a single property row, without decay channels.
 */
#include "ZefAntiDMesonZero.hh"

#include "ZefMesonClass.hh"

namespace zef::detail
{
// Isospin is stored doubled to stay an integer: +1 here means a third component of +1/2, against
// -1/2 for D0.
const MesonRow kRow{
  .name = "anti_D0",
  .mass = 1.8648 * GeV,
  .width = 1.605e-09 * MeV,
  .charge = 0,
  .doubledSpin = 0,
  .parity = -1,
  .cConjugation = 0,
  .doubledIsospin = 1,
  .doubledIsospin3 = +1,
  .gParity = 0,
  .pdgEncoding = -421,
  .antiPdgEncoding = 0,
  .lifetime = 0.0004101 * ns,
  .subType = "D",
};

constexpr Recipe kRecipe{kRow};
}  // namespace zef::detail

ZEF_MESON_CLASS(ZefAntiDMesonZero, AntiDMesonZero, zef::detail::kRecipe);
