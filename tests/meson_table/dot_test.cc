// --dot: the decay graph, drawn by Graphviz.

#include "MesonTableRun.hh"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace
{
// dot draws `source`, and has nothing to say about it.
void ExpectDotDraws(const std::string& source)
{
  char directory[] = "/tmp/meson_table_dot.XXXXXX";
  ASSERT_NE(mkdtemp(directory), nullptr);
  const std::string input = std::string(directory) + "/decays.dot";
  const std::string picture = std::string(directory) + "/decays.png";
  std::ofstream(input) << source;
  const Result drawn = RunWith({.args = {"-Tpng", "-o", picture, input}, .program = ZEF_DOT_PATH});
  ExpectExit(drawn, 0);
  EXPECT_EQ(drawn.err, "") << "dot: " << ZEF_DOT_PATH << " (Debian's graphviz)";
  std::ifstream png(picture, std::ios::binary);
  std::string signature(8, '\0');
  png.read(signature.data(), 8);
  EXPECT_EQ(signature, "\x89PNG\r\n\x1a\n") << "no PNG written";
  std::remove(input.c_str());
  std::remove(picture.c_str());
  rmdir(directory);
}

// Each node's label, by node: the HTML label between '<' and '>'.
std::map<std::string, std::string> NodeLabels(const std::string& dot)
{
  std::map<std::string, std::string> labels;
  const std::regex node(R"re(^ +"([pc]:[^"]*)" \[label=<(.*)>, shape=.*)re");
  for (const std::string& line : Lines(dot)) {
    std::smatch match;
    if (std::regex_match(line, match, node)) labels[match[1]] = match[2];
  }
  return labels;
}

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
    SCOPED_TRACE(CommandLine(c.args));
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

    ExpectDotDraws(run.out);
  }
}

// Particles as physicists write them, channels with their ratios in
// percent, each label transcribed from the symbols and the decay lists.
TEST(MesonTableDot, LabelsParticlesWithSymbolsAndChannelsWithPercentages)
{
  const Result run = RunMesonTable({"--dot"});
  ExpectExit(run, 0);
  const std::map<std::string, std::string> labels = NodeLabels(run.out);
  struct Case
  {
    const char* node;
    const char* label;  // the whole label, or with "..." its beginning
  };
  const std::vector<Case> cases = {
    {"p:pi+", "&pi;<SUP>+</SUP>"},
    {"p:pi-", "&pi;<SUP>&minus;</SUP>"},
    {"p:kaon0L", "K<SUP>0</SUP><SUB>L</SUB>"},
    {"p:eta_prime", "&eta;&prime;"},
    {"p:anti_kaon0", "<O>K</O><SUP>0</SUP>"},
    {"p:J/psi", "J/&psi;"},
    {"p:Ds+", "D<SUB>s</SUB><SUP>+</SUP>"},
    {"p:anti_nu_mu", "<O>&nu;</O><SUB>&mu;</SUB>"},
    {"p:gamma", "&gamma;"},
    {"p:rho0", "&rho;<SUP>0</SUP>"},
    {"c:kaon+:1", "63.55 %"},
    {"c:kaon+:4", "1.761 %"},
    {"c:pi+:1", "100 %"},
    {"c:kaon0:2", "50 %"},
    {"c:eta:4", "4.68 %"},
    {"c:kaon0L:3", "20.27 %..."},  // and its kind
    {"c:pi0:2", "1.2 %..."},
  };
  for (const Case& c : cases) {
    const auto found = labels.find(c.node);
    ASSERT_NE(found, labels.end()) << "no node " << c.node;
    std::string label = c.label;
    if (label.ends_with("...")) {
      label.resize(label.size() - 3);
      EXPECT_TRUE(found->second.starts_with(label + "<BR/>")) << c.node << ": " << found->second;
    } else {
      EXPECT_EQ(found->second, label) << c.node;
    }
  }
}

// With --cc, a meson and its antiparticle, both shown with charge-conjugate
// tables, are drawn once: the first shown, marked "+ c.c.".
TEST(MesonTableDot, DrawsChargeConjugatesOnce)
{
  struct Case
  {
    std::vector<std::string> args;
    std::set<std::string> parents;  // drawn with their channels
    std::set<std::string> marked;
    const char* plant = "";
  };
  const std::vector<Case> cases = {
    {{"--group=light"},
     {"pi+", "pi0", "eta", "eta_prime", "kaon+", "kaon0", "kaon0L", "kaon0S"},
     {"pi+", "kaon+", "kaon0"}},
    {{"kaon-", "kaon+"}, {"kaon-"}, {"kaon-"}},
    {{"kaon+"}, {"kaon+"}, {}},                  // its antiparticle is not shown
    {{"kaon0L", "pi0"}, {"kaon0L", "pi0"}, {}},  // each its own antiparticle
    {{"anti_kaon0", "kaon0L", "kaon0"}, {"anti_kaon0", "kaon0L"}, {"anti_kaon0"}},
    {{"pi0", "pi0"}, {"pi0"}, {}},  // named twice, its own antiparticle
    // kaon+'s second channel typed "pi+ pi_0", kaon-'s not: no conjugates.
    {{"kaon+", "kaon-"}, {"kaon+", "kaon-"}, {}, "unknown-daughter"},
  };
  for (const Case& c : cases) {
    std::vector<std::string> args = {"--dot", "--cc"};
    args.insert(args.end(), c.args.begin(), c.args.end());
    SCOPED_TRACE(CommandLine(args) + " " + c.plant);
    std::vector<std::string> environment;
    if (*c.plant != '\0') {
      environment = Preloading(ZEF_PLANTED_DEFINITIONS_PATH, {std::string("ZEF_PLANT=") + c.plant});
    }
    const Result run = RunWith({.args = args, .environment = environment});
    ExpectExit(run, 0);
    EXPECT_EQ(run.err, "");
    std::set<std::string> parents;
    const std::regex edge(R"re(^  "p:([^"]*)" -> "c:.*)re");
    for (const std::string& line : Lines(run.out)) {
      std::smatch match;
      if (std::regex_match(line, match, edge)) parents.insert(match[1]);
    }
    EXPECT_EQ(parents, c.parents);
    std::set<std::string> marked;
    for (const auto& [node, label] : NodeLabels(run.out)) {
      if (label.find("+ c.c.") != std::string::npos) marked.insert(node.substr(2));
    }
    EXPECT_EQ(marked, c.marked);
    ExpectDotDraws(run.out);
  }
}

// The comparison with the Particle Data Group's tables.

// The 2025 edition's lines of the mesons' codes, transcribed by hand from
// tests/data/mass_width_2025.txt: the GeV the file writes, written as MeV
// (the decimal point moved by three places), with what one unit in the last
// digit written is worth; charge in e for the listed (positive) code.
}  // namespace
