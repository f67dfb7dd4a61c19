// --compare-pdg: the mesons against the Particle Data Group's editions and
// hand-made files, readable and as CSV, and bad input refused before any
// output.

#include "MesonTableRun.hh"
#include "PdgEditions.hh"

#include <CLHEP/Units/PhysicalConstants.h>
#include <CLHEP/Units/SystemOfUnits.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace
{
struct PdgLine
{
  int code = 0;
  double mass = 0, massPlus = 0, massMinus = 0, massDigit = 0;
  std::optional<double> width, widthPlus, widthMinus, widthDigit;
  int charge = 0;
};

// clang-format off
const PdgLine kEdition2025Lines[] = {
  // code  mass         +err     -err     digit  width        +err      -err     digit    charge
  {211,    139.57039,   0.00018, 0.00018, 1e-5,  2.5284e-14,  5.0e-18,  5.0e-18, 1e-18,  +1},
  {111,    134.9768,    0.0005,  0.0005,  1e-4,  7.81e-06,    1.2e-07,  1.2e-07, 1e-8,    0},
  {221,    547.862,     0.017,   0.017,   1e-3,  1.31e-03,    5.0e-05,  5.0e-05, 1e-5,    0},
  {331,    957.78,      0.06,    0.06,    1e-2,  0.188,       0.006,    0.006,   1e-3,    0},
  {321,    493.677,     0.015,   0.015,   1e-3,  5.317e-14,   9.0e-17,  9.0e-17, 1e-17,  +1},
  {311,    497.611,     0.013,   0.013,   1e-3,  {},          {},       {},      {},      0},
  {310,    497.611,     0.013,   0.013,   1e-3,  7.3508e-12,  2.9e-15,  2.9e-15, 1e-16,   0},
  {130,    497.611,     0.013,   0.013,   1e-3,  1.287e-14,   5.0e-17,  5.0e-17, 1e-17,   0},
  {411,    1869.66,     0.05,    0.05,    1e-2,  6.370e-10,   2.9e-12,  2.9e-12, 1e-13,  +1},
  {421,    1864.84,     0.05,    0.05,    1e-2,  1.604e-09,   4.0e-12,  4.0e-12, 1e-12,   0},
  {431,    1968.35,     0.07,    0.07,    1e-2,  1.313e-09,   6.0e-12,  6.0e-12, 1e-12,  +1},
  {441,    2984.1,      0.4,     0.4,     1e-1,  30.5,        0.5,      0.5,     1e-1,    0},
  {443,    3096.900,    0.006,   0.006,   1e-3,  0.0926,      0.0017,   0.0017,  1e-4,    0},
  {521,    5279.41,     0.07,    0.07,    1e-2,  4.018e-10,   1.0e-12,  1.0e-12, 1e-13,  +1},
  {511,    5279.72,     0.08,    0.08,    1e-2,  4.339e-10,   1.1e-12,  1.1e-12, 1e-13,   0},
  {531,    5366.93,     0.10,    0.10,    1e-2,  4.342e-10,   1.7e-12,  1.7e-12, 1e-13,   0},
  {541,    6274.47,     0.32,    0.32,    1e-2,  1.291e-09,   2.3e-11,  2.3e-11, 1e-12,  +1},
  {553,    9460.40,     0.10,    0.10,    1e-2,  5.40e-02,    1.3e-03,  1.3e-03, 1e-4,    0},
};
// clang-format on

const PdgLine& Edition2025Line(int code)
{
  for (const PdgLine& line : kEdition2025Lines) {
    if (line.code == std::abs(code)) return line;
  }
  ADD_FAILURE() << "no transcribed line for code " << code;
  return kEdition2025Lines[0];
}

// The difference, 0 where it is less than half a unit in the file's last
// digit (the two agree as far as the file says).
double Difference(double ours, double pdg, double digit)
{
  const double difference = ours - pdg;
  return std::abs(difference) < digit / 2 ? 0 : difference;
}

// The file's error on the side of the difference: + for a zero one.
double ErrorOnItsSide(double difference, double plus, double minus)
{
  return difference >= 0 ? plus : minus;
}

double Pull(double ours, double pdg, double plus, double minus, double digit)
{
  const double difference = Difference(ours, pdg, digit);
  return difference / ErrorOnItsSide(difference, plus, minus);
}

double LifetimeFromWidth(double widthInMeV)
{
  return CLHEP::hbar_Planck / (widthInMeV * CLHEP::MeV) / CLHEP::ns;
}

// Every meson against its line of the 2025 edition, field by field; the
// charge of a negative code is the opposite of the listed one.
TEST(MesonTableComparePdg, ComparesEveryMesonWithThe2025Edition)
{
  ZEF_SKIP_WITHOUT_EDITION(kEdition2025);
  const Result run = RunMesonTable({"--compare-pdg", kEdition2025, "--csv"});
  ExpectExit(run, 0);
  EXPECT_EQ(run.err, "");
  const Csv csv(run.out);
  EXPECT_EQ(csv.header, Split(kComparisonHeader, ','));
  ASSERT_EQ(csv.FirstColumn(), ExpectedNames());

  for (std::size_t i = 0; i < csv.rows.size(); ++i) {
    const ExpectedMeson& m = ExpectedMesons()[i];
    const std::vector<std::string>& f = csv.rows[i];
    SCOPED_TRACE(m.name);
    const PdgLine& pdg = Edition2025Line(m.pdgEncoding);
    EXPECT_EQ(f[1], std::to_string(m.pdgEncoding));

    ExpectExactDouble(f[2], m.mass / CLHEP::MeV, "mass_MeV");
    ExpectExactDouble(f[3], pdg.mass, "pdg_mass_MeV");
    const double massDifference = Difference(m.mass / CLHEP::MeV, pdg.mass, pdg.massDigit);
    const double massError = ErrorOnItsSide(massDifference, pdg.massPlus, pdg.massMinus);
    ExpectExactDouble(f[4], massError, "pdg_mass_err_MeV");
    ExpectCloseDouble(f[5], massDifference / massError, "mass_pull");
    const bool massBeyond = std::abs(massDifference / massError) > 3;
    bool widthBeyond = false;

    ExpectExactDouble(f[6], m.width / CLHEP::MeV, "width_MeV");
    if (pdg.width) {
      ExpectExactDouble(f[7], *pdg.width, "pdg_width_MeV");
      const double difference = Difference(m.width / CLHEP::MeV, *pdg.width, *pdg.widthDigit);
      const double error = ErrorOnItsSide(difference, *pdg.widthPlus, *pdg.widthMinus);
      ExpectExactDouble(f[8], error, "pdg_width_err_MeV");
      ExpectCloseDouble(f[9], difference / error, "width_pull");
      ExpectCloseDouble(f[11], LifetimeFromWidth(*pdg.width), "pdg_lifetime_ns");
      widthBeyond = std::abs(difference / error) > 3;
    } else {
      EXPECT_EQ(f[7] + f[8] + f[9] + f[11], "") << "the file gives no width";
    }
    if (m.lifetime == 0) {
      EXPECT_EQ(f[10], "") << "lifetime_ns: the meson sets none";
    } else {
      ExpectExactDouble(f[10], m.lifetime / CLHEP::ns, "lifetime_ns");
    }
    EXPECT_EQ(f[12], "1") << "charge";
    EXPECT_EQ(f[13], massBeyond || widthBeyond ? "1" : "0") << "beyond_three_errors";
    EXPECT_EQ(f[14], massBeyond ? "1" : "0") << "mass_beyond_three_errors";
    EXPECT_EQ(f[15], widthBeyond ? "1" : "0") << "width_beyond_three_errors";
  }
}

// The readable form shows every meson in both sections, and its last line
// counts those more than three errors away in mass or width.
TEST(MesonTableComparePdg, ReadableFormCountsTheMesonsFarOff)
{
  ZEF_SKIP_WITHOUT_EDITION(kEdition2025);
  std::string farOff;
  int count = 0;
  for (const ExpectedMeson& m : ExpectedMesons()) {
    const PdgLine& pdg = Edition2025Line(m.pdgEncoding);
    bool far = std::abs(Pull(m.mass, pdg.mass, pdg.massPlus, pdg.massMinus, pdg.massDigit)) > 3;
    if (pdg.width) {
      far = far || std::abs(Pull(
                     m.width, *pdg.width, *pdg.widthPlus, *pdg.widthMinus, *pdg.widthDigit)) > 3;
    }
    if (!far) continue;
    ++count;
    farOff += " " + m.name;
  }

  const Result run = RunMesonTable({"--compare-pdg", kEdition2025});
  ExpectExit(run, 0);
  EXPECT_EQ(run.err, "");
  const std::vector<std::string> lines = Lines(run.out);
  ASSERT_FALSE(lines.empty());
  EXPECT_NE(lines.front().find("MASSES, WIDTHS, AND MC ID NUMBERS FROM 2025 EDITION OF RPP"),
            std::string::npos)
    << lines.front();
  EXPECT_EQ(lines.back(),
            std::to_string(count) +
              " of 28 mesons lie more than 3 errors from the file in mass or width:" + farOff +
              "; 0 differ in charge");
  for (const std::string& name : ExpectedNames()) {
    const auto rows = std::count_if(lines.begin(), lines.end(), [&](const std::string& line) {
      return line.starts_with(name + " ");
    });
    EXPECT_EQ(rows, 2) << name << ": one row for its mass, one for its width";
  }
}

// The readable form shows the file's value with the digits the file gives,
// transcribed from tests/data/mass_width_2025.txt: 3.096900E+00 GeV is
// 3096.900 MeV, not 3096.9 beside an error of 0.006.
TEST(MesonTableComparePdg, ReadableFormShowsTheFilesDigits)
{
  ZEF_SKIP_WITHOUT_EDITION(kEdition2025);
  struct Case
  {
    const char* name;
    const char* mass;
    const char* width;
  };
  const Case cases[] = {
    {"J/psi", "3096.900", "0.0926"},     // 3.096900E+00, 9.26E-05
    {"Upsiron", "9460.40", "0.0540"},    // 9.46040E+00, 5.40E-05
    {"pi+", "139.57039", "2.5284e-14"},  // 1.3957039E-01, 2.5284E-17
    {"pi0", "134.9768", "7.81e-06"},     // 1.349768E-01, 7.81E-09
    {"eta_prime", "957.78", "0.188"},    // 9.5778E-01, 1.88E-04
    {"etac", "2984.1", "30.5"},          // 2.9841E+00, 3.05E-02
    {"D+", "1869.66", "6.370e-10"},      // 1.86966E+00, 6.370E-13
    {"kaon0", "497.611", "-"},           // 4.97611E-01, no width
  };
  const Result run = RunMesonTable({"--compare-pdg", kEdition2025});
  ExpectExit(run, 0);
  std::map<std::string, std::vector<std::string>> shown;  // each meson's file column, both rows
  for (const std::string& line : Lines(run.out)) {
    std::istringstream words(line);
    std::string name, code, ours, file;
    if (words >> name >> code >> ours >> file) shown[name].push_back(file);
  }
  for (const Case& c : cases) {
    EXPECT_EQ(shown[c.name], (std::vector<std::string>{c.mass, c.width})) << c.name;
  }
}

// The readable form's last line for none, one and several mesons far off,
// each meson once however often it is named.
TEST(MesonTableComparePdg, TheLastLineCountsAndNamesTheMesonsFarOff)
{
  ZEF_SKIP_WITHOUT_EDITION(kEdition2025);
  struct Case
  {
    std::vector<std::string> args;
    std::string last;
  };
  const std::string far = " more than 3 errors from the file in mass or width";
  const std::vector<Case> cases = {
    {{"--group=light"}, "0 of 11 mesons lie" + far + "; 0 differ in charge"},
    {{"pi0", "J/psi"}, "0 of 2 mesons lie" + far + "; 0 differ in charge"},
    {{"etac", "441", "pi0", "etac"}, "1 of 2 mesons lies" + far + ": etac; 0 differ in charge"},
    {{"Bc-", "etac", "Bc+"}, "3 of 3 mesons lie" + far + ": Bc- etac Bc+; 0 differ in charge"},
  };
  for (const Case& c : cases) {
    std::vector<std::string> args = {"--compare-pdg", kEdition2025};
    args.insert(args.end(), c.args.begin(), c.args.end());
    SCOPED_TRACE(CommandLine(args));
    const Result run = RunMesonTable(args);
    ExpectExit(run, 0);
    const std::vector<std::string> lines = Lines(run.out);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back(), c.last);
  }
}

