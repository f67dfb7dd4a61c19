/*
 * Supplies the constants of a meson that gets no decay table, as its recipe holds a row alone, and
 * has the shared macro define the class.
 */
#include "ZefJPsi.hh"

#include "ZefMesonClass.hh"

namespace zef::detail
{
const MesonRow kRow{
  .name = "J/psi",
  .mass = 3.096916 * GeV,
  .width = 0.0929 * MeV,
  .charge = 0,
  .doubledSpin = 2,
  .parity = -1,
  .cConjugation = -1,
  .doubledIsospin = 0,
  .doubledIsospin3 = 0,
  .gParity = -1,
  .pdgEncoding = 443,
  .antiPdgEncoding = 443,
  .lifetime = 0,
  .subType = "J/psi",
};

constexpr Recipe kRecipe{kRow};
}  // namespace zef::detail

ZEF_MESON_CLASS(ZefJPsi, JPsi, zef::detail::kRecipe);
