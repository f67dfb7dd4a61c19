#include "ZefUpsiron.hh"

#include "ZefFindOrCreate.hh"

#include <CLHEP/Units/SystemOfUnits.h>

using CLHEP::GeV;
using CLHEP::keV;
using zef::detail::FindOrCreate;
using zef::detail::MesonRow;
using zef::detail::OutOfLine;
using zef::detail::Recipe;

namespace
{
const MesonRow kRow{
  .name = "Upsiron",
  .mass = 9.4603 * GeV,
  .width = 54.02 * keV,
  .charge = 0,
  .doubledSpin = 2,
  .parity = -1,
  .cConjugation = -1,
  .doubledIsospin = 0,
  .doubledIsospin3 = 0,
  .gParity = -1,
  .pdgEncoding = 553,
  .antiPdgEncoding = 553,
  .lifetime = 0,
  .subType = "Upsiron",
};

constinit Recipe recipe{kRow};
}  // namespace

constinit ZefParticleDefinition* ZefUpsiron::theInstance = nullptr;

ZefParticleDefinition* ZefUpsiron::Definition()
{
  if (theInstance != nullptr) [[likely]]
    return theInstance;
  return OutOfLine([] {
    theInstance = FindOrCreate(recipe);
    return theInstance;
  });
}

ZefParticleDefinition* ZefUpsiron::Upsiron() { return Definition(); }

ZefParticleDefinition* ZefUpsiron::UpsironDefinition() { return Definition(); }
