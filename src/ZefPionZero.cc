#include "ZefPionZero.hh"

#include "ZefFindOrCreate.hh"

#include <CLHEP/Units/SystemOfUnits.h>

using CLHEP::GeV;
using CLHEP::MeV;
using CLHEP::ns;

namespace
{
const ZefMesonRow kRow{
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

constexpr ZefChannelRow kChannels[] = {
  ZefPhaseSpace(0.988, 2, "gamma", "gamma"),
  ZefDalitz(0.012, "e-", "e+"),
};

constinit ZefParticleDefinition* madeWithoutTable = nullptr;
}  // namespace

constinit ZefParticleDefinition* ZefPionZero::theInstance = nullptr;

ZefParticleDefinition* ZefPionZero::Definition()
{
  if (theInstance != nullptr) [[likely]]
    return theInstance;
  return ZefFindOrCreate(theInstance, kRow, kChannels, ZefDecayAssembly::Direct, madeWithoutTable);
}

ZefParticleDefinition* ZefPionZero::PionZero() { return Definition(); }

ZefParticleDefinition* ZefPionZero::PionZeroDefinition() { return Definition(); }
