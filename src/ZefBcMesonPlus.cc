/*
 * Provides the Bc+ definition: the first successful call to an accessor stores the pointer that
 * FindOrCreate returns, and later calls hand back that same pointer.
 */
#include "ZefBcMesonPlus.hh"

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
// Values are number times unit: CLHEP counts energy in MeV, so 6.277 * GeV is stored as 6277.
const MesonRow kRow{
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

// Refers to kRow without copying it, so both live at namespace scope. The channel list stays
// empty, which means no decay table.
constinit Recipe recipe{kRow};
}  // namespace

constinit ZefParticleDefinition* ZefBcMesonPlus::theInstance = nullptr;

ZefParticleDefinition* ZefBcMesonPlus::Definition()
{
  if (theInstance != nullptr) [[likely]]
    return theInstance;
  return OutOfLine([] {
    theInstance = FindOrCreate(recipe);
    return theInstance;
  });
}

ZefParticleDefinition* ZefBcMesonPlus::BcMesonPlus() { return Definition(); }

ZefParticleDefinition* ZefBcMesonPlus::BcMesonPlusDefinition() { return Definition(); }
