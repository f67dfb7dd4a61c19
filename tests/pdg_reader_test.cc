// The PDG mass-and-width reader on its own, one case for each rule of the
// layout: every line is made here, field by field, so each case shows one
// fault (or one accepted form) without a data file of its own.

#include "ZefPdg.hh"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace
{
using zef::pdg::Entry;
using zef::pdg::FileError;
using zef::pdg::Table;

// A data line of the layout, 128 columns, built by column (counted from 1,
// as the layout counts them).
class DataLine
{
 public:
  // pi+ of the 2025 edition.
  DataLine()
  {
    // Each value sits at the start of its field, while the code and the charge end theirs. A case
    // that changes one field therefore keeps a line whose other fields are still valid.
    Right(8, "211");
    Left(34, "1.3957039E-01");
    Left(53, "+1.8E-07");
    Left(62, "-1.8E-07");
    Left(71, "2.5284E-17");
    Left(90, "+5.0E-21");
    Left(99, "-5.0E-21");
    Left(108, "pi");
    Right(128, "+");
  }

  // `text` from column `first` on, over what was there.
  DataLine& Left(std::size_t first, const std::string& text)
  {
    // Replacing as many characters as `text` holds keeps the line at 128 columns and leaves the
    // later fields in place, as long as `text` ends by column 128. A `first` of 0 would wrap
    // around, since the type is unsigned.
    fText.replace(first - 1, text.size(), text);
    return *this;
  }
  // `text` ending in column `last`.
  DataLine& Right(std::size_t last, const std::string& text)
  {
    // Right(8, "211") starts at 8 + 1 - 3 = column 6. An empty `text` writes nothing, which is how
    // Codes leaves a field blank between two codes.
    return Left(last + 1 - text.size(), text);
  }
  // Columns `first` to `last` blank.
  DataLine& Blank(std::size_t first, std::size_t last)
  {
    // Both ends are included, so Blank(53, 69) clears 17 columns: both mass errors and the
    // separator between them.
    fText.replace(first - 1, last - first + 1, std::string(last - first + 1, ' '));
    return *this;
  }
  // The code fields, each code right-justified in its 8 columns.
  DataLine& Codes(const std::vector<std::string>& codes)
  {
    // Clearing all four fields first removes the default 211. The codes then end in columns 8, 16,
    // 24 and 32; a fifth would end in column 40, inside the mass. An empty list leaves a line with
    // no code.
    Blank(1, 32);
    for (std::size_t i = 0; i < codes.size(); ++i) Right(8 * (i + 1), codes[i]);
    return *this;
  }
  DataLine& Charges(const std::string& charges)
  {
    // The name and the charges share columns 108-128, so the name is written again after the
    // clearing. The longest charge used here, 11 characters, starts in column 118, well clear of
    // it.
    Blank(108, 128);
    Left(108, "pi");
    return Right(128, charges);
  }
  // Without the blanking, a shorter value would keep the tail of the old one: "inf" would become
  // "inf957039E-01". The errors in columns 53-69 stay as they were, so a case that sets just the
  // mass still expects errors of 1.8e-4 MeV.
  DataLine& Mass(const std::string& value) { return Blank(34, 51).Left(34, value); }
  DataLine& Width(const std::string& value) { return Blank(71, 88).Left(71, value); }

  // The reference points into this object. For a temporary, as in DataLine().Text(), it must be
  // copied or used up within the same expression, which is what the cases do.
  const std::string& Text() const { return fText; }

 private:
  // The blanks must be there from the start, because Left overwrites columns that already exist.
  std::string fText = std::string(128, ' ');
};

// One documentation line ahead of the data makes the data line number 2, the number the refusal
// cases expect.
const std::string kTitle = "* A TITLE\n";

// The table `read` returns, or none, its refusal a failure of the case at
// hand alone.
template <class Read>
std::optional<Table> Accepted(Read read)
{
  try {
    // `read` is called inside the try, so callers pass a lambda, not a finished table: an argument
    // evaluated at the call would throw before this handler is in place. An exception of another
    // type passes through and ends the test.
    return read();
  } catch (const FileError& error) {
    ADD_FAILURE() << "refused: " << error.what();
    return std::nullopt;
  }
}

std::string Text(const DataLine& line) { return kTitle + line.Text() + "\n"; }

// A line that does not fit: the file and its line (2, after the title), and
// the problem.
TEST(PdgReader, RefusesALineThatBreaksARuleOfTheLayout)
{
  struct Case
  {
    const char* rule;
    std::string line;
    // The text without the file name and line, which are checked apart from it below.
    std::string problem;
  };
  const std::string good = DataLine().Text();
  // Each case starts from the valid line and departs from it in one respect, so the expected
  // message can be compared whole. Some faults are hard to see: "1.39570O9E-01" and "+5.O-21" hold
  // the letter O. The list is not const because the two loops below add to it.
  std::vector<Case> cases = {
    {"128 columns", good.substr(0, 127), "line is too short: 127 columns, the layout has 128"},
    {"nothing past column 128", good + "x", "text after column 128"},
    {"printable only",
     DataLine().Left(40, "\t").Text(),
     "character '\\t' in column 40 is not printable"},
    {"a byte beyond ASCII",
     DataLine().Left(120, "\xc3\xa9").Text(),
     "character '\\303' in column 120 is not printable"},
    {"a code is a number",
     DataLine().Codes({"21a"}).Text(),
     "particle code '21a' in columns 1-8 is not a number"},
    {"a code is positive",
     DataLine().Codes({"-211"}).Text(),
     "particle code -211 in columns 1-8 is not positive"},
    {"code 0 is no particle",
     DataLine().Codes({"0"}).Text(),
     "particle code 0 in columns 1-8 is not positive"},
    {"a line has a code", DataLine().Codes({}).Text(), "no particle code in columns 1-32"},
    {"a value is a decimal number",
     DataLine().Mass("1.39570O9E-01").Text(),
     "mass '1.39570O9E-01' in columns 34-51 is not a number"},
    {"no infinity", DataLine().Mass("inf").Text(), "mass 'inf' in columns 34-51 is not a number"},
    {"no NaN", DataLine().Mass("nan").Text(), "mass 'nan' in columns 34-51 is not a number"},
    {"no hexadecimal",
     DataLine().Mass("0x1p-3").Text(),
     "mass '0x1p-3' in columns 34-51 is not a number"},
    {"a point is not a number",
     DataLine().Mass(".E+00").Text(),
     "mass '.E+00' in columns 34-51 is not a number"},
    {"an exponent has digits",
     DataLine().Mass("1.0E+").Text(),
     "mass '1.0E+' in columns 34-51 is not a number"},
    {"a value fits a double",
     DataLine().Mass("1.0E+999").Text(),
     "mass '1.0E+999' in columns 34-51 is out of range"},
    {"one sign in an exponent",
     DataLine().Mass("4.93677E+-01").Text(),
     "mass '4.93677E+-01' in columns 34-51 is not a number"},
    {"one sign in an exponent, - first",
     DataLine().Mass("4.93677E-+01").Text(),
     "mass '4.93677E-+01' in columns 34-51 is not a number"},
    {"a non-zero value with a long exponent",
     DataLine().Mass("1.0E+99999999").Text(),
     "mass '1.0E+99999999' in columns 34-51 is out of range"},
    {"a non-zero value with a long negative exponent",
     DataLine().Mass("1.0E-99999999").Text(),
     "mass '1.0E-99999999' in columns 34-51 is out of range"},
    {"an error below the smallest normal double",
     DataLine().Left(53, "+5.E-324").Text(),
     "mass error '+5.E-324' in columns 53-60 is out of range"},
    // 2.2250738585072014E-308 MeV, the smallest normal double, is
    // 2.225...E-311 GeV.
    {"a value just below the smallest normal double",
     DataLine().Mass("2.2E-311").Text(),
     "mass '2.2E-311' in columns 34-51 is out of range"},
    {"a mass is not negative",
     DataLine().Mass("-1.0E-01").Text(),
     "mass in columns 34-51 is negative"},
    {"an error needs its value",
     DataLine().Blank(34, 51).Text(),
     "mass error without a mass in columns 34-51"},
    {"the + error is not negative",
     DataLine().Left(53, "-1.8E-07").Text(),
     "positive mass error in columns 53-60 is negative"},
    {"the - error is not positive",
     DataLine().Left(62, "+1.8E-07").Text(),
     "negative mass error in columns 62-69 is positive"},
    {"the - error is not unsigned positive",
     DataLine().Left(62, " 1.8E-07").Text(),
     "negative mass error in columns 62-69 is positive"},
    {"a width error is a number",
     DataLine().Blank(90, 97).Left(90, "+5.O-21").Text(),
     "width error '+5.O-21' in columns 90-97 is not a number"},
    {"a width is not negative",
     DataLine().Width("-2.5E-17").Text(),
     "width in columns 71-88 is negative"},
    {"a width error needs a width",
     DataLine().Blank(71, 88).Text(),
     "width error without a width in columns 71-88"},
    {"the width's - error is not positive",
     DataLine().Left(99, "+5.0E-21").Text(),
     "negative width error in columns 99-106 is positive"},
    {"name and charges are there",
     DataLine().Blank(108, 128).Text(),
     "no charge states in columns 108-128"},
    {"a charge state per code",
     DataLine().Codes({"211", "111"}).Text(),
     "1 charge state '+' for 2 particle codes"},
    {"no more charge states than codes",
     DataLine().Charges("0,+").Text(),
     "2 charge states '0,+' for 1 particle code"},
  };
  // Each blank column of the layout.
  for (const std::size_t column : {33U, 52U, 61U, 70U, 89U, 98U, 107U}) {
    // These are the single columns between neighbouring fields: 33, for example, lies between the
    // codes (1-32) and the mass (34-51). One character there touches neither neighbour, so the
    // separator is the one thing wrong.
    cases.push_back({"a blank column",
                     DataLine().Left(column, "x").Text(),
                     "column " + std::to_string(column) + " is not blank"});
  }
  // A charge state is 0, a run of one sign, or a sign and a small count of
  // charges or thirds; nothing else, and nothing that overflows.
  for (const char* charge : {"--1",
                             "+-1",
                             "-+1",
                             "+-999999999",
                             "+999999999",
                             "+100",
                             "+-",
                             "1",
                             "+1/2",
                             "+/3",
                             "+x",
                             "-0x1",
                             "00"}) {
    // None of these contains a comma, so each is one charge state for one code and the count
    // agrees; it is the form that is refused. Three times 999999999 is 2999999997, more than a
    // 32-bit int holds, so the size has to be limited before the conversion to thirds.
    cases.push_back({"a charge state is a charge",
                     DataLine().Charges(charge).Text(),
                     std::string("charge state '") + charge + "' is not a charge"});
  }

  for (const Case& c : cases) {
    // Many cases share a rule's name, so the line itself goes into the trace to tell them apart.
    SCOPED_TRACE(std::string(c.rule) + ": " + c.line);
    try {
      Table::ReadText(kTitle + c.line + "\n", "table.txt");
      // Reached when nothing was thrown; without it, a line wrongly accepted would pass unnoticed.
      ADD_FAILURE() << "read without an error";
    } catch (const FileError& error) {
      EXPECT_EQ(error.Line(), 2U);
      EXPECT_EQ(error.Problem(), c.problem);
      EXPECT_EQ(std::string(error.what()), "table.txt:2: " + c.problem);
    }
  }
}

// What an accepted line gives: the code's entry, its values in MeV with the
// place value of their last digit, its charge in thirds.
TEST(PdgReader, ReadsEachFieldAsTheLayoutDefinesIt)
{
  const Table table = Table::ReadText(Text(DataLine()), "table.txt");
  ASSERT_EQ(table.Entries().size(), 1U);
  const Entry* pion = table.Find(211);
  // The fatal form is needed here, because the lines below dereference the pointer.
  ASSERT_NE(pion, nullptr);
  EXPECT_EQ(pion->code, 211);
  EXPECT_EQ(pion->line, 2U);
  EXPECT_EQ(pion->chargeInThirds, 3);
  ASSERT_TRUE(pion->mass);
  // GeV as MeV: the decimal point moved, read once, so exactly the double
  // nearest the MeV decimal.
  EXPECT_EQ(pion->mass->value, 139.57039);
  EXPECT_EQ(pion->mass->plusError, 1.8e-4);
  // The file has -1.8E-07, and the entry holds the size of the error without its sign.
  EXPECT_EQ(pion->mass->minusError, 1.8e-4);
  // The place value is 10 to the power (exponent - decimals + 3), the 3 turning GeV into MeV.
  // 1.3957039E-01 has 7 decimals, so -1 - 7 + 3 = -5.
  EXPECT_EQ(pion->mass->lastDigit, 1e-5);
  ASSERT_TRUE(pion->width);
  EXPECT_EQ(pion->width->value, 2.5284e-14);
  EXPECT_EQ(pion->width->plusError, 5.0e-18);
  EXPECT_EQ(pion->width->minusError, 5.0e-18);
  // 2.5284E-17 has 4 decimals: -17 - 4 + 3 = -18.
  EXPECT_EQ(pion->width->lastDigit, 1e-18);
  EXPECT_EQ(table.Find(-211), nullptr) << "the file lists positive codes only";
  EXPECT_EQ(table.Find(111), nullptr);
}

TEST(PdgReader, AcceptsEachFormTheLayoutAllows)
{
  struct Case
  {
    const char* form;
    std::string line;
    // An empty `mass` expects an entry without a mass, and the other three are then not looked at.
    // An empty `plus` or `minus` beside a mass expects that error to be absent, which differs from
    // an error of zero.
    std::optional<double> mass, plus, minus, lastDigit;  // MeV
    bool width;
  };
  // The last digit follows from how the number is written: "0.13957" gives 0 - 5 + 3, so 1e-2;
  // "139E-03" gives 1; "1.E+00" gives 1000; "-0.0E+00" gives 100. A zero may carry an exponent
  // that a non-zero value may not, and its place value then stops at the largest double or at 0.
  // The place value may also fall below the smallest normal double, as 1e-309 does for 2.3E-311.
  // Blanking a value takes blanking its errors too, since an error alone is refused.
  const Case cases[] = {
    {"no errors", DataLine().Blank(53, 69).Text(), 139.57039, {}, {}, 1e-5, true},
    {"no width", DataLine().Blank(71, 106).Text(), 139.57039, 1.8e-4, 1.8e-4, 1e-5, false},
    {"no mass nor width", DataLine().Blank(34, 106).Text(), {}, {}, {}, {}, false},
    {"no exponent", DataLine().Mass("0.13957").Text(), 139.57, 1.8e-4, 1.8e-4, 1e-2, true},
    {"no point", DataLine().Mass("139E-03").Text(), 139, 1.8e-4, 1.8e-4, 1, true},
    {"a bare point", DataLine().Mass("1.E+00").Text(), 1000, 1.8e-4, 1.8e-4, 1000, true},
    {"a lower-case e, a + sign",
     DataLine().Mass("+1.3957e-1").Text(),
     139.57,
     1.8e-4,
     1.8e-4,
     1e-2,
     true},
    {"unsigned errors",
     DataLine().Left(53, " 1.8E-07").Text(),
     139.57039,
     1.8e-4,
     1.8e-4,
     1e-5,
     true},
    {"a zero error written -0",
     DataLine().Left(62, "-0.0E+00").Text(),
     139.57039,
     1.8e-4,
     0,
     1e-5,
     true},
    {"a + error of zero written -0",
     DataLine().Left(53, "-0.0E+00").Text(),
     139.57039,
     0,
     1.8e-4,
     1e-5,
     true},
    {"a zero value written -0", DataLine().Mass("-0.0E+00").Text(), 0, 1.8e-4, 1.8e-4, 100, true},
    {"an exponent with leading zeros",
     DataLine().Mass("5.317E-000017").Text(),
     5.317e-14,
     1.8e-4,
     1.8e-4,
     1e-17,
     true},
    {"an exponent with more leading zeros than an exponent has digits",
     DataLine().Mass("1.39E-0000001").Text(),
     139,
     1.8e-4,
     1.8e-4,
     1,
     true},
    {"a zero with a long exponent",
     DataLine().Mass("0E+99999999").Text(),
     0,
     1.8e-4,
     1.8e-4,
     std::numeric_limits<double>::max(),
     true},
    {"a zero with a long negative exponent",
     DataLine().Mass("0.0E-99999999").Text(),
     0,
     1.8e-4,
     1.8e-4,
     0,
     true},
    {"a value just above the smallest normal double",
     DataLine().Mass("2.3E-311").Text(),
     2.3e-308,
     1.8e-4,
     1.8e-4,
     1e-309,
     true},
    {"a tiny error that is still a normal double",
     DataLine().Left(53, "+1.E-310").Text(),
     139.57039,
     1e-307,
     1.8e-4,
     1e-5,
     true},
    {"blank past column 128", DataLine().Text() + "   ", 139.57039, 1.8e-4, 1.8e-4, 1e-5, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.form);
    const std::optional<Table> table =
      Accepted([&] { return Table::ReadText(kTitle + c.line + "\n", "table.txt"); });
    // Accepted has already recorded the failure, so the remaining forms still get their turn.
    if (!table) continue;
    const Entry* entry = table->Find(211);
    ASSERT_NE(entry, nullptr);
    // Fatal, so that neither side is dereferenced below when just one of them holds a mass.
    ASSERT_EQ(entry->mass.has_value(), c.mass.has_value());
    if (c.mass) {
      EXPECT_EQ(entry->mass->value, *c.mass);
      // Both sides are optional, and two empty ones compare equal, so this line also checks that a
      // blank error stays absent.
      EXPECT_EQ(entry->mass->plusError, c.plus);
      EXPECT_EQ(entry->mass->minusError, c.minus);
      EXPECT_EQ(entry->mass->lastDigit, *c.lastDigit);
      // A zero is +0, never -0, in every field.
      EXPECT_FALSE(std::signbit(entry->mass->value)) << "mass";
      // Equality cannot tell -0 from +0, hence the separate look at the sign bit. An absent error
      // stops at the first operand and passes.
      EXPECT_FALSE(entry->mass->plusError && std::signbit(*entry->mass->plusError)) << "+ error";
      EXPECT_FALSE(entry->mass->minusError && std::signbit(*entry->mass->minusError)) << "- error";
    }
    EXPECT_EQ(entry->width.has_value(), c.width);
  }
}

TEST(PdgReader, ReadsEachFormOfChargeState)
{
  struct Case
  {
    const char* written;
    int thirds;
  };
  // A whole charge counts 3 thirds and a fraction counts its numerator: "+99" gives 297, "-99/3"
  // gives -99. Two digits are accepted here, while "+100" is among the refusals above.
  const Case cases[] = {
    {"0", 0},
    {"+", 3},
    {"-", -3},
    {"++", 6},
    {"--", -6},
    {"+1", 3},
    {"-1", -3},
    {"+2", 6},
    {"+2/3", 2},
    {"-1/3", -1},
    {"+99", 297},
    {"-99/3", -99},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.written);
    const Table table = Table::ReadText(Text(DataLine().Charges(c.written)), "table.txt");
    ASSERT_NE(table.Find(211), nullptr);
    EXPECT_EQ(table.Find(211)->chargeInThirds, c.thirds);
  }
}

