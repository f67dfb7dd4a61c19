// MESON operands in the field's spellings, negative codes as operands, and
// what an operand that names nothing shown gets said about it.

#include "FieldSpellings.hh"
#include "MesonTableRun.hh"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
// The PDG tables' and the decay files' spellings, each with the meson the
// field means by it.
TEST(MesonTableNames, AnOperandMayBeAnySpellingOfAMeson)
{
  // Beside the field's, the meson's own name and signed codes.
  std::vector<FieldSpelling> cases = FieldSpellings();
  cases.insert(cases.end(), {{"pi-", "pi-"}, {"-211", "pi-"}, {"+211", "pi+"}, {"-521", "B-"}});
  // One run each: a meson named twice is shown once.
  for (const FieldSpelling& c : cases) {
    const Result run = RunMesonTable({"--csv", c.spelling});
    ExpectExit(run, 0);
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(Csv(run.out).FirstColumn(), std::vector<std::string>{c.meson})
      << "'" << c.spelling << "'";
  }
}

// Each operand that names nothing shown gets one line: the closest mesons'
// names, or the group that holds a meson of another group than the one
// made; exit status 4, and the others still shown.
TEST(MesonTableNames, AnOperandThatNamesNothingShownIsExplained)
{
  struct Case
  {
    std::vector<std::string> args;
    std::string err;
    std::vector<std::string> shown;  // the CSV's rows
  };
  const std::vector<Case> cases = {
    {{"kaon"}, "no meson 'kaon'; did you mean kaon+, kaon-, kaon0?", {}},
    {{"K0L", "pi0"}, "no meson 'K0L'; did you mean kaon0, kaon0L?", {"pi0"}},
    {{"Upsilon(2S)"}, "no meson 'Upsilon(2S)'; did you mean Upsiron?", {}},
    {{"k+"}, "no meson 'k+'; did you mean kaon+?", {}},
    {{"nonesuch"}, "no meson 'nonesuch'", {}},
    {{"99999"}, "no meson '99999'", {}},  // a code: no names to compare
    // The words physicists type that are no spelling, and a bar after the
    // letter or the charge.
    {{"pion"}, "no meson 'pion'; did you mean pi+, pi-, pi0?", {}},
    {{"psi"}, "no meson 'psi'; did you mean J/psi?", {}},
    {{"Y(1S)"}, "no meson 'Y(1S)'; did you mean Upsiron?", {}},
    {{"KLong"}, "no meson 'KLong'; did you mean kaon0L?", {}},
    {{"KShort"}, "no meson 'KShort'; did you mean kaon0S?", {}},
    {{"Kbar0"}, "no meson 'Kbar0'; did you mean anti_kaon0?", {}},
    {{"K0bar"}, "no meson 'K0bar'; did you mean anti_kaon0?", {}},
    {{"B0bar"}, "no meson 'B0bar'; did you mean anti_B0?", {}},
    {{"D0bar"}, "no meson 'D0bar'; did you mean anti_D0?", {}},
    // An excited state is another particle than the nearest spelling's.
    {{"D*0"}, "no meson 'D*0'; an excited state, not among the library's mesons", {}},
    // The negative of a self-conjugate meson's code.
    {{"-111"}, "no meson '-111'; pi0 (111) is its own antiparticle", {}},
    {{"-130"}, "no meson '-130'; kaon0L (130) is its own antiparticle", {}},
    {{"-21x"}, "no meson '-21x'", {}},  // an operand, as it begins with -2
    {{"--group=charm", "kaon+", "D+"},
     "no meson 'kaon+' in the charm group; kaon+ is in the light group",
     {"D+"}},
    {{"-g", "bottom", "K(L)0"},
     "no meson 'K(L)0' in the bottom group; kaon0L is in the light group",
     {}},
    {{"-glight", "-521"}, "no meson '-521' in the light group; B- is in the bottom group", {}},
    {{"-g", "charm", "eta_c", "J/psi(1S)", "Upsilon"},
     "no meson 'Upsilon' in the charm group; Upsiron is in the bottom group",
     {"etac", "J/psi"}},
  };
  for (const Case& c : cases) {
    std::vector<std::string> args = {"--csv"};
    args.insert(args.end(), c.args.begin(), c.args.end());
    SCOPED_TRACE(CommandLine(args));
    const Result run = RunMesonTable(args);
    ExpectExit(run, 4);
    EXPECT_EQ(run.err, "meson-table: " + c.err + "\n");
    EXPECT_EQ(Csv(run.out).FirstColumn(), c.shown);
  }
}
}  // namespace
