// Checks libZefmesons built against the foreign layer, through that layer's
// own readers:
//   check-foreign-layer fresh   every meson is made here: each definition
//                               carries its row's exact values and each decay
//                               table its channels as passed, in the layer's
//                               order (decreasing ratio, stable);
//   check-foreign-layer adopt   "kaon+" is defined before the first call: it
//                               is adopted unchanged, with its own decay
//                               table, and every other meson is made as above;
//   check-foreign-layer throwing-insert N
//                               the first call of kaon+ meets an Insert that
//                               throws std::bad_alloc at its N-th channel: the
//                               exception reaches the caller and leaves kaon+
//                               in the table without a decay table; then every
//                               meson is made as in fresh, the retry
//                               completing kaon+. Run under AddressSanitizer,
//                               a channel deleted twice or never shows there.
// Each way, once made, the accessors look nothing up. Prints each
// mismatch; exits 1 if there is one, 2 on a usage error.

#include "DefinitionRow.hh"
#include "MesonData.hh"
#include "ZefDalitzDecayChannel.hh"
#include "ZefDecayTable.hh"
#include "ZefKL3DecayChannel.hh"
#include "ZefMesonClasses.hh"
#include "ZefMesonConstructor.hh"
#include "ZefParticleDefinition.hh"
#include "ZefParticleTable.hh"
#include "ZefPhaseSpaceDecayChannel.hh"

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <new>
#include <string>
#include <type_traits>
#include <vector>

