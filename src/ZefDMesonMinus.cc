/*
 * Provides the D- definition from its property row, caching the pointer in theInstance so that
 * accessor calls after the first success need only a null test.
 */
#include "ZefDMesonMinus.hh"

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
// Must agree with the D+ row in mass, width and lifetime; charge, third isospin component and
// encoding have the opposite sign.
const MesonRow kRow{
  .name = "D-",
  .mass = 1.86957 * GeV,
  .width = 6.33e-10 * MeV,
  .charge = -1 * eplus,
  .doubledSpin = 0,
  .parity = -1,
  .cConjugation = 0,
  .doubledIsospin = 1,
  .doubledIsospin3 = -1,
  .gParity = 0,
  .pdgEncoding = -411,
  .antiPdgEncoding = 0,
  .lifetime = 0.00104 * ns,
  .subType = "D",
};

constinit Recipe recipe{kRow};
}  // namespace

// Null means not yet obtained. It is set at compile time, so the accessors work even during static
// initialisation elsewhere.
constinit ZefParticleDefinition* ZefDMesonMinus::theInstance = nullptr;

ZefParticleDefinition* ZefDMesonMinus::Definition()
{
  if (theInstance != nullptr) [[likely]]
    return theInstance;
  return OutOfLine([] {
    theInstance = FindOrCreate(recipe);
    return theInstance;
  });
}

ZefParticleDefinition* ZefDMesonMinus::DMesonMinus() { return Definition(); }

ZefParticleDefinition* ZefDMesonMinus::DMesonMinusDefinition() { return Definition(); }