// Each edition read as it is, with --group: the bottom mesons alone, and the
// Bs width, which the two editions give differently.
TEST(MesonTableComparePdg, ReadsEachEditionAsItStandsWithAGroup)
{
  ZEF_SKIP_WITHOUT_EDITION(kEdition2024);
  ZEF_SKIP_WITHOUT_EDITION(kEdition2025);
  struct Case
  {
    std::string file;
    double bsWidth, bsWidthError;  // MeV, from the files' 531 lines
  };
  const Case cases[] = {{kEdition2024, 4.330e-10, 1.4e-12}, {kEdition2025, 4.342e-10, 1.7e-12}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    const Result run = RunMesonTable({"--group=bottom", "--compare-pdg", c.file, "--csv"});
    ExpectExit(run, 0);
    const Csv csv(run.out);
    EXPECT_EQ(csv.FirstColumn(), ExpectedNames("bottom"));
    for (const char* name : {"Bs0", "anti_Bs0"}) {
      const std::vector<std::string>* row = csv.Row(name);
      if (row == nullptr) continue;
      const double ours = FindExpectedMeson(name)->width;
      ExpectExactDouble(csv.Field(*row, "pdg_width_MeV"), c.bsWidth, name);
      ExpectExactDouble(csv.Field(*row, "pdg_width_err_MeV"), c.bsWidthError, name);
      ExpectCloseDouble(csv.Field(*row, "width_pull"), (ours - c.bsWidth) / c.bsWidthError, name);
    }
  }
}

