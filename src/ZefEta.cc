#include "ZefEta.hh"

#include "ZefFindOrCreate.hh"

#include <CLHEP/Units/SystemOfUnits.h>

using CLHEP::GeV;
using CLHEP::keV;
using zef::detail::Assembly;
using zef::detail::Channel;
using zef::detail::FindOrCreate;
using zef::detail::MesonRow;
using zef::detail::OutOfLine;
using zef::detail::PhaseSpace;
using zef::detail::Recipe;

namespace
{
const MesonRow kRow{
  .name = "eta",
  .mass = 0.547853 * GeV,
  .width = 1.3 * keV,
  .charge = 0,
  .doubledSpin = 0,
  .parity = -1,
  .cConjugation = +1,
  .doubledIsospin = 0,
  .doubledIsospin3 = 0,
  .gParity = +1,
  .pdgEncoding = 221,
  .antiPdgEncoding = 221,
  .lifetime = 0,
  .subType = "eta",
};

constexpr Channel kChannels[] = {
  PhaseSpace(0.3942, 2, "gamma", "gamma"),
  PhaseSpace(0.3256, 3, "pi0", "pi0", "pi0"),
  PhaseSpace(0.226, 3, "pi0", "pi+", "pi-"),
  PhaseSpace(0.0468, 3, "gamma", "pi+", "pi-"),
};

constinit Recipe recipe{kRow, kChannels, Assembly::Batched};
}  // namespace

constinit ZefParticleDefinition* ZefEta::theInstance = nullptr;

ZefParticleDefinition* ZefEta::Definition()
{
  if (theInstance != nullptr) [[likely]]
    return theInstance;
  return OutOfLine([] {
    theInstance = FindOrCreate(recipe);
    return theInstance;
  });
}

ZefParticleDefinition* ZefEta::Eta() { return Definition(); }

ZefParticleDefinition* ZefEta::EtaDefinition() { return Definition(); }
