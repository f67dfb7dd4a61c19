#include "ZefEtaPrime.hh"

#include "ZefFindOrCreate.hh"

#include <CLHEP/Units/SystemOfUnits.h>

using CLHEP::GeV;
using CLHEP::MeV;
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
  .name = "eta_prime",
  .mass = 0.95778 * GeV,
  .width = 0.199 * MeV,
  .charge = 0,
  .doubledSpin = 0,
  .parity = -1,
  .cConjugation = +1,
  .doubledIsospin = 0,
  .doubledIsospin3 = 0,
  .gParity = +1,
  .pdgEncoding = 331,
  .antiPdgEncoding = 331,
  .lifetime = 0,
  .subType = "eta_prime",
};

constexpr Channel kChannels[] = {
  PhaseSpace(0.437, 3, "eta", "pi+", "pi-"),
  PhaseSpace(0.208, 3, "eta", "pi0", "pi0"),
  PhaseSpace(0.302, 2, "rho0", "gamma"),
};

constinit Recipe recipe{kRow, kChannels, Assembly::Batched};
}  // namespace

constinit ZefParticleDefinition* ZefEtaPrime::theInstance = nullptr;

ZefParticleDefinition* ZefEtaPrime::Definition()
{
  if (theInstance != nullptr) [[likely]]
    return theInstance;
  return OutOfLine([] {
    theInstance = FindOrCreate(recipe);
    return theInstance;
  });
}

ZefParticleDefinition* ZefEtaPrime::EtaPrime() { return Definition(); }

ZefParticleDefinition* ZefEtaPrime::EtaPrimeDefinition() { return Definition(); }
