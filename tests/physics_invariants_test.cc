// Relations the meson data must obey whatever its last digits: conjugate
// mesons mirror each other, width and lifetime agree through hbar, decays
// conserve charge, and only self-conjugate mesons name an anti-particle
// code. Each holds in the catalogue and in what the library made.

#include "FreshProcess.hh"
#include "MesonAccessors.hh"
#include "MesonCatalogue.hh"
#include "ZefDecayTable.hh"
#include "ZefParticleDefinition.hh"
#include "ZefVDecayChannel.hh"

#include <CLHEP/Units/PhysicalConstants.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <functional>
#include <limits>
#include <map>
#include <ostream>
#include <set>
#include <string>
#include <vector>

namespace
{
using Mesons = std::vector<ExpectedMeson>;

// What a definition holds, in the catalogue's shape.
ExpectedMeson Observed(const ZefParticleDefinition& definition, const ExpectedMeson& row)
{
  // The copy supplies what the definition is not asked for, such as className. A check on such a
  // field would compare the catalogue with itself, so a field that matters must be overwritten
  // below.
  ExpectedMeson seen = row;
  seen.name = definition.GetParticleName();
  seen.mass = definition.GetMass();
  seen.width = definition.GetWidth();
  seen.charge = definition.GetCharge();
  seen.doubledSpin = definition.GetDoubledSpin();
  seen.parity = definition.GetParity();
  seen.cConjugation = definition.GetCConjugation();
  seen.doubledIsospin = definition.GetDoubledIsospin();
  seen.doubledIsospin3 = definition.GetDoubledIsospin3();
  seen.gParity = definition.GetGParity();
  seen.pdgEncoding = definition.GetPDGEncoding();
  seen.antiPdgEncoding = definition.GetAntiPDGEncoding();
  seen.lifetime = definition.GetLifetime();
  seen.subType = definition.GetParticleSubType();
  // The copied row brings the catalogue's channels with it. Left in place, they would stand ahead
  // of the library's own and every count would be too high.
  seen.channels.clear();
  const ZefDecayTable* table = definition.GetDecayTable();
  seen.hasDecayTable = table != nullptr;
  // The null test comes before entries(), so a definition without a table ends up with no
  // channels.
  for (std::size_t k = 0; table != nullptr && k < table->entries(); ++k) {
    const ZefVDecayChannel* channel = table->GetDecayChannel(k);
    ExpectedChannel entry{channel->GetParentName(),
                          ZefDecayChannelKindName(channel->GetKind()),
                          channel->GetBR(),
                          channel->GetNumberOfDaughters(),
                          {}};
    for (int slot = 0; slot < 4; ++slot) {
      entry.daughters[static_cast<std::size_t>(slot)] = channel->GetDaughterName(slot);
    }
    seen.channels.push_back(entry);
  }
  return seen;
}

// Selects the data an invariant runs over; each TEST_P body below runs once per value.
enum class Source
{
  Catalogue,
  Library,
};

// GoogleTest finds this by argument-dependent lookup and uses it when it prints the parameter.
void PrintTo(Source source, std::ostream* out)
{
  *out << (source == Source::Catalogue ? "the catalogue" : "the library's definitions");
}

// Test bodies hand their assertions to Check and must judge the mesons they are passed.
// ExpectedMesons() serves them only as the yardstick for counts and daughter charges; checking its
// rows instead would leave the library run testing nothing.
class PhysicsInvariants : public ::testing::TestWithParam<Source>
{
 protected:
  // Runs `check` over the catalogue, or over the 28 definitions the library
  // made in a process of their own.
  static void Check(const std::function<void(const Mesons&)>& check)
  {
    if (GetParam() == Source::Catalogue) {
      check(ExpectedMesons());
      return;
    }
    // The definitions are fetched, copied and checked inside one lambda, so the made rows never
    // have to be carried back to the calling process.
    RunInFreshProcess([&check] {
      Mesons made;
      for (const ExpectedMeson& row : ExpectedMesons()) {
        const ZefParticleDefinition* definition = AccessorsOf(row.className).namedDefinition();
        if (definition == nullptr) {
          // ADD_FAILURE does not stop the run. The missing meson is left out of the list, the
          // others are still checked, and a later count may fail as well.
          ADD_FAILURE() << row.name << ": no definition";
          continue;
        }
        made.push_back(Observed(*definition, row));
      }
      check(made);
    });
  }
};

// The pointer refers into the given vector and lasts only as long as that vector is neither
// changed nor destroyed. A null return has already recorded its failure, so a caller need only
// skip the meson.
const ExpectedMeson* Named(const Mesons& mesons, const std::string& name)
{
  const auto found = std::find_if(
    mesons.begin(), mesons.end(), [&](const ExpectedMeson& meson) { return meson.name == name; });
  if (found != mesons.end()) return &*found;
  ADD_FAILURE() << "no meson named " << name;
  return nullptr;
}

// Particle first, antiparticle second.
const std::pair<const char*, const char*> kConjugatePairs[] = {
  {"pi+", "pi-"},
  {"kaon+", "kaon-"},
  {"kaon0", "anti_kaon0"},
  {"D+", "D-"},
  {"D0", "anti_D0"},
  {"Ds+", "Ds-"},
  {"B+", "B-"},
  {"B0", "anti_B0"},
  {"Bs0", "anti_Bs0"},
  {"Bc+", "Bc-"},
};

// Names must match the catalogue's spelling exactly, since lookups here are plain string
// comparisons. kaon0L and kaon0S belong here, while kaon0 and anti_kaon0 form a pair above.
const std::set<std::string> kSelfConjugate = {
  "pi0", "kaon0L", "kaon0S", "eta", "eta_prime", "etac", "J/psi", "Upsiron"};

// The charge conjugate of each daughter name the decay lists use.
const std::map<std::string, std::string> kConjugateDaughter = {
  {"pi+", "pi-"},
  {"pi-", "pi+"},
  {"pi0", "pi0"},
  {"mu+", "mu-"},
  {"mu-", "mu+"},
  {"e+", "e-"},
  {"e-", "e+"},
  {"nu_mu", "anti_nu_mu"},
  {"anti_nu_mu", "nu_mu"},
  {"nu_e", "anti_nu_e"},
  {"anti_nu_e", "nu_e"},
  {"gamma", "gamma"},
  {"kaon0L", "kaon0L"},
  {"kaon0S", "kaon0S"},
};

// A multiset ignores order but keeps repeats: pi+ pi+ pi- becomes two pi- and one pi+, which a set
// could not tell from a single pi- and pi+.
std::multiset<std::string> ConjugateDaughters(const ExpectedChannel& channel)
{
  std::multiset<std::string> names;
  // The second bound keeps the index within the four slots even if a channel claims more
  // daughters.
  for (int k = 0; k < channel.numberOfDaughters && k < 4; ++k) {
    const std::string& name = channel.daughters[static_cast<std::size_t>(k)];
    const auto found = kConjugateDaughter.find(name);
    // The question mark makes an unlisted name fail to match a real daughter. rho0, for instance,
    // becomes "?rho0", so a pair whose channels used it would fail until the table gained an
    // entry.
    names.insert(found == kConjugateDaughter.end() ? "?" + name : found->second);
  }
  return names;
}

std::multiset<std::string> Daughters(const ExpectedChannel& channel)
{
  std::multiset<std::string> names;
  for (int k = 0; k < channel.numberOfDaughters && k < 4; ++k) {
    names.insert(channel.daughters[static_cast<std::size_t>(k)]);
  }
  return names;
}

// The 8 self-conjugate names and 10 pairs make 28. A name in both lists counts twice and fails,
// and a meson added to the catalogue must join one of the lists.
TEST(ConjugateLists, CoverEveryMesonOnce)
{
  std::multiset<std::string> covered(kSelfConjugate.begin(), kSelfConjugate.end());
  for (const auto& [particle, anti] : kConjugatePairs) {
    covered.insert(particle);
    covered.insert(anti);
  }
  std::multiset<std::string> all;
  for (const ExpectedMeson& meson : ExpectedMesons()) all.insert(meson.name);
  EXPECT_EQ(covered, all);
}

TEST_P(PhysicsInvariants, ConjugatePairsMirrorEachOther)
{
  Check([](const Mesons& mesons) {
    for (const auto& [particleName, antiName] : kConjugatePairs) {
      const ExpectedMeson* p = Named(mesons, particleName);
      const ExpectedMeson* a = Named(mesons, antiName);
      if (p == nullptr || a == nullptr) continue;
      SCOPED_TRACE(std::string(particleName) + " / " + antiName);

      // Mass, width and lifetime are compared exactly, without tolerance, so both members of a
      // pair must carry identical values.
      EXPECT_EQ(p->mass, a->mass) << "mass";
      EXPECT_EQ(p->width, a->width) << "width";
      EXPECT_EQ(p->lifetime, a->lifetime) << "lifetime";
      EXPECT_EQ(p->doubledSpin, a->doubledSpin) << "doubledSpin";
      EXPECT_EQ(p->parity, a->parity) << "parity";
      EXPECT_EQ(p->cConjugation, a->cConjugation) << "cConjugation";
      EXPECT_EQ(p->doubledIsospin, a->doubledIsospin) << "doubledIsospin";
      EXPECT_EQ(p->gParity, a->gParity) << "gParity";
      // Equal here, not negated: neither member of a pair names an anti-particle code, so both
      // hold 0.
      EXPECT_EQ(p->antiPdgEncoding, a->antiPdgEncoding) << "antiPdgEncoding";
      EXPECT_EQ(p->subType, a->subType) << "subType";

      // For a neutral pair this compares 0 with -0.0, which are equal as doubles.
      EXPECT_EQ(p->charge, -a->charge) << "charge";
      EXPECT_EQ(p->doubledIsospin3, -a->doubledIsospin3) << "doubledIsospin3";
      EXPECT_EQ(p->pdgEncoding, -a->pdgEncoding) << "pdgEncoding";
      // The negation above would also hold with the two names swapped; this pins the particle to
      // the first place.
      EXPECT_GT(p->pdgEncoding, 0) << "pdgEncoding of the particle";

      // Channel k of the antiparticle is the conjugate of channel k of the
      // particle: same kind and ratio, conjugate daughters in some order.
      EXPECT_EQ(p->hasDecayTable, a->hasDecayTable) << "decayTable";
      EXPECT_EQ(p->channels.size(), a->channels.size()) << "decayTable entries";
      // A size mismatch has been recorded but does not stop the test, so the loop keeps to the
      // shorter list.
      for (std::size_t k = 0; k < std::min(p->channels.size(), a->channels.size()); ++k) {
        const ExpectedChannel& pc = p->channels[k];
        const ExpectedChannel& ac = a->channels[k];
        EXPECT_EQ(pc.kind, ac.kind) << "channel " << k + 1 << " kind";
        EXPECT_EQ(pc.branchingRatio, ac.branchingRatio) << "channel " << k + 1 << " ratio";
        EXPECT_EQ(pc.numberOfDaughters, ac.numberOfDaughters) << "channel " << k + 1;
        // A particle channel to mu+ and nu_mu yields mu- and anti_nu_mu, which must be what the
        // antiparticle's channel lists.
        EXPECT_EQ(ConjugateDaughters(pc), Daughters(ac)) << "channel " << k + 1 << " daughters";
      }
    }
  });
}

// Going from MeV s to MeV ns multiplies by 1e9, which turns 6.58e-22 into the 6.58e-13 used below.
TEST_P(PhysicsInvariants, WidthTimesLifetimeIsHbar)
{
  // hbar = 6.582119569e-22 MeV s: in MeV and ns, the units of the data.
  // (The CLHEP constant may come from an older evaluation; 1e-6 is plenty.)
  ASSERT_NEAR(CLHEP::hbar_Planck / 6.582119569e-13, 1.0, 1e-6);
  Check([](const Mesons& mesons) {
    std::size_t rowsWithBoth = 0;
    for (const ExpectedMeson& meson : mesons) {
      // Zero marks a value that is not given; its product would be 0 and could never match hbar.
      if (meson.width == 0 || meson.lifetime == 0) continue;
      ++rowsWithBoth;
      const double product = meson.width * meson.lifetime;
      // The ratio may stray by one percent, which leaves room for rounded data. A width of
      // 2.53e-14 MeV and a lifetime of 26.0 ns give 6.578e-13, a ratio of about 0.9994.
      EXPECT_NEAR(product / CLHEP::hbar_Planck, 1.0, 0.01)
        << meson.name << ": width " << meson.width << " MeV times lifetime " << meson.lifetime
        << " ns";
    }
    // The flavour-state kaons and the self-conjugate eta and quarkonium
    // states give at most one of the two; a definition that lost either is
    // not let off.
    const auto listed = std::count_if(
      ExpectedMesons().begin(), ExpectedMesons().end(), [](const ExpectedMeson& meson) {
        return meson.width != 0 && meson.lifetime != 0;
      });
    EXPECT_EQ(rowsWithBoth, static_cast<std::size_t>(listed));
    // With no qualifying rows at all, the equality above would pass as 0 against 0.
    EXPECT_GT(rowsWithBoth, 0u);
  });
}

// Charges of the daughter names that no meson class defines.
const std::map<std::string, double> kNonMesonCharges = {
  {"gamma", 0},
  {"rho0", 0},
  {"e+", +1},
  {"e-", -1},
  {"mu+", +1},
  {"mu-", -1},
  {"nu_e", 0},
  {"anti_nu_e", 0},
  {"nu_mu", 0},
  {"anti_nu_mu", 0},
};

// The fixed table is tried first, then the catalogue by name, even when the library's mesons are
// under test. The parent only labels the failure message.
double DaughterCharge(const std::string& name, const std::string& parent)
{
  const auto fixed = kNonMesonCharges.find(name);
  if (fixed != kNonMesonCharges.end()) return fixed->second;
  const Mesons& catalogue = ExpectedMesons();
  const auto meson = std::find_if(
    catalogue.begin(), catalogue.end(), [&](const ExpectedMeson& m) { return m.name == name; });
  if (meson != catalogue.end()) return meson->charge;
  ADD_FAILURE() << parent << ": daughter \"" << name << "\" of unknown charge";
  // NaN equals nothing, so the channel's sum fails too; a 0 here could let it appear to balance.
  return std::numeric_limits<double>::quiet_NaN();
}

TEST_P(PhysicsInvariants, EveryChannelConservesCharge)
{
  Check([](const Mesons& mesons) {
    std::size_t channels = 0;
    for (const ExpectedMeson& meson : mesons) {
      for (std::size_t k = 0; k < meson.channels.size(); ++k) {
        ++channels;
        const ExpectedChannel& channel = meson.channels[k];
        // A Dalitz channel's photon is implicit and neutral: its two
        // daughters are the lepton pair.
        double sum = 0;
        for (int slot = 0; slot < channel.numberOfDaughters && slot < 4; ++slot) {
          sum += DaughterCharge(channel.daughters[static_cast<std::size_t>(slot)], meson.name);
        }
        // Exact comparison works because the terms are small whole numbers: pi+ pi+ pi- sums to 1
        // + 1 - 1 = 1. The meson's charge must be in the table's unit, where e+ is +1.
        EXPECT_EQ(sum, meson.charge) << meson.name << ": channel " << k + 1;
      }
    }
    // Every channel was looked at: none was lost on the way.
    std::size_t listed = 0;
    // The total comes from the catalogue, so in the library run a missing definition or a dropped
    // channel shows up as a shortfall.
    for (const ExpectedMeson& meson : ExpectedMesons()) listed += meson.channels.size();
    EXPECT_EQ(channels, listed);
    EXPECT_GT(channels, 0u);
  });
}

TEST_P(PhysicsInvariants, OnlySelfConjugateMesonsNameAnAntiParticleCode)
{
  Check([](const Mesons& mesons) {
    for (const ExpectedMeson& meson : mesons) {
      if (kSelfConjugate.contains(meson.name)) {
        EXPECT_EQ(meson.antiPdgEncoding, meson.pdgEncoding) << meson.name << ": antiPdgEncoding";
        // Conjugation reverses the sign of charge and of the third isospin component, so a meson
        // that is its own antiparticle must have zero for both.
        EXPECT_EQ(meson.charge, 0.0) << meson.name << ": charge";
        EXPECT_EQ(meson.doubledIsospin3, 0) << meson.name << ": doubledIsospin3";
      } else {
        // Members of a pair leave this field at 0; their antiparticle's code is the negative of
        // their own.
        EXPECT_EQ(meson.antiPdgEncoding, 0) << meson.name << ": antiPdgEncoding";
      }
    }
  });
}

INSTANTIATE_TEST_SUITE_P(Sources, PhysicsInvariants,
                         ::testing::Values(Source::Catalogue, Source::Library),
                         [](const auto& test) {
                           // The returned text ends the test's name, as in
                           // EveryChannelConservesCharge/Library, in place of a bare index.
                           // GoogleTest requires these suffixes to be unique and free of spaces
                           // and punctuation.
                           return test.param == Source::Catalogue ? "Catalogue" : "Library";
                         });
}  // namespace
