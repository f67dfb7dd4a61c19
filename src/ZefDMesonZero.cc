/*
 * Provides the D0 definition: Definition() returns the stored pointer if there is one and
 * otherwise fills it through FindOrCreate, and both named accessors go through it.
 */
#include "ZefDMesonZero.hh"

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
// The third isospin component is -1/2, stored doubled as -1; the anti_D0 row has +1 and the
// negative encoding, with equal mass, width and lifetime.
const MesonRow kRow{
  .name = "D0",
  .mass = 1.8648 * GeV,
  .width = 1.605e-09 * MeV,
  .charge = 0,
  .doubledSpin = 0,
  .parity = -1,
  .cConjugation = 0,
  .doubledIsospin = 1,
  .doubledIsospin3 = -1,
  .gParity = 0,
  .pdgEncoding = 421,
  .antiPdgEncoding = 0,
  .lifetime = 0.0004101 * ns,
  .subType = "D",
};

constinit Recipe recipe{kRow};
}  // namespace

constinit ZefParticleDefinition* ZefDMesonZero::theInstance = nullptr;

ZefParticleDefinition* ZefDMesonZero::Definition()
{
  // The usual path once a call has succeeded: no lookup by name is repeated.
  if (theInstance != nullptr) [[likely]]
    return theInstance;
  return OutOfLine([] {
    theInstance = FindOrCreate(recipe);
    return theInstance;
  });
}

ZefParticleDefinition* ZefDMesonZero::DMesonZero() { return Definition(); }

ZefParticleDefinition* ZefDMesonZero::DMesonZeroDefinition() { return Definition(); }
