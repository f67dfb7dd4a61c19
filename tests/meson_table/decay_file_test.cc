// --dec: the decay tables in the decay-file format, read back with a small
// reader of the format's own rules and held against the transcription.

#include "MesonTableRun.hh"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <functional>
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
  std::vector<std::string> modifiers;  // the words between the daughters and the model
  std::string model;
  std::string comment;  // after '#', without it and the blanks around it
};

struct DecayBlock
{
  std::string parent;
  std::vector<DecayLine> lines;
};

// What a decay file holds: its blocks and its comment lines, read by the
// format's rules ('#' begins a comment, to the end of its line; "Decay NAME"
// opens a block whose lines are "RATIO DAUGHTER... [PHOTOS] MODEL;",
// "Enddecay" closes it; "End" ends the file). Each breach fails the test.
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
      const std::size_t hash = line.find('#');
      std::string comment;
      if (hash != std::string::npos) {
        comment = line.substr(line.find_first_not_of(' ', hash + 1));
        EXPECT_EQ(line.substr(hash - 2, 3), "; #") << "a comment after a channel: " << line;
      }
      std::istringstream words(line.substr(0, hash));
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
        // The daughters, then PHOTOS if it is there, then the model.
        auto modifiers = tokens.end() - 1;
        while (modifiers - 1 > tokens.begin() + 1 && *(modifiers - 1) == "PHOTOS") --modifiers;
        DecayLine channel{tokens.front(),
                          {tokens.begin() + 1, modifiers},
                          {modifiers, tokens.end() - 1},
                          tokens.back(),
                          comment};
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

  // The mesons named in a "# NAME: no decay table" line.
  std::vector<std::string> WithoutTable() const
  {
    std::vector<std::string> names;
    const std::string note = ": no decay table";
    for (const std::string& comment : comments) {
      if (comment.ends_with(note))
        names.push_back(comment.substr(2, comment.size() - 2 - note.size()));
    }
    return names;
  }
};

// Calls `check` with each channel of the light mesons' tables, in order,
// the line of `file` that writes it and "channel N" for a trace, under a
// trace of its meson; a meson's block of another number of lines fails.
void ForEachChannel(
  const DecayFile& file,
  const std::function<void(const DecayLine&, const ExpectedChannel&, const std::string&)>& check)
{
  std::size_t block = 0;
  for (const ExpectedMeson& m : ExpectedMesons()) {
    if (!m.hasDecayTable) continue;
    SCOPED_TRACE(m.name);
    const std::vector<DecayLine>& lines = file.blocks[block++].lines;
    ASSERT_EQ(lines.size(), m.channels.size());
    for (std::size_t i = 0; i < lines.size(); ++i) {
      check(lines[i], m.channels[i], "channel " + std::to_string(i + 1));
    }
  }
}

// Every meson with a decay table, its channels in order: the ratio exact,
// the daughters in the format's names (a Dalitz channel's photon as the
// third), the model of the channel's kind: PHSP for a K_l3 channel, which
// the readers share no keyword for, with a comment naming its kind and
// model.
TEST(MesonTableDecayFile, WritesEveryTableInTheFormatsNames)
{
  const Result run = RunMesonTable({"--dec"});
  ExpectExit(run, 0);
  EXPECT_EQ(run.err, "");
  const DecayFile file(run.out);
  const std::map<std::string, std::string> models = {
    {"phase_space", "PHSP"}, {"kl3", "PHSP"}, {"dalitz", "PI0_DALITZ"}};
  const std::map<std::string, std::string> comments = {
    {"phase_space", ""},
    {"kl3", "kl3, K -> pi l nu: V-A, linear form factors f+(t), f0(t)"},
    {"dalitz", ""}};
  std::vector<std::string> parents;
  std::vector<std::string> withoutTable;
  for (const ExpectedMeson& m : ExpectedMesons()) {
    (m.hasDecayTable ? parents : withoutTable).push_back(DecayFileName(m.name));
  }
  ASSERT_EQ(file.Parents(), parents);
  // A meson without one is named in a comment.
  EXPECT_EQ(file.WithoutTable(), withoutTable);
  ForEachChannel(
    file, [&](const DecayLine& line, const ExpectedChannel& e, const std::string& what) {
      ExpectExactDouble(line.ratio, e.branchingRatio, what + " ratio");
      std::vector<std::string> daughters;
      daughters.reserve(4);
      for (int d = 0; d < e.numberOfDaughters; ++d) {
        daughters.push_back(DecayFileName(e.daughters[static_cast<std::size_t>(d)]));
      }
      if (e.kind == "dalitz") daughters.emplace_back("gamma");
      EXPECT_EQ(line.daughters, daughters) << what;
      EXPECT_EQ(line.model, models.at(e.kind)) << what;
      EXPECT_EQ(line.comment, comments.at(e.kind)) << what;
      EXPECT_EQ(line.modifiers, std::vector<std::string>{}) << what << ": PHOTOS unasked";
    });
}