// tests/data/pdg-fixture.txt holds four lines, made for these cases: pi
// (mass 0.139 GeV, errors +0.0001 -0.001, no width, charge +); D0 and D+ on
// one line (1.870 GeV, +0.001 -0.0002, width 0 with zero errors, "0,+");
// Ds+ with our own mass and width but charge 0; etac with our mass, zero
// errors, and a width without errors.
TEST(MesonTableComparePdg, HandMadeCases)
{
  // Values from tests/data/pdg-fixture.txt, in MeV; the error is the one on
  // the side of the difference, + where the difference rounds away (is less
  // than half a unit in the file's last digit).
  struct Case
  {
    const char* name = nullptr;
    std::optional<double> pdgMass, massError, massPull;
    std::optional<double> pdgWidth, widthError, widthPull;
    const char* chargeAgrees = nullptr;
    const char* beyond = nullptr;
  };
  const double piPull = (139.5701 - 139) / 0.1;  // above: the + error
  const double d0Pull = (1864.8 - 1870) / 0.2;   // below: the - error
  const Case cases[] = {
    {"pi+", 139, 0.1, piPull, {}, {}, {}, "1", "1"},
    {"pi-", 139, 0.1, piPull, {}, {}, {}, "1", "1"},    // charge -: the opposite of the file's +
    {"D0", 1870, 0.2, d0Pull, 0, 0, 0, "1", "1"},       // the first code's charge; a zero error, a
    {"anti_D0", 1870, 0.2, d0Pull, 0, 0, 0, "1", "1"},  // difference that rounds away: pull 0
    {"D+", 1870, 1, 0, 0, 0, 0, "1", "0"},  // 1869.57 rounds to 1870: the + error, pull 0
    {"D-", 1870, 1, 0, 0, 0, 0, "1", "0"},  // the second code's charge
    {"Ds+", 1968.45, 0.07, 0, 1.317e-09, 6e-12, 0, "0", "0"},
    {"Ds-", 1968.45, 0.07, 0, 1.317e-09, 6e-12, 0, "0", "0"},
    {"etac", 2980, 0, {}, 28.6, {}, {}, "1", "0"},  // 0.3 off a zero error: no pull
    {"kaon+", {}, {}, {}, {}, {}, {}, "", "0"},     // not in the file
    {"J/psi", {}, {}, {}, {}, {}, {}, "", "0"},
  };
  const Result run = RunMesonTable({"--compare-pdg", kDataDir + "/pdg-fixture.txt", "--csv"});
  ExpectExit(run, 0);
  const Csv csv(run.out);
  EXPECT_EQ(csv.FirstColumn(), ExpectedNames());

  const auto expectField = [&](const std::vector<std::string>& row,
                               const std::string& column,
                               std::optional<double>
                                 expected) {
    const std::string field = csv.Field(row, column);
    if (expected) {
      ExpectCloseDouble(field, *expected, column);
    } else {
      EXPECT_EQ(field, "") << column;
    }
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<std::string>* row = csv.Row(c.name);
    if (row == nullptr) continue;
    expectField(*row, "pdg_mass_MeV", c.pdgMass);
    expectField(*row, "pdg_mass_err_MeV", c.massError);
    expectField(*row, "mass_pull", c.massPull);
    expectField(*row, "pdg_width_MeV", c.pdgWidth);
    expectField(*row, "pdg_width_err_MeV", c.widthError);
    expectField(*row, "width_pull", c.widthPull);
    const std::string lifetime = csv.Field(*row, "pdg_lifetime_ns");
    if (c.pdgWidth && *c.pdgWidth > 0) {
      ExpectCloseDouble(lifetime, LifetimeFromWidth(*c.pdgWidth), "pdg_lifetime_ns");
    } else {
      EXPECT_EQ(lifetime, "") << "no lifetime without a non-zero width";
    }
    EXPECT_EQ(csv.Field(*row, "charge_agrees"), c.chargeAgrees);
    EXPECT_EQ(csv.Field(*row, "beyond_three_errors"), c.beyond);
  }

  // The readable form says so where a code is absent; marks each row
  // beyond three errors and each charge that differs, and counts and names
  // both at the end; shows a lifetime the meson does not set as such.
  const Result readable = RunMesonTable({"--compare-pdg", kDataDir + "/pdg-fixture.txt"});
  ExpectExit(readable, 0);
  const std::vector<std::string> lines = Lines(readable.out);
  ASSERT_FALSE(lines.empty());
  const auto rowsOf = [&](const std::string& name) {
    std::vector<std::string> rows;
    for (const std::string& line : lines) {
      if (line.starts_with(name + " ")) rows.push_back(line);
    }
    EXPECT_EQ(rows.size(), 2U) << name << ": a mass row and a width row";
    rows.resize(2);
    return rows;
  };
  for (const char* absent : {"kaon+", "J/psi"}) {
    for (const std::string& row : rowsOf(absent)) {
      EXPECT_TRUE(row.ends_with("not in file")) << row;
    }
  }
  struct Marks
  {
    const char* name;
    const char* massRowEnd;
    const char* widthRowEnd;
  };
  const Marks marks[] = {
    {"pi+", "agrees   BEYOND 3 ERRORS", " 26.033           -"},   // no width in the file
    {"D0", "agrees   BEYOND 3 ERRORS", "0.0004101           -"},  // a zero width: no lifetime
    {"D+", "agrees", "0.00104           -"},
    {"Ds+", "DIFFERS", "0.0005 0.000499781"},
    {"etac", "agrees", "not set 2.30144e-14"},  // the meson sets no lifetime
  };
  for (const Marks& m : marks) {
    SCOPED_TRACE(m.name);
    const std::vector<std::string> rows = rowsOf(m.name);
    EXPECT_TRUE(rows[0].ends_with(m.massRowEnd)) << rows[0];
    EXPECT_TRUE(rows[1].ends_with(m.widthRowEnd)) << rows[1];
  }
  EXPECT_EQ(lines.back(),
            "4 of 28 mesons lie more than 3 errors from the file in mass or width: pi+ pi- D0 "
            "anti_D0; 2 differ in charge: Ds+ Ds-");
}

