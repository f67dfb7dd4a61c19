#include "ZefEta.hh"

#include "ZefFindOrCreate.hh"

#include <CLHEP/Units/SystemOfUnits.h>

using CLHEP::GeV;
using CLHEP::keV;

namespace
{
const ZefMesonRow kRow{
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

constexpr ZefChannelRow kChannels[] = {
  ZefPhaseSpace(0.3942, 2, "gamma", "gamma"),
  ZefPhaseSpace(0.3256, 3, "pi0", "pi0", "pi0"),
  ZefPhaseSpace(0.226, 3, "pi0", "pi+", "pi-"),
  ZefPhaseSpace(0.0468, 3, "gamma", "pi+", "pi-"),
};

constinit ZefParticleDefinition* madeWithoutTable = nullptr;
}  // namespace

constinit ZefParticleDefinition* ZefEta::theInstance = nullptr;

ZefParticleDefinition* ZefEta::Definition()
{
  if (theInstance != nullptr) [[likely]]
    return theInstance;
  return ZefFindOrCreate(theInstance, kRow, kChannels, ZefDecayAssembly::Batched, madeWithoutTable);
}

ZefParticleDefinition* ZefEta::Eta() { return Definition(); }

ZefParticleDefinition* ZefEta::EtaDefinition() { return Definition(); }
