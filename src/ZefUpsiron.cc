/*
 * Supplies the constants of a meson that gets no decay table, as its recipe holds a row alone, and
 * has the shared macro define the class.
 */
#include "ZefUpsiron.hh"

#include "ZefMesonClass.hh"

namespace zef::detail
{
const MesonRow kRow{
  .name = "Upsiron",
  .mass = 9.4603 * GeV,
  .width = 54.02 * keV,
  .charge = 0,
  .doubledSpin = 2,
  .parity = -1,
  .cConjugation = -1,
  .doubledIsospin = 0,
  .doubledIsospin3 = 0,
  .gParity = -1,
  .pdgEncoding = 553,
  .antiPdgEncoding = 553,
  .lifetime = 0,
  .subType = "Upsiron",
};

constexpr Recipe kRecipe{kRow};
}  // namespace zef::detail

ZEF_MESON_CLASS(ZefUpsiron, Upsiron, zef::detail::kRecipe);