// The operands and --group choose the blocks, in their order.
TEST(MesonTableDecayFile, WritesTheMesonsChosen)
{
  struct Case
  {
    std::vector<std::string> args;
    std::vector<std::string> parents;
    std::vector<std::string> withoutTable;
  };
  const std::vector<Case> cases = {
    {{"pi0", "K+"}, {"pi0", "K+"}, {}},
    {{"kaon0L", "D+", "anti-K0"}, {"K_L0", "anti-K0"}, {"D+"}},
    // Named again, by any of its names or its code: written once.
    {{"pi0", "K+", "pi0", "321", "D+", "411"}, {"pi0", "K+"}, {"D+"}},
    {{"--group=charm"}, {}, {"D+", "D-", "D0", "anti-D0", "D_s+", "D_s-", "eta_c", "J/psi"}},
  };
  for (const Case& c : cases) {
    std::vector<std::string> args = {"--dec"};
    args.insert(args.end(), c.args.begin(), c.args.end());
    SCOPED_TRACE(CommandLine(args));
    const Result run = RunMesonTable(args);
    ExpectExit(run, 0);
    const DecayFile file(run.out);
    EXPECT_EQ(file.Parents(), c.parents);
    EXPECT_EQ(file.WithoutTable(), c.withoutTable);
  }
}

// The charges of the particles the tables name, in e, transcribed from
// their names' charge signs.
const std::map<std::string, int> kCharges = {
  {"pi+", +1},   {"pi-", -1},   {"pi0", 0},       {"eta", 0},        {"eta_prime", 0},
  {"kaon+", +1}, {"kaon-", -1}, {"kaon0", 0},     {"anti_kaon0", 0}, {"kaon0L", 0},
  {"kaon0S", 0}, {"gamma", 0},  {"e-", -1},       {"e+", +1},        {"mu-", -1},
  {"mu+", +1},   {"nu_e", 0},   {"anti_nu_e", 0}, {"nu_mu", 0},      {"anti_nu_mu", 0},
  {"rho0", 0},
};

// With --photos, PHOTOS stands before the model of exactly the channels
// with a charged product (a Dalitz channel's leptons among them), and the
// heading says so.
TEST(MesonTableDecayFile, PhotosMarksTheChannelsWithAChargedProduct)
{
  const Result run = RunMesonTable({"--dec", "--photos"});
  ExpectExit(run, 0);
  EXPECT_EQ(run.err, "");
  const DecayFile file(run.out);
  ASSERT_EQ(file.blocks.size(), 11U) << "the light mesons' tables";
  std::size_t marked = 0;
  ForEachChannel(
    file, [&](const DecayLine& line, const ExpectedChannel& e, const std::string& what) {
      bool charged = e.kind == "dalitz";
      for (int d = 0; d < e.numberOfDaughters; ++d) {
        charged = charged || kCharges.at(e.daughters[static_cast<std::size_t>(d)]) != 0;
      }
      EXPECT_EQ(line.modifiers,
                charged ? std::vector<std::string>{"PHOTOS"} : std::vector<std::string>{})
        << what;
      if (charged) ++marked;
    });
  // Of the 35 channels, 11 have neutral products alone: pi0's two photons,
  // eta's two photons and three pi0, eta_prime's pi0 pi0 eta and rho0
  // gamma, kaon0L's three pi0, kaon0S's two, and the four channels of kaon0
  // and anti_kaon0 into kaon0L and kaon0S.
  EXPECT_EQ(marked, 35U - 11U);
  EXPECT_NE(std::find(file.comments.begin(),
                      file.comments.end(),
                      "# PHOTOS: final-state photons for every channel with a charged product."),
            file.comments.end());
}

// A name the format cannot hold, a meson's or a daughter's, is an error
// that names it: nothing is written, and the status is 5.
TEST(MesonTableDecayFile, ANameTheFormatCannotHoldIsAnError)
{
  struct Case
  {
    const char* plant;
    std::string name;
    std::string err;
  };
  const std::string daughter = "' (a daughter of kaon+) cannot be written in a decay file: ";
  const std::string meson = "' (a meson shown) cannot be written in a decay file: ";
  const std::vector<Case> cases = {
    {"daughter-named", "pi 0", "'pi 0" + daughter + "it holds a blank"},
    {"daughter-named", "pi0;", "'pi0;" + daughter + "it holds a ';', which ends a line"},
    {"daughter-named", "pi#0", "'pi#0" + daughter + "it holds a '#', which begins a comment"},
    {"daughter-named", "pi\t0", "'pi\\t0" + daughter + "it holds a control character"},
    // Greek pi, as UTF-8.
    {"daughter-named",
     "\xcf\x80"
     "0",
     "'\\317\\2000" + daughter + "it holds a byte beyond ASCII"},
    {"meson-named", "phi(1020) 0", "'phi(1020) 0" + meson + "it holds a blank"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.plant) + " " + c.name);
    Invocation invocation{.args = {"--dec"}};
    invocation.environment =
      Preloading(ZEF_PLANTED_DEFINITIONS_PATH,
                 {std::string("ZEF_PLANT=") + c.plant, "ZEF_PLANT_NAME=" + c.name});
    const Result run = RunWith(invocation);
    ExpectExit(run, 5);
    EXPECT_EQ(run.err, "meson-table: --dec: " + c.err + "\n");
    EXPECT_EQ(run.out, "");
  }
  // The other forms show such a name as it is.
  Invocation csv{.args = {"--channels-csv", "kaon+"}};
  csv.environment =
    Preloading(ZEF_PLANTED_DEFINITIONS_PATH, {"ZEF_PLANT=daughter-named", "ZEF_PLANT_NAME=pi 0"});
  ExpectExit(RunWith(csv), 0);
}
}  // namespace