// Several codes on one line share its values; each has its own charge, in
// the codes' order.
TEST(PdgReader, GivesEachCodeOfALineItsOwnCharge)
{
  // The third code field, columns 17-24, is left blank. Charges pair with the codes present and
  // not with the field positions, so the third charge, "-", belongs to code 9.
  const Table table =
    Table::ReadText(Text(DataLine().Codes({"421", "411", "", "9"}).Charges("0,+,-")), "table.txt");
  ASSERT_EQ(table.Entries().size(), 3U);
  const int codes[] = {421, 411, 9};
  const int thirds[] = {0, 3, -3};
  for (std::size_t i = 0; i < 3; ++i) {
    SCOPED_TRACE(codes[i]);
    const Entry* entry = table.Find(codes[i]);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->chargeInThirds, thirds[i]);
    ASSERT_TRUE(entry->mass);
    EXPECT_EQ(entry->mass->value, 139.57039);
  }
}

// The lines around the data: documentation, the title, blank lines, line
// ends; and what makes a file as a whole wrong.
TEST(PdgReader, ReadsTheFileAroundItsDataLines)
{
  const std::string pion = DataLine().Text();
  const std::string kaon = DataLine().Codes({"321"}).Text();

  const Table table = Table::ReadText(
    "*   THE TITLE  \r\n*\n* not the title\n\n   \r\n" + pion + "\r\n" + kaon, "table.txt");
  EXPECT_EQ(table.Title(), "THE TITLE") << "the first '*' line, trimmed";
  ASSERT_NE(table.Find(211), nullptr);
  EXPECT_EQ(table.Find(211)->line, 6U) << "every line counts, documentation and blank alike";
  ASSERT_NE(table.Find(321), nullptr) << "the last line needs no line break";
  EXPECT_EQ(table.Find(321)->line, 7U);
  EXPECT_EQ(Table::ReadText(pion, "t").Title(), "") << "a file without documentation";

  struct Case
  {
    const char* rule;
    std::string text;
    // Empty when the fault belongs to the file as a whole; the message then has no line number
    // either.
    std::optional<std::uint64_t> line;
    std::string problem;
  };
  const Case cases[] = {
    {"a code once",
     kTitle + pion + "\n\n" + pion,
     4,
     "particle code 211 is given again (first on line 2)"},
    {"a code once, on one line",
     Text(DataLine().Codes({"211", "211"}).Charges("+,+")),
     2,
     "particle code 211 is given again (first on line 2)"},
    {"some data",
     kTitle + "\n*\n",
     std::nullopt,
     "no particle data: every line is blank or begins with '*'"},
    {"some data, in an empty file",
     "",
     std::nullopt,
     "no particle data: every line is blank or begins with '*'"},
    {"lines of a sane length",
     kTitle + std::string(4097, ' ') + "\n",
     2,
     "line is longer than 4096 characters"},
    {"data lines of a sane length",
     kTitle + pion + std::string(4096 - 128 + 1, ' ') + "\n",
     2,
     "line is longer than 4096 characters"},
    {"a byte-order mark only at the start",
     kTitle + "\xef\xbb\xbf" + pion,
     2,
     "character '\\357' in column 1 is not printable"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rule);
    try {
      Table::ReadText(c.text, "table.txt");
      ADD_FAILURE() << "read without an error";
    } catch (const FileError& error) {
      EXPECT_EQ(error.Line(), c.line);
      EXPECT_EQ(error.Problem(), c.problem);
      const std::string where = c.line ? ":" + std::to_string(*c.line) : "";
      EXPECT_EQ(std::string(error.what()), "table.txt" + where + ": " + c.problem);
    }
  }
}

