// --check on the library's own tables.

#include "MesonTableRun.hh"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

namespace
{
TEST(MesonTableCheck, TheLibrarysTablesPass)
{
  std::vector<std::string> expected;
  std::size_t channels = 0;
  std::size_t mesons = 0;
  for (const ExpectedMeson& m : ExpectedMesons()) {
    if (!m.hasDecayTable) continue;
    double sum = 0;
    for (const ExpectedChannel& c : m.channels) sum += c.branchingRatio;
    char text[64];
    std::snprintf(text, sizeof text, "%.10g", sum);
    const std::size_t n = m.channels.size();
    expected.push_back(m.name + ": " + std::to_string(n) + (n == 1 ? " channel" : " channels") +
                       ", ratios add up to " + text);
    channels += n;
    ++mesons;
  }
  EXPECT_EQ(channels, 35U);
  EXPECT_EQ(mesons, 11U);
  expected.emplace_back("checked 35 channels of 11 mesons: 0 violations");

  const Result run = RunMesonTable({"--check"});
  ExpectExit(run, 0);
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(Lines(run.out), expected);

  // One meson alone: its antiparticle is not among those checked.
  const Result one = RunMesonTable({"--check", "kaon+"});
  ExpectExit(one, 0);
  EXPECT_EQ(Lines(one.out),
            (std::vector<std::string>{expected[5], "checked 6 channels of 1 meson: 0 violations"}));
  // Mesons without decay tables: only their widths and lifetimes.
  const Result charm = RunMesonTable({"--check", "--group=charm"});
  ExpectExit(charm, 0);
  EXPECT_EQ(charm.out, "checked 0 channels of 0 mesons: 0 violations\n");
}

// The decay graph: every particle once, every channel once, an edge from
// each parent to its channels and from each channel to the daughter in
// each slot; and Graphviz draws it without a word.
}  // namespace
