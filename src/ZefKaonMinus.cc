/*
 * Describes one charged meson as a row and six decay channels, from which the shared macro defines
 * the class.
 */
#include "ZefKaonMinus.hh"

#include "ZefMesonClass.hh"

namespace zef::detail
{
const MesonRow kRow{
  .name = "kaon-",
  .mass = 0.493677 * GeV,
  .width = 5.317e-14 * MeV,
  .charge = -1 * eplus,
  .doubledSpin = 0,
  .parity = -1,
  .cConjugation = 0,
  .doubledIsospin = 1,
  .doubledIsospin3 = -1,
  .gParity = 0,
  .pdgEncoding = -321,
  .antiPdgEncoding = 0,
  .lifetime = 12.38 * ns,
  .subType = "kaon",
};

// The ratios add up to 0.99981. The checks want each channel's charge conjugate in kaon+'s table.
constexpr Channel kChannels[] = {
  PhaseSpace(0.6355, 2, "mu-", "anti_nu_mu"),
  PhaseSpace(0.2066, 2, "pi-", "pi0"),
  PhaseSpace(0.0559, 3, "pi-", "pi+", "pi-"),
  PhaseSpace(0.01761, 3, "pi-", "pi0", "pi0"),
  KL3(0.0507, "pi0", "e-", "anti_nu_e"),
  KL3(0.0335, "pi0", "mu-", "anti_nu_mu"),
};

constexpr Recipe kRecipe{kRow, kChannels, Assembly::Batched};
}  // namespace zef::detail

ZEF_MESON_CLASS(ZefKaonMinus, KaonMinus, zef::detail::kRecipe);
