/*
 * Defines the eta_prime meson with three phase-space decays, two of them through an eta.
 */
#include "ZefEtaPrime.hh"

#include "ZefMesonClass.hh"

namespace zef::detail
{
const MesonRow kRow{
  .name = "eta_prime",
  .mass = 0.95778 * GeV,
  .width = 0.199 * MeV,
  .charge = 0,
  .doubledSpin = 0,
  .parity = -1,
  .cConjugation = +1,
  .doubledIsospin = 0,
  .doubledIsospin3 = 0,
  .gParity = +1,
  .pdgEncoding = 331,
  .antiPdgEncoding = 331,
  .lifetime = 0,
  .subType = "eta_prime",
};

// The ratios add up to 0.947. List order is also insertion order, so keep it when editing.
constexpr Channel kChannels[] = {
  PhaseSpace(0.437, 3, "eta", "pi+", "pi-"),
  PhaseSpace(0.208, 3, "eta", "pi0", "pi0"),
  PhaseSpace(0.302, 2, "rho0", "gamma"),
};

// Batched makes all three channels first, so a failure while making one leaves none inserted.
constexpr Recipe kRecipe{kRow, kChannels, Assembly::Batched};
}  // namespace zef::detail

ZEF_MESON_CLASS(ZefEtaPrime, EtaPrime, zef::detail::kRecipe);
