// The two CSV forms read back against the meson data, every double exact,
// and one group alone.

#include "MesonTableRun.hh"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

namespace
{
TEST(MesonTableCsv, ListsEveryMesonWithItsExactValues)
{
  const Result run = RunMesonTable({"--csv"});
  ExpectExit(run, 0);
  EXPECT_EQ(run.err, "");
  const std::vector<std::string> lines = Lines(run.out);
  const std::vector<ExpectedMeson>& mesons = ExpectedMesons();
  ASSERT_EQ(lines.size(), 1 + mesons.size()) << run.out;
  EXPECT_EQ(lines[0], kMesonHeader);

  for (std::size_t i = 0; i < mesons.size(); ++i) {
    const ExpectedMeson& m = mesons[i];
    SCOPED_TRACE(m.name);
    const std::vector<std::string> f = Split(lines[i + 1], ',');
    ASSERT_EQ(f.size(), 21u) << lines[i + 1];
    EXPECT_EQ(f[0], m.name);
    ExpectExactDouble(f[1], m.mass, "mass_MeV");
    ExpectExactDouble(f[2], m.width, "width_MeV");
    ExpectExactDouble(f[3], m.charge, "charge");
    EXPECT_EQ(f[4], std::to_string(m.doubledSpin));
    EXPECT_EQ(f[5], std::to_string(m.parity));
    EXPECT_EQ(f[6], std::to_string(m.cConjugation));
    EXPECT_EQ(f[7], std::to_string(m.doubledIsospin));
    EXPECT_EQ(f[8], std::to_string(m.doubledIsospin3));
    EXPECT_EQ(f[9], std::to_string(m.gParity));
    EXPECT_EQ(f[10], "meson");
    EXPECT_EQ(f[11], "0");  // lepton number
    EXPECT_EQ(f[12], "0");  // baryon number
    EXPECT_EQ(f[13], std::to_string(m.pdgEncoding));
    EXPECT_EQ(f[14], "0");  // stable
    ExpectExactDouble(f[15], m.lifetime, "lifetime_ns");
    EXPECT_EQ(f[16], "0");  // short-lived
    EXPECT_EQ(f[17], m.subType);
    EXPECT_EQ(f[18], std::to_string(m.antiPdgEncoding));
    ExpectExactDouble(f[19], 0.0, "magnetic_moment");
    EXPECT_EQ(f[20], m.hasDecayTable ? std::to_string(m.channels.size()) : "none");
  }
}

// Reading back exactly is not enough: a double is written in its shortest
// such form. Where the unit form moves the last place, that form is long.
TEST(MesonTableCsv, WritesEachDoubleInItsShortestExactForm)
{
  struct Case
  {
    const char* form;
    const char* row;  // first field
    const char* column;
    const char* text;
  };
  const Case cases[] = {
    {"--csv", "pi+", "lifetime_ns", "26.033"},
    {"--csv", "kaon0S", "lifetime_ns", "0.08958"},
    {"--csv", "eta", "mass_MeV", "547.8530000000001"},     // 0.547853 * GeV
    {"--csv", "J/psi", "mass_MeV", "3096.9159999999997"},  // 3.096916 * GeV
    {"--channels-csv", "pi0", "br", "0.988"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.form) + " " + c.row + " " + c.column);
    const Result run = RunMesonTable({c.form});
    ExpectExit(run, 0);
    const Csv csv(run.out);
    if (const std::vector<std::string>* row = csv.Row(c.row)) {
      EXPECT_EQ(csv.Field(*row, c.column), c.text);
    }
  }
}

TEST(MesonTableCsv, ListsEveryChannelInTableOrder)
{
  const Result run = RunMesonTable({"--channels-csv"});
  ExpectExit(run, 0);
  EXPECT_EQ(run.err, "");
  const std::vector<std::string> lines = Lines(run.out);
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines[0], kChannelHeader);

  std::size_t row = 1;
  for (const ExpectedMeson& m : ExpectedMesons()) {
    for (std::size_t i = 0; i < m.channels.size(); ++i, ++row) {
      const ExpectedChannel& c = m.channels[i];
      SCOPED_TRACE(m.name + " channel " + std::to_string(i + 1));
      ASSERT_LT(row, lines.size()) << "too few channel rows";
      const std::vector<std::string> f = Split(lines[row], ',');
      ASSERT_EQ(f.size(), 9u) << lines[row];
      EXPECT_EQ(f[0], c.parent);
      EXPECT_EQ(f[1], std::to_string(i + 1));
      EXPECT_EQ(f[2], c.kind);
      ExpectExactDouble(f[3], c.branchingRatio, "br");
      EXPECT_EQ(f[4], std::to_string(c.numberOfDaughters));
      for (std::size_t d = 0; d < 4; ++d) EXPECT_EQ(f[5 + d], c.daughters[d]) << "d" << d + 1;
    }
  }
  EXPECT_EQ(row, 36u) << "the 28 mesons have 35 channels";
  EXPECT_EQ(lines.size(), row) << "more channel rows than expected";
}

// Each group made alone through its own operation: the table then holds
// that group and nothing else.
TEST(MesonTableCsv, AGroupAloneListsExactlyItsMembers)
{
  for (const char* group : {"light", "charm", "bottom"}) {
    SCOPED_TRACE(group);
    const Result run = RunMesonTable({"--group", group, "--csv"});
    ExpectExit(run, 0);
    const Csv csv(run.out);
    EXPECT_EQ(csv.header, Split(kMesonHeader, ','));
    EXPECT_EQ(csv.FirstColumn(), ExpectedNames(group));
  }
}

// The readable table: one line per meson in the constructor's order, each
// followed by one indented line per channel (one line when it has none).
}  // namespace
