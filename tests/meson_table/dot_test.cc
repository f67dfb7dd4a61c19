// --dot: the decay graph, drawn by Graphviz.

#include "MesonTableRun.hh"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace
{
TEST(MesonTableDot, DrawsEachChannelAndProductOnce)
{
  struct Case
  {
    std::vector<std::string> args;
    std::vector<std::string> parents;
  };
  const std::vector<Case> cases = {
    {{"--dot"}, ExpectedNames()},
    {{"--dot", "--group=light"}, ExpectedNames("light")},
    {{"--dot", "kaon+", "pi0"}, {"kaon+", "pi0"}},
    // Named again, by name or code: drawn once.
    {{"--dot", "kaon+", "kaon+", "321"}, {"kaon+"}},
  };
  for (const Case& c : cases) {
    std::string trace = "meson-table";
    for (const std::string& arg : c.args) trace += " " + arg;
    SCOPED_TRACE(trace);
    std::set<std::string> particles;
    std::size_t channels = 0;
    std::multiset<std::string> edges;
    for (const std::string& parent : c.parents) {
      particles.insert(parent);
      const ExpectedMeson& m = *FindExpectedMeson(parent);
      for (std::size_t i = 0; i < m.channels.size(); ++i) {
        ++channels;
        std::string node = "c:";
        node += parent;
        node += ":";
        node += std::to_string(i + 1);
        std::string fromParent = "p:";
        fromParent += parent;
        fromParent += " -> ";
        edges.insert(fromParent + node);
        std::vector<std::string> products(
          m.channels[i].daughters.begin(),
          m.channels[i].daughters.begin() + m.channels[i].numberOfDaughters);
        // A Dalitz channel's photon, beside its two leptons.
        if (m.channels[i].kind == "dalitz") products.emplace_back("gamma");
        for (const std::string& daughter : products) {
          particles.insert(daughter);
          std::string toDaughter = node;
          toDaughter += " -> p:";
          edges.insert(toDaughter + daughter);
        }
      }
    }

    const Result run = RunMesonTable(c.args);
    ExpectExit(run, 0);
    EXPECT_EQ(run.err, "");
    std::set<std::string> shownParticles;
    std::size_t shownChannels = 0;
    std::multiset<std::string> shownEdges;
    const std::regex node(R"re(^ +"(p|c):([^"]*)" \[.*)re");
    const std::regex edge(R"re(^  "([^"]*)" -> "([^"]*)"[ ;].*)re");
    for (const std::string& line : Lines(run.out)) {
      std::smatch match;
      if (std::regex_match(line, match, edge)) {
        shownEdges.insert(match[1].str() + " -> " + match[2].str());
      } else if (std::regex_match(line, match, node)) {
        if (match[1] == "p") {
          EXPECT_TRUE(shownParticles.insert(match[2]).second) << "twice: " << match[2];
        } else {
          ++shownChannels;
        }
      }
    }
    EXPECT_EQ(shownParticles, particles);
    EXPECT_EQ(shownChannels, channels);
    EXPECT_EQ(shownEdges, edges);

    // dot draws it, and has nothing to say about it.
    char directory[] = "/tmp/meson_table_dot.XXXXXX";
    ASSERT_NE(mkdtemp(directory), nullptr);
    const std::string source = std::string(directory) + "/decays.dot";
    const std::string picture = std::string(directory) + "/decays.png";
    std::ofstream(source) << run.out;
    const Result drawn =
      RunWith({.args = {"-Tpng", "-o", picture, source}, .program = ZEF_DOT_PATH});
    ExpectExit(drawn, 0);
    EXPECT_EQ(drawn.err, "") << "dot: " << ZEF_DOT_PATH << " (Debian's graphviz)";
    std::ifstream png(picture, std::ios::binary);
    std::string signature(8, '\0');
    png.read(signature.data(), 8);
    EXPECT_EQ(signature, "\x89PNG\r\n\x1a\n") << "no PNG written";
    std::remove(source.c_str());
    std::remove(picture.c_str());
    rmdir(directory);
  }
}

// The comparison with the Particle Data Group's tables.

// The 2025 edition's lines of the mesons' codes, transcribed by hand from
// tests/data/mass_width_2025.txt: the GeV the file writes, written as MeV
// (the decimal point moved by three places), with what one unit in the last
// digit written is worth; charge in e for the listed (positive) code.
}  // namespace