// Streams and files: the same reading, and a failure of the stream as a
// whole carries no line.
class PdgReaderFiles : public ::testing::Test
{
 protected:
  void SetUp() override
  {
    // mkdtemp writes the name it chose over the X's, so this has to be a writable array and not a
    // pointer to a literal.
    char pattern[] = "/tmp/pdg_reader_test.XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr) << std::strerror(errno);
    fDirectory = pattern;
  }
  void TearDown() override
  {
    // rmdir removes a directory only when it is empty, so the files go first. A path listed twice
    // does no harm: its second removal just fails.
    for (const std::string& file : fFiles) std::remove(file.c_str());
    rmdir(fDirectory.c_str());
  }
  std::string Write(const std::string& name, const std::string& text)
  {
    std::string path = fDirectory + "/" + name;
    // Mode "w" empties an existing file, so a test can write the same name again for each of its
    // cases.
    std::FILE* file = std::fopen(path.c_str(), "w");
    // The fatal ASSERT form returns without a value and cannot be used in a function that returns
    // a string, hence EXPECT followed by an explicit return.
    EXPECT_NE(file, nullptr);
    if (file == nullptr) return path;
    // fputs stops at the first NUL, so `text` must not contain one.
    std::fputs(text.c_str(), file);
    std::fclose(file);
    fFiles.push_back(path);
    return path;
  }

