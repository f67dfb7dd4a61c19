// --check: on the library's own tables, and with definitions planted into
// the particle table before the tool makes its mesons, as a physicist
// enters their own rows (support/PlantedDefinitions.cc): one fault of each
// rule, and the line it prints.

#include "MesonTableRun.hh"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdio>
#include <string>
#include <vector>

namespace
{
// The count 1 alone takes the singular: "1 meson", but "0 mesons" and "6 mesons".
std::string Plural(std::size_t n, const char* word)
{
  return std::to_string(n) + " " + word + (n == 1 ? "" : "s");
}

// Builds the closing line for runs that check mesons alone. The planted cases below write their
// summaries out instead, one of which also counts other particles.
std::string Summary(std::size_t channels, std::size_t mesons, std::size_t violations,
                    std::size_t warnings)
{
  return "checked " + Plural(channels, "channel") + " of " + Plural(mesons, "meson") + ": " +
         Plural(violations, "violation") + ", " + Plural(warnings, "warning");
}

// On the library's tables only eta_prime's ratios fall short of 0.99, which
// is a convention, not a law; every meson made counts, with a decay table or
// without, each once however often it is named.
TEST(MesonTableCheck, TheLibrarysTablesWarnOnlyOfEtaPrimesSum)
{
  // The warning is worked out from the expected data rather than typed in, so the cases below
  // follow the table if a ratio changes.
  const ExpectedMeson& etaPrime = *FindExpectedMeson("eta_prime");
  double sum = 0;
  for (const ExpectedChannel& c : etaPrime.channels) sum += c.branchingRatio;
  char shown[256];
  // Ten significant digits hide the rounding of the sum and the difference: with a sum of 0.947, 1
  // - sum is off from 0.053 only near the sixteenth decimal and prints as 0.053. The format has to
  // match the tool's digit for digit, as whole lines are compared.
  std::snprintf(
    shown, sizeof shown, "ratios add up to %.10g, less than 0.99: a share of %.10g", sum, 1 - sum);
  const std::string warning =
    "eta_prime: warning: " + std::string(shown) + " is not in the table [ratio-sum-low]";

  struct Case
  {
    std::vector<std::string> args;
    // This has to name the same group as the --group argument in args, because the expected counts
    // are taken from it and not from the command line.
    std::string group;                  // the mesons checked: a group's; "" all
    std::vector<std::string> findings;  // before the summary
  };
  // The warning is expected for the light group and for the run over all mesons, and is absent for
  // charm and bottom, so a group run must report on its own mesons alone.
  const std::vector<Case> cases = {
    {{"--check"}, "", {warning}},
    {{"--check", "--group=light"}, "light", {warning}},
    {{"--check", "--group=charm"}, "charm", {}},
    {{"--check", "--group=bottom"}, "bottom", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(CommandLine(c.args));
    // The totals come from the expected mesons, independent of what the tool reports. A meson
    // without channels adds nothing to channels but still counts in mesons.
    std::size_t channels = 0;
    std::size_t mesons = 0;
    for (const ExpectedMeson& m : ExpectedMesons()) {
      if (!c.group.empty() && m.group != c.group) continue;
      channels += m.channels.size();
      ++mesons;
    }
    std::vector<std::string> expected = c.findings;
    // Each finding listed in these cases is a warning, so their number is the warning count and
    // the violations are 0. The summary goes last, after the findings.
    expected.push_back(Summary(channels, mesons, 0, c.findings.size()));
    const Result run = RunMesonTable(c.args);
    // A warning alone leaves the exit status at 0.
    ExpectExit(run, 0);
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(Lines(run.out), expected);
  }
  // The loop builds its expectation with the same format string and plural rule for every case.
  // This literal fixes the wording and the numbers once, 35 channels and 28 mesons among them, and
  // compares the raw output, so the line breaks count too.
  EXPECT_EQ(RunMesonTable({"--check"}).out,
            "eta_prime: warning: ratios add up to 0.947, less than 0.99: a share of 0.053 is not "
            "in the table [ratio-sum-low]\n"
            "checked 35 channels of 28 mesons: 0 violations, 1 warning\n");

  // The same meson is asked for three times, twice by name and once by its PDG code 321. Counting
  // it each time would give 18 channels of 3 mesons instead of 6 of 1.
  const Result named = RunMesonTable({"--check", "kaon+", "kaon+", "321"});
  ExpectExit(named, 0);
  EXPECT_EQ(named.out, "checked 6 channels of 1 meson: 0 violations, 0 warnings\n");
}

// One plant per rule, each the fault a physicist's own row would carry;
// exit 4 where one violation is found, 0 where there are only warnings.
TEST(MesonTableCheck, APlantedFaultPrintsItsRulesLine)
{
  struct Case
  {
    const char* plant;  // "": none
    std::vector<std::string> args;
    // Compared in full and in order: findings follow the mesons as named, and within J/psi or
    // chi_c1 one line per broken rule. A single channel can break two rules, so first-faults has 4
    // violations in 3 channels.
    std::vector<std::string> lines;  // the findings and the summary
    int status;
  };
  // The numbers in the lines can be checked by hand. The last digit of PDG code 411 is 2J + 1 = 1,
  // so 2J = 0. For D+, I3 + Y/2 = -1/2 + 1/2 = 0, not the charge +1. Three photons have C = (-1)^3
  // = -1, two have +1. e+ and anti_nu_e carry electron number -1 each, together -2. Two pi0 with J
  // = 0 have parity (-1)(-1)(+1) = +1. The planted kaon+ width is a tenth of hbar / lifetime, far
  // beyond 1 %.
  const std::vector<Case> cases = {
    {"first-faults",
     {"--check", "pi0", "eta", "J/psi"},
     {"pi0 channel 1 (gamma gamma gamma): C-parity not conserved: +1 -> -1 [c-parity]",
      "eta channel 1 (pi0 pi0): parity not conserved: -1 -> +1 (P1 P2 (-1)^J, J = 0) [parity]",
      "J/psi channel 1 (gamma gamma): C-parity not conserved: -1 -> +1 [c-parity]",
      // NOLINTNEXTLINE(bugprone-suspicious-missing-comma): one line, split
      "J/psi channel 1 (gamma gamma): a spin-1 particle does not decay into two photons "
      "[landau-yang]",
      "checked 3 channels of 3 mesons: 4 violations, 0 warnings"},
     4},
    {"pdg-spin",
     {"--check", "D+"},
     {"D+: PDG code 411 gives 2J = 0 (n_J = 1), but 2J is 2 [pdg-spin]",
      "checked 0 channels of 1 meson: 1 violation, 0 warnings"},
     4},
    {"pdg-flavour",
     {"--check", "D+"},
     {"D+: PDG code 411 is c anti-d, of charge +1, but the charge is 0 [pdg-flavour]",
      "checked 0 channels of 1 meson: 1 violation, 0 warnings"},
     4},
    {"isospin",
     {"--check", "pi+"},
     {"pi+: PDG code 211 is u anti-d, of I = 1, but I is 0 [pdg-isospin]",
      "pi+: |2I3| = 2 is more than 2I = 0 [isospin]",
      "checked 1 channel of 1 meson: 2 violations, 0 warnings"},
     4},
    {"gell-mann-nishijima",
     {"--check", "D+"},
     {"D+: charge +1, but I3 + Y/2 is 0 (I3 = -1/2; Y = S + C + B' = +1, from c anti-d) "
      "[gell-mann-nishijima]",
      "checked 0 channels of 1 meson: 1 violation, 0 warnings"},
     4},
    {"jpc",
     {"--check", "J/psi"},
     {"J/psi: PDG code 443 gives L = 0, S = 1 (n_L = 0, J = 1), so C = (-1)^(L+S) = -1, but C "
      "is +1 [pdg-orbital]",
      "J/psi: J^PC = 1-+ is exotic: no quark-antiquark pair has it (P = (-1)^(L+1), "
      "C = (-1)^(L+S)) [jpc]",
      "checked 0 channels of 1 meson: 2 violations, 0 warnings"},
     4},
    {"g-parity",
     {"--check", "pi0"},
     {"pi0: G-parity +1, but C (-1)^I is -1 [g-parity]",
      "checked 2 channels of 1 meson: 1 violation, 0 warnings"},
     4},
    {"cpt",
     {"--check", "kaon+"},
     {"kaon+: mass 493.677 MeV, but its antiparticle kaon- has 493.7 MeV [cpt]",
      "checked 6 channels of 1 meson: 1 violation, 0 warnings"},
     4},
    {"width-lifetime",
     {"--check", "kaon+"},
     // hbar / 1.238 ns: 6.582119569e-13 MeV ns / 1.238 ns.
     {"kaon+: width 5.317e-14 MeV, but hbar / lifetime (1.238 ns) is 5.31674e-13 MeV, more "
      "than 1 % off [width-lifetime]",
      "checked 6 channels of 1 meson: 1 violation, 0 warnings"},
     4},
    {"unknown-daughter",
     {"--check", "kaon+"},
     {"kaon+ channel 2 (pi+ pi_0): unknown daughter 'pi_0' [unknown-daughter]",
      "checked 6 channels of 1 meson: 1 violation, 0 warnings"},
     4},
    {"charge",
     {"--check", "kaon+"},
     {"kaon+ channel 3 (pi+ pi+ pi+): charge not conserved: +1 -> +3 [charge]",
      "checked 6 channels of 1 meson: 1 violation, 0 warnings"},
     4},
    {"electron-number",
     {"--check", "kaon+"},
     {"kaon+ channel 5 (pi0 e+ anti_nu_e): electron number not conserved: 0 -> -2 "
      "[electron-number]",
      "checked 6 channels of 1 meson: 1 violation, 0 warnings"},
     4},
    {"muon-number",
     {"--check", "pi+"},
     {"pi+ channel 1 (mu+ anti_nu_mu): muon number not conserved: 0 -> -2 [muon-number]",
      "checked 1 channel of 1 meson: 1 violation, 0 warnings"},
     4},
    {"threshold",
     {"--check", "pi0"},
     // 2 x 105.6583755 MeV, the muon of the 2025 mass and width table.
     {"pi0 channel 2 (mu- mu+ gamma): channel closed: 134.9766 MeV, the products 211.316751 MeV "
      "[threshold]",
      "checked 2 channels of 1 meson: 1 violation, 0 warnings"},
     4},
    {"c-parity",
     {"--check", "pi0"},
     {"pi0 channel 1 (gamma gamma gamma): C-parity not conserved: +1 -> -1 [c-parity]",
      "checked 2 channels of 1 meson: 1 violation, 0 warnings"},
     4},
    {"parity",
     {"--check", "eta"},
     {"eta channel 2 (pi0 pi0): parity not conserved: -1 -> +1 (P1 P2 (-1)^J, J = 0) [parity]",
      "checked 4 channels of 1 meson: 1 violation, 0 warnings"},
     4},
    {"landau-yang",
     {"--check", "chi_c1"},
     {"chi_c1 channel 2 (gamma gamma): a spin-1 particle does not decay into two photons "
      "[landau-yang]",
      "chi_c1: warning: ratios add up to 0.344, less than 0.99: a share of 0.656 is not in the "
      "table [ratio-sum-low]",
      "checked 2 channels of 1 meson: 1 violation, 1 warning"},
     4},
    {"bose",
     {"--check", "phi"},
     {"phi channel 4 (kaon0S kaon0S): two identical spin-0 daughters need an even J, and J is 1 "
      "[bose]",
      "checked 4 channels of 1 meson: 1 violation, 0 warnings"},
     4},
    {"conjugate-channel",
     {"--check", "kaon0L"},
     {"kaon0L channel 3 (pi- e+ nu_e): no conjugate channel (kl3: pi+ e- anti_nu_e) in its own "
      "table [conjugate-channel]",
      "checked 5 channels of 1 meson: 1 violation, 0 warnings"},
     4},
    {"ratio-sum-high",
     {"--check", "kaon+"},
     {"kaon+: ratios add up to 1.01781, more than 1 [ratio-sum-high]",
      "checked 6 channels of 1 meson: 1 violation, 0 warnings"},
     4},
    // (0.2034 - 0.2021) / (0.2034 + 0.2021) = 0.0013 / 0.4055.
    {"cp-asymmetry",
     {"--check", "kaon0L"},
     {"kaon0L channel 3 (pi- e+ nu_e): warning: ratio 0.2034, the conjugate kaon0L channel 4 "
      "(pi+ e- anti_nu_e) 0.2021: (G - Gbar) / (G + Gbar) = +0.00321 [cp-asymmetry]",
      "checked 6 channels of 1 meson: 0 violations, 1 warning"},
     0},
    // Every particle the table holds, checked with its own numbers.
    {"tau-and-proton",
     {"--check"},
     // NOLINTNEXTLINE(bugprone-suspicious-missing-comma): lines, each split
     {"Ds+: warning: ratios add up to 0.0532, less than 0.99: a share of 0.9468 is not in the "
      "table [ratio-sum-low]",
      "Ds-: warning: ratios add up to 0.0532, less than 0.99: a share of 0.9468 is not in the "
      "table [ratio-sum-low]",
      "J/psi: warning: ratios add up to 0.0021, less than 0.99: a share of 0.9979 is not in the "
      "table [ratio-sum-low]",
      "eta_prime: warning: ratios add up to 0.947, less than 0.99: a share of 0.053 is not in "
      "the table [ratio-sum-low]",
      "checked 38 channels of 28 mesons and 6 other particles: 0 violations, 4 warnings"},
     0},
    {"",
     {"--check", "eta_prime"},
     {"eta_prime: warning: ratios add up to 0.947, less than 0.99: a share of 0.053 is not in "
      "the table [ratio-sum-low]",
      "checked 3 channels of 1 meson: 0 violations, 1 warning"},
     0},
  };
  // Each case starts a new process with its own plant, so a planted definition cannot carry over
  // into the next case.
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("plant ") + c.plant);
    // An empty plant adds no variables, so that case runs on the library's own tables. Standard
    // output keeps its default, the file that is read back.
    const Result run = RunWith({.args = c.args, .environment = Planting(c.plant)});
    ExpectExit(run, c.status);
    // Findings belong on standard output even when the exit status is 4, so standard error has to
    // stay empty.
    EXPECT_EQ(run.err, "");
    // Comparing the whole list also fails on an extra line, so a plant must not set off a rule its
    // case does not list.
    EXPECT_EQ(Lines(run.out), c.lines);
  }
}
}  // namespace
