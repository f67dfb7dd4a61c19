// The readable forms: the listing of every meson, and the whole record of
// each meson named on the command line; operands choose the rows of every
// form.

#include "MesonTableRun.hh"
#include "PdgEditions.hh"

#include <CLHEP/Units/PhysicalConstants.h>
#include <CLHEP/Units/SystemOfUnits.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace
{
TEST(MesonTableReadable, ListsEachMesonFollowedByItsChannels)
{
  const Result run = RunMesonTable({});
  ExpectExit(run, 0);
  EXPECT_EQ(run.err, "");
  const std::vector<std::string> lines = Lines(run.out);
  ASSERT_FALSE(lines.empty());

  std::vector<std::string> listed;
  std::vector<std::size_t> indented;
  for (std::size_t i = 1; i < lines.size(); ++i) {
    if (lines[i].starts_with("    ")) {
      ASSERT_FALSE(indented.empty()) << "a channel line before the first meson";
      ++indented.back();
    } else {
      listed.push_back(Split(lines[i], ' ')[0]);
      indented.push_back(0);
    }
  }
  std::vector<std::size_t> expectedIndented;
  for (const ExpectedMeson& m : ExpectedMesons()) {
    expectedIndented.push_back(m.hasDecayTable ? m.channels.size() : 1);
  }
  EXPECT_EQ(listed, ExpectedNames());
  EXPECT_EQ(indented, expectedIndented);
  // The lifetime column: "-" where the definition sets none (the record's
  // "not set"), never 0.
  std::size_t row = 0;
  for (std::size_t i = 1; i < lines.size(); ++i) {
    if (lines[i].starts_with("    ")) continue;
    ASSERT_LT(row, ExpectedMesons().size());
    const ExpectedMeson& m = ExpectedMesons()[row++];
    std::vector<std::string> cells;
    for (const std::string& cell : Split(lines[i], ' ')) {
      if (!cell.empty()) cells.push_back(cell);
    }
    ASSERT_GT(cells.size(), 4U) << lines[i];
    if (m.lifetime == 0) {
      EXPECT_EQ(cells[4], "-") << m.name << " lifetime";
    } else {
      EXPECT_NE(cells[4], "-") << m.name << " lifetime";
    }
  }
}

// A usage error is one line naming the fault and one pointing to the help,
// on stderr, with status 2 and nothing on stdout. What the user typed is
// echoed with its unprintable characters escaped.
// One record of the readable form: its name line, then "  label  value"
// lines, then its channel lines.
struct Record
{
  std::string name;
  std::vector<std::pair<std::string, std::string>> fields;
  std::vector<std::string> channels;

  std::string Value(const std::string& label) const
  {
    for (const auto& [l, v] : fields) {
      if (l == label) return v;
    }
    ADD_FAILURE() << name << " has no field " << label;
    return {};
  }
};

std::vector<Record> Records(const std::string& text)
{
  std::vector<Record> records;
  bool newRecord = true;
  for (const std::string& line : Lines(text)) {
    if (line.empty()) {
      newRecord = true;
    } else if (newRecord) {
      records.push_back({line, {}, {}});
      newRecord = false;
    } else if (line.starts_with("    ")) {
      records.back().channels.push_back(line.substr(4));
    } else if (line != "  channels") {
      const std::string label = line.substr(2, 17);
      records.back().fields.emplace_back(label.substr(0, label.find_last_not_of(' ') + 1),
                                         line.substr(20));
    }
  }
  return records;
}

// A value with its unit, "493.677 MeV", within rounding of `expected`.
void ExpectValue(const std::string& shown, double expected, const std::string& unit,
                 const std::string& what)
{
  ASSERT_TRUE(shown.ends_with(" " + unit)) << what << ": " << shown;
  const std::optional<double> value = ReadDouble(shown.substr(0, shown.size() - unit.size() - 1));
  ASSERT_TRUE(value) << what << ": " << shown;
  EXPECT_NEAR(*value, expected, 1e-9 * std::abs(expected)) << what;
}

std::string SignedText(int value)
{
  std::string text = value > 0 ? "+" : "";
  text += std::to_string(value);
  return text;
}

// Each meson's whole record, in the constructor's order of its properties,
// with units, then its channels with their products.
TEST(MesonTableOperands, ShowEachMesonsWholeRecord)
{
  std::vector<std::string> args;
  for (const ExpectedMeson& m : ExpectedMesons()) args.push_back(m.name);
  const Result run = RunMesonTable(args);
  ExpectExit(run, 0);
  EXPECT_EQ(run.err, "");
  const std::vector<Record> records = Records(run.out);
  ASSERT_EQ(records.size(), ExpectedMesons().size());
  const std::vector<std::string> labels = {"name",
                                           "mass",
                                           "width",
                                           "charge",
                                           "2J",
                                           "parity",
                                           "C-conjugation",
                                           "2I",
                                           "2I3",
                                           "G-parity",
                                           "type",
                                           "lepton number",
                                           "baryon number",
                                           "PDG code",
                                           "stable",
                                           "lifetime",
                                           "decay table",
                                           "short-lived",
                                           "sub-type",
                                           "anti PDG code",
                                           "magnetic moment"};
  for (std::size_t i = 0; i < records.size(); ++i) {
    const ExpectedMeson& m = ExpectedMesons()[i];
    const Record& r = records[i];
    SCOPED_TRACE(m.name);
    EXPECT_EQ(r.name, m.name);
    std::vector<std::string> shownLabels;
    for (const auto& field : r.fields) shownLabels.push_back(field.first);
    EXPECT_EQ(shownLabels, labels) << "the 21 properties of the constructor, in its order";
    EXPECT_EQ(r.Value("name"), m.name);
    ExpectValue(r.Value("mass"), m.mass / CLHEP::MeV, "MeV", "mass");
    ExpectValue(r.Value("width"), m.width / CLHEP::MeV, "MeV", "width");
    EXPECT_EQ(r.Value("charge"), SignedText(static_cast<int>(m.charge)) + " e");
    EXPECT_EQ(r.Value("2J"), std::to_string(m.doubledSpin));
    EXPECT_EQ(r.Value("parity"), SignedText(m.parity));
    EXPECT_EQ(r.Value("C-conjugation"), SignedText(m.cConjugation));
    EXPECT_EQ(r.Value("2I"), std::to_string(m.doubledIsospin));
    EXPECT_EQ(r.Value("2I3"), SignedText(m.doubledIsospin3));
    EXPECT_EQ(r.Value("G-parity"), SignedText(m.gParity));
    EXPECT_EQ(r.Value("type"), "meson");
    EXPECT_EQ(r.Value("lepton number"), "0");
    EXPECT_EQ(r.Value("baryon number"), "0");
    EXPECT_EQ(r.Value("PDG code"), std::to_string(m.pdgEncoding));
    EXPECT_EQ(r.Value("stable"), "no");
    if (m.lifetime == 0 && m.width == 0) {
      EXPECT_EQ(r.Value("lifetime"), "not set (0)");
    } else if (m.lifetime == 0) {
      // Derived from the width: hbar / width, hbar = 6.582119569e-22 MeV s
      // (CODATA 2018); the units library's constant is an earlier
      // edition's (6.58211899e-22), 1e-7 apart, so the check allows 1e-6.
      const std::string derived = "not set (0); from the width, hbar/width: ";
      const std::string shown = r.Value("lifetime");
      ASSERT_TRUE(shown.starts_with(derived)) << shown;
      const std::optional<double> value =
        ReadDouble(shown.substr(derived.size(), shown.size() - derived.size() - 3));
      ASSERT_TRUE(value && shown.ends_with(" ns")) << shown;
      EXPECT_NEAR(*value, 6.582119569e-13 / m.width, 1e-6 * *value) << "lifetime from the width";
    } else {
      ExpectValue(r.Value("lifetime"), m.lifetime / CLHEP::ns, "ns", "lifetime");
    }
    const std::size_t n = m.channels.size();
    EXPECT_EQ(r.Value("decay table"),
              m.hasDecayTable ? std::to_string(n) + (n == 1 ? " channel" : " channels") : "none");
    EXPECT_EQ(r.Value("short-lived"), "no");
    EXPECT_EQ(r.Value("sub-type"), m.subType);
    EXPECT_TRUE(r.Value("anti PDG code").starts_with(std::to_string(m.antiPdgEncoding)))
      << r.Value("anti PDG code");
    EXPECT_EQ(r.Value("magnetic moment"), "0 MeV/T");
    ASSERT_EQ(r.channels.size(), n);
    for (std::size_t c = 0; c < n; ++c) {
      const ExpectedChannel& e = m.channels[c];
      std::istringstream words(r.channels[c]);
      std::string number, kind, ratio, arrow, daughter;
      words >> number >> kind >> ratio >> arrow;
      EXPECT_EQ(number, std::to_string(c + 1));
      EXPECT_EQ(kind, e.kind);
      ExpectCloseDouble(ratio, e.branchingRatio, "channel " + number + " ratio");
      EXPECT_EQ(arrow, "->");
      for (int d = 0; d < e.numberOfDaughters; ++d) {
        words >> daughter;
        EXPECT_EQ(daughter, e.daughters[static_cast<std::size_t>(d)]) << "channel " << number;
      }
      // After its two leptons, a Dalitz channel shows the photon it implies.
      std::vector<std::string> rest;
      while (words >> daughter) rest.push_back(daughter);
      EXPECT_EQ(rest,
                e.kind == "dalitz" ? std::vector<std::string>{"gamma"} : std::vector<std::string>{})
        << "channel " << number;
    }
  }
}

// The anti PDG code: the meson's own where it is its own antiparticle; else
// 0, and the code the antiparticle has, with its name where the table holds
// it; for the most negative int, a code no int holds.
TEST(MesonTableOperands, ARecordNamesTheAntiparticlesCode)
{
  struct Case
  {
    const char* meson;
    const char* plant;  // "" for the library's own definitions
    const char* shown;
  };
  const std::vector<Case> cases = {
    {"kaon+", "", "0 (the antiparticle has -321: kaon-)"},
    {"anti_B0", "", "0 (the antiparticle has 511: B0)"},
    {"pi0", "", "111"},
    {"kaon-", "most-negative-code", "0 (the antiparticle has 2147483648)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.meson) + " " + c.plant);
    const Result result = RunWith({.args = {c.meson}, .environment = Planting(c.plant)});
    ExpectExit(result, 0);
    EXPECT_EQ(result.err, "");
    const std::vector<Record> records = Records(result.out);
    ASSERT_EQ(records.size(), 1U);
    EXPECT_EQ(records[0].Value("anti PDG code"), c.shown);
  }
}

// The magnetic moment in MeV/T in the record and the CSV alike: a planted
// J/psi of 0.25 MeV/T (250 in the toolkit's internal unit) shows it, beside
// the library's moments of 0.
TEST(MesonTableOperands, TheMagneticMomentIsInMeVPerTeslaInEachForm)
{
  struct Case
  {
    const char* meson;
    const char* plant;   // "" for the library's own definitions
    const char* csv;     // the CSV's magnetic_moment
    const char* record;  // the record's "magnetic moment"
  };
  const std::vector<Case> cases = {
    {"J/psi", "", "0", "0 MeV/T"},
    {"J/psi", "magnetic-moment", "0.25", "0.25 MeV/T"},
    {"pi0", "magnetic-moment", "0", "0 MeV/T"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.meson) + " " + c.plant + " magnetic moment");
    Invocation run{.args = {"--csv", c.meson}, .environment = Planting(c.plant)};
    const Result csvRun = RunWith(run);
    ExpectExit(csvRun, 0);
    EXPECT_EQ(csvRun.err, "");
    const Csv csv(csvRun.out);
    if (const std::vector<std::string>* row = csv.Row(c.meson)) {
      EXPECT_EQ(csv.Field(*row, "magnetic_moment"), c.csv);
    }
    run.args = {c.meson};
    const Result recordRun = RunWith(run);
    ExpectExit(recordRun, 0);
    const std::vector<Record> records = Records(recordRun.out);
    ASSERT_EQ(records.size(), 1U);
    EXPECT_EQ(records[0].Value("magnetic moment"), c.record);
  }
}

// A code names the same meson as its name; the operands choose the rows
// of every form, in their order; one not in the table is reported and the
// rest still shown.
TEST(MesonTableOperands, ChooseTheRowsOfEveryForm)
{
  ZEF_SKIP_WITHOUT_EDITION(kEdition2025);
  struct Case
  {
    std::vector<std::string> args;
    std::vector<std::string> sameAs;       // empty: no comparison
    std::vector<std::string> firstColumn;  // of the CSV forms' rows; empty: not CSV
    int status;
    std::string err;
  };
  const std::vector<Case> cases = {
    {{"321"}, {"kaon+"}, {}, 0, ""},
    {{"--", "-321"}, {"kaon-"}, {}, 0, ""},
    {{"+211", "anti_B0"}, {"pi+", "anti_B0"}, {}, 0, ""},
    // Each meson once in every form, however often it is named.
    {{"kaon+", "321", "K+", "pi0", "kaon+"}, {"kaon+", "pi0"}, {}, 0, ""},
    {{"--csv", "J/psi", "pi0", "J/psi", "443"}, {}, {"J/psi", "pi0"}, 0, ""},
    {{"--channels-csv", "pi0", "pi+", "111"}, {}, {"pi0", "pi0", "pi+"}, 0, ""},
    {{"--csv", "--compare-pdg", kEdition2025, "443", "anti_D0", "J/psi"},
     {},
     {"J/psi", "anti_D0"},
     0,
     ""},
    {{"--csv", "--group", "charm", "kaon+", "D+"},
     {},
     {"D+"},
     4,
     "meson-table: no meson 'kaon+' in the charm group; kaon+ is in the light group\n"},
    {{"kaon+", "nonesuch", "99999999999", "0", "\033[31m", "a\177b", "--", "-211"},
     {"kaon+", "pi-"},
     {},
     4,
     "meson-table: no meson 'nonesuch'\n"
     "meson-table: no meson '99999999999'\n"
     "meson-table: no meson '0'\n"
     "meson-table: no meson '\\033[31m'\n"
     "meson-table: no meson 'a\\177b'\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(CommandLine(c.args));
    const Result run = RunMesonTable(c.args);
    ExpectExit(run, c.status);
    EXPECT_EQ(run.err, c.err);
    if (!c.sameAs.empty()) {
      const Result reference = RunMesonTable(c.sameAs);
      ExpectExit(reference, 0);
      EXPECT_EQ(run.out, reference.out);
    }
    if (!c.firstColumn.empty()) {
      EXPECT_EQ(Csv(run.out).FirstColumn(), c.firstColumn);
    }
  }
}

// The checks on the library's own tables: every meson with a decay table,
// its channels and their sum, and no violation.
}  // namespace
