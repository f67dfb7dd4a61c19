// --dec: the decay tables in the decay-file format, read back with a small
// reader of the format's own rules and held against the transcription.

#include "MesonTableRun.hh"

#include <gtest/gtest.h>

#include <cstddef>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace
{
// The decay-file names of the particles the tables name, as the format's
// convention writes them: "anti-" for an antiparticle whose name does not
// carry its charge, an underscore before a subscript.
const std::map<std::string, std::string> kDecayFileNames = {
  {"pi+", "pi+"},
  {"pi-", "pi-"},
  {"pi0", "pi0"},
  {"eta", "eta"},
  {"eta_prime", "eta'"},
  {"kaon+", "K+"},
  {"kaon-", "K-"},
  {"kaon0", "K0"},
  {"anti_kaon0", "anti-K0"},
  {"kaon0L", "K_L0"},
  {"kaon0S", "K_S0"},
  {"D+", "D+"},
  {"D-", "D-"},
  {"D0", "D0"},
  {"anti_D0", "anti-D0"},
  {"Ds+", "D_s+"},
  {"Ds-", "D_s-"},
  {"etac", "eta_c"},
  {"J/psi", "J/psi"},
  {"B+", "B+"},
  {"B-", "B-"},
  {"B0", "B0"},
  {"anti_B0", "anti-B0"},
  {"Bs0", "B_s0"},
  {"anti_Bs0", "anti-B_s0"},
  {"Bc+", "B_c+"},
  {"Bc-", "B_c-"},
  {"Upsiron", "Upsilon"},
  {"gamma", "gamma"},
  {"e-", "e-"},
  {"e+", "e+"},
  {"mu-", "mu-"},
  {"mu+", "mu+"},
  {"nu_e", "nu_e"},
  {"anti_nu_e", "anti-nu_e"},
  {"nu_mu", "nu_mu"},
  {"anti_nu_mu", "anti-nu_mu"},
  {"rho0", "rho0"},
};

std::string DecayFileName(const std::string& name)
{
  const auto found = kDecayFileNames.find(name);
  if (found != kDecayFileNames.end()) return found->second;
  ADD_FAILURE() << "no decay-file name for " << name;
  return name;
}

struct DecayLine
{
  std::string ratio;
  std::vector<std::string> daughters;
  std::string model;
};

struct DecayBlock
{
  std::string parent;
  std::vector<DecayLine> lines;
};

// What a decay file holds: its blocks and its comment lines, read by the
// format's rules (a '#' line is a comment; "Decay NAME" opens a block whose
// lines are "RATIO DAUGHTER... MODEL;", "Enddecay" closes it; "End" ends
// the file). Each breach fails the test.
struct DecayFile
{
  std::vector<DecayBlock> blocks;
  std::vector<std::string> comments;

  explicit DecayFile(const std::string& text)
  {
    bool inBlock = false;
    bool ended = false;
    for (const std::string& line : Lines(text)) {
      if (line.empty()) continue;
      EXPECT_FALSE(ended) << "after End: " << line;
      if (line.starts_with("#")) {
        EXPECT_FALSE(inBlock) << "a comment inside a block: " << line;
        comments.push_back(line);
        continue;
      }
      std::istringstream words(line);
      std::vector<std::string> tokens;
      for (std::string word; words >> word;) tokens.push_back(word);
      if (tokens[0] == "Decay") {
        EXPECT_FALSE(inBlock) << "a block in a block: " << line;
        EXPECT_EQ(tokens.size(), 2U) << line;
        blocks.push_back({tokens.back(), {}});
        inBlock = true;
      } else if (tokens[0] == "Enddecay") {
        EXPECT_TRUE(inBlock) << "Enddecay outside a block";
        inBlock = false;
      } else if (tokens[0] == "End") {
        EXPECT_FALSE(inBlock) << "End inside a block";
        ended = true;
      } else {
        EXPECT_TRUE(inBlock) << "a channel outside a block: " << line;
        EXPECT_TRUE(tokens.size() >= 3 && tokens.back().ends_with(';')) << line;
        if (!inBlock || tokens.size() < 3) continue;
        DecayLine channel{tokens.front(), {tokens.begin() + 1, tokens.end() - 1}, tokens.back()};
        channel.model.pop_back();
        blocks.back().lines.push_back(channel);
      }
    }
    EXPECT_TRUE(ended) << "no End";
  }

  std::vector<std::string> Parents() const
  {
    std::vector<std::string> parents;
    for (const DecayBlock& block : blocks) parents.push_back(block.parent);
    return parents;
  }
};

// Every meson with a decay table, its channels in order: the ratio exact,
// the daughters in the format's names (a Dalitz channel's photon as the
// third), the model of the channel's kind.
TEST(MesonTableDecayFile, WritesEveryTableInTheFormatsNames)
{
  const Result run = RunMesonTable({"--dec"});
  ExpectExit(run, 0);
  EXPECT_EQ(run.err, "");
  const DecayFile file(run.out);
  const std::map<std::string, std::string> models = {
    {"phase_space", "PHSP"}, {"kl3", "KL3"}, {"dalitz", "PI0_DALITZ"}};
  std::vector<std::string> parents;
  std::size_t withoutTable = 0;
  for (const ExpectedMeson& m : ExpectedMesons()) {
    if (m.hasDecayTable) {
      parents.push_back(DecayFileName(m.name));
    } else {
      ++withoutTable;
    }
  }
  ASSERT_EQ(file.Parents(), parents);
  // A meson without one is named in a comment.
  EXPECT_EQ(file.comments.size(), withoutTable + 3) << "the three lines of the heading";
  std::size_t block = 0;
  for (const ExpectedMeson& m : ExpectedMesons()) {
    if (!m.hasDecayTable) continue;
    SCOPED_TRACE(m.name);
    const std::vector<DecayLine>& lines = file.blocks[block++].lines;
    ASSERT_EQ(lines.size(), m.channels.size());
    for (std::size_t i = 0; i < lines.size(); ++i) {
      const ExpectedChannel& e = m.channels[i];
      const std::string what = "channel " + std::to_string(i + 1);
      ExpectExactDouble(lines[i].ratio, e.branchingRatio, what + " ratio");
      std::vector<std::string> daughters;
      daughters.reserve(4);
      for (int d = 0; d < e.numberOfDaughters; ++d) {
        daughters.push_back(DecayFileName(e.daughters[static_cast<std::size_t>(d)]));
      }
      if (e.kind == "dalitz") daughters.emplace_back("gamma");
      EXPECT_EQ(lines[i].daughters, daughters) << what;
      EXPECT_EQ(lines[i].model, models.at(e.kind)) << what;
    }
  }
}

// The operands and --group choose the blocks, in their order.
TEST(MesonTableDecayFile, WritesTheMesonsChosen)
{
  struct Case
  {
    std::vector<std::string> args;
    std::vector<std::string> parents;
    std::size_t withoutTable;
  };
  const std::vector<Case> cases = {
    {{"pi0", "K+"}, {"pi0", "K+"}, 0},
    {{"kaon0L", "D+", "anti-K0"}, {"K_L0", "anti-K0"}, 1},
    {{"--group=charm"}, {}, 8},
  };
  for (const Case& c : cases) {
    std::vector<std::string> args = {"--dec"};
    args.insert(args.end(), c.args.begin(), c.args.end());
    SCOPED_TRACE(CommandLine(args));
    const Result run = RunMesonTable(args);
    ExpectExit(run, 0);
    const DecayFile file(run.out);
    EXPECT_EQ(file.Parents(), c.parents);
    EXPECT_EQ(file.comments.size(), c.withoutTable + 3);
  }
}
}  // namespace
