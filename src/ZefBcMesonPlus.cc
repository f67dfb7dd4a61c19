#include "ZefBcMesonPlus.hh"

#include "ZefFindOrCreate.hh"

#include <CLHEP/Units/SystemOfUnits.h>

using CLHEP::eplus;
using CLHEP::GeV;
using CLHEP::MeV;
using CLHEP::ns;

namespace
{
const ZefMesonRow kRow{
  .name = "Bc+",
  .mass = 6.277 * GeV,
  .width = 1.45e-09 * MeV,
  .charge = +1 * eplus,
  .doubledSpin = 0,
  .parity = -1,
  .cConjugation = 0,
  .doubledIsospin = 0,
  .doubledIsospin3 = 0,
  .gParity = 0,
  .pdgEncoding = 541,
  .antiPdgEncoding = 0,
  .lifetime = 0.000453 * ns,
  .subType = "Bc",
};
}  // namespace

constinit ZefParticleDefinition* ZefBcMesonPlus::theInstance = nullptr;

ZefParticleDefinition* ZefBcMesonPlus::Definition()
{
  if (theInstance != nullptr) [[likely]]
    return theInstance;
  return ZefFindOrCreate(theInstance, kRow);
}

ZefParticleDefinition* ZefBcMesonPlus::BcMesonPlus() { return Definition(); }

ZefParticleDefinition* ZefBcMesonPlus::BcMesonPlusDefinition() { return Definition(); }
