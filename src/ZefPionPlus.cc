/*
 * Keeps one meson definition behind a static pointer. Definition() returns the pointer once it is
 * set; until then it passes the recipe, which joins the row, the channel and the assembly mode, to
 * FindOrCreate. The other two accessors forward to it.
 */
#include "ZefPionPlus.hh"

#include "ZefFindOrCreate.hh"

#include <CLHEP/Units/SystemOfUnits.h>

using CLHEP::eplus;
using CLHEP::GeV;
using CLHEP::MeV;
using CLHEP::ns;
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
  .name = "pi+",
  .mass = 0.1395701 * GeV,
  .width = 2.5284e-14 * MeV,
  .charge = +1 * eplus,
  .doubledSpin = 0,
  .parity = -1,
  .cConjugation = 0,
  .doubledIsospin = 2,
  .doubledIsospin3 = +2,
  .gParity = -1,
  .pdgEncoding = 211,
  .antiPdgEncoding = 0,
  .lifetime = 26.033 * ns,
  .subType = "pi",
};

constexpr Channel kChannels[] = {
  PhaseSpace(1, 2, "mu+", "nu_mu"),
};

constinit Recipe recipe{kRow, kChannels, Assembly::Direct};
}  // namespace

constinit ZefParticleDefinition* ZefPionPlus::theInstance = nullptr;

ZefParticleDefinition* ZefPionPlus::Definition()
{
  if (theInstance != nullptr) [[likely]]
    return theInstance;
  return OutOfLine([] {
    // The pointer is assigned only after FindOrCreate returns, so an exception leaves it null and
    // the next call tries again.
    theInstance = FindOrCreate(recipe);
    return theInstance;
  });
}

ZefParticleDefinition* ZefPionPlus::PionPlus() { return Definition(); }

ZefParticleDefinition* ZefPionPlus::PionPlusDefinition() { return Definition(); }
