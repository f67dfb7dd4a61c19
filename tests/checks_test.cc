// meson-table's decay-table checks on tables made here, each with one
// violation planted (or one form the rules allow), so every rule is seen to
// report what breaks it and to pass what it allows.

#include "ZefChecks.hh"
#include "ZefDalitzDecayChannel.hh"
#include "ZefDecayTable.hh"
#include "ZefParticleDefinition.hh"
#include "ZefPhaseSpaceDecayChannel.hh"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
using zef::checks::CheckDecayTables;
using zef::checks::CheckResult;

struct Channel
{
  double ratio;
  std::vector<std::string> daughters;
  bool dalitz = false;  // a Dalitz channel: the photon implied, two slots
};

struct Particle
{
  std::string name;
  int code;
  double mass;                    // MeV
  double charge;                  // e
  std::vector<Channel> channels;  // none: no decay table
  double width = 0;               // MeV
  double lifetime = 0;            // ns
};

// Enters `particle` into the particle table, with its decay table.
const ZefParticleDefinition* Make(const Particle& particle)
{
  ZefDecayTable* table = nullptr;
  if (!particle.channels.empty()) {
    table = new ZefDecayTable();
    for (const Channel& c : particle.channels) {
      std::vector<std::string> d = c.daughters;
      d.resize(4);
      if (c.dalitz) {
        table->Insert(new ZefDalitzDecayChannel(particle.name, c.ratio, d[0], d[1]));
      } else {
        table->Insert(new ZefPhaseSpaceDecayChannel(
          particle.name, c.ratio, static_cast<int>(c.daughters.size()), d[0], d[1], d[2], d[3]));
      }
    }
  }
  return new ZefParticleDefinition(particle.name,
                                   particle.mass,
                                   particle.width,
                                   particle.charge,
                                   0,
                                   -1,
                                   0,
                                   0,
                                   0,
                                   0,
                                   "meson",
                                   0,
                                   0,
                                   particle.code,
                                   false,
                                   particle.lifetime,
                                   table,
                                   false,
                                   particle.name,
                                   0,
                                   0);
}

// The lines of a check's text without the sum lines ("NAME: N channels,
// ratios add up to S") and the closing line: the violations alone.
std::vector<std::string> Violations(const CheckResult& result)
{
  std::vector<std::string> lines;
  std::size_t at = 0;
  while (at < result.text.size()) {
    const std::size_t end = result.text.find('\n', at);
    const std::string line = result.text.substr(at, end - at);
    at = end + 1;
    if (line.find(", ratios add up to ") == std::string::npos && !line.starts_with("checked ")) {
      lines.push_back(line);
    }
  }
  return lines;
}

