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
#include <limits>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>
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
// The checks are expected to hold the same value to the last bit, because a case below gives pi0
// exactly twice this mass and expects mu- mu+ to be open. Twice 105.6583755 is 211.316751, the
// product mass printed in the Dalitz channel case.
constexpr double kMuonMass = 105.6583755;     // MeV
// hbar, CODATA 2018 (exact in the SI since 2019): 6.582119569e-22 MeV s.
constexpr double kHbar = 6.582119569e-13;  // MeV ns

// One finding a case expects. Rule, meson and channel are compared for each entry through
// Described, and the printed text only where line is set.
struct Expected
{
  // Compared as text with the tag of the finding's rule, so a misspelt tag shows up as a failed
  // comparison and not as a compile error.
  const char* rule;
  const char* meson;
  // Channels count from 1 in the order of the meson's channel list, so a change to m.channels[2]
  // is expected as channel 3.
  std::size_t channel = 0;     // 0: the meson or its whole table
  const char* line = nullptr;  // the whole line, where the case is about it
};

// One row of a test's list, filled by position in braces: moving a field here shifts the meaning
// of the existing rows. Check turns a row into definitions, runs the checks and compares the
// findings.
struct Case
{
  // Printed with a failure by the SCOPED_TRACE in Check, which is what tells the rows of one loop
  // apart.
  const char* what;
  // The order matters where checked is empty, since the findings are then expected in the order of
  // entry: the exotic J^PC case lists etac, chi_c0, J/psi and chi_c2 just as they are entered.
  std::vector<ExpectedMeson> table;      // entered in this order
  // Mesons left out here still stand in the definitions, where the checks find them as daughters
  // and antiparticles, but their own findings do not appear. This lets a case plant a fault in a
  // pair and list the findings of one member.
  std::vector<std::string> checked;      // by name; none: the whole table
  // The complete list: an empty one says that the case must give no finding at all, which is how
  // the permitted values next to a limit are tested.
  std::vector<Expected> findings;        // in the order the checks give them
  // Particles in the form the checks read, for what ParticleOf does not set, such as a lepton
  // number, a baryon number or a type other than meson. The default lets the other rows end after
  // their findings. A name given here must not come again in table, or Made::Add reports it as
  // given twice.
  std::vector<Particle> alsoGiven = {};  // given before the table
};

// A meson of the transcription as the checks read it, without its decay
// table.
Particle ParticleOf(const ExpectedMeson& m)
{
  // The transcription's values carry their CLHEP units, so dividing by MeV or ns leaves the plain
  // number the checks and their messages work with. Lepton and baryon number keep their defaults,
  // and the decay table stays unset until Made::Add fills it in. Designated initialisers have to
  // follow the order in which Particle declares its members.
  return {.name = m.name,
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
          .subType = m.subType};
}

// A set of definitions made in this process, and the decay tables they
// point to.
struct Made
{
  // Holds particles whose decayTable is a plain pointer into tables below, so it must not be read
  // once this Made is gone.
  Definitions definitions;
  // Owns the tables through pointers, so the addresses already stored in definitions stay valid
  // when the vector grows and moves its elements.
  std::vector<std::unique_ptr<ZefDecayTable>> tables;

  // Makes the table, lets this struct own it, and then enters the meson with a pointer to it. It
  // returns nothing because ASSERT_TRUE can be used only in a function returning void.
  void Add(const ExpectedMeson& m)
  {
    // Stored before the pointer is taken, so the table has an owner whatever happens in the lines
    // after it.
    tables.push_back(MakeDecayTable(m));
    Particle particle = ParticleOf(m);
    particle.decayTable = tables.back().get();
    // A refused entry ends this Add and not the caller: the failure is recorded and the loop in
    // Check goes on with the next meson. The message takes the name from m, since particle has
    // been moved from by then.
    ASSERT_TRUE(definitions.Add(std::move(particle))) << m.name << " given twice";
  }
};

// The key by which findings are compared. A channel finding gives for instance "charge kaon+
// channel 3", a finding about the whole meson "pdg-spin D+", so both sides must use 0 for no
// channel.
std::string Described(const std::string& rule, const std::string& meson, std::size_t channel)
{
  return rule + " " + meson +
         (channel == 0 ? std::string() : " channel " + std::to_string(channel));
}

// Runs one case from its rows to the comparison. It uses expectations that do not stop the test,
// so the loops that call it go through their remaining cases after a failure.
void Check(const Case& c)
{
  // Must stand before the definitions are made, so that a meson given twice is also reported under
  // the name of its case.
  SCOPED_TRACE(c.what);
  Made made;
  // Entered ahead of the table and directly, without Made::Add, so these particles get no decay
  // table here and the result of the entry is not looked at.
  for (const Particle& p : c.alsoGiven) made.definitions.Add(p);
  for (const ExpectedMeson& m : c.table) made.Add(m);
  // An empty list of names selects the overload that checks the whole set. Passing the empty list
  // on instead would ask for a check of no names.
  const CheckResult result = c.checked.empty() ? zef::checks::Check(made.definitions)
                                               : zef::checks::Check(made.definitions, c.checked);
  // Both sides become lists of strings, so that a mismatch prints readable keys and the order
  // counts along with the content.
  std::vector<std::string> found;
  std::vector<std::string> expected;
  for (const Finding& f : result.findings) {
    // A finding without a channel becomes channel 0, the value Expected uses for the meson or its
    // whole table.
    found.push_back(Described(f.rule->tag, f.meson, f.channel.value_or(0)));
  }
  for (const Expected& e : c.findings) expected.push_back(Described(e.rule, e.meson, e.channel));
  // Whole lists are compared, so a missing finding, an extra one, a changed order or a different
  // number of repeats fails. The full text of the result is added to the failure, since the keys
  // alone do not carry the values involved.
  EXPECT_EQ(found, expected) << result.Text();
  // The comparison above does not end the function, so the two lists can still differ in length
  // here. The second bound keeps the loop from reading past the end of the findings.
  for (std::size_t i = 0; i < c.findings.size() && i < result.findings.size(); ++i) {
    if (c.findings[i].line != nullptr) {
      // Entries are paired by position, so after a mismatch in the lists above this may compare
      // lines of different findings; read the failure of the lists first.
      EXPECT_EQ(result.findings[i].Line(), c.findings[i].line);
    }
  }
}

using Change = std::function<void(ExpectedMeson&)>;

// A meson of the transcription with other channels.
ExpectedMeson WithChannels(const char* name, const std::vector<ExpectedChannel>& channels)
{
  // Only the channels are replaced: mass, width, quantum numbers and codes remain the
  // transcription's, so a finding can be traced to the channels given.
  return Transcribed(name, [&](ExpectedMeson& m) { m.channels = channels; });
}

