/*
 * Describes a neutral meson that is its own antiparticle, with the six channels its class is built
 * from.
 */
#include "ZefKaonZeroLong.hh"

#include "ZefMesonClass.hh"

namespace zef::detail
{
const MesonRow kRow{
  .name = "kaon0L",
  .mass = 0.497614 * GeV,
  .width = 1.287e-14 * MeV,
  .charge = 0,
  .doubledSpin = 0,
  .parity = -1,
  .cConjugation = 0,
  .doubledIsospin = 1,
  .doubledIsospin3 = 0,
  .gParity = 0,
  .pdgEncoding = 130,
  .antiPdgEncoding = 130,
  .lifetime = 51.16 * ns,
  .subType = "kaon",
};

// Each KL3 channel stands beside its charge conjugate at an equal ratio; changing one alone makes
// the checks warn of an asymmetry.
constexpr Channel kChannels[] = {
  PhaseSpace(0.1952, 3, "pi0", "pi0", "pi0"),
  PhaseSpace(0.1254, 3, "pi0", "pi+", "pi-"),
  KL3(0.2027, "pi-", "e+", "nu_e"),
  KL3(0.2027, "pi+", "e-", "anti_nu_e"),
  KL3(0.1352, "pi-", "mu+", "nu_mu"),
  KL3(0.1352, "pi+", "mu-", "anti_nu_mu"),
};

constexpr Recipe kRecipe{kRow, kChannels, Assembly::Batched};
}  // namespace zef::detail

ZEF_MESON_CLASS(ZefKaonZeroLong, KaonZeroLong, zef::detail::kRecipe);
