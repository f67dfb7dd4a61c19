/*
 * Defines the anti_kaon0 meson, which decays with equal weight into kaon0L or kaon0S.
 */
#include "ZefAntiKaonZero.hh"

#include "ZefMesonClass.hh"

namespace zef::detail
{
const MesonRow kRow{
  .name = "anti_kaon0",
  .mass = 0.497614 * GeV,
  .width = 0,
  .charge = 0,
  .doubledSpin = 0,
  .parity = -1,
  .cConjugation = 0,
  .doubledIsospin = 1,
  .doubledIsospin3 = +1,
  .gParity = 0,
  .pdgEncoding = -311,
  .antiPdgEncoding = 0,
  .lifetime = 0,
  .subType = "kaon",
};

// Each channel has one daughter, and PhaseSpace refuses to compile if the count differs from the
// names given.
constexpr Channel kChannels[] = {
  PhaseSpace(0.5, 1, "kaon0L"),
  PhaseSpace(0.5, 1, "kaon0S"),
};

// Batched makes both channels before the first is inserted.
constexpr Recipe kRecipe{kRow, kChannels, Assembly::Batched};
}  // namespace zef::detail

ZEF_MESON_CLASS(ZefAntiKaonZero, AntiKaonZero, zef::detail::kRecipe);
