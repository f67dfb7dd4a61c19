#include "ZefKaonZeroShort.hh"

#include "ZefFindOrCreate.hh"

#include <CLHEP/Units/SystemOfUnits.h>

using CLHEP::GeV;
using CLHEP::MeV;
using CLHEP::ns;
using zef::detail::Assembly;
using zef::detail::Channel;
using zef::detail::FindOrCreate;
using zef::detail::MesonRow;
using zef::detail::OutOfLine;
using zef::detail::PhaseSpace;
using zef::detail::Recipe;

namespace
{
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

constinit Recipe recipe{kRow, kChannels, Assembly::Batched};
}  // namespace

constinit ZefParticleDefinition* ZefKaonZeroShort::theInstance = nullptr;

ZefParticleDefinition* ZefKaonZeroShort::Definition()
{
  if (theInstance != nullptr) [[likely]]
    return theInstance;
  return OutOfLine([] {
    theInstance = FindOrCreate(recipe);
    return theInstance;
  });
}

ZefParticleDefinition* ZefKaonZeroShort::KaonZeroShort() { return Definition(); }

ZefParticleDefinition* ZefKaonZeroShort::KaonZeroShortDefinition() { return Definition(); }