// The charged kaons with other channels.
ExpectedMeson KaonPlus(const std::vector<ExpectedChannel>& channels)
{
  return WithChannels("kaon+", channels);
}

// The channels of kaon- are written out by the caller and not derived from those of kaon+. That
// lets a case leave a conjugate out, give it another kind or another ratio, and it means that a
// case about something else has to supply matching lists for both.
ExpectedMeson KaonMinus(const std::vector<ExpectedChannel>& channels)
{
  return WithChannels("kaon-", channels);
}

// Removes the decay table so that a case about a meson's own numbers gets no findings about
// channels, and needs no daughters among its definitions.
ExpectedMeson WithoutTable(const char* name, const Change& change = {})
{
  return Transcribed(name, [&](ExpectedMeson& m) {
    // Cleared before the change runs, so a change given here finds no channels and must not index
    // into them.
    m.channels.clear();
    // The default argument is an empty std::function, and calling one throws
    // std::bad_function_call.
    if (change) change(m);
  });
}

// A meson and its antiparticle, both without a decay table, changed alike.
std::vector<ExpectedMeson> Pair(const char* meson, const char* anti, const Change& change = {})
{
  // The change runs once for the meson and once for its antiparticle, so equal quantities stay
  // equal and no cpt finding joins the one under test. It therefore has to suit both signs: a
  // change of code, for example, gives 9411 to the positive code and -9411 to the negative one.
  return {WithoutTable(meson, change), WithoutTable(anti, change)};
}

// The light mesons with the given ones changed, so that pions, kaons and etas are known as
// daughters and antiparticles. The list may also hold mesons from outside the group, as the cases
// with D+, J/psi and phi do.
std::vector<ExpectedMeson> Light(const std::vector<ExpectedMeson>& changed = {})
{
  return Group("light", changed);
}

// The default ratio of 1 lets a single channel make up the whole table, so that neither rule on
// the sum of ratios adds a finding.
ExpectedChannel Two(const char* a, const char* b, double ratio = 1)
{
  return PhaseSpaceChannel(ratio, {a, b});
}

// The rules the checks know, and which of them are laws.
TEST(Checks, EveryLawIsAViolationAndEveryConventionAWarning)
{
  // These sets state the severity of the rule itself. A single finding can be milder:
  // cp-eigenstate stands among the laws, yet a later case expects a warning from it for kaon0L
  // into pi+ pi- at a ratio of 0.00196.
  const std::set<std::string> conventions = {"cp-asymmetry", "ratio-sum-low"};
  // Together with the conventions this must name every rule that Rules() gives. A new rule needs
  // its tag in one of the two sets, or the comparison at the end of the test fails.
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
  // Collected while looping, to find doubled tags and to compare the complete set afterwards.
  std::set<std::string> tags;
  for (const Rule& rule : Rules()) {
    SCOPED_TRACE(rule.tag);
    // The second member of what insert returns is false for a tag already in the set. Without this
    // test a doubled rule would go unnoticed, since the sets compared below would still be equal.
    EXPECT_TRUE(tags.insert(rule.tag).second) << "listed twice";
    // A tag that stands in neither set is expected to be a violation here, and is then reported as
    // unknown by the comparison of the sets.
    EXPECT_EQ(rule.severity,
              conventions.contains(rule.tag) ? Severity::Warning : Severity::Violation);
  }
  std::set<std::string> all = laws;
  all.insert(conventions.begin(), conventions.end());
  // Equality works in both directions: it fails for a rule that neither set names, and for a name
  // that no longer belongs to a rule.
  EXPECT_EQ(tags, all);
}

