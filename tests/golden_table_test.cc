// Every meson the library makes, held field by field against the catalogue
// transcribed from the published tables; and the catalogue's own value forms
// held against the doubles they must produce.

#include "FreshProcess.hh"
#include "MesonAccessors.hh"
#include "MesonCatalogue.hh"
#include "ZefDecayTable.hh"
#include "ZefParticleDefinition.hh"
#include "ZefParticleTable.hh"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <set>
#include <string>

namespace
{
std::string Show(double value)
{
  char text[32];
  std::snprintf(text, sizeof text, "%.17g", value);
  return text;
}

bool SameBits(double a, double b)
{
  return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

std::size_t ChannelCount(const std::vector<ExpectedMeson>& mesons)
{
  std::size_t count = 0;
  for (const ExpectedMeson& meson : mesons) count += meson.channels.size();
  return count;
}

TEST(MesonCatalogue, HoldsTheTwentyEightMesonsInGroupOrder)
{
  const std::vector<ExpectedMeson>& mesons = ExpectedMesons();
  ASSERT_EQ(mesons.size(), 28u);
  EXPECT_EQ(ChannelCount(mesons), 35u);

  // Light 1-11, charm 1-8, bottom 1-9, each group in one run.
  const auto groupAt = [&](std::size_t k) { return mesons[k].group; };
  for (std::size_t k = 0; k < 11; ++k) EXPECT_EQ(groupAt(k), "light") << mesons[k].name;
  for (std::size_t k = 11; k < 19; ++k) EXPECT_EQ(groupAt(k), "charm") << mesons[k].name;
  for (std::size_t k = 19; k < 28; ++k) EXPECT_EQ(groupAt(k), "bottom") << mesons[k].name;

  std::set<std::string> names, classes;
  std::set<int> codes;
  for (const ExpectedMeson& meson : mesons) {
    EXPECT_TRUE(names.insert(meson.name).second) << "particle name twice: " << meson.name;
    EXPECT_TRUE(classes.insert(meson.className).second) << "class twice: " << meson.className;
    EXPECT_TRUE(codes.insert(meson.pdgEncoding).second) << "PDG code twice: " << meson.name;
    EXPECT_EQ("Zef" + meson.shortName, meson.className) << meson.name;
    EXPECT_EQ(meson.hasDecayTable, meson.group == "light") << meson.name;
  }
}

// The doubles the tables state outright. A unit form copied wrongly (0.0013
// MeV for 1.3 keV, 493.677 MeV for 0.493677 GeV) moves the last place, and
// this is where that shows.
struct StatedDouble
{
  const char* particle;
  const char* field;
  double ExpectedMeson::*member;
  double expected;
};

const StatedDouble kStatedDoubles[] = {
  {"eta", "width", &ExpectedMeson::width, 0.0013000000000000002},
  {"eta", "mass", &ExpectedMeson::mass, 547.8530000000001},
  {"J/psi", "mass", &ExpectedMeson::mass, 3096.9159999999997},
  {"Upsiron", "width", &ExpectedMeson::width, 0.054020000000000006},
  {"kaon+", "mass", &ExpectedMeson::mass, std::nextafter(493.677, 0.0)},
  {"kaon-", "mass", &ExpectedMeson::mass, std::nextafter(493.677, 0.0)},
  {"pi+", "mass", &ExpectedMeson::mass, 139.5701},
  {"pi-", "mass", &ExpectedMeson::mass, 139.5701},
  {"pi0", "mass", &ExpectedMeson::mass, 134.9766},
  {"eta_prime", "mass", &ExpectedMeson::mass, 957.78},
  {"kaon0", "mass", &ExpectedMeson::mass, 497.614},
  {"anti_kaon0", "mass", &ExpectedMeson::mass, 497.614},
  {"kaon0L", "mass", &ExpectedMeson::mass, 497.614},
  {"kaon0S", "mass", &ExpectedMeson::mass, 497.614},
};

TEST(MesonCatalogue, ValueFormsGiveTheStatedDoubles)
{
  for (const StatedDouble& stated : kStatedDoubles) {
    const double actual = ExpectedMesonNamed(stated.particle).*stated.member;
    EXPECT_TRUE(SameBits(actual, stated.expected))
      << stated.particle << ": " << stated.field << ": expected " << Show(stated.expected)
      << ", catalogue has " << Show(actual);
  }
  // The stated values are not the naive ones: the unit decides the double.
  EXPECT_FALSE(SameBits(ExpectedMesonNamed("eta").width, 0.0013));
  EXPECT_FALSE(SameBits(ExpectedMesonNamed("kaon+").mass, 493.677));
  EXPECT_FALSE(SameBits(ExpectedMesonNamed("J/psi").mass, 3096.916));
  EXPECT_FALSE(SameBits(ExpectedMesonNamed("Upsiron").width, 0.05402));
}

TEST(GoldenTable, EveryMesonMatchesItsRow)
{
  RunInFreshProcess([] {
    for (const ExpectedMeson& meson : ExpectedMesons()) {
      const MesonAccessors& accessors = AccessorsOf(meson.className);
      ASSERT_NE(accessors.namedDefinition, nullptr) << meson.className;
      ExpectDefinitionMatches(accessors.namedDefinition(), meson);
    }

    const ZefParticleTable* table = ZefParticleTable::GetParticleTable();
    EXPECT_EQ(table->entries(), 28u);
    std::size_t channels = 0;
    for (const ZefParticleDefinition* definition : *table) {
      if (const ZefDecayTable* decays = definition->GetDecayTable()) channels += decays->entries();
    }
    EXPECT_EQ(channels, 35u);

    // The table knows each meson under its name, as the very definition the
    // accessor returned.
    for (const ExpectedMeson& meson : ExpectedMesons()) {
      EXPECT_EQ(table->FindParticle(meson.name), AccessorsOf(meson.className).definition())
        << meson.name << ": lookup by name";
    }
  });
}
}  // namespace
