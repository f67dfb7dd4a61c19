// The forms on the definitions they are given, made here in the test's own
// process: what a record or the decay graph looks up beside the mesons
// shown (an antiparticle, a daughter) is found among those definitions, not
// in the particle table, which holds them all.

#include "Planting.hh"
#include "ZefForms.hh"
#include "ZefParticleDefinition.hh"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

namespace
{
using zef::forms::Mesons;

// The value of one field of a record: the text after "  NAME" and its
// padding, to the end of the line.
std::string Field(const std::string& record, const std::string& name)
{
  const std::string key = "\n  " + name + " ";
  const std::size_t at = record.find(key);
  if (at == std::string::npos) return "(no field " + name + ")";
  const std::size_t value = record.find_first_not_of(' ', at + key.size());
  return record.substr(value, record.find('\n', value) - value);
}

// The definitions entered once for the whole suite: kaon+ and kaon-, pi0,
// and a kaon- under the most negative int as its code (whose negative no
// int holds), named apart.
struct Entered
{
  const ZefParticleDefinition* kaonPlus;
  const ZefParticleDefinition* kaonMinus;
  const ZefParticleDefinition* pi0;
  const ZefParticleDefinition* mostNegative;
};

const Entered& Definitions()
{
  static const Entered entered = [] {
    Entered e{};
    e.kaonPlus = Enter(Transcribed("kaon+"));
    e.kaonMinus = Enter(Transcribed("kaon-"));
    e.pi0 = Enter(Transcribed("pi0"));
    e.mostNegative = Enter(Transcribed("kaon-", [](ExpectedMeson& m) {
      m.name = "kaon-:most-negative";
      m.pdgEncoding = std::numeric_limits<int>::min();
    }));
    return e;
  }();
  return entered;
}

// The anti PDG code: the meson's own where it is its own antiparticle;
// else 0 and the code the antiparticle has, with its name where the
// definitions given hold it.
TEST(FormsOnGivenDefinitions, ARecordNamesTheAntiparticleAmongThem)
{
  const Entered& d = Definitions();
  struct Case
  {
    const char* what;
    const ZefParticleDefinition* meson;
    Mesons known;
    const char* shown;
  };
  const std::vector<Case> cases = {
    {"kaon+ beside kaon-",
     d.kaonPlus,
     {d.kaonPlus, d.kaonMinus},
     "0 (the antiparticle has -321: kaon-)"},
    // The table holds kaon-, the definitions given do not.
    {"kaon+ alone", d.kaonPlus, {d.kaonPlus}, "0 (the antiparticle has -321)"},
    {"pi0", d.pi0, {d.pi0}, "111"},
    {"kaon- under the most negative code",
     d.mostNegative,
     {d.mostNegative, d.kaonPlus},
     "0 (the antiparticle has 2147483648)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(Field(zef::forms::Records({c.meson}, c.known), "anti PDG code"), c.shown);
  }
}

// A daughter's channels are drawn where it is among the parents given
// (filled as a parent, "#9ecae1"), and not where it is not, although the
// table holds pi0 with its decay table: a meson daughter is then a light
// node ("#deebf7"), never in the last column of the particles that are not
// mesons.
TEST(FormsOnGivenDefinitions, TheGraphDrawsTheChannelsOfTheParentsGiven)
{
  const Entered& d = Definitions();
  struct Case
  {
    const char* what;
    Mesons parents;
    const char* pi0Style;
    bool pi0Channels;
  };
  const std::vector<Case> cases = {
    {"pi0 given", {d.kaonPlus, d.pi0}, R"(fillcolor="#9ecae1", penwidth=1.5)", true},
    {"pi0 not given", {d.kaonPlus}, R"(fillcolor="#deebf7")", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string dot = zef::forms::DecayGraph(c.parents);
    const std::size_t node = dot.find("\"p:pi0\" [label=");
    ASSERT_NE(node, std::string::npos) << dot;
    const std::string line = dot.substr(node, dot.find('\n', node) - node);
    EXPECT_NE(line.find(c.pi0Style), std::string::npos) << line;
    EXPECT_EQ(dot.find("\"c:pi0:1\"") != std::string::npos, c.pi0Channels) << "pi0's channels";
    const std::size_t rank = dot.find("rank=max;");
    const bool inLast =
      rank != std::string::npos &&
      dot.substr(rank, dot.find('}', rank) - rank).find("\"p:pi0\"") != std::string::npos;
    EXPECT_FALSE(inLast) << "in the last column";
  }
}

// A daughter is a meson where it is one of the parents given or of the
// library's 28, whatever else the table holds: phi, which the table holds
// here, is drawn among the particles beyond them (grey, "#e8e8e8", in the
// last column) unless it is given.
TEST(FormsOnGivenDefinitions, TheGraphDrawsADaughterAsTheDefinitionsGivenHaveIt)
{
  static const ZefParticleDefinition* const phi = Enter(Phi());
  static const ZefParticleDefinition* const chi =
    Enter(ChiC1({PhaseSpaceChannel(0.5, {"phi", "phi"}), PhaseSpaceChannel(0.5, {"pi0", "pi0"})}));
  struct Case
  {
    const char* what;
    Mesons parents;
    const char* daughter;
    const char* style;
    bool lastColumn;
  };
  const std::vector<Case> cases = {
    {"phi, held but not given", {chi}, "phi", R"(fillcolor="#e8e8e8")", true},
    {"phi given", {chi, phi}, "phi", R"(fillcolor="#deebf7")", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string dot = zef::forms::DecayGraph(c.parents);
    const std::string node = std::string("\"p:") + c.daughter + "\"";
    const std::size_t at = dot.find(node + " [label=");
    ASSERT_NE(at, std::string::npos) << dot;
    const std::string line = dot.substr(at, dot.find('\n', at) - at);
    EXPECT_NE(line.find(c.style), std::string::npos) << line;
    const std::size_t rank = dot.find("rank=max;");
    const bool inLast =
      rank != std::string::npos &&
      dot.substr(rank, dot.find('}', rank) - rank).find(node) != std::string::npos;
    EXPECT_EQ(inLast, c.lastColumn) << "in the last column";
  }
}
}  // namespace
