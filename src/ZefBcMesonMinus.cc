/*
 * Defines the Bc- meson from one property row, with no decay channels.
 */
#include "ZefBcMesonMinus.hh"

#include "ZefMesonClass.hh"

namespace zef::detail
{
// Charge and encoding are the negatives of those in the Bc+ row; both isospin values are 0, so
// they do not change.
const MesonRow kRow{
  .name = "Bc-",
  .mass = 6.277 * GeV,
  .width = 1.45e-09 * MeV,
  .charge = -1 * eplus,
  .doubledSpin = 0,
  .parity = -1,
  .cConjugation = 0,
  .doubledIsospin = 0,
  .doubledIsospin3 = 0,
  .gParity = 0,
  .pdgEncoding = -541,
  .antiPdgEncoding = 0,
  .lifetime = 0.000453 * ns,
  .subType = "Bc",
};

constexpr Recipe kRecipe{kRow};
}  // namespace zef::detail

ZEF_MESON_CLASS(ZefBcMesonMinus, BcMesonMinus, zef::detail::kRecipe);
