#include "ZefEtac.hh"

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
  .name = "etac",
  .mass = 2.9803 * GeV,
  .width = 28.6 * MeV,
  .charge = 0,
  .doubledSpin = 0,
  .parity = -1,
  .cConjugation = +1,
  .doubledIsospin = 0,
  .doubledIsospin3 = 0,
  .gParity = +1,
  .pdgEncoding = 441,
  .antiPdgEncoding = 441,
  .lifetime = 0,
  .subType = "etac",
};

constinit Recipe recipe{kRow};
}  // namespace

constinit ZefParticleDefinition* ZefEtac::theInstance = nullptr;

ZefParticleDefinition* ZefEtac::Definition()
{
  if (theInstance != nullptr) [[likely]]
    return theInstance;
  return OutOfLine([] {
    theInstance = FindOrCreate(recipe);
    return theInstance;
  });
}

ZefParticleDefinition* ZefEtac::Etac() { return Definition(); }

ZefParticleDefinition* ZefEtac::EtacDefinition() { return Definition(); }