  std::string fDirectory;
  std::vector<std::string> fFiles;
};

std::string WhatReadFileSays(const std::string& path, std::optional<std::uint64_t>& line)
{
  try {
    Table::ReadFile(path);
  } catch (const FileError& error) {
    // Set only when the reading is refused; after "no error" the caller's variable keeps what it
    // held before.
    line = error.Line();
    return error.what();
  }
  return "no error";
}

TEST_F(PdgReaderFiles, ReadsAFileAndNamesItInItsMessages)
{
  const std::string good = Write("good.txt", Text(DataLine()));
  EXPECT_NE(Table::ReadFile(good).Find(211), nullptr);

  std::optional<std::uint64_t> line;
  const std::string bad = Write("bad.txt", Text(DataLine().Codes({"0"})));
  EXPECT_EQ(WhatReadFileSays(bad, line),
            bad + ":2: particle code 0 in columns 1-8 is not positive");
  EXPECT_EQ(line, 2U);

  // A name that could act on a terminal is shown quoted and escaped.
  const std::string odd = Write("odd\033[31m.txt", Text(DataLine().Codes({"0"})));
  EXPECT_EQ(
    WhatReadFileSays(odd, line),
    "'" + fDirectory + "/odd\\033[31m.txt':2: particle code 0 in columns 1-8 is not positive");

  // A file that cannot be opened has no line, so the 2 left by the call before must be replaced by
  // an empty value.
  EXPECT_EQ(WhatReadFileSays(fDirectory + "/absent.txt", line),
            fDirectory + "/absent.txt: No such file or directory");
  EXPECT_EQ(line, std::nullopt);
  // On Linux a directory can be opened for reading, and it is the read that fails. The message is
  // still expected to be the bare system text, without the "read error:" that ReadStream gives
  // below.
  EXPECT_EQ(WhatReadFileSays(fDirectory, line), fDirectory + ": Is a directory");
  EXPECT_EQ(line, std::nullopt);
}

