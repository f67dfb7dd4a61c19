#include "ZefDsMesonPlus.hh"

#include "ZefFindOrCreate.hh"

#include <CLHEP/Units/SystemOfUnits.h>

using CLHEP::eplus;
using CLHEP::GeV;
using CLHEP::MeV;
using CLHEP::ns;
using zef::detail::FindOrCreate;
using zef::detail::MesonRow;
using zef::detail::OutOfLine;
using zef::detail::Recipe;

namespace
{
const MesonRow kRow{
  .name = "Ds+",
  .mass = 1.96845 * GeV,
  .width = 1.317e-09 * MeV,
  .charge = +1 * eplus,
  .doubledSpin = 0,
  .parity = -1,
  .cConjugation = 0,
  .doubledIsospin = 0,
  .doubledIsospin3 = 0,
  .gParity = 0,
  .pdgEncoding = 431,
  .antiPdgEncoding = 0,
  .lifetime = 0.0005 * ns,
  .subType = "Ds",
};

constinit Recipe recipe{kRow};
}  // namespace

constinit ZefParticleDefinition* ZefDsMesonPlus::theInstance = nullptr;

ZefParticleDefinition* ZefDsMesonPlus::Definition()
{
  if (theInstance != nullptr) [[likely]]
    return theInstance;
  return OutOfLine([] {
    theInstance = FindOrCreate(recipe);
    return theInstance;
  });
}

ZefParticleDefinition* ZefDsMesonPlus::DsMesonPlus() { return Definition(); }

ZefParticleDefinition* ZefDsMesonPlus::DsMesonPlusDefinition() { return Definition(); }
