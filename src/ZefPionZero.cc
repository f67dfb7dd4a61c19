#include "ZefPionZero.hh"

#include "ZefFindOrCreate.hh"

#include <CLHEP/Units/SystemOfUnits.h>

using CLHEP::GeV;
using CLHEP::MeV;
using CLHEP::ns;
using zef::detail::Assembly;
using zef::detail::Channel;
using zef::detail::Dalitz;
using zef::detail::FindOrCreate;
using zef::detail::MesonRow;
using zef::detail::OutOfLine;
using zef::detail::PhaseSpace;
using zef::detail::Recipe;

namespace
{
const MesonRow kRow{
  .name = "pi0",
  .mass = 0.1349766 * GeV,
  .width = 7.8e-06 * MeV,
  .charge = 0,
  .doubledSpin = 0,
  .parity = -1,
  .cConjugation = +1,
  .doubledIsospin = 2,
  .doubledIsospin3 = 0,
  .gParity = -1,
  .pdgEncoding = 111,
  .antiPdgEncoding = 111,
  .lifetime = 8.4e-08 * ns,
  .subType = "pi",
};

constexpr Channel kChannels[] = {
  PhaseSpace(0.988, 2, "gamma", "gamma"),
  Dalitz(0.012, "e-", "e+"),
};

constinit Recipe recipe{kRow, kChannels, Assembly::Direct};
}  // namespace

constinit ZefParticleDefinition* ZefPionZero::theInstance = nullptr;

ZefParticleDefinition* ZefPionZero::Definition()
{
  if (theInstance != nullptr) [[likely]]
    return theInstance;
  return OutOfLine([] {
    theInstance = FindOrCreate(recipe);
    return theInstance;
  });
}

ZefParticleDefinition* ZefPionZero::PionZero() { return Definition(); }

ZefParticleDefinition* ZefPionZero::PionZeroDefinition() { return Definition(); }
