/*
 * Defines the B- meson from one property row, with no decay channels.
 */
#include "ZefBMesonMinus.hh"

#include "ZefMesonClass.hh"

namespace zef::detail
{
// Mirrors the B+ row: charge, third isospin component and encoding change sign, while mass, width
// and lifetime must stay equal.
const MesonRow kRow{
  .name = "B-",
  .mass = 5.27917 * GeV,
  .width = 4.011e-10 * MeV,
  .charge = -1 * eplus,
  .doubledSpin = 0,
  .parity = -1,
  .cConjugation = 0,
  .doubledIsospin = 1,
  .doubledIsospin3 = -1,
  .gParity = 0,
  .pdgEncoding = -521,
  .antiPdgEncoding = 0,
  .lifetime = 0.001641 * ns,
  .subType = "B",
};

constexpr Recipe kRecipe{kRow};
}  // namespace zef::detail

ZEF_MESON_CLASS(ZefBMesonMinus, BMesonMinus, zef::detail::kRecipe);
