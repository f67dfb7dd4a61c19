/*
 * Describes a charged meson with a single decay channel, from which the shared macro defines the
 * class.
 */
#include "ZefPionMinus.hh"

#include "ZefMesonClass.hh"

namespace zef::detail
{
const MesonRow kRow{
  .name = "pi-",
  .mass = 0.1395701 * GeV,
  .width = 2.5284e-14 * MeV,
  .charge = -1 * eplus,
  .doubledSpin = 0,
  .parity = -1,
  .cConjugation = 0,
  .doubledIsospin = 2,
  .doubledIsospin3 = -2,
  .gParity = -1,
  .pdgEncoding = -211,
  .antiPdgEncoding = 0,
  .lifetime = 26.033 * ns,
  .subType = "pi",
};

// With one channel the ratio has to be 1, or the checks report the sum.
constexpr Channel kChannels[] = {
  PhaseSpace(1, 2, "mu-", "anti_nu_mu"),
};

constexpr Recipe kRecipe{kRow, kChannels, Assembly::Direct};
}  // namespace zef::detail

ZEF_MESON_CLASS(ZefPionMinus, PionMinus, zef::detail::kRecipe);
