/*
 * Provides the B+ definition through three accessors that share one stored pointer; while it is
 * null, Definition() obtains the particle from the row by way of FindOrCreate.
 */
#include "ZefBMesonPlus.hh"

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
  .name = "B+",
  .mass = 5.27917 * GeV,
  .width = 4.011e-10 * MeV,
  .charge = +1 * eplus,
  .doubledSpin = 0,
  .parity = -1,
  .cConjugation = 0,
  .doubledIsospin = 1,
  .doubledIsospin3 = +1,
  .gParity = 0,
  .pdgEncoding = 521,
  .antiPdgEncoding = 0,
  .lifetime = 0.001641 * ns,
  .subType = "B",
};

constinit Recipe recipe{kRow};
}  // namespace

// Constant initialisation means that a call made during another file's static initialisation
// already sees null, and nothing resets the pointer afterwards.
constinit ZefParticleDefinition* ZefBMesonPlus::theInstance = nullptr;

ZefParticleDefinition* ZefBMesonPlus::Definition()
{
  if (theInstance != nullptr) [[likely]]
    return theInstance;
  return OutOfLine([] {
    // Assigned only after FindOrCreate returns, so an exception leaves null and the next call
    // tries again.
    theInstance = FindOrCreate(recipe);
    return theInstance;
  });
}

ZefParticleDefinition* ZefBMesonPlus::BMesonPlus() { return Definition(); }

ZefParticleDefinition* ZefBMesonPlus::BMesonPlusDefinition() { return Definition(); }
