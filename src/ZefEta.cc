/*
 * Defines the eta meson with four phase-space decays into photons and pions.
 */
#include "ZefEta.hh"

#include "ZefMesonClass.hh"

namespace zef::detail
{
// Both encodings are 221 because the eta is its own antiparticle.
const MesonRow kRow{
  .name = "eta",
  .mass = 0.547853 * GeV,
  .width = 1.3 * keV,
  .charge = 0,
  .doubledSpin = 0,
  .parity = -1,
  .cConjugation = +1,
  .doubledIsospin = 0,
  .doubledIsospin3 = 0,
  .gParity = +1,
  .pdgEncoding = 221,
  .antiPdgEncoding = 221,
  .lifetime = 0,
  .subType = "eta",
};

// The ratios add up to 0.9926, not 1. Names follow the count, and unused slots stay empty.
constexpr Channel kChannels[] = {
  PhaseSpace(0.3942, 2, "gamma", "gamma"),
  PhaseSpace(0.3256, 3, "pi0", "pi0", "pi0"),
  PhaseSpace(0.226, 3, "pi0", "pi+", "pi-"),
  PhaseSpace(0.0468, 3, "gamma", "pi+", "pi-"),
};

// Batched is part of the observable order: all four channels exist before the first Insert.
constexpr Recipe kRecipe{kRow, kChannels, Assembly::Batched};
}  // namespace zef::detail

ZEF_MESON_CLASS(ZefEta, Eta, zef::detail::kRecipe);
