// The comparison of particle definitions with a PDG mass-and-width table,
// on definitions and a table made here for each case.

#include "ZefParticleDefinition.hh"
#include "ZefPdg.hh"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <limits>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace
{
using zef::pdg::Compare;
using zef::pdg::Comparison;
using zef::pdg::Table;

// hbar in MeV ns: 6.582119569e-22 MeV s (CODATA 2018). The CLHEP units the
// comparison uses may carry an older edition's value (2006: 6.58211899e-22),
// 1e-7 away: lifetimes are compared to 1e-6.
constexpr double kHbar = 6.582119569e-13;

// A data line of the layout: one code, the values as the file writes them
// (GeV), a charge state.
std::string Line(const char* code, const char* mass, const char* massPlus, const char* massMinus,
                 const char* width, const char* widthPlus, const char* widthMinus,
                 const char* charge)
{
  char line[256];
  std::snprintf(line,
                sizeof line,
                "%8s%24s %-18s %-8s %-8s %-18s %-8s %-8s %-4s%17s\n",
                code,
                "",
                mass,
                massPlus,
                massMinus,
                width,
                widthPlus,
                widthMinus,
                "x",
                charge);
  return line;
}

// The parts of `text` between the separators: one more than there are
// separators.
std::vector<std::string> Split(const std::string& text, char separator)
{
  std::vector<std::string> parts(1);
  for (const char c : text) {
    if (c == separator) {
      parts.emplace_back();
    } else {
      parts.back() += c;
    }
  }
  return parts;
}

// A definition entered into this process's particle table: MeV, ns, e.
const ZefParticleDefinition& Meson(const std::string& name, int code, double mass, double width,
                                   double charge, double lifetime)
{
  return *new ZefParticleDefinition(name,
                                    mass,
                                    width,
                                    charge,
                                    0,
                                    -1,
                                    0,
                                    0,
                                    0,
                                    0,
                                    "meson",
                                    0,
                                    0,
                                    code,
                                    false,
                                    lifetime,
                                    nullptr,
                                    false,
                                    name,
                                    0,
                                    0);
}

// The file states 1.3957E-01 GeV, to 1E-05 GeV (0.01 MeV), with errors of
// 0.1 MeV above and 0.2 MeV below; 1.000E-12 GeV (1e-9 MeV) of width with
// 1E-15 GeV either side. Code 700 states 1.000E+00 GeV to 1 MeV with 0.5 MeV
// either side, all exact in binary, as are the boundaries: half a unit is
// 0.5 MeV, three errors 1.5 MeV.
const Table& File()
{
  static const Table table = Table::ReadText(
    "* TEST TABLE\n" +
      Line("100", "1.3957E-01", "+1.0E-04", "-2.0E-04", "1.000E-12", "+1.0E-15", "-1.0E-15", "+") +
      Line("200", "5.000E-01", "+0.0E+00", "-0.0E+00", "0.E+00", "+0.0E+00", "-0.0E+00", "0") +
      Line("300", "1.000E+00", "", "", "", "", "", "-1/3") +
      Line("700", "1.000E+00", "+5.0E-04", "-5.0E-04", "", "", "", "0"),
    "test.txt");
  return table;
}

TEST(PdgComparison, ADifferenceBelowHalfTheLastDigitIsNone)
{
  struct Case
  {
    const char* meson = nullptr;
    double mass = 0;        // MeV
    double difference = 0;  // MeV
    double error = 0;       // the side's error
    std::optional<double> pull;
  };
  const Case cases[] = {
    {"equal", 139.57, 0, 0.1, 0},
    {"a conversion's rounding", 0.13957 * 1000, 0, 0.1, 0},
    {"0.4 units above", 139.574, 0, 0.1, 0},         // rounds away: pull 0 on the + side
    {"0.4 units below", 139.566, 0, 0.1, 0},         // the + side all the same
    {"0.7 units above", 139.577, 0.007, 0.1, 0.07},  // a real difference
    {"one unit below", 139.56, -0.01, 0.2, -0.05},
    {"many errors above", 139.92, 0.35, 0.1, 3.5},
    {"many errors below", 138.87, -0.7, 0.2, -3.5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.meson);
    const Comparison row = Compare(Meson(c.meson, 100, c.mass, 1e-9, 1, 0), File());
    ASSERT_NE(row.entry, nullptr);
    EXPECT_EQ(row.mass.ours, c.mass);
    EXPECT_EQ(row.mass.pdg, 139.57);
    ASSERT_TRUE(row.mass.difference);
    EXPECT_NEAR(*row.mass.difference, c.difference, 1e-9);
    EXPECT_EQ(row.mass.error, c.error) << "the error on the difference's side";
    ASSERT_EQ(row.mass.pull.has_value(), c.pull.has_value());
    if (c.pull) {
      EXPECT_NEAR(*row.mass.pull, *c.pull, 1e-6);
    }
    EXPECT_EQ(row.beyondThreeErrors, std::abs(c.pull.value_or(0)) > 3);
  }
}

// Exactly at the two limits: half a unit in the last digit is a real
// difference (only less rounds away), and a pull of exactly 3 is not beyond
// three errors (only more is).
TEST(PdgComparison, TheLimitsThemselvesCountAsInside)
{
  struct Case
  {
    const char* meson = nullptr;
    double mass = 0;  // MeV
    double difference = 0;
    double pull = 0;
    bool beyond = false;
  };
  const Case cases[] = {
    {"just under half a unit above", 1000.4999999, 0, 0, false},
    {"half a unit above", 1000.5, 0.5, 1, false},
    {"half a unit below", 999.5, -0.5, -1, false},
    {"three errors above", 1001.5, 1.5, 3, false},
    {"three errors below", 998.5, -1.5, -3, false},
    {"just over three errors above", 1001.5000001, 1.5000001, 3.0000002, true},
    {"just over three errors below", 998.4999999, -1.5000001, -3.0000002, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.meson);
    const Comparison row = Compare(Meson(c.meson, 700, c.mass, 0, 0, 0), File());
    ASSERT_TRUE(row.mass.difference);
    EXPECT_NEAR(*row.mass.difference, c.difference, 1e-9);
    ASSERT_TRUE(row.mass.pull);
    EXPECT_NEAR(*row.mass.pull, c.pull, 1e-9);
    EXPECT_EQ(row.beyondThreeErrors, c.beyond);
  }
}

TEST(PdgComparison, EachRowSaysWhatTheFileGivesAndWhatIsOff)
{
  // Width 1.0035e-9 MeV: 3.5 errors above the file's; lifetime set.
  const Comparison wide = Compare(Meson("wide", 100, 139.57, 1.0035e-9, 1, 0.5), File());
  EXPECT_EQ(wide.width.pdg, 1e-9);
  EXPECT_EQ(wide.width.error, 1e-12);
  ASSERT_TRUE(wide.width.pull);
  EXPECT_NEAR(*wide.width.pull, 3.5, 1e-6);
  EXPECT_TRUE(wide.beyondThreeErrors) << "the width alone is off";
  EXPECT_EQ(wide.lifetime, 0.5);
  ASSERT_TRUE(wide.pdgLifetime);
  EXPECT_NEAR(*wide.pdgLifetime, kHbar / 1e-9, 1e-6 * kHbar / 1e-9);
  EXPECT_EQ(wide.chargeAgrees, true);

  // Errors of zero: a zero difference has pull 0, a real one none (and is
  // not counted as off); a zero width gives no lifetime; a lifetime of 0 is
  // one the meson does not set.
  const Comparison zero = Compare(Meson("zero", 200, 500.5, 1e-9, 0, 0), File());
  EXPECT_EQ(zero.mass.difference, 0.5);
  EXPECT_EQ(zero.mass.error, 0);
  EXPECT_EQ(zero.mass.pull, std::nullopt);
  EXPECT_EQ(zero.width.difference, 0) << "1e-9 MeV is far below the file's last digit";
  EXPECT_EQ(zero.width.pull, 0);
  EXPECT_FALSE(zero.beyondThreeErrors);
  EXPECT_EQ(zero.lifetime, std::nullopt);
  EXPECT_EQ(zero.pdgLifetime, std::nullopt);

  // A value without errors: a difference, no error, no pull; no width at
  // all: nothing to compare.
  const Comparison bare = Compare(Meson("bare", 300, 1001, 0, -1.0 / 3, 2), File());
  EXPECT_EQ(bare.mass.difference, 1);
  EXPECT_EQ(bare.mass.error, std::nullopt);
  EXPECT_EQ(bare.mass.pull, std::nullopt);
  EXPECT_EQ(bare.width.pdg, std::nullopt);
  EXPECT_EQ(bare.width.difference, std::nullopt);
  EXPECT_EQ(bare.chargeAgrees, true) << "-1/3 in thirds";
}

// A negative code is the antiparticle of the file's positive one: the
// opposite charge.
TEST(PdgComparison, ANegativeCodeHasTheOppositeCharge)
{
  struct Case
  {
    const char* meson = nullptr;
    int code = 0;
    double charge = 0;
    std::optional<bool> agrees;
  };
  const Case cases[] = {
    {"plus", 100, +1, true},
    {"minus", -100, -1, true},
    {"plus as minus", -100, +1, false},
    {"neutral", 100, 0, false},
    {"anti third", -300, 1.0 / 3, true},
    {"absent", 500, 0, std::nullopt},
    {"absent, negative", -500, 0, std::nullopt},
    // It has no positive counterpart: no entry, and no overflow finding one.
    {"the most negative code", std::numeric_limits<int>::min(), 0, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.meson);
    const Comparison row = Compare(Meson(c.meson, c.code, 139.57, 0, c.charge, 0), File());
    EXPECT_EQ(row.code, c.code);
    EXPECT_EQ(row.chargeAgrees, c.agrees);
    EXPECT_EQ(row.entry != nullptr, c.agrees.has_value());
  }
}

// A row points into its table, so a temporary table, gone before the row
// is read, is refused when the program is compiled.
template <class TableArgument>
concept ComparableWith = requires(const ZefParticleDefinition& meson,
                                  const std::vector<const ZefParticleDefinition*>& mesons,
                                  TableArgument&& table)
{
  Compare(meson, std::forward<TableArgument>(table));
  Compare(mesons, std::forward<TableArgument>(table));
};
static_assert(ComparableWith<const Table&>);
static_assert(ComparableWith<Table&>);
static_assert(!ComparableWith<Table>, "a temporary table would leave its rows dangling");
static_assert(!ComparableWith<Table&&>);

TEST(PdgComparison, TheCsvFormLeavesEmptyWhatARowDoesNotHold)
{
  const std::vector<Comparison> rows = Compare(
    {&Meson("a,b", 300, 1000, 0, -1.0 / 3, 26), &Meson("nowhere", -400, 1, 0, 0, 0)}, File());
  EXPECT_EQ(zef::pdg::ComparisonCsv(rows),
            "name,pdg,mass_MeV,pdg_mass_MeV,pdg_mass_err_MeV,mass_pull,width_MeV,pdg_width_MeV,"
            "pdg_width_err_MeV,width_pull,lifetime_ns,pdg_lifetime_ns,charge_agrees,"
            "beyond_three_errors,mass_beyond_three_errors,width_beyond_three_errors\n"
            "\"a,b\",300,1000,1000,,,0,,,,26,,1,0,0,0\n"
            "nowhere,-400,1,,,,0,,,,,,,0,0,0\n");
}

// Each quantity has its flag, and the row's says either is off; the CSV's
// columns are those the Python module's rows are keyed by.
TEST(PdgComparison, EachQuantityIsFlaggedBeyondThreeErrorsOnItsOwn)
{
  struct Case
  {
    const char* meson = nullptr;
    int code = 0;
    double mass = 0;   // MeV; code 100: 139.57, +0.1 -0.2
    double width = 0;  // MeV; code 100: 1e-9, either side 1e-12
    const char* massBeyond = nullptr;
    const char* widthBeyond = nullptr;
    const char* beyond = nullptr;
  };
  const Case cases[] = {
    {"neither", 100, 139.57, 1e-9, "0", "0", "0"},
    {"within three errors", 100, 139.82, 0.9975e-9, "0", "0", "0"},  // 2.5, -2.5
    {"mass alone above", 100, 139.92, 1e-9, "1", "0", "1"},          // pull 3.5
    {"mass alone below", 100, 138.87, 1e-9, "1", "0", "1"},          // pull -3.5
    {"width alone", 100, 139.57, 1.0035e-9, "0", "1", "1"},          // pull 3.5
    {"both", 100, 139.92, 0.9965e-9, "1", "1", "1"},                 // 3.5, -3.5
    {"not in the file", 500, 139.92, 1e-9, "0", "0", "0"},
  };
  // No name holds a comma, so that no field is quoted.
  std::vector<Comparison> rows;
  for (const Case& c : cases)
    rows.push_back(Compare(Meson(c.meson, c.code, c.mass, c.width, 1, 0), File()));
  const std::string csv = zef::pdg::ComparisonCsv(rows);
  std::vector<std::vector<std::string>> records;
  std::vector<std::string> lines = Split(csv, '\n');
  ASSERT_EQ(lines.back(), "") << "the last record ends its line";
  lines.pop_back();
  records.reserve(lines.size());
  for (const std::string& line : lines) records.push_back(Split(line, ','));
  ASSERT_EQ(records.size(), 1 + std::size(cases)) << csv;
  std::vector<std::string> names;
  for (const zef::pdg::ComparisonColumn& column : zef::pdg::ComparisonColumns())
    names.emplace_back(column.name);
  ASSERT_EQ(records[0], names) << "the CSV's header is the columns' names";
  const auto field = [&](std::size_t row, const std::string& column) {
    for (std::size_t i = 0; i < names.size(); ++i) {
      if (names[i] == column) return records[row][i];
    }
    ADD_FAILURE() << "no column " << column;
    return std::string();
  };
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const Case& c = cases[i];
    EXPECT_EQ(field(i + 1, "mass_beyond_three_errors"), c.massBeyond) << c.meson;
    EXPECT_EQ(field(i + 1, "width_beyond_three_errors"), c.widthBeyond) << c.meson;
    EXPECT_EQ(field(i + 1, "beyond_three_errors"), c.beyond) << c.meson;
  }
}
}  // namespace
