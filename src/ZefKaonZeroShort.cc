/*
 * Describes a neutral meson with two two-pion channels, from which the shared macro defines the
 * class.
 */
#include "ZefKaonZeroShort.hh"

#include "ZefMesonClass.hh"

namespace zef::detail
{
// Width and lifetime must agree: 7.352e-12 MeV times 0.08958 ns is 6.586e-13 MeV ns, hbar within
// 0.1 %.
const MesonRow kRow{
  .name = "kaon0S",
  .mass = 0.497614 * GeV,
  .width = 7.352e-12 * MeV,
  .charge = 0,
  .doubledSpin = 0,
  .parity = -1,
  .cConjugation = 0,
  .doubledIsospin = 1,
  .doubledIsospin3 = 0,
  .gParity = 0,
  .pdgEncoding = 310,
  .antiPdgEncoding = 310,
  .lifetime = 0.08958 * ns,
  .subType = "kaon",
};

constexpr Channel kChannels[] = {
  PhaseSpace(0.692, 2, "pi+", "pi-"),
  PhaseSpace(0.3069, 2, "pi0", "pi0"),
};

constexpr Recipe kRecipe{kRow, kChannels, Assembly::Batched};
}  // namespace zef::detail

ZEF_MESON_CLASS(ZefKaonZeroShort, KaonZeroShort, zef::detail::kRecipe);