// What may open a file or stand between its data lines, read alike from
// memory and from a file: a byte-order mark, documentation of any length.
TEST_F(PdgReaderFiles, AcceptsWhatTheLayoutAllowsAroundTheData)
{
  const std::string pion = DataLine().Text() + "\n";
  const std::string longLine(5000, 'x');
  struct Case
  {
    const char* form;
    std::string text;
    std::string title;
  };
  // The limit of 4096 includes the last allowed character: a data line of exactly that length is
  // read. Documentation may be longer, but a title is cut: 4096 less the two characters "* "
  // leaves 4094, and three bytes of byte-order mark leave 4091.
  const Case cases[] = {
    {"a UTF-8 byte-order mark first", "\xef\xbb\xbf* THE TITLE\n" + pion, "THE TITLE"},
    {"a byte-order mark before a data line", "\xef\xbb\xbf" + pion, ""},
    {"a data line of 4096 characters, blank past column 128",
     kTitle + DataLine().Text() + std::string(4096 - 128, ' ') + "\n",
     "A TITLE"},
    {"a documentation line over 4096 characters",
     kTitle + "* " + longLine + "\n" + pion,
     "A TITLE"},
    {"a title over 4096 characters: its first 4096 kept",
     "* " + longLine + "\n" + pion,
     std::string(4094, 'x')},
    {"a long title after a byte-order mark, which counts among the 4096",
     "\xef\xbb\xbf* " + longLine + "\r\n" + pion,
     std::string(4091, 'x')},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.form);
    const std::string path = Write("around.txt", c.text);
    const auto fromText = [&] { return Table::ReadText(c.text, "table.txt"); };
    const auto fromFile = [&] { return Table::ReadFile(path); };
    // The list lives as long as the loop, so the references to its two tables stay valid. Each
    // reader runs under Accepted, so a refusal by one does not keep the other from being checked.
    for (const std::optional<Table>& table : {Accepted(fromText), Accepted(fromFile)}) {
      if (!table) continue;
      EXPECT_EQ(table->Title(), c.title);
      ASSERT_NE(table->Find(211), nullptr);
      // The data line comes last and ends in a line break, so its number equals the count of line
      // breaks in the text.
      EXPECT_EQ(table->Find(211)->line,
                static_cast<std::uint64_t>(std::count(c.text.begin(), c.text.end(), '\n')));
    }
  }
}