// Values far beyond any meson's (pulls of 1e306, a lifetime of 1e284 ns, a
// mass of 1e253 MeV) keep the readable form's columns: in each section,
// every row's pull ends where the heading's "pull" does, and its lifetimes
// where the heading's two lifetime columns do.
TEST(MesonTableComparePdg, TheReadableFormKeepsItsColumnsForAnyValue)
{
  const Result run = RunMesonTable({"--compare-pdg", kDataDir + "/pdg-extremes.txt"});
  ExpectExit(run, 0);
  const std::vector<std::string> lines = Lines(run.out);
  std::vector<std::size_t> ends;  // where the current section's columns end
  std::size_t rows = 0;
  for (const std::string& line : lines) {
    if (line.starts_with("name ")) {
      ends = {line.find(" pull") + 5};
      if (line.find("lifetime/ns") != std::string::npos) {
        ends.push_back(line.find("lifetime/ns") + 11);
        ends.push_back(line.rfind("file") + 4);
      }
      continue;
    }
    if (line.empty()) ends.clear();  // a section ends at a blank line
    if (ends.empty() || line.ends_with("not in file")) continue;
    SCOPED_TRACE(line);
    ++rows;
    for (const std::size_t end : ends) {
      ASSERT_GE(line.size(), end);
      EXPECT_NE(line[end - 1], ' ') << "a column ends in column " << end;
      EXPECT_TRUE(line.size() == end || line[end] == ' ') << "a column ends in column " << end;
    }
  }
  EXPECT_EQ(rows, 10U) << "pi+, pi-, eta, kaon+ and kaon-, a mass and a width row each";
}

