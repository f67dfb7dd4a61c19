/*
 * Provides the Bs0 definition; the two named accessors forward to Definition(), which keeps the
 * result in theInstance so that the particle is looked up or built once.
 */
#include "ZefBsMesonZero.hh"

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
// Isospin is 0, so unlike B+ this meson has no third component to set.
const MesonRow kRow{
  .name = "Bs0",
  .mass = 5.3663 * GeV,
  .width = 4.47e-10 * MeV,
  .charge = 0,
  .doubledSpin = 0,
  .parity = -1,
  .cConjugation = 0,
  .doubledIsospin = 0,
  .doubledIsospin3 = 0,
  .gParity = 0,
  .pdgEncoding = 531,
  .antiPdgEncoding = 0,
  .lifetime = 0.001472 * ns,
  .subType = "Bs",
};

constinit Recipe recipe{kRow};
}  // namespace

constinit ZefParticleDefinition* ZefBsMesonZero::theInstance = nullptr;

ZefParticleDefinition* ZefBsMesonZero::Definition()
{
  if (theInstance != nullptr) [[likely]]
    return theInstance;
  return OutOfLine([] {
    // The lambda needs no captures because theInstance is static and recipe is at namespace scope.
    // A throw here leaves theInstance null.
    theInstance = FindOrCreate(recipe);
    return theInstance;
  });
}

ZefParticleDefinition* ZefBsMesonZero::BsMesonZero() { return Definition(); }

ZefParticleDefinition* ZefBsMesonZero::BsMesonZeroDefinition() { return Definition(); }