// Each rule with one violation planted, and the forms each rule allows. The
// particles of a case are made with a prefix of their own, so no case sees
// another's.
TEST(Checks, ReportsEachViolationPlantedAndNothingElse)
{
  struct Case
  {
    const char* rule;
    std::vector<Particle> particles;  // "@" in a name stands for the case's prefix
    std::vector<std::string> violations;
  };
  const std::vector<Case> cases = {
    {"a daughter is known",
     {{"@p", 9001, 1000, 0, {{1, {"gamma", "nonesuch"}}}}},
     {"@p channel 1 (gamma nonesuch): unknown daughter 'nonesuch'"}},
    {"a daughter made but not a meson is not known",
     {{"@p", 9001, 1000, 0, {{1, {"made-lepton"}}}}},
     {"@p channel 1 (made-lepton): unknown daughter 'made-lepton'"}},
    {"charge is conserved",
     {{"@p", 9001, 1000, +1, {{1, {"gamma", "gamma"}}}}},
     {"@p channel 1 (gamma gamma): charge not conserved: +1 -> 0"}},
    {"charge is conserved in thirds",
     {{"@q", 9002, 100, -1.0 / 3, {}}, {"@p", 9001, 1000, 0, {{1, {"@q", "gamma"}}}}},
     {"@p channel 1 (@q gamma): charge not conserved: 0 -> -1/3"}},
    {"the electron number is conserved",
     {{"@p", 9001, 1000, -1, {{1, {"e-", "nu_e"}}}}},
     {"@p channel 1 (e- nu_e): electron number not conserved: 0 -> +2"}},
    {"the muon number is conserved",
     {{"@p", 9001, 1000, +1, {{1, {"mu+", "anti_nu_mu"}}}}},
     {"@p channel 1 (mu+ anti_nu_mu): muon number not conserved: 0 -> -2"}},
    {"the channel is open",
     {{"@p", 9001, 200, 0, {{1, {"mu-", "mu+"}}}}},
     {"@p channel 1 (mu- mu+): channel closed: 200 MeV, the products 211.316751 MeV"}},
    {"a Dalitz channel's photon counts", {{"@p", 9001, 1.03, 0, {{1, {"e-", "e+"}, true}}}}, {}},
    {"a Dalitz channel's photon is there",
     {{"@p", 9001, 1.03, +1, {{1, {"e-", "e+"}, true}}}},
     {"@p channel 1 (e- e+ gamma): charge not conserved: +1 -> 0"}},
    {"equal masses are open",
     {{"@q", 9002, 497.614, 0, {}}, {"@p", 9001, 497.614, 0, {{1, {"@q"}}}}},
     {}},
    {"ratios add up to at most 1",
     {{"@p", 9001, 1000, 0, {{0.6, {"gamma", "gamma"}}, {0.5, {"gamma", "gamma", "gamma"}}}}},
     {"@p: ratios add up to 1.1, more than 1"}},
    {"a sum of 1 within rounding",
     {{"@p", 9001, 1000, 0, {{0.7, {"gamma", "gamma"}}, {0.2, {"e-", "e+"}}, {0.1, {"rho0"}}}}},
     {}},
    {"an antiparticle's table is the conjugate",
     {{"@p+", 9001, 1000, +1, {{0.6, {"mu+", "nu_mu"}}, {0.4, {"e+", "nu_e"}}}},
      {"@p-", -9001, 1000, -1, {{0.6, {"mu-", "anti_nu_mu"}}, {0.3, {"e-", "anti_nu_e"}}}}},
     {"@p+ channel 2 (e+ nu_e): no charge-conjugate channel in @p- (phase_space 0.4: anti_nu_e "
      "e-)",
      "@p- channel 2 (e- anti_nu_e): no charge-conjugate channel in @p+ (phase_space 0.3: e+ "
      "nu_e)"}},
    {"conjugates in any order",
     {{"@p+", 9001, 1000, +1, {{0.6, {"mu+", "nu_mu"}}, {0.4, {"e+", "nu_e"}}}},
      {"@p-", -9001, 1000, -1, {{0.4, {"anti_nu_e", "e-"}}, {0.6, {"mu-", "anti_nu_mu"}}}}},
     {}},
    {"one conjugate answers for one channel",
     {{"@p+", 9001, 1000, +1, {{0.3, {"mu+", "nu_mu"}}, {0.3, {"mu+", "nu_mu"}}}},
      {"@p-", -9001, 1000, -1, {{0.3, {"mu-", "anti_nu_mu"}}, {0.3, {"e-", "anti_nu_e"}}}}},
     {"@p+ channel 2 (mu+ nu_mu): no charge-conjugate channel in @p- (phase_space 0.3: "
      "anti_nu_mu mu-)",
      "@p- channel 2 (e- anti_nu_e): no charge-conjugate channel in @p+ (phase_space 0.3: e+ "
      "nu_e)"}},
    {"width and lifetime agree",
     {{"@p", 9001, 1000, 0, {}, 1e-12, 1}},
     {"@p: width 1e-12 MeV, but hbar / lifetime (1 ns) is 6.58212e-13 MeV, more than 1 % off"}},
    {"width and lifetime within 1 %", {{"@p", 9001, 1000, 0, {}, 6.6e-13, 1}}, {}},
    {"a width without a lifetime", {{"@p", 9001, 1000, 0, {}, 1e-12, 0}}, {}},
  };

  // A made particle that is not a meson: not a known daughter.
  new ZefParticleDefinition("made-lepton",
                            1,
                            0,
                            0,
                            1,
                            0,
                            0,
                            0,
                            0,
                            0,
                            "lepton",
                            1,
                            0,
                            0,
                            true,
                            0,
                            nullptr,
                            false,
                            "lepton",
                            0,
                            0);

  int index = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rule);
    std::string prefix = "c";
    prefix += std::to_string(index++);
    prefix += '.';
    const auto named = [&](const std::string& text) {
      std::string name;
      for (const char letter : text) {
        if (letter == '@') {
          name += prefix;
        } else {
          name += letter;
        }
      }
      return name;
    };
    std::vector<const ZefParticleDefinition*> made;
    for (Particle particle : c.particles) {
      particle.name = named(particle.name);
      particle.code += 100 * (particle.code < 0 ? -index : index);
      for (Channel& channel : particle.channels) {
        for (std::string& daughter : channel.daughters) daughter = named(daughter);
      }
      made.push_back(Make(particle));
    }
    std::vector<std::string> expected;
    for (const std::string& line : c.violations) expected.push_back(named(line));
    const CheckResult result = CheckDecayTables(made);
    EXPECT_EQ(Violations(result), expected) << result.text;
    EXPECT_EQ(result.violations, expected.size());
  }
}
}  // namespace
