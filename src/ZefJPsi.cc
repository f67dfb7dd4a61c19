#include "ZefJPsi.hh"

#include "ZefFindOrCreate.hh"

#include <CLHEP/Units/SystemOfUnits.h>

using CLHEP::GeV;
using CLHEP::MeV;

namespace
{
const ZefMesonRow kRow{
  .name = "J/psi",
  .mass = 3.096916 * GeV,
  .width = 0.0929 * MeV,
  .charge = 0,
  .doubledSpin = 2,
  .parity = -1,
  .cConjugation = -1,
  .doubledIsospin = 0,
  .doubledIsospin3 = 0,
  .gParity = -1,
  .pdgEncoding = 443,
  .antiPdgEncoding = 443,
  .lifetime = 0,
  .subType = "J/psi",
};
}  // namespace

constinit ZefParticleDefinition* ZefJPsi::theInstance = nullptr;

ZefParticleDefinition* ZefJPsi::Definition()
{
  if (theInstance != nullptr) [[likely]]
    return theInstance;
  return ZefFindOrCreate(theInstance, kRow);
}

ZefParticleDefinition* ZefJPsi::JPsi() { return Definition(); }

ZefParticleDefinition* ZefJPsi::JPsiDefinition() { return Definition(); }
