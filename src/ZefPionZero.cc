/*
 * Describes a neutral meson with two electromagnetic channels, from which the shared macro defines
 * the class.
 */
#include "ZefPionZero.hh"

#include "ZefMesonClass.hh"

namespace zef::detail
{
const MesonRow kRow{
  .name = "pi0",
  .mass = 0.1349766 * GeV,
  .width = 7.8e-06 * MeV,
  .charge = 0,
  .doubledSpin = 0,
  .parity = -1,
  .cConjugation = +1,
  .doubledIsospin = 2,
  .doubledIsospin3 = 0,
  .gParity = -1,
  .pdgEncoding = 111,
  .antiPdgEncoding = 111,
  .lifetime = 8.4e-08 * ns,
  .subType = "pi",
};

// The Dalitz channel names only the lepton pair; its photon is implied and counts among the
// products.
constexpr Channel kChannels[] = {
  PhaseSpace(0.988, 2, "gamma", "gamma"),
  Dalitz(0.012, "e-", "e+"),
};

constexpr Recipe kRecipe{kRow, kChannels, Assembly::Direct};
}  // namespace zef::detail

ZEF_MESON_CLASS(ZefPionZero, PionZero, zef::detail::kRecipe);
