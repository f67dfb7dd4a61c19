#include "ZefAntiBMesonZero.hh"

#include "ZefFindOrCreate.hh"

#include <CLHEP/Units/SystemOfUnits.h>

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
  .name = "anti_B0",
  .mass = 5.2795 * GeV,
  .width = 4.333e-10 * MeV,
  .charge = 0,
  .doubledSpin = 0,
  .parity = -1,
  .cConjugation = 0,
  .doubledIsospin = 1,
  .doubledIsospin3 = +1,
  .gParity = 0,
  .pdgEncoding = -511,
  .antiPdgEncoding = 0,
  .lifetime = 0.001519 * ns,
  .subType = "B",
};

constinit Recipe recipe{kRow};
}  // namespace

constinit ZefParticleDefinition* ZefAntiBMesonZero::theInstance = nullptr;

ZefParticleDefinition* ZefAntiBMesonZero::Definition()
{
  if (theInstance != nullptr) [[likely]]
    return theInstance;
  return OutOfLine([] {
    theInstance = FindOrCreate(recipe);
    return theInstance;
  });
}

ZefParticleDefinition* ZefAntiBMesonZero::AntiBMesonZero() { return Definition(); }

ZefParticleDefinition* ZefAntiBMesonZero::AntiBMesonZeroDefinition() { return Definition(); }
