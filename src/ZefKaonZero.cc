/*
 * Keeps one meson definition behind a static pointer. Definition() returns the pointer once it is
 * set; until then it passes the recipe to FindOrCreate and stores the result. The other two
 * accessors forward to it.
 */
#include "ZefKaonZero.hh"

#include "ZefFindOrCreate.hh"

#include <CLHEP/Units/SystemOfUnits.h>

using CLHEP::GeV;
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
  .name = "kaon0",
  .mass = 0.497614 * GeV,
  .width = 0,
  .charge = 0,
  .doubledSpin = 0,
  .parity = -1,
  .cConjugation = 0,
  .doubledIsospin = 1,
  .doubledIsospin3 = -1,
  .gParity = 0,
  .pdgEncoding = 311,
  .antiPdgEncoding = 0,
  .lifetime = 0,
  .subType = "kaon",
};

// An equal mixture of two mesons of the same mass, so each one-body channel sits exactly at its
// threshold.
constexpr Channel kChannels[] = {
  PhaseSpace(0.5, 1, "kaon0L"),
  PhaseSpace(0.5, 1, "kaon0S"),
};

constinit Recipe recipe{kRow, kChannels, Assembly::Batched};
}  // namespace

constinit ZefParticleDefinition* ZefKaonZero::theInstance = nullptr;

ZefParticleDefinition* ZefKaonZero::Definition()
{
  if (theInstance != nullptr) [[likely]]
    return theInstance;
  return OutOfLine([] {
    theInstance = FindOrCreate(recipe);
    return theInstance;
  });
}

ZefParticleDefinition* ZefKaonZero::KaonZero() { return Definition(); }

ZefParticleDefinition* ZefKaonZero::KaonZeroDefinition() { return Definition(); }
