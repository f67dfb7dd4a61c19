#include "ZefKaonZero.hh"

#include "ZefFindOrCreate.hh"

#include <CLHEP/Units/SystemOfUnits.h>

using CLHEP::GeV;

namespace
{
const ZefMesonRow kRow{
  .name = "kaon0",
  .mass = 0.497614 * GeV,
  .width = 0,
  .charge = 0,
  .doubledSpin = 0,
  .parity = -1,
  .cConjugation = 0,
  .doubledIsospin = 1,
  .doubledIsospin3 = -1,
  .gParity = 0,
  .pdgEncoding = 311,
  .antiPdgEncoding = 0,
  .lifetime = 0,
  .subType = "kaon",
};

constexpr ZefChannelRow kChannels[] = {
  ZefPhaseSpace(0.5, 1, "kaon0L"),
  ZefPhaseSpace(0.5, 1, "kaon0S"),
};

constinit ZefParticleDefinition* madeWithoutTable = nullptr;
}  // namespace

constinit ZefParticleDefinition* ZefKaonZero::theInstance = nullptr;

ZefParticleDefinition* ZefKaonZero::Definition()
{
  if (theInstance != nullptr) [[likely]]
    return theInstance;
  return ZefFindOrCreate(theInstance, kRow, kChannels, ZefDecayAssembly::Batched, madeWithoutTable);
}

ZefParticleDefinition* ZefKaonZero::KaonZero() { return Definition(); }

ZefParticleDefinition* ZefKaonZero::KaonZeroDefinition() { return Definition(); }