// A stream that gives nothing at all: opened for writing only, every read
// fails.
TEST_F(PdgReaderFiles, AStreamThatFailsAsAWholeHasNoLineToBlame)
{
  // Going through Write puts the path on the list that TearDown removes, which a bare fopen would
  // not do.
  const std::string path = Write("write-only.txt", "");
  std::FILE* file = std::fopen(path.c_str(), "w");
  ASSERT_NE(file, nullptr);
  try {
    Table::ReadStream(file, "-");
    ADD_FAILURE() << "read without an error";
  } catch (const FileError& error) {
    EXPECT_EQ(error.Line(), std::nullopt);
    EXPECT_EQ(std::string(error.what()), std::string("-: read error: ") + std::strerror(EBADF));
  }
  // ReadStream leaves the stream open even when it throws; closing it is the caller's part.
  std::fclose(file);
}

// A stream that fails after its first line: the line it was reading is to
// blame.
ssize_t FailAfterOneLine(void* cookie, char* buffer, std::size_t size)
{
  // The cookie is the string of bytes still to be given out, owned by the test.
  auto* given = static_cast<std::string*>(cookie);
  // Returning 0 would mean the end of the file, which is no error. The -1 together with errno is
  // what makes the stream report a failure.
  if (given->empty()) {
    errno = EIO;
    return -1;
  }
  // The stream's buffer may be smaller than what is left; the rest stays in the string for the
  // next call.
  const std::size_t n = std::min(size, given->size());
  given->copy(buffer, n);
  given->erase(0, n);
  return static_cast<ssize_t>(n);
}

TEST(PdgReaderStream, AReadThatFailsPartWayNamesItsLine)
{
  std::string given = kTitle;
  // The empty braces leave the write, seek and close functions null; reading needs none of them.
  cookie_io_functions_t functions{};
  functions.read = &FailAfterOneLine;
  // The stream keeps a bare pointer to `given`, so the string must outlive the stream, which is
  // closed before the test returns.
  std::FILE* file = fopencookie(&given, "r", functions);
  ASSERT_NE(file, nullptr);
  try {
    Table::ReadStream(file, "pipe");
    ADD_FAILURE() << "read without an error";
  } catch (const FileError& error) {
    EXPECT_EQ(error.Line(), 2U);
    EXPECT_EQ(std::string(error.what()), std::string("pipe:2: read error: ") + std::strerror(EIO));
  }
  std::fclose(file);
}
}  // namespace
