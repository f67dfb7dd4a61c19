// The checks on tables made here as a physicist enters them: the
// transcription's rows with one fault planted, or with what a rule allows,
// each case a set of definitions of its own, which is all the checks read.
// Each case names the findings it expects by rule, meson and channel; the
// lines meson-table prints for them are its own tests'.

#include "MesonData.hh"
#include "Planting.hh"
#include "ZefChecks.hh"
#include "ZefDecayTable.hh"

#include <CLHEP/Units/SystemOfUnits.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <functional>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace
{
using zef::checks::CheckResult;
using zef::checks::Definitions;
using zef::checks::Finding;
using zef::checks::Particle;
using zef::checks::Rule;
using zef::checks::Rules;
using zef::checks::Severity;

// The Particle Data Group's 2025 mass and width table: e 5.1099895000E-04
// GeV, mu 1.056583755E-01 GeV.
constexpr double kElectronMass = 0.51099895;  // MeV
constexpr double kMuonMass = 105.6583755;     // MeV
// hbar, CODATA 2018 (exact in the SI since 2019): 6.582119569e-22 MeV s.
constexpr double kHbar = 6.582119569e-13;  // MeV ns

struct Expected
{
  const char* rule;
  const char* meson;
  std::size_t channel = 0;     // 0: the meson or its whole table
  const char* line = nullptr;  // the whole line, where the case is about it
};

struct Case
{
  const char* what;
  std::vector<ExpectedMeson> table;      // entered in this order
  std::vector<std::string> checked;      // by name; none: the whole table
  std::vector<Expected> findings;        // in the order the checks give them
  std::vector<Particle> alsoGiven = {};  // given before the table
};

// A set of definitions made in this process, and the decay tables they
// point to.
struct Made
{
  Definitions definitions;
  std::vector<std::unique_ptr<ZefDecayTable>> tables;

  void Add(const ExpectedMeson& m)
  {
    tables.push_back(MakeDecayTable(m));
    ASSERT_TRUE(definitions.Add({.name = m.name,
                                 .mass = m.mass / CLHEP::MeV,
                                 .width = m.width / CLHEP::MeV,
                                 .charge = m.charge,
                                 .doubledSpin = m.doubledSpin,
                                 .parity = m.parity,
                                 .cParity = m.cConjugation,
                                 .doubledIsospin = m.doubledIsospin,
                                 .doubledIsospin3 = m.doubledIsospin3,
                                 .gParity = m.gParity,
                                 .type = "meson",
                                 .code = m.pdgEncoding,
                                 .antiCode = m.antiPdgEncoding,
                                 .lifetime = m.lifetime / CLHEP::ns,
                                 .subType = m.subType,
                                 .decayTable = tables.back().get()}))
      << m.name << " given twice";
  }
};

std::string Described(const std::string& rule, const std::string& meson, std::size_t channel)
{
  return rule + " " + meson +
         (channel == 0 ? std::string() : " channel " + std::to_string(channel));
}

void Check(const Case& c)
{
  SCOPED_TRACE(c.what);
  Made made;
  for (const Particle& p : c.alsoGiven) made.definitions.Add(p);
  for (const ExpectedMeson& m : c.table) made.Add(m);
  const CheckResult result = c.checked.empty() ? zef::checks::Check(made.definitions)
                                               : zef::checks::Check(made.definitions, c.checked);
  std::vector<std::string> found;
  std::vector<std::string> expected;
  for (const Finding& f : result.findings) {
    found.push_back(Described(f.rule->tag, f.meson, f.channel.value_or(0)));
  }
  for (const Expected& e : c.findings) expected.push_back(Described(e.rule, e.meson, e.channel));
  EXPECT_EQ(found, expected) << result.Text();
  for (std::size_t i = 0; i < c.findings.size() && i < result.findings.size(); ++i) {
    if (c.findings[i].line != nullptr) {
      EXPECT_EQ(result.findings[i].Line(), c.findings[i].line);
    }
  }
}

using Change = std::function<void(ExpectedMeson&)>;

// A meson of the transcription with other channels.
ExpectedMeson WithChannels(const char* name, const std::vector<ExpectedChannel>& channels)
{
  return Transcribed(name, [&](ExpectedMeson& m) { m.channels = channels; });
}

ExpectedMeson WithoutTable(const char* name, const Change& change = {})
{
  return Transcribed(name, [&](ExpectedMeson& m) {
    m.channels.clear();
    if (change) change(m);
  });
}

// A meson and its antiparticle, both without a decay table, changed alike.
std::vector<ExpectedMeson> Pair(const char* meson, const char* anti, const Change& change = {})
{
  return {WithoutTable(meson, change), WithoutTable(anti, change)};
}

std::vector<ExpectedMeson> Light(const std::vector<ExpectedMeson>& changed = {})
{
  return Group("light", changed);
}

ExpectedChannel Two(const char* a, const char* b, double ratio = 1)
{
  return PhaseSpaceChannel(ratio, {a, b});
}

// The rules the checks know, and which of them are laws.
TEST(Checks, EveryLawIsAViolationAndEveryConventionAWarning)
{
  const std::set<std::string> conventions = {"cp-asymmetry", "ratio-sum-low"};
  const std::set<std::string> laws = {"value",
                                      "own-numbers",
                                      "pdg-spin",
                                      "pdg-flavour",
                                      "pdg-orbital",
                                      "pdg-isospin",
                                      "isospin",
                                      "gell-mann-nishijima",
                                      "c-defined",
                                      "g-defined",
                                      "jpc",
                                      "g-parity",
                                      "cpt",
                                      "width-lifetime",
                                      "unknown-daughter",
                                      "one-body",
                                      "channel-kind",
                                      "charge",
                                      "baryon-number",
                                      "electron-number",
                                      "muon-number",
                                      "tau-number",
                                      "threshold",
                                      "flavour-change",
                                      "delta-s-delta-q",
                                      "weak-width",
                                      "c-parity",
                                      "parity",
                                      "zero-zero-photon",
                                      "landau-yang",
                                      "bose",
                                      "cp-eigenstate",
                                      "conjugate-channel",
                                      "ratio-sum-high"};
  std::set<std::string> tags;
  for (const Rule& rule : Rules()) {
    SCOPED_TRACE(rule.tag);
    EXPECT_TRUE(tags.insert(rule.tag).second) << "listed twice";
    EXPECT_EQ(rule.severity,
              conventions.contains(rule.tag) ? Severity::Warning : Severity::Violation);
  }
  std::set<std::string> all = laws;
  all.insert(conventions.begin(), conventions.end());
  EXPECT_EQ(tags, all);
}

// The laws of one meson, with or without a decay table.
TEST(Checks, TheLawsOfOneMeson)
{
  const double dLifetime = FindExpectedMeson("D+")->lifetime / CLHEP::ns;
  const auto dWidth = [dLifetime](double factor) {
    return [=](ExpectedMeson& m) { m.width = kHbar / dLifetime / factor * CLHEP::MeV; };
  };
  const std::vector<Case> cases = {
    {"D+ and D- entered with spin 1 under the D codes",
     Pair("D+", "D-", [](ExpectedMeson& m) { m.doubledSpin = 2; }),
     {"D+"},
     {{"pdg-spin", "D+"}}},
    {"a code whose n_J is 0, which no spin gives",
     Pair("D+", "D-", [](ExpectedMeson& m) { m.pdgEncoding = m.pdgEncoding / 10 * 10; }),
     {"D+"},
     {{"pdg-spin", "D+"}}},
    {"kaon0L and kaon0S: K0's quark content, exempt from the code's spin, isospin and "
     "Gell-Mann-Nishijima",
     Light(),
     {"kaon0L", "kaon0S"},
     {}},
    {"D+ and D- entered with the charges and I3 of D0 and anti_D0",
     {WithoutTable("D+",
                   [](ExpectedMeson& m) {
                     m.charge = 0;
                     m.doubledIsospin3 = -1;
                   }),
      WithoutTable("D-",
                   [](ExpectedMeson& m) {
                     m.charge = 0;
                     m.doubledIsospin3 = +1;
                   })},
     {"D+"},
     {{"pdg-flavour",
       "D+",
       0,
       "D+: PDG code 411 is c anti-d, of charge +1, but the charge is 0 "
       "[pdg-flavour]"}}},
    {"a code that is no quark-antiquark meson's",
     Pair("D+", "D-", [](ExpectedMeson& m) { m.pdgEncoding = m.pdgEncoding > 0 ? 9411 : -9411; }),
     {"D+"},
     {{"pdg-flavour", "D+"}}},
    {"the charged pions entered as isosinglets: |2I3| above 2I",
     {Transcribed("pi+", [](ExpectedMeson& m) { m.doubledIsospin = 0; }),
      Transcribed("pi-", [](ExpectedMeson& m) { m.doubledIsospin = 0; })},
     {"pi+"},
     {{"pdg-isospin", "pi+"}, {"isospin", "pi+"}}},
    {"the charged pions entered as isosinglets, pi- first: |2I3| below -2I",
     {Transcribed("pi+", [](ExpectedMeson& m) { m.doubledIsospin = 0; }),
      Transcribed("pi-", [](ExpectedMeson& m) { m.doubledIsospin = 0; })},
     {"pi-"},
     {{"pdg-isospin", "pi-"},
      {"isospin", "pi-", 0, "pi-: |2I3| = 2 is more than 2I = 0 [isospin]"}}},
    {"D+ and D- entered with isospin 1: 2I - 2I3 odd",
     Pair("D+", "D-", [](ExpectedMeson& m) { m.doubledIsospin = 2; }),
     {"D+"},
     {{"pdg-isospin", "D+"}, {"isospin", "D+"}}},
    {"D+ and D- entered with each other's I3",
     Pair("D+", "D-", [](ExpectedMeson& m) { m.doubledIsospin3 = -m.doubledIsospin3; }),
     {"D+"},
     {{"gell-mann-nishijima", "D+"}}},
    {"the charmonia: 0-+, 0++, 1--, 1+-, 1++, 2++ are a quark-antiquark pair's",
     {WithoutTable("etac"), ChiC0(), WithoutTable("J/psi"), Hc(), ChiC1(), ChiC2()},
     {},
     {}},
    {"the exotic J^PC: 0--, 0+-, 1-+, 2+-",
     {WithoutTable("etac",
                   [](ExpectedMeson& m) {
                     m.cConjugation = -1;
                     m.gParity = -1;
                   }),
      OtherMeson("chi_c0", 10441, 3414.71, 10.9, 0, +1, -1),
      WithoutTable("J/psi",
                   [](ExpectedMeson& m) {
                     m.cConjugation = +1;
                     m.gParity = +1;
                   }),
      OtherMeson("chi_c2", 445, 3556.17, 1.97, 4, +1, -1)},
     {},
     {{"pdg-orbital", "etac"},
      {"jpc", "etac"},
      {"pdg-orbital", "chi_c0"},
      {"jpc", "chi_c0"},
      {"pdg-orbital", "J/psi"},
      {"jpc", "J/psi"},
      {"pdg-orbital", "chi_c2"},
      {"jpc", "chi_c2"}}},
    {"pi0 with G = +1: not C (-1)^I, and its multiplet follows C",
     {Transcribed("pi+"),
      Transcribed("pi-"),
      Transcribed("pi0", [](ExpectedMeson& m) { m.gParity = +1; })},
     {},
     {{"g-parity", "pi0"}}},
    {"pi+ with G = +1: not the G of its multiplet",
     {Transcribed("pi+", [](ExpectedMeson& m) { m.gParity = +1; }),
      Transcribed("pi-"),
      Transcribed("pi0")},
     {},
     {{"g-parity", "pi+"}}},
    {"kaon0 with a definite C: no meson but its own antiparticle has one",
     Pair("kaon0",
          "anti_kaon0",
          [](ExpectedMeson& m) {
            if (m.name == "kaon0") m.cConjugation = +1;
          }),
     {},
     {{"c-defined",
       "kaon0",
       0,
       "kaon0: C is +1, but a meson that is not its own antiparticle (PDG code -311) has none (0) "
       "[c-defined]"}}},
    {"kaon- with a mass of four digits: the pair compared once",
     {WithoutTable("kaon+"),
      WithoutTable("kaon-", [](ExpectedMeson& m) { m.mass = 493.7 * CLHEP::MeV; })},
     {},
     {{"cpt",
       "kaon+",
       0,
       "kaon+: mass 493.677 MeV, but its antiparticle kaon- has 493.7 MeV [cpt]"}}},
    {"kaon- with the opposite I3 of kaon+ not",
     {WithoutTable("kaon+"),
      WithoutTable("kaon-", [](ExpectedMeson& m) { m.doubledIsospin3 = +1; })},
     {},
     {{"cpt", "kaon+"}, {"gell-mann-nishijima", "kaon-"}}},
    {"D+ without its antiparticle", {WithoutTable("D+")}, {}, {{"cpt", "D+"}}},
    {"a width just within 1 % above hbar / lifetime", Pair("D+", "D-", dWidth(1.0099)), {"D+"}, {}},
    {"a width just beyond 1 % above hbar / lifetime",
     Pair("D+", "D-", dWidth(1.0101)),
     {"D+"},
     {{"width-lifetime", "D+"}}},
    {"a width just within 1 % below hbar / lifetime", Pair("D+", "D-", dWidth(0.9901)), {"D+"}, {}},
    {"a width just beyond 1 % below hbar / lifetime",
     Pair("D+", "D-", dWidth(0.9899)),
     {"D+"},
     {{"width-lifetime", "D+"}}},
    {"a width without a lifetime",
     Pair("D+", "D-", [](ExpectedMeson& m) { m.lifetime = 0; }),
     {"D+"},
     {}},
  };
  for (const Case& c : cases) Check(c);
}

// The laws of the channels, among the light mesons and a few beyond.
TEST(Checks, TheLawsOfTheChannels)
{
  const auto atMass =
    [](const char* name, double massMeV, const std::vector<ExpectedChannel>& channels) {
      return Transcribed(name, [&](ExpectedMeson& m) {
        m.mass = massMeV * CLHEP::MeV;
        m.channels = channels;
      });
    };
  const auto below = [](double value) { return std::nextafter(value, 0.0); };
  const double kaonMass = FindExpectedMeson("kaon0L")->mass / CLHEP::MeV;
  const std::vector<Case> cases = {
    {"a daughter mistyped",
     Light({Transcribed("kaon+", [](ExpectedMeson& m) { m.channels[1].daughters[1] = "pi_0"; })}),
     {"kaon+"},
     {{"unknown-daughter",
       "kaon+",
       2,
       "kaon+ channel 2 (pi+ pi_0): unknown daughter 'pi_0' [unknown-daughter]"}}},
    {"a daughter the definitions hold that is no meson: known with its own numbers",
     Light({WithChannels("pi+", {Two("made-lepton", "nu_mu")})}),
     {"pi+"},
     {{"muon-number", "pi+", 1}, {"conjugate-channel", "pi+", 1}},
     {{.name = "made-lepton",
       .mass = 1,
       .charge = 1,
       .doubledSpin = 1,
       .type = "lepton",
       .leptonNumber = 1,
       .subType = "lepton"}}},
    {"kaon+ into three positive pions",
     Light({Transcribed("kaon+", [](ExpectedMeson& m) { m.channels[2].daughters[2] = "pi+"; }),
            Transcribed("kaon-", [](ExpectedMeson& m) { m.channels[2].daughters[1] = "pi-"; })}),
     {"kaon+"},
     {{"charge",
       "kaon+",
       3,
       "kaon+ channel 3 (pi+ pi+ pi+): charge not conserved: +1 -> +3 [charge]"}}},
    {"a charge of thirds",
     Light({WithChannels("pi0", {Two("quark", "gamma")})}),
     {"pi0"},
     {{"charge",
       "pi0",
       1,
       "pi0 channel 1 (quark gamma): charge not conserved: 0 -> -1/3 [charge]"}},
     {{.name = "quark",
       .mass = 100,
       .charge = -1.0 / 3,
       .doubledSpin = 1,
       .type = "meson",
       .code = 9001,
       .antiCode = 9001,
       .subType = "quark"}}},
    {"pi- into an electron and a neutrino",
     Light(
       {WithChannels("pi-", {Two("e-", "nu_e")}), WithChannels("pi+", {Two("e+", "anti_nu_e")})}),
     {"pi-"},
     {{"electron-number",
       "pi-",
       1,
       "pi- channel 1 (e- nu_e): electron number not conserved: 0 -> +2 [electron-number]"}}},
    {"pi+ into a muon and the other neutrino",
     Light({WithChannels("pi+", {Two("mu+", "anti_nu_mu")}),
            WithChannels("pi-", {Two("mu-", "nu_mu")})}),
     {"pi+"},
     {{"muon-number", "pi+", 1}}},
    {"a parent of exactly twice the electron's mass into e- e+",
     Light({atMass("pi0", 2 * kElectronMass, {Two("e-", "e+")})}),
     {"pi0"},
     {}},
    {"a parent a hair below twice the electron's mass",
     Light({atMass("pi0", below(2 * kElectronMass), {Two("e-", "e+")})}),
     {"pi0"},
     {{"threshold", "pi0", 1}}},
    {"a Dalitz channel at twice the electron's mass: its photon is massless",
     Light({atMass("pi0", 2 * kElectronMass, {DalitzChannel(1, "e-", "e+")})}),
     {"pi0"},
     {}},
    {"a parent of exactly twice the muon's mass into mu- mu+",
     Light({atMass("pi0", 2 * kMuonMass, {Two("mu-", "mu+")})}),
     {"pi0"},
     {}},
    {"a parent a hair below twice the muon's mass",
     Light({atMass("pi0", below(2 * kMuonMass), {Two("mu-", "mu+")})}),
     {"pi0"},
     {{"threshold", "pi0", 1}}},
    {"a Dalitz channel's photon is among its products",
     Light({Transcribed(
       "pi0", [](ExpectedMeson& m) { m.channels[1] = DalitzChannel(0.012, "mu-", "mu+"); })}),
     {"pi0"},
     {{"threshold",
       "pi0",
       2,
       "pi0 channel 2 (mu- mu+ gamma): channel closed: 134.9766 MeV, the products 211.316751 MeV "
       "[threshold]"}}},
    {"kaon0 into kaon0L and kaon0S of its own mass: the mixing is open",
     Light(),
     {"kaon0", "anti_kaon0"},
     {}},
    {"kaon0 and anti_kaon0 a hair lighter than kaon0L and kaon0S",
     Light({Transcribed("kaon0", [&](ExpectedMeson& m) { m.mass = below(kaonMass) * CLHEP::MeV; }),
            Transcribed("anti_kaon0",
                        [&](ExpectedMeson& m) { m.mass = below(kaonMass) * CLHEP::MeV; })}),
     {"kaon0"},
     {{"threshold", "kaon0", 1}, {"threshold", "kaon0", 2}}},
    {"pi0 into three photons",
     Light({Transcribed("pi0",
                        [](ExpectedMeson& m) {
                          m.channels[0] = PhaseSpaceChannel(0.988, {"gamma", "gamma", "gamma"});
                        })}),
     {"pi0"},
     {{"c-parity",
       "pi0",
       1,
       "pi0 channel 1 (gamma gamma gamma): C-parity not conserved: +1 -> -1 [c-parity]"}}},
    {"eta into pi0 pi0 gamma",
     Light({Transcribed("eta",
                        [](ExpectedMeson& m) {
                          m.channels[3] = PhaseSpaceChannel(0.0468, {"pi0", "pi0", "gamma"});
                        })}),
     {"eta"},
     {{"c-parity", "eta", 4}}},
    {"the light tables: two photons, three pi0, rho0 gamma; charged pions and leptons have no C; "
     "kaon0S decays weakly",
     Light(),
     {"pi0", "eta", "eta_prime", "kaon0S"},
     {{"ratio-sum-low", "eta_prime"}}},
    {"eta into pi+ pi-",
     Light({Transcribed("eta",
                        [](ExpectedMeson& m) {
                          m.channels[2] = PhaseSpaceChannel(0.226, {"pi+", "pi-"});
                        })}),
     {"eta"},
     {{"parity", "eta", 3}}},
    {"0++ into two pi0, 1-- into pi+ pi-",
     Light({ChiC0({Two("pi0", "pi0")}), WithChannels("J/psi", {Two("pi+", "pi-")})}),
     {"chi_c0", "J/psi"},
     {}},
    {"spin 1 into two photons",
     Light({ChiC1({Two("gamma", "gamma")}), WithChannels("J/psi", {Two("gamma", "gamma")})}),
     {"chi_c1", "J/psi"},
     {{"landau-yang", "chi_c1", 1}, {"c-parity", "J/psi", 1}, {"landau-yang", "J/psi", 1}}},
    {"spin 0 and 2 into two photons",
     Light({ChiC0({Two("gamma", "gamma")}), ChiC2({Two("gamma", "gamma")})}),
     {"chi_c0", "chi_c2"},
     {}},
    {"phi into two kaon0S, beside kaon0L kaon0S",
     Light({Phi({Two("kaon+", "kaon-", 0.491),
                 Two("kaon0L", "kaon0S", 0.339),
                 PhaseSpaceChannel(0.152, {"pi+", "pi-", "pi0"}),
                 Two("kaon0S", "kaon0S", 0.018)})}),
     {"phi"},
     {{"bose",
       "phi",
       4,
       "phi channel 4 (kaon0S kaon0S): two identical spin-0 daughters need an even J, and J is 1 "
       "[bose]"}}},
    {"spin 0 and 2 into two pi0",
     Light({ChiC0({Two("pi0", "pi0")}), ChiC2({Two("pi0", "pi0")})}),
     {"chi_c0", "chi_c2"},
     {}},
    {"J/psi into two pi0",
     Light({WithChannels("J/psi", {Two("pi0", "pi0")})}),
     {"J/psi"},
     {{"c-parity", "J/psi", 1}, {"bose", "J/psi", 1}}},
  };
  for (const Case& c : cases) Check(c);
}

// Each channel's conjugate in the antiparticle's table, and their ratios.
TEST(Checks, ConjugateChannels)
{
  const auto kaonPlus = [](const std::vector<ExpectedChannel>& channels) {
    return WithChannels("kaon+", channels);
  };
  const auto kaonMinus = [](const std::vector<ExpectedChannel>& channels) {
    return WithChannels("kaon-", channels);
  };
  const std::vector<Case> cases = {
    {"kaon+ with a channel kaon- lacks",
     Light({Transcribed("kaon+",
                        [](ExpectedMeson& m) {
                          m.channels.push_back(PhaseSpaceChannel(0.0001, {"pi+", "pi0", "gamma"}));
                        })}),
     {"kaon+"},
     {{"conjugate-channel",
       "kaon+",
       7,
       "kaon+ channel 7 (pi+ pi0 gamma): no conjugate channel (phase_space: pi- pi0 gamma) in "
       "kaon-'s table [conjugate-channel]"}}},
    {"kaon0L with its K_e3 in one charge state",
     Light({Transcribed("kaon0L",
                        [](ExpectedMeson& m) {
                          m.channels[2].branchingRatio = 0.4054;
                          m.channels.erase(m.channels.begin() + 3);
                        })}),
     {"kaon0L"},
     {{"conjugate-channel",
       "kaon0L",
       3,
       "kaon0L channel 3 (pi- e+ nu_e): no conjugate channel (kl3: pi+ e- anti_nu_e) in its own "
       "table [conjugate-channel]"}}},
    {"kaon- without a decay table",
     Light({WithoutTable("kaon-")}),
     {"kaon+"},
     {{"conjugate-channel", "kaon+", 1},
      {"conjugate-channel", "kaon+", 2},
      {"conjugate-channel", "kaon+", 3},
      {"conjugate-channel", "kaon+", 4},
      {"conjugate-channel", "kaon+", 5},
      {"conjugate-channel", "kaon+", 6}}},
    {"conjugates in any order, their daughters too",
     Light({kaonPlus({Two("mu+", "nu_mu", 0.6), KL3Channel(0.4, "pi0", "e+", "nu_e")}),
            kaonMinus({KL3Channel(0.4, "pi0", "e-", "anti_nu_e"), Two("anti_nu_mu", "mu-", 0.6)})}),
     {"kaon+", "kaon-"},
     {}},
    {"a conjugate of another kind",
     Light({kaonPlus({KL3Channel(1, "pi0", "e+", "nu_e")}),
            kaonMinus({PhaseSpaceChannel(1, {"pi0", "e-", "anti_nu_e"})})}),
     {"kaon+"},
     {{"conjugate-channel", "kaon+", 1}}},
    {"one conjugate answers for one channel",
     Light({kaonPlus({Two("mu+", "nu_mu", 0.3), Two("mu+", "nu_mu", 0.3)}),
            kaonMinus({Two("mu-", "anti_nu_mu", 0.3), Two("e-", "anti_nu_e", 0.3)})}),
     {"kaon+", "kaon-"},
     {{"conjugate-channel", "kaon+", 2},
      {"ratio-sum-low", "kaon+"},
      {"conjugate-channel", "kaon-", 2},
      {"ratio-sum-low", "kaon-"}}},
    {"kaon0L's measured charge asymmetry in K_e3 only warns, once for the pair",
     Light({Transcribed("kaon0L",
                        [](ExpectedMeson& m) {
                          m.channels[2].branchingRatio = 0.2034;
                          m.channels[3].branchingRatio = 0.2021;
                        })}),
     {"kaon0L"},
     {{"cp-asymmetry",
       "kaon0L",
       3,
       "kaon0L channel 3 (pi- e+ nu_e): warning: ratio 0.2034, the conjugate kaon0L channel 4 "
       "(pi+ e- anti_nu_e) 0.2021: (G - Gbar) / (G + Gbar) = +0.00321 [cp-asymmetry]"}}},
    {"kaon+ and kaon- with unequal ratios, both checked: one warning",
     Light({kaonPlus({Two("mu+", "nu_mu", 0.6), Two("e+", "nu_e", 0.4)}),
            kaonMinus({Two("mu-", "anti_nu_mu", 0.6), Two("e-", "anti_nu_e", 0.3)})}),
     {"kaon+", "kaon-"},
     {{"cp-asymmetry", "kaon+", 2}, {"ratio-sum-low", "kaon-"}}},
    {"the library's conjugate tables: charged kaons, neutral kaons, kaon0L with itself",
     Light(),
     {"kaon+", "kaon-", "kaon0", "anti_kaon0", "kaon0L"},
     {}},
  };
  for (const Case& c : cases) Check(c);
}

// The sum of a meson's ratios: at most 1 within rounding, and at least 0.99
// by the tables' convention.
TEST(Checks, TheSumOfTheRatios)
{
  const auto pi0 = [](const std::vector<double>& ratios) {
    return Light({Transcribed("pi0", [&](ExpectedMeson& m) {
      m.channels.clear();
      for (const double ratio : ratios) m.channels.push_back(Two("gamma", "gamma", ratio));
    })});
  };
  const std::vector<Case> cases = {
    {"0.5 + (0.5 + 2e-9)", pi0({0.5, 0.5 + 2e-9}), {"pi0"}, {{"ratio-sum-high", "pi0"}}},
    {"1 + 5e-10: rounding", pi0({1 + 5e-10}), {"pi0"}, {}},
    {"0.6 + 0.5",
     pi0({0.6, 0.5}),
     {"pi0"},
     {{"ratio-sum-high", "pi0", 0, "pi0: ratios add up to 1.1, more than 1 [ratio-sum-high]"}}},
    {"0.7 + 0.2 + 0.1", pi0({0.7, 0.2, 0.1}), {"pi0"}, {}},
    {"0.99", pi0({0.99}), {"pi0"}, {}},
    {"0.9899",
     pi0({0.9899}),
     {"pi0"},
     {{"ratio-sum-low",
       "pi0",
       0,
       "pi0: warning: ratios add up to 0.9899, less than 0.99: a share of 0.0101 is not in the "
       "table "
       "[ratio-sum-low]"}}},
  };
  for (const Case& c : cases) Check(c);
}

// Each meson is checked once however often it is given, and counted with a
// decay table or without.
TEST(Checks, EachMesonOnce)
{
  Made made;
  for (const ExpectedMeson& m : ExpectedMesons()) made.Add(m);
  const CheckResult twice = zef::checks::Check(made.definitions, {"kaon+", "kaon+", "D+", "kaon+"});
  EXPECT_EQ(twice.Summary(), "checked 6 channels of 2 mesons: 0 violations, 0 warnings");
  const CheckResult everything = zef::checks::Check(made.definitions);
  EXPECT_EQ(everything.channels, 35U);
  EXPECT_EQ(everything.mesons, 28U);
  EXPECT_THROW(zef::checks::Check(made.definitions, {"kaon+", "K+"}), std::invalid_argument);
}
}  // namespace