TEST(MesonTableComparePdg, BadInputIsAnErrorBeforeAnyOutput)
{
  struct Case
  {
    std::string file;  // relative to the data directory
    std::string message;
  };
  const std::vector<Case> cases = {
    {"missing.txt", "missing.txt: No such file or directory"},
    {"bad", "bad: Is a directory"},
    {"bad/\033[31m", "'bad/\\033[31m': No such file or directory"},
    {"", "'': No such file or directory"},
    {"bad/no-data.txt",
     "bad/no-data.txt: no particle data: every line is blank or begins with '*'"},
    {"bad/short-line.txt",
     "bad/short-line.txt:5: line is too short: 60 columns, the layout has 128"},
    {"bad/shifted-columns.txt", "bad/shifted-columns.txt:4: column 61 is not blank"},
    {"bad/mass-not-a-number.txt",
     "bad/mass-not-a-number.txt:4: mass '1.39570O9E-01' in columns 34-51 is not a number"},
    {"bad/width-error-not-a-number.txt",
     "bad/width-error-not-a-number.txt:5: width error '+1.2E-1x' in columns 90-97 is not a "
     "number"},
    {"bad/code-not-a-number.txt",
     "bad/code-not-a-number.txt:4: particle code '21l1' in columns 1-8 is not a number"},
    {"bad/negative-error.txt",
     "bad/negative-error.txt:4: positive mass error in columns 53-60 is negative"},
    {"bad/charge-not-a-charge.txt",
     "bad/charge-not-a-charge.txt:4: charge state '?' is not a charge"},
    {"bad/charge-count.txt", "bad/charge-count.txt:4: 1 charge state '+' for 2 particle codes"},
    {"bad/duplicate-code.txt",
     "bad/duplicate-code.txt:6: particle code 211 is given again (first on line 4)"},
    {"bad/control-character.txt",
     "bad/control-character.txt:4: character '\\033' in column 110 is not printable"},
  };
  for (const Case& c : cases) {
    for (const char* form : {"--csv", "--group=light"}) {
      SCOPED_TRACE(c.file + " " + form);
      const Result run = RunWith({.args = {"--compare-pdg", c.file, form}, .directory = kDataDir});
      ExpectExit(run, 2);
      EXPECT_EQ(run.err, "meson-table: " + c.message + "\n");
      EXPECT_EQ(run.out, "");
    }
  }

  // A standard input that is not there fails as a whole: no line to blame.
  const Result closed = RunWith({.args = {"--compare-pdg", "-"}, .closeStdin = true});
  ExpectExit(closed, 2);
  EXPECT_EQ(closed.err, "meson-table: -: read error: Bad file descriptor\n");
  EXPECT_EQ(closed.out, "");
}

// The manual page's options and exit statuses are those of --help, and it
}  // namespace