// The laws of one meson, with or without a decay table.
TEST(Checks, TheLawsOfOneMeson)
{
  // Read from the transcription, so the width cases near the limit follow the D+ lifetime if that
  // value is changed there.
  const double dLifetime = FindExpectedMeson("D+")->lifetime / CLHEP::ns;
  const auto dWidth = [dLifetime](double factor) {
    // The inner lambda copies the lifetime and the factor. The factor is a parameter of the outer
    // lambda and is gone when the change is applied, so capturing it by reference would leave a
    // dangling reference.
    return [=](ExpectedMeson& m) { m.width = kHbar / dLifetime / factor * CLHEP::MeV; };
  };
  // Where D+ alone is checked, D- is still entered, because a meson without its antiparticle is
  // itself a finding, as the case of D+ alone shows. The pairs have no decay tables, so the
  // expected findings concern the numbers only.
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
                     // Charge and I3 are changed together so that Gell-Mann-Nishijima still holds:
                     // with charm +1 the charge is I3 + 1/2, and -1/2 + 1/2 gives 0. What remains
                     // wrong is the charge that the code's quark content demands, hence the one
                     // finding.
                     m.charge = 0;
                     m.doubledIsospin3 = -1;
                   }),
      WithoutTable("D-",
                   [](ExpectedMeson& m) {
                     // The mirror image for charm -1: +1/2 - 1/2 again gives charge 0, and the
                     // pair stays opposite in I3, so cpt has nothing to report.
                     m.charge = 0;
                     m.doubledIsospin3 = +1;
                   })},
     {"D+"},
     {{"pdg-flavour",
       "D+",
       0,
       "D+: PDG code 411 is c anti-d, of charge +1, but the charge is 0 "
       "[pdg-flavour]"}}},
    {"D+ and D- entered with each other's charges: the sign counts",
     Pair("D+", "D-", [](ExpectedMeson& m) { m.charge = -m.charge; }),
     {"D+"},
     {{"pdg-flavour",
       "D+",
       0,
       "D+: PDG code 411 is c anti-d, of charge +1, but the charge is -1 [pdg-flavour]"},
      {"gell-mann-nishijima", "D+"}}},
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
                     // The same step for J/psi: with I = 0, C = +1 needs G = +1, and the state
                     // becomes the exotic 1-+.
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
            // Pair applies the change to both mesons, so the name has to be tested to leave
            // anti_kaon0 at C = 0 and get a single finding, on kaon0.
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
    {"kaon- with a width of its own",
     {WithoutTable("kaon+"),
      WithoutTable("kaon-", [](ExpectedMeson& m) { m.width = 5.4e-14 * CLHEP::MeV; })},
     {},
     {{"cpt",
       "kaon+",
       0,
       "kaon+: width 5.317e-14 MeV, but its antiparticle kaon- has 5.4e-14 MeV [cpt]"},
      {"width-lifetime", "kaon-"}}},
    {"pi0 with 2I3 = +2: its own antiparticle",
     Light({Transcribed("pi0", [](ExpectedMeson& m) { m.doubledIsospin3 = +2; })}),
     {"pi0"},
     {{"gell-mann-nishijima", "pi0"},
      {"cpt", "pi0", 0, "pi0: its own antiparticle, yet 2I3 is +2, not 0 [cpt]"}}},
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
  // Gives a meson a mass in plain MeV and channels of its own, for the cases at the edge of the
  // threshold. They use it on pi0, which is its own antiparticle, so the new mass has no partner
  // to disagree with.
  const auto atMass =
    [](const char* name, double massMeV, const std::vector<ExpectedChannel>& channels) {
      return Transcribed(name, [&](ExpectedMeson& m) {
        // The multiplication here and the division in ParticleOf cancel exactly, because CLHEP
        // defines MeV as 1. The cases below rely on that, as they tell apart two neighbouring
        // doubles.
        m.mass = massMeV * CLHEP::MeV;
        m.channels = channels;
      });
    };
  // The nearest double below a positive value. It shows that the threshold has no tolerance: 2 *
  // 0.51099895 MeV is open for e- e+, and the very next smaller double is closed.
  const auto below = [](double value) { return std::nextafter(value, 0.0); };
  // The mass of the products in the mixing cases. A kaon0 of exactly this mass may go into kaon0L,
  // while one a single step of a double lighter may not.
  const double kaonMass = FindExpectedMeson("kaon0L")->mass / CLHEP::MeV;
  // The cases run among the light mesons, so that a daughter is unknown only where a case
  // misspells it. Where a fault is planted in a charged meson's channel, the antiparticle often
  // gets the conjugate fault, which keeps conjugate-channel out of the findings.
  const std::vector<Case> cases = {
    {"a daughter mistyped",
     Light({Transcribed("kaon+", [](ExpectedMeson& m) { m.channels[1].daughters[1] = "pi_0"; })}),
     {"kaon+"},
     {{"unknown-daughter",
       "kaon+",
       2,
       "kaon+ channel 2 (pi+ pi_0): unknown daughter 'pi_0' [unknown-daughter]"}}},
    {"two daughters mistyped in one channel",
     Light({Transcribed("kaon+",
                        [](ExpectedMeson& m) {
                          // Both unknown names lie in the third channel, and each gives its own
                          // finding with the same rule, meson and channel. The expected list
                          // therefore holds the same entry twice. No finding on charge or
                          // conjugates is expected beside them, since such a rule would need the
                          // numbers of the unknown daughters.
                          m.channels[2].daughters[1] = "pi_plus";
                          m.channels[2].daughters[2] = "pi_minus";
                        })}),
     {"kaon+"},
     {{"unknown-daughter", "kaon+", 3}, {"unknown-daughter", "kaon+", 3}}},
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
                          // Each photon has C = -1, so three of them give (-1)^3 = -1 against the
                          // pi0's +1. The ratio of 0.988 with the 0.012 of the Dalitz channel
                          // still adds up to 1, so the sum raises nothing.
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
                          // Two pi0 give C = +1 and the photon turns it to -1, while eta has +1.
                          // The change is to index 3, which the finding counts as channel 4.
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
                          // For two spinless daughters the parity is P1 P2 (-1)^J, here
                          // (-1)(-1)(+1) = +1, against -1 for the eta. Charged pions have no C of
                          // their own, so parity is the one law that answers.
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
  // The partner table is the antiparticle's for charged kaons and for kaon0, and the meson's own
  // for kaon0L. The cases cover a partner that is missing, of another kind, already used by
  // another channel, or of another ratio.
  const std::vector<Case> cases = {
    {"kaon+ with a channel kaon- lacks",
     Light({Transcribed("kaon+",
                        [](ExpectedMeson& m) {
                          // Appended after the six channels of kaon+, so it is channel 7, and
                          // kaon- keeps its six. The small ratio leaves the sum within its limits,
                          // so that the missing conjugate is the one finding.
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
                          // Takes over the share of both charge states, 2 * 0.2027 = 0.4054, so
                          // removing the other one does not lower the sum and bring in
                          // ratio-sum-low.
                          m.channels[2].branchingRatio = 0.4054;
                          // Removes channel 4, the conjugate of channel 3. The channels after it
                          // move up by one and still find their partners within the same table, so
                          // channel 3 alone is reported.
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
     Light({KaonPlus({Two("mu+", "nu_mu", 0.6), KL3Channel(0.4, "pi0", "e+", "nu_e")}),
            KaonMinus({KL3Channel(0.4, "pi0", "e-", "anti_nu_e"), Two("anti_nu_mu", "mu-", 0.6)})}),
     {"kaon+", "kaon-"},
     {}},
    {"a conjugate of another kind",
     Light({KaonPlus({KL3Channel(1, "pi0", "e+", "nu_e")}),
            KaonMinus({PhaseSpaceChannel(1, {"pi0", "e-", "anti_nu_e"})})}),
     {"kaon+"},
     {{"conjugate-channel", "kaon+", 1}}},
    {"one conjugate answers for one channel",
     Light({KaonPlus({Two("mu+", "nu_mu", 0.3), Two("mu+", "nu_mu", 0.3)}),
            KaonMinus({Two("mu-", "anti_nu_mu", 0.3), Two("e-", "anti_nu_e", 0.3)})}),
     {"kaon+", "kaon-"},
     {{"conjugate-channel", "kaon+", 2},
      {"ratio-sum-low", "kaon+"},
      {"conjugate-channel", "kaon-", 2},
      {"ratio-sum-low", "kaon-"}}},
    {"kaon0L's measured charge asymmetry in K_e3 only warns, once for the pair",
     Light({Transcribed("kaon0L",
                        [](ExpectedMeson& m) {
                          // With these two ratios the asymmetry is (0.2034 - 0.2021) / (0.2034 +
                          // 0.2021) = 0.0013 / 0.4055, which prints as +0.00321. The finding is
                          // expected at channel 3 and not again at channel 4, although each is the
                          // other's conjugate.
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
     Light({KaonPlus({Two("mu+", "nu_mu", 0.6), Two("e+", "nu_e", 0.4)}),
            KaonMinus({Two("mu-", "anti_nu_mu", 0.6), Two("e-", "anti_nu_e", 0.3)})}),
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
  // Builds a pi0 whose channels differ in nothing but their ratios. Two photons satisfy the laws
  // of a pi0 and are their own conjugate, so the sum is all that can raise a finding.
  const auto pi0 = [](const std::vector<double>& ratios) {
    return Light({Transcribed("pi0", [&](ExpectedMeson& m) {
      m.channels.clear();
      // One channel per ratio, even for equal decays: the sum runs over channels, so splitting 1
      // into 0.7, 0.2 and 0.1 also tests the rounding of adding doubles.
      for (const double ratio : ratios) m.channels.push_back(Two("gamma", "gamma", ratio));
    })});
  };
  // The rows close in on both limits. An excess of 2e-9 is a finding and one of 5e-10 is not, so
  // the tolerance lies between them. At the lower end 0.99 itself passes, while 0.9899 is reported
  // with the missing share 1 - 0.9899 = 0.0101.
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

// The particles beyond the mesons that a host's table holds, as it defines
// them.
std::vector<Particle> HostParticles()
{
  // Keeps the order of TausAndProtons, which a later case relies on when it changes the last
  // particle as the anti-proton.
  std::vector<Particle> particles;
  for (const HostParticle& p : TausAndProtons()) {
    // Numbers are taken over as they stand, without the division by units that ParticleOf does.
    // The doubled spin is set to 1 for all of them, since taus, their neutrinos and protons have
    // spin 1/2.
    particles.push_back(Particle{.name = p.name,
                                 .mass = p.mass,
                                 .width = p.width,
                                 .charge = p.charge,
                                 .doubledSpin = 1,
                                 .parity = p.parity,
                                 .doubledIsospin = p.doubledIsospin,
                                 .doubledIsospin3 = p.doubledIsospin3,
                                 .type = p.type,
                                 .leptonNumber = p.leptonNumber,
                                 .baryonNumber = p.baryonNumber,
                                 .code = p.code,
                                 .subType = p.subType});
  }
  return particles;
}

// A meson beyond the library's, with its antiparticle's code its own
// negative: K*(892)+ of the 2025 mass and width table (323 8.9167E-01 GeV,
// width 5.14E-02 GeV), J^P = 1-.
ExpectedMeson KStarPlus(int parity, std::vector<ExpectedChannel> channels)
{
  // The arguments after the width are 2J = 2, so spin 1, then the parity under test, and C = 0,
  // because a charged meson is not its own antiparticle. Parity is a parameter so that the same
  // meson can be entered rightly and wrongly.
  ExpectedMeson meson = OtherMeson("K*+", 323, 891.67, 51.4, 2, parity, 0, std::move(channels));
  meson.charge = +1;
  meson.doubledIsospin = 1;
  meson.doubledIsospin3 = +1;
  // A strange meson has no G; any other value would add a g-defined finding.
  meson.gParity = 0;
  // Left at 0 and not set to -323: the antiparticle is then looked for under the negative of the
  // meson's own code, which is the code that KStarMinus gets.
  meson.antiPdgEncoding = 0;
  // A multiplet is one sub-type and one 2I, so a sub-type of its own keeps the K* apart from the
  // kaons, which also have 2I = 1.
  meson.subType = "K*";
  return meson;
}

// Starts from KStarPlus and overwrites what is opposite, so mass, width, spin and parity cannot
// drift apart and cpt stays silent. The channels are not conjugated here: the caller passes those
// of K*-.
ExpectedMeson KStarMinus(int parity, std::vector<ExpectedChannel> channels)
{
  ExpectedMeson meson = KStarPlus(parity, std::move(channels));
  meson.name = "K*-";
  meson.pdgEncoding = -323;
  meson.charge = -1;
  meson.doubledIsospin3 = -1;
  // The channels have been through KStarPlus, so the parent is set again to match the new name;
  // this must come after the name is changed.
  for (ExpectedChannel& channel : meson.channels) channel.parent = meson.name;
  return meson;
}

// Which interaction makes each channel, and the laws of each: a flavour
// changes, or a neutrino is made, only in a weak decay.
TEST(Checks, TheInteractionOfEachChannel)
{
  // The cases separate strong from weak decays by the flavours and neutrinos of the products, then
  // test what holds for each. Parity, for example, is demanded of the strong K*+ into K pi, but is
  // no finding in the weak decays of kaon0S.
  const std::vector<Case> cases = {
    {"D+ into K+ K+ pi-: Delta S = 2",
     Light({WithChannels("D+", {PhaseSpaceChannel(1, {"kaon+", "kaon+", "pi-"})}),
            WithChannels("D-", {PhaseSpaceChannel(1, {"kaon-", "kaon-", "pi+"})})}),
     {"D+"},
     {{"flavour-change",
       "D+",
       1,
       "D+ channel 1 (kaon+ kaon+ pi-): weak, and Delta S = +2, Delta C = -1: a weak decay "
       "changes each flavour by one unit at most [flavour-change]"}}},
    {"kaon+ into pi+ pi+ e- anti_nu_e: Delta S = -Delta Q",
     Light({KaonPlus({Two("mu+", "nu_mu", 0.6),
                      PhaseSpaceChannel(0.4, {"pi+", "pi+", "e-", "anti_nu_e"})}),
            KaonMinus({Two("mu-", "anti_nu_mu", 0.6),
                       PhaseSpaceChannel(0.4, {"pi-", "pi-", "e+", "nu_e"})})}),
     {"kaon+"},
     {{"delta-s-delta-q",
       "kaon+",
       2,
       "kaon+ channel 2 (pi+ pi+ e- anti_nu_e): with leptons, Delta S = -1, but the hadrons' "
       "charge changes by +1: each flavour changes as it does [delta-s-delta-q]"}}},
    {"kaon0L and kaon0S: a channel either K0 or anti-K0 allows", Light(), {"kaon0L", "kaon0S"}, {}},
    {"eta_prime into K+ pi- and K- pi+: weak, at a strong decay's width",
     Light({Transcribed("eta_prime",
                        [](ExpectedMeson& m) {
                          // The partial width is 0.151 of 0.199 MeV, about 0.03 MeV, far above the
                          // 1e-6 MeV allowed to a weak decay. The channel replaces the third one
                          // of eta_prime.
                          m.channels[2] = Two("kaon+", "pi-", 0.151);
                          // The conjugate of the channel above, at the same ratio. eta_prime is
                          // its own antiparticle, so without this line conjugate-channel would be
                          // reported as well.
                          m.channels.push_back(Two("kaon-", "pi+", 0.151));
                        })}),
     {"eta_prime"},
     {{"weak-width",
       "eta_prime",
       3,
       "eta_prime channel 3 (kaon+ pi-): weak (Delta S = +1), yet its partial width is 0.03 MeV "
       "(0.151 of 0.199 MeV), above 1e-6 MeV: no weak decay of a meson is that fast "
       "[weak-width]"},
      {"weak-width", "eta_prime", 4},
      {"ratio-sum-low", "eta_prime"}}},
    {"K*+ entered with P = +1 into K pi: its strong decays conserve P",
     Light({KStarPlus(+1, {Two("kaon+", "pi0", 0.333), Two("kaon0", "pi+", 0.667)}),
            KStarMinus(+1, {Two("kaon-", "pi0", 0.333), Two("anti_kaon0", "pi-", 0.667)})}),
     {"K*+"},
     {{"pdg-orbital", "K*+"},
      {"parity",
       "K*+",
       1,
       "K*+ channel 1 (kaon+ pi0): parity not conserved: +1 -> -1 (P1 P2 (-1)^J, J = 1) "
       "[parity]"},
      {"parity", "K*+", 2}}},
    {"K*+ of P = -1 into K pi",
     Light({KStarPlus(-1, {Two("kaon+", "pi0", 0.333), Two("kaon0", "pi+", 0.667)}),
            KStarMinus(-1, {Two("kaon-", "pi0", 0.333), Two("anti_kaon0", "pi-", 0.667)})}),
     {"K*+"},
     {}},
    {"chi_c1 (1++) into f0(980) pi0, either order: daughters of opposite parity",
     Light({ChiC1({Two("f0", "pi0", 0.5), Two("pi0", "f0", 0.5)}),
            OtherMeson("f0", 9010221, 990, 60, 0, +1, +1)}),
     {"chi_c1"},
     {}},
    {"kaon0S into pi0 gamma: 0 -> 0 + photon",
     Light({Transcribed("kaon0S",
                        [](ExpectedMeson& m) { m.channels[1] = Two("pi0", "gamma", 0.3069); })}),
     {"kaon0S"},
     {{"zero-zero-photon",
       "kaon0S",
       2,
       "kaon0S channel 2 (pi0 gamma): a spin-0 particle does not decay into a spin-0 particle "
       "and one photon: the photon has no helicity 0 [zero-zero-photon]"}}},
    {"J/psi into gamma etac, and spin 1 into two photons: the second daughter counts too",
     Light({WithChannels("J/psi", {Two("gamma", "etac", 0.5), Two("etac", "gamma", 0.5)}),
            WithoutTable("etac")}),
     {"J/psi"},
     {}},
    {"kaon0S into pi0 alone, eta into itself",
     Light(
       {Transcribed("kaon0S",
                    [](ExpectedMeson& m) { m.channels[1] = PhaseSpaceChannel(0.3069, {"pi0"}); }),
        Transcribed("eta",
                    [](ExpectedMeson& m) { m.channels[3] = PhaseSpaceChannel(0.0468, {"eta"}); })}),
     {"kaon0S", "eta"},
     {{"one-body",
       "kaon0S",
       2,
       "kaon0S channel 2 (pi0): 1 product: a decay has two or more [one-body]"},
      {"one-body", "eta", 4}}},
    {"eta into eta pi0: the parent among its products",
     Light(
       {Transcribed("eta", [](ExpectedMeson& m) { m.channels[3] = Two("eta", "pi0", 0.0468); })}),
     {"eta"},
     {{"one-body", "eta", 4, "eta channel 4 (eta pi0): eta is among its own products [one-body]"},
      {"threshold", "eta", 4},
      {"parity", "eta", 4}}},
    {"kaon0S into three pi0, kaon0L into pi+ pi- at 12.54 % and at 0.196 %",
     Light({Transcribed("kaon0S",
                        [](ExpectedMeson& m) {
                          // Three pi0 have CP -1 and kaon0S is CP +1. Keeping the ratio of 0.3069
                          // puts the channel above the 1 % up to which CP violation is only a
                          // warning.
                          m.channels[1] = PhaseSpaceChannel(0.3069, {"pi0", "pi0", "pi0"});
                        }),
            Transcribed("kaon0L",
                        [](ExpectedMeson& m) {
                          // Two pions have CP +1 and kaon0L is CP -1, so at 12.54 % this is a
                          // violation, in contrast to the small channel appended below.
                          m.channels[1] = Two("pi+", "pi-", 0.1254);
                          // Makes room for the channel appended next, so that the sum of the
                          // ratios stays as it was.
                          m.channels[0].branchingRatio -= 0.00196;
                          // Becomes channel 7, and at 0.00196 lies below 1 %, so the same rule is
                          // expected to give a warning here and not a violation.
                          m.channels.push_back(Two("pi+", "pi-", 0.00196));
                        })}),
     {"kaon0S", "kaon0L"},
     {{"cp-eigenstate",
       "kaon0S",
       2,
       "kaon0S channel 2 (pi0 pi0 pi0): CP violation: kaon0S is CP +1, three pi0 CP -1, at a "
       "ratio of 0.3069, above 1 % [cp-eigenstate]"},
      {"cp-eigenstate", "kaon0L", 2},
      {"cp-eigenstate",
       "kaon0L",
       7,
       "kaon0L channel 7 (pi+ pi-): warning: CP violation: kaon0L is CP -1, two pions CP +1, at "
       "a ratio of 0.00196, at most 1 %, as measured [cp-eigenstate]"}}},
    {"the channel kinds: a KL3 channel with the positron in the pion's slot, on eta_prime; a "
     "Dalitz channel of J/psi",
     Light({Transcribed("kaon0L",
                        [](ExpectedMeson& m) {
                          // The slots are pion, lepton, neutrino in that order, and here the first
                          // two are exchanged. The next line does the same in the conjugate
                          // channel, so each still finds its partner and the kind is the one
                          // finding for both.
                          m.channels[2] = KL3Channel(0.2027, "e+", "pi-", "nu_e");
                          m.channels[3] = KL3Channel(0.2027, "e-", "pi+", "anti_nu_e");
                        }),
            Transcribed("eta_prime",
                        [](ExpectedMeson& m) {
                          // At a ratio of 1e-6 the partial width is about 2e-7 MeV, under the
                          // limit of 1e-6 MeV for weak decays. A larger ratio would add weak-width
                          // findings and hide what the case is about, a kl3 channel of a meson
                          // that is no kaon.
                          m.channels.push_back(KL3Channel(1e-6, "pi-", "e+", "nu_e"));
                          m.channels.push_back(KL3Channel(1e-6, "pi+", "e-", "anti_nu_e"));
                        }),
            WithChannels("J/psi", {DalitzChannel(1, "e-", "e+")})}),
     {"kaon0L", "eta_prime", "J/psi"},
     {{"channel-kind",
       "kaon0L",
       3,
       "kaon0L channel 3 (e+ pi- nu_e): a kl3 channel's slots hold a pion, a charged lepton and "
       "that lepton's neutrino, in this order [channel-kind]"},
      {"channel-kind", "kaon0L", 4},
      {"channel-kind",
       "eta_prime",
       4,
       "eta_prime channel 4 (pi- e+ nu_e): a kl3 channel of eta_prime, which is no kaon "
       "[channel-kind]"},
      {"channel-kind", "eta_prime", 5},
      {"ratio-sum-low", "eta_prime"},
      {"channel-kind",
       "J/psi",
       1,
       "J/psi channel 1 (e- e+ gamma): a dalitz channel of J/psi, which is no neutral meson of "
       "C = +1 [channel-kind]"}}},
  };
  for (const Case& c : cases) Check(c);
}

// Particles the definitions hold that are not mesons: known with their own
// numbers, each lepton number counted by its flavour, the baryon number
// too; the laws of a PDG code for the mesons alone; a fermion's
// antiparticle of the opposite parity.
TEST(Checks, EveryParticleTheDefinitionsHold)
{
  // Without the host's particles tau+, nu_tau and the proton would be unknown daughters. The last
  // case has no mesons at all and checks the proton by name, against an antiparticle whose parity
  // is changed.
  const std::vector<Case> cases = {
    {"tau, nu_tau and the proton beside Ds+ into tau+ nu_tau and J/psi into p anti-p",
     {WithChannels("Ds+", {Two("tau+", "nu_tau", 0.0532)}),
      WithChannels("Ds-", {Two("tau-", "anti_nu_tau", 0.0532)}),
      WithChannels("J/psi", {Two("proton", "anti_proton", 0.0021)})},
     {},
     {{"ratio-sum-low", "Ds+"}, {"ratio-sum-low", "Ds-"}, {"ratio-sum-low", "J/psi"}},
     HostParticles()},
    {"Ds+ into tau+ and the other neutrino",
     {WithChannels("Ds+", {Two("tau+", "anti_nu_tau", 1)}),
      WithChannels("Ds-", {Two("tau-", "nu_tau", 1)})},
     {"Ds+"},
     {{"tau-number",
       "Ds+",
       1,
       "Ds+ channel 1 (tau+ anti_nu_tau): tau number not conserved: 0 -> -2 [tau-number]"}},
     HostParticles()},
    {"J/psi into p pi-",
     {WithChannels("J/psi", {Two("proton", "pi-", 0.5), Two("anti_proton", "pi+", 0.5)}),
      Transcribed("pi+"),
      Transcribed("pi-")},
     {"J/psi"},
     {{"baryon-number",
       "J/psi",
       1,
       "J/psi channel 1 (proton pi-): baryon number not conserved: 0 -> +1 [baryon-number]"},
      {"baryon-number", "J/psi", 2}},
     HostParticles()},
    {"the proton with its antiparticle's parity",
     {},
     {"proton"},
     {{"cpt",
       "proton",
       0,
       "proton: parity +1, but its antiparticle anti_proton has +1, not -1 (a fermion's "
       "antiparticle has the opposite parity) [cpt]"}},
     [] {
       // Built in a lambda that is called on the spot, since a changed copy of the list is needed
       // within the initialiser.
       std::vector<Particle> particles = HostParticles();
       // The last particle is the anti-proton, which now has the proton's parity of +1. For a
       // fermion the two must be opposite, whereas a meson and its antiparticle share theirs.
       particles.back().parity = +1;
       return particles;
     }()},
  };
  for (const Case& c : cases) Check(c);
}

// The laws of a meson's numbers: all of its PDG code, and C and G only
// where they exist.
TEST(Checks, TheCodeAndTheNumbersThatExist)
{
  // Makes a particle straight from the transcription for the alsoGiven field, so a case can change
  // members that ParticleOf fills with a constant or leaves at their defaults. It does not go
  // through Made::Add, so the particle has no decay table.
  const auto given = [](const char* name, const std::function<void(Particle&)>& change) {
    // The result of the lookup is dereferenced untested, so the name has to be one that the
    // transcription holds.
    Particle particle = ParticleOf(*FindExpectedMeson(name));
    change(particle);
    return particle;
  };
  const std::vector<Case> cases = {
    {"eta entered as 0++ under 221",
     Light({Transcribed("eta", [](ExpectedMeson& m) { m.parity = +1; })}),
     {"eta"},
     {{"pdg-orbital",
       "eta",
       0,
       "eta: PDG code 221 gives L = 0, S = 0 (n_L = 0, J = 0), so P = (-1)^(L+1) = -1, but P is "
       "+1 [pdg-orbital]"}}},
    {"h_c (10443) with C = +1",
     {OtherMeson("h_c", 10443, 3525.37, 0.78, 2, +1, +1)},
     {},
     {{"pdg-orbital",
       "h_c",
       0,
       "h_c: PDG code 10443 gives L = 1, S = 0 (n_L = 1, J = 1), so C = (-1)^(L+S) = -1, but C "
       "is +1 [pdg-orbital]"}}},
    {"f0(500) and f0(980), 0++ under the codes of the states that fit no L and S (n = 9)",
     {OtherMeson("f0(500)", 9000221, 600, 450, 0, +1, +1),
      OtherMeson("f0(980)", 9010221, 990, 60, 0, +1, +1)},
     {},
     {}},
    {"a scalar kaon under 321",
     Pair("kaon+", "kaon-", [](ExpectedMeson& m) { m.parity = +1; }),
     {"kaon+"},
     {{"pdg-orbital", "kaon+"}}},
    {"K+ with I = 3/2, J/psi with I = 1, Ds+ with I = 1",
     {WithoutTable("kaon+", [](ExpectedMeson& m) { m.doubledIsospin = 3; }),
      WithoutTable("kaon-", [](ExpectedMeson& m) { m.doubledIsospin = 3; }),
      WithoutTable("J/psi",
                   [](ExpectedMeson& m) {
                     // An isospin of 1 gives (-1)^I = -1, so with C = -1 the matching G is +1.
                     // Setting it leaves the isospin as the one disagreement, with the code's c
                     // anti-c content.
                     m.doubledIsospin = 2;
                     m.gParity = +1;
                   }),
      WithoutTable("Ds+", [](ExpectedMeson& m) { m.doubledIsospin = 2; }),
      WithoutTable("Ds-", [](ExpectedMeson& m) { m.doubledIsospin = 2; })},
     {"kaon+", "J/psi", "Ds+"},
     {{"pdg-isospin",
       "kaon+",
       0,
       "kaon+: PDG code 321 is u anti-s, of I = 1/2, but I is 3/2 [pdg-isospin]"},
      {"pdg-isospin", "J/psi"},
      {"pdg-isospin", "Ds+"}}},
    {"the library's isospins: pi0 d anti-d of I = 1, eta and eta_prime of I = 0",
     Light(),
     {"pi0", "eta", "eta_prime"},
     {{"ratio-sum-low", "eta_prime"}}},
    {"kaon+ and kaon- with C = +1, kaon0L with C = -1",
     Light({Transcribed("kaon+", [](ExpectedMeson& m) { m.cConjugation = +1; }),
            Transcribed("kaon-", [](ExpectedMeson& m) { m.cConjugation = +1; }),
            Transcribed("kaon0L", [](ExpectedMeson& m) { m.cConjugation = -1; })}),
     {"kaon+", "kaon0L"},
     {{"c-defined",
       "kaon+",
       0,
       "kaon+: C is +1, but a meson that is not its own antiparticle (PDG code -321) has none "
       "(0) [c-defined]"},
      {"c-defined",
       "kaon0L",
       0,
       "kaon0L: C is -1, but kaon0L, a CP eigenstate of no definite C, has none (0) "
       "[c-defined]"}}},
    {"pi0 with C = 0",
     Light({Transcribed("pi0", [](ExpectedMeson& m) { m.cConjugation = 0; })}),
     {"pi0"},
     {{"c-defined",
       "pi0",
       0,
       "pi0: its own antiparticle, yet of no definite C (0): C is +1 or -1 [c-defined]"},
      {"channel-kind", "pi0", 2}}},
    {"G = +1 on all six kaons",
     Light({Transcribed("kaon+", [](ExpectedMeson& m) { m.gParity = +1; }),
            Transcribed("kaon-", [](ExpectedMeson& m) { m.gParity = +1; }),
            Transcribed("kaon0", [](ExpectedMeson& m) { m.gParity = +1; }),
            Transcribed("anti_kaon0", [](ExpectedMeson& m) { m.gParity = +1; }),
            Transcribed("kaon0L", [](ExpectedMeson& m) { m.gParity = +1; }),
            Transcribed("kaon0S", [](ExpectedMeson& m) { m.gParity = +1; })}),
     {"kaon+", "kaon0L"},
     {{"g-defined",
       "kaon+",
       0,
       "kaon+: G is +1, but a meson of strangeness, charm or bottom (u anti-s) has none (0) "
       "[g-defined]"},
      {"g-defined", "kaon0L"}}},
    {"pi+ with G = 0",
     Light({Transcribed("pi+", [](ExpectedMeson& m) { m.gParity = 0; }),
            Transcribed("pi-", [](ExpectedMeson& m) { m.gParity = 0; })}),
     {"pi+"},
     {{"g-defined",
       "pi+",
       0,
       "pi+: of no strangeness, charm or bottom (u anti-d), yet of no definite G (0): G is +1 or "
       "-1 [g-defined]"},
      {"g-parity", "pi+"}}},
    {"eta entered under pi's sub-type: a multiplet is one sub-type and one 2I",
     Light({Transcribed("eta", [](ExpectedMeson& m) { m.subType = "pi"; })}),
     {"eta", "pi+"},
     {}},
    {"D+ with lepton number 1 and baryon number 1; pi0 typed a lepton",
     {},
     {"D+", "pi0"},
     {{"own-numbers", "D+", 0, "D+: lepton number +1, but a meson's is 0 [own-numbers]"},
      {"own-numbers", "D+", 0, "D+: baryon number +1, but a meson's is 0 [own-numbers]"},
      {"own-numbers",
       "pi0",
       0,
       "pi0: PDG code 111 is a meson's, but its type is 'lepton' [own-numbers]"}},
     {given("D+",
            [](Particle& p) {
              // Both numbers are wrong for a meson, and two findings of the same rule are expected
              // for D+, one per number.
              p.leptonNumber = 1;
              p.baryonNumber = 1;
            }),
      given("D-",
            [](Particle& p) {
              // The opposite signs are what an antiparticle would have, so the pair agrees and cpt
              // adds nothing to the own-numbers findings.
              p.leptonNumber = -1;
              p.baryonNumber = -1;
            }),
      given("pi0", [](Particle& p) { p.type = "lepton"; })}},
  };
  for (const Case& c : cases) Check(c);
}

// The values a table may hold: each other one a finding, which the rules
// that compute with it leave aside; the extremes of an int and a double
// overflow no rule's arithmetic (the asan stage runs this under
// UndefinedBehaviorSanitizer).
TEST(Checks, TheValuesATableMayHold)
{
  // NaN compares false with every number, so a test of the form "below 0 or above 1" would let it
  // pass. The cases expect it to be reported as a value and left out of later arithmetic.
  constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
  constexpr double kInf = std::numeric_limits<double>::infinity();
  // Its negative does not fit in an int, so negating it or taking its absolute value as an int
  // would be undefined behaviour.
  constexpr int kIntMin = std::numeric_limits<int>::min();
  constexpr int kIntMax = std::numeric_limits<int>::max();
  // Applies the change to D+ and D- alike, so that an unusable number stands on both sides of the
  // pair's comparison.
  const auto d = [](const std::function<void(ExpectedMeson&)>& change) {
    return Pair("D+", "D-", change);
  };
  const std::vector<Case> cases = {
    {"a NaN ratio, a negative one and one above 1: no CP asymmetry, no sum of them",
     Light({Transcribed("kaon0L",
                        [&](ExpectedMeson& m) {
                          // NaN is put on both channels of a conjugate pair, so a comparison of
                          // their ratios would have two unusable operands; no cp-asymmetry is
                          // expected. Without these two shares the remaining ratios fall below
                          // 0.99, hence ratio-sum-low.
                          m.channels[2].branchingRatio = kNaN;
                          m.channels[3].branchingRatio = kNaN;
                        }),
            Transcribed("pi0",
                        [](ExpectedMeson& m) {
                          // Adding 1.5 and -0.012 would give 1.488 and a sum that is too high. The
                          // case expects ratio-sum-low instead, because both ratios are outside
                          // [0, 1] and are left out of the sum.
                          m.channels[0].branchingRatio = 1.5;
                          m.channels[1].branchingRatio = -0.012;
                        })}),
     {"kaon0L", "pi0"},
     {{"value", "kaon0L", 3, "kaon0L channel 3 (pi- e+ nu_e): ratio nan is not in [0, 1] [value]"},
      {"value", "kaon0L", 4},
      {"ratio-sum-low", "kaon0L"},
      {"value", "pi0", 1},
      {"value", "pi0", 2, "pi0 channel 2 (e- e+ gamma): ratio -0.012 is not in [0, 1] [value]"},
      {"ratio-sum-low", "pi0"}}},
    {"a negative width, a NaN mass on both of a pair, an infinite lifetime",
     d([&](ExpectedMeson& m) {
       m.width = -m.width;
       // NaN is unequal even to itself, so a plain comparison of the two masses would find a
       // difference. The expected list has no cpt entry: the mass is reported once as a value and
       // then not compared.
       m.mass = kNaN;
       // An infinite lifetime would make hbar / lifetime zero. It is a finding of its own, and
       // width-lifetime is not expected to work with it.
       m.lifetime = kInf;
     }),
     {"D+"},
     {{"value", "D+", 0, "D+: mass nan MeV is no finite value [value]"},
      {"value", "D+", 0, "D+: width -6.33e-10 MeV is no non-negative value [value]"},
      {"value", "D+", 0, "D+: lifetime inf ns is no finite value [value]"}}},
    {"charges of NaN, inf and 0.1",
     {WithoutTable("D+", [&](ExpectedMeson& m) { m.charge = kNaN; }),
      WithoutTable("D-", [&](ExpectedMeson& m) { m.charge = kInf; }),
      WithoutTable("Ds+", [](ExpectedMeson& m) { m.charge = 0.1; }),
      WithoutTable("Ds-")},
     {"D+", "D-", "Ds+"},
     {{"value", "D+", 0, "D+: charge nan is no whole number of thirds of e [value]"},
      {"value", "D-"},
      {"value", "Ds+", 0, "Ds+: charge 0.1 is no whole number of thirds of e [value]"}}},
    {"P, C and G of 2000, -2 and the extremes of an int; 2J and 2I negative",
     Light({Transcribed("pi0",
                        [&](ExpectedMeson& m) {
                          // P, C, G, 2J and 2I are all outside what they may be, and the five
                          // value findings are expected in that order.
                          m.parity = 2000;
                          m.cConjugation = 2000;
                          m.gParity = kIntMin;
                          m.doubledSpin = kIntMin;
                          m.doubledIsospin = -2;
                          // 2I3 may be negative, so the smallest int is no value finding by
                          // itself. It still has to be compared with the charge and, as pi0 is its
                          // own antiparticle, with 0, without being negated as an int.
                          m.doubledIsospin3 = kIntMin;
                        }),
            Transcribed("eta",
                        [&](ExpectedMeson& m) {
                          m.parity = kIntMax;
                          m.cConjugation = kIntMin;
                          // Positive and so an accepted value, but 2J + 1 computed as an int would
                          // overflow. The rule that compares it with the code is expected to
                          // report pdg-spin.
                          m.doubledSpin = kIntMax;
                          m.doubledIsospin = kIntMax;
                          // Equal to 2I, so |2I3| is not above 2I and their difference is 0, which
                          // is even. The isospin rule has nothing to report, while cpt does, as
                          // 2I3 should be 0.
                          m.doubledIsospin3 = kIntMax;
                          // A code whose absolute value does not fit in an int, which tests how
                          // its digits are taken apart. It is expected to name no quark content,
                          // so Gell-Mann-Nishijima is not among the findings.
                          m.pdgEncoding = kIntMin;
                          // Set like the code itself, so that eta remains its own antiparticle and
                          // the cpt rule still looks at its 2I3.
                          m.antiPdgEncoding = kIntMin;
                        })}),
     {"pi0", "eta"},
     {{"value", "pi0", 0, "pi0: P 2000 is none of -1, 0 and +1 [value]"},
      {"value", "pi0", 0, "pi0: C 2000 is none of -1, 0 and +1 [value]"},
      {"value", "pi0"},
      {"value", "pi0", 0, "pi0: 2J -2147483648 is negative [value]"},
      {"value", "pi0", 0, "pi0: 2I -2 is negative [value]"},
      {"gell-mann-nishijima", "pi0"},
      {"cpt", "pi0", 0, "pi0: its own antiparticle, yet 2I3 is -2147483648, not 0 [cpt]"},
      {"value", "eta"},
      {"value", "eta"},
      {"pdg-spin", "eta"},
      {"pdg-flavour", "eta"},
      {"cpt", "eta"}}},
    {"D+ with 2I3 the most negative int, D- the largest: no negation overflows",
     {WithoutTable("D+", [&](ExpectedMeson& m) { m.doubledIsospin3 = kIntMin; }),
      WithoutTable("D-", [&](ExpectedMeson& m) { m.doubledIsospin3 = kIntMax; })},
     {"D+"},
     {{"isospin", "D+"},
      {"gell-mann-nishijima", "D+"},
      {"cpt",
       "D+",
       0,
       "D+: 2I3 -2147483648, and its antiparticle D- has +2147483647, not +2147483648 [cpt]"}}},
    {"masses and widths of 1e308 and charges of 1e308",
     {WithChannels("D+", {Two("kaon+", "pi0", 1)}),
      WithChannels("D-", {Two("kaon-", "pi0", 1)}),
      WithoutTable("kaon+",
                   [](ExpectedMeson& m) {
                     // kaon+ and pi0 both get this mass, and their sum of 2e308 is beyond the
                     // largest double, about 1.8e308. It becomes infinite, and the channel of D+
                     // must still be found closed.
                     m.mass = 1e308;
                     m.width = 1e308;
                     // Finite, yet three times it is not, so a test for thirds of e that
                     // multiplies by 3 meets infinity. The charge is expected as a value finding,
                     // with no charge finding for the D+ channel that contains this kaon.
                     m.charge = 1e308;
                   }),
      WithoutTable("kaon-",
                   [](ExpectedMeson& m) {
                     // The same mass and width as kaon+, so the pair agrees. The charge is left
                     // alone: the one of kaon+ is already reported as a value and is not compared.
                     m.mass = 1e308;
                     m.width = 1e308;
                   }),
      Transcribed("pi0", [](ExpectedMeson& m) { m.mass = 1e308; })},
     {"D+", "kaon+"},
     {{"threshold", "D+", 1},
      {"value", "kaon+", 0, "kaon+: charge 1e+308 is no whole number of thirds of e [value]"},
      {"width-lifetime", "kaon+"}}},
  };
  for (const Case& c : cases) Check(c);
}

// Each meson is checked once however often it is given, and counted with a
// decay table or without.
TEST(Checks, EachMesonOnce)
{
  Made made;
  // Enters the complete transcription, so the counts below change whenever a meson or a channel is
  // added to it.
  for (const ExpectedMeson& m : ExpectedMesons()) made.Add(m);
  // kaon+ is named three times, with D+ in between, so a repeat has to be noticed even where it
  // does not follow directly.
  const CheckResult twice = zef::checks::Check(made.definitions, {"kaon+", "kaon+", "D+", "kaon+"});
  // The six channels are those of kaon+, counted once. D+ has no decay table and adds none, but
  // still counts as the second meson.
  EXPECT_EQ(twice.Summary(), "checked 6 channels of 2 mesons: 0 violations, 0 warnings");
  const CheckResult everything = zef::checks::Check(made.definitions);
  // Without a list of names the whole set is counted: 35 channels over 28 mesons, including the
  // mesons that have no table.
  EXPECT_EQ(everything.channels, 35U);
  EXPECT_EQ(everything.mesons, 28U);
  // One unknown name among known ones is enough to throw: "K+" is not the name of a definition
  // here, where the meson is called kaon+.
  EXPECT_THROW(zef::checks::Check(made.definitions, {"kaon+", "K+"}), std::invalid_argument);
}
}  // namespace