namespace
{
using Accessor = ZefParticleDefinition* (*)();

struct MesonClass
{
  const char* className;
  Accessor accessors[3];
};

#define ZEF_CHECK_MESON(Class, Name) \
  MesonClass{#Class, {&Class::Definition, &Class::Name, &Class::Name##Definition}},
const MesonClass kClasses[] = {ZEF_MESON_CLASSES(ZEF_CHECK_MESON)};
#undef ZEF_CHECK_MESON

int failures = 0;

template <typename T>
void Expect(const std::string& what, const T& actual, const T& expected)
{
  if (actual == expected) return;
  ++failures;
  if constexpr (std::is_same_v<T, std::string>)
    std::printf("%s: \"%s\", expected \"%s\"\n", what.c_str(), actual.c_str(), expected.c_str());
  else
    std::printf("%s: %.17g, expected %.17g\n",
                what.c_str(),
                static_cast<double>(actual),
                static_cast<double>(expected));
}

std::string Text(const ZefString& text) { return std::string(text.c_str(), text.size()); }

std::string KindOf(const ZefVDecayChannel& channel)
{
  if (dynamic_cast<const ZefKL3DecayChannel*>(&channel) != nullptr) return "kl3";
  if (dynamic_cast<const ZefDalitzDecayChannel*>(&channel) != nullptr) return "dalitz";
  if (dynamic_cast<const ZefPhaseSpaceDecayChannel*>(&channel) != nullptr) return "phase_space";
  return "unknown";
}

// The row's values and the common ones every meson passes.
void CheckDefinition(const ZefParticleDefinition& made, const ExpectedMeson& row)
{
  const std::string at = row.name + ": ";
  Expect(at + "name", Text(made.GetParticleName()), row.name);
  Expect(at + "mass", made.GetPDGMass(), row.mass);
  Expect(at + "width", made.GetPDGWidth(), row.width);
  Expect(at + "charge", made.GetPDGCharge(), row.charge);
  Expect(at + "2J", made.GetPDGiSpin(), row.doubledSpin);
  Expect(at + "P", made.GetPDGiParity(), row.parity);
  Expect(at + "C", made.GetPDGiConjugation(), row.cConjugation);
  Expect(at + "2I", made.GetPDGiIsospin(), row.doubledIsospin);
  Expect(at + "2I3", made.GetPDGiIsospin3(), row.doubledIsospin3);
  Expect(at + "G", made.GetPDGiGParity(), row.gParity);
  Expect(at + "particle type", Text(made.GetParticleType()), std::string("meson"));
  Expect(at + "lepton number", made.GetLeptonNumber(), 0);
  Expect(at + "baryon number", made.GetBaryonNumber(), 0);
  Expect(at + "PDG code", made.GetPDGEncoding(), row.pdgEncoding);
  Expect(at + "stable", made.GetPDGStable(), false);
  Expect(at + "lifetime", made.GetPDGLifeTime(), row.lifetime);
  Expect(at + "short-lived", made.IsShortLived(), false);
  Expect(at + "sub-type", Text(made.GetParticleSubType()), row.subType);
  Expect(at + "anti-particle code", made.GetAntiPDGEncoding(), row.antiPdgEncoding);
  Expect(at + "magnetic moment", made.GetPDGMagneticMoment(), 0.0);

  const ZefDecayTable* const table = made.GetDecayTable();
  Expect(at + "has a decay table", table != nullptr, row.hasDecayTable);
  if (table == nullptr) return;
  // The layer keeps channels by decreasing ratio, equal ratios as inserted.
  std::vector<ExpectedChannel> channels = row.channels;
  std::stable_sort(channels.begin(), channels.end(), [](const auto& a, const auto& b) {
    return a.branchingRatio > b.branchingRatio;
  });
  Expect(at + "channels", table->entries(), channels.size());
  for (std::size_t i = 0; i < channels.size() && i < table->entries(); ++i) {
    const ZefVDecayChannel& channel = *table->GetDecayChannel(i);
    const ExpectedChannel& expected = channels[i];
    const std::string in = at + "channel " + std::to_string(i + 1) + " ";
    Expect(in + "kind", KindOf(channel), expected.kind);
    Expect(in + "parent", Text(channel.GetParentName()), expected.parent);
    Expect(in + "ratio", channel.GetBR(), expected.branchingRatio);
    Expect(in + "daughters", channel.GetNumberOfDaughters(), expected.numberOfDaughters);
    for (int slot = 0; slot < 4; ++slot) {
      Expect(in + "daughter " + std::to_string(slot + 1),
             Text(channel.GetDaughterName(slot)),
             expected.daughters[static_cast<std::size_t>(slot)]);
    }
  }
}

const ExpectedMeson& RowOf(const char* className)
{
  for (const ExpectedMeson& row : ExpectedMesons()) {
    if (row.className == className) return row;
  }
  std::printf("%s: no expected row\n", className);
  std::exit(1);
}
}  // namespace

int main(int argc, char** argv)
{
  const std::string mode = argc >= 2 ? argv[1] : "";
  const bool adopt = argc == 2 && mode == "adopt";
  std::size_t failingInsert = 0;
  if (argc == 3 && mode == "throwing-insert") failingInsert = std::strtoul(argv[2], nullptr, 10);
  if (!adopt && !(argc == 2 && mode == "fresh") && failingInsert == 0) {
    std::fprintf(stderr, "usage: %s fresh|adopt|throwing-insert N\n", argv[0]);
    return 2;
  }
  ZefParticleTable* const table = ZefParticleTable::GetParticleTable();
  Expect("definitions before the first call", table->entries(), std::size_t{0});
  Expect("expected rows", ExpectedMesons().size(), std::size(kClasses));

  if (failingInsert != 0) {
    // The host's Insert fails as it allocates; the library must neither
    // delete a channel the table kept nor keep one the table refused.
    ZefDecayTable::FailInsertAt(failingInsert);
    bool threw = false;
    try {
      ZefKaonPlus::Definition();
    } catch (const std::bad_alloc&) {
      threw = true;
    }
    ZefDecayTable::FailInsertAt(0);
    Expect("kaon+: the failed Insert's std::bad_alloc reaches the caller", threw, true);
    const ZefParticleDefinition* const halfMade = table->FindParticle("kaon+");
    Expect("kaon+: in the table after the failed call", halfMade != nullptr, true);
    if (halfMade != nullptr)
      Expect(
        "kaon+: no decay table after the failed call", halfMade->GetDecayTable() == nullptr, true);
  }

  // A definition of the host's own, with values no row has and a table of
  // its own.
  const char* const knownName = "kaon+";
  ZefParticleDefinition* known = nullptr;
  ZefDecayTable* knownTable = nullptr;
  ZefVDecayChannel* knownChannel = nullptr;
  if (adopt) {
    knownTable = new ZefDecayTable;
    knownChannel = new ZefPhaseSpaceDecayChannel(knownName, 0.25, 2, "pi+", "gamma", "", "");
    knownTable->Insert(knownChannel);
    known = NewDefinition({.name = knownName,
                           .mass = 500.5,
                           .width = 1.5,
                           .charge = +1,
                           .doubledSpin = 2,
                           .parity = +1,
                           .cConjugation = -1,
                           .doubledIsospin = 3,
                           .doubledIsospin3 = -3,
                           .gParity = +1,
                           .particleType = "host",
                           .leptonNumber = 1,
                           .baryonNumber = 2,
                           .pdgEncoding = 999321,
                           .stable = true,
                           .lifetime = 7.5,
                           .decayTable = knownTable,
                           .shortLived = true,
                           .subType = "host_kaon",
                           .antiPdgEncoding = 7,
                           .magneticMoment = 0.5});
  }

  ZefMesonConstructor::ConstructParticle();
  Expect("definitions made", table->entries(), std::size(kClasses));

  for (const MesonClass& meson : kClasses) {
    const ZefParticleDefinition* const made = meson.accessors[0]();
    const ExpectedMeson& row = RowOf(meson.className);
    if (made == nullptr) {
      std::printf("%s::Definition() returns null\n", meson.className);
      ++failures;
      continue;
    }
    Expect(
      row.name + ": the table's definition", table->FindParticle(row.name.c_str()) == made, true);
    if (row.name != knownName || !adopt) {
      CheckDefinition(*made, row);
      continue;
    }
    // Adopted as it was: the same object, its values and its own table.
    Expect(row.name + ": adopted", made == known, true);
    Expect(row.name + ": adopted mass", made->GetPDGMass(), 500.5);
    Expect(row.name + ": adopted PDG code", made->GetPDGEncoding(), 999321);
    Expect(
      row.name + ": adopted sub-type", Text(made->GetParticleSubType()), std::string("host_kaon"));
    Expect(row.name + ": adopted decay table", made->GetDecayTable() == knownTable, true);
    Expect(row.name + ": adopted channels", knownTable->entries(), std::size_t{1});
    Expect(row.name + ": adopted channel", knownTable->GetDecayChannel(0) == knownChannel, true);
    Expect(row.name + ": adopted channel ratio", knownChannel->GetBR(), 0.25);
  }

  // Once made, the accessors and the constructor look nothing up.
  const std::size_t lookups = table->lookups();
  for (const MesonClass& meson : kClasses) {
    const ZefParticleDefinition* const first = meson.accessors[0]();
    for (const Accessor accessor : meson.accessors) {
      if (accessor() != first) {
        std::printf("%s: the accessors disagree\n", meson.className);
        ++failures;
      }
    }
  }
  ZefMesonConstructor::ConstructParticle();
  Expect("lookups by later calls", table->lookups() - lookups, std::size_t{0});

  if (failures != 0) {
    std::printf("%d mismatches\n", failures);
    return 1;
  }
  if (adopt)
    std::printf(
      "adopt: kaon+ adopted unchanged, %zu mesons as their rows give them; "
      "later calls look nothing up\n",
      std::size(kClasses) - 1);
  else if (failingInsert != 0)
    std::printf(
      "throwing-insert %zu: std::bad_alloc reached the caller, the retry completed kaon+; "
      "%zu mesons as their rows give them; later calls look nothing up\n",
      failingInsert,
      std::size(kClasses));
  else
    std::printf("fresh: %zu mesons as their rows give them; later calls look nothing up\n",
                std::size(kClasses));
  return 0;
}
