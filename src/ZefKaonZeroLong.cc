#include "ZefKaonZeroLong.hh"

#include "ZefFindOrCreate.hh"

#include <CLHEP/Units/SystemOfUnits.h>

using CLHEP::GeV;
using CLHEP::MeV;
using CLHEP::ns;

namespace
{
const ZefMesonRow kRow{
  .name = "kaon0L",
  .mass = 0.497614 * GeV,
  .width = 1.287e-14 * MeV,
  .charge = 0,
  .doubledSpin = 0,
  .parity = -1,
  .cConjugation = 0,
  .doubledIsospin = 1,
  .doubledIsospin3 = 0,
  .gParity = 0,
  .pdgEncoding = 130,
  .antiPdgEncoding = 130,
  .lifetime = 51.16 * ns,
  .subType = "kaon",
};

constexpr ZefChannelRow kChannels[] = {
  ZefPhaseSpace(0.1952, 3, "pi0", "pi0", "pi0"),
  ZefPhaseSpace(0.1254, 3, "pi0", "pi+", "pi-"),
  ZefKL3(0.2027, "pi-", "e+", "nu_e"),
  ZefKL3(0.2027, "pi+", "e-", "anti_nu_e"),
  ZefKL3(0.1352, "pi-", "mu+", "nu_mu"),
  ZefKL3(0.1352, "pi+", "mu-", "anti_nu_mu"),
};

constinit ZefParticleDefinition* madeWithoutTable = nullptr;
}  // namespace

constinit ZefParticleDefinition* ZefKaonZeroLong::theInstance = nullptr;

ZefParticleDefinition* ZefKaonZeroLong::Definition()
{
  if (theInstance != nullptr) [[likely]]
    return theInstance;
  return ZefFindOrCreate(theInstance, kRow, kChannels, ZefDecayAssembly::Batched, madeWithoutTable);
}

ZefParticleDefinition* ZefKaonZeroLong::KaonZeroLong() { return Definition(); }

ZefParticleDefinition* ZefKaonZeroLong::KaonZeroLongDefinition() { return Definition(); }
