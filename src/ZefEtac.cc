/*
 * Defines the etac meson from one property row, with no decay channels.
 */
#include "ZefEtac.hh"

#include "ZefMesonClass.hh"

namespace zef::detail
{
// Being its own antiparticle, it has 441 twice. With isospin 0, G parity equals C conjugation,
// here +1.
const MesonRow kRow{
  .name = "etac",
  .mass = 2.9803 * GeV,
  .width = 28.6 * MeV,
  .charge = 0,
  .doubledSpin = 0,
  .parity = -1,
  .cConjugation = +1,
  .doubledIsospin = 0,
  .doubledIsospin3 = 0,
  .gParity = +1,
  .pdgEncoding = 441,
  .antiPdgEncoding = 441,
  .lifetime = 0,
  .subType = "etac",
};

constexpr Recipe kRecipe{kRow};
}  // namespace zef::detail

ZEF_MESON_CLASS(ZefEtac, Etac, zef::detail::kRecipe);
