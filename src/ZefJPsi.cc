#include "ZefJPsi.hh"

#include "ZefFindOrCreate.hh"

#include <CLHEP/Units/SystemOfUnits.h>

using CLHEP::GeV;
using CLHEP::MeV;
using zef::detail::FindOrCreate;
using zef::detail::MesonRow;
using zef::detail::OutOfLine;
using zef::detail::Recipe;

namespace
{
const MesonRow kRow{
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

constinit Recipe recipe{kRow};
}  // namespace

constinit ZefParticleDefinition* ZefJPsi::theInstance = nullptr;

ZefParticleDefinition* ZefJPsi::Definition()
{
  if (theInstance != nullptr) [[likely]]
    return theInstance;
  return OutOfLine([] {
    theInstance = FindOrCreate(recipe);
    return theInstance;
  });
}

ZefParticleDefinition* ZefJPsi::JPsi() { return Definition(); }

ZefParticleDefinition* ZefJPsi::JPsiDefinition() { return Definition(); }
