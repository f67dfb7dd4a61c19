// The number and text forms every program writes with: CSV records, the
// escaping of echoed text, the shortest exact doubles and the digits of the
// readable and signed numbers. Each expected text is written out by hand,
// from the rule the form follows (RFC 4180, C's escapes, printf's %g).

#include "ZefText.hh"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

namespace
{
using zef::text::CsvRecord;
using zef::text::Escaped;
using zef::text::Readable;
using zef::text::Shortest;
using zef::text::Signed;

// A field holding a comma, a quote, a CR or an LF is quoted, its quotes
// doubled; any other field is written as it is, spaces and all.
TEST(TextCsvRecord, QuotesTheFieldsThatNeedIt)
{
  struct Case
  {
    const char* what;
    std::vector<std::string> fields;
    std::string record;
  };
  const std::vector<Case> cases = {
    {"plain fields", {"kaon+", "321", "493.677"}, "kaon+,321,493.677\n"},
    {"no field", {}, "\n"},
    {"empty fields", {"", "", ""}, ",,\n"},
    {"spaces kept", {" a b ", "c"}, " a b ,c\n"},
    {"comma", {"a,b", "c"}, "\"a,b\",c\n"},
    {"quote", {"say \"hi\""}, "\"say \"\"hi\"\"\"\n"},
    {"a quote alone", {"\""}, "\"\"\"\"\n"},
    {"CR", {"a\rb", "c"}, "\"a\rb\",c\n"},
    {"LF", {"x", "a\nb"}, "x,\"a\nb\"\n"},
    {"CR LF", {"a\r\nb"}, "\"a\r\nb\"\n"},
    {"CR alone", {"\r"}, "\"\r\"\n"},
    {"everything", {"\",\r\n"}, "\"\"\",\r\n\"\n"},
    {"a tab needs none", {"a\tb"}, "a\tb\n"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CsvRecord(c.fields), c.record) << "CsvRecord: " << c.what;
  }
}

// Printable ASCII stays, but for the backslash and the single quote; every
// other byte is a C escape, the named ones by name, the rest in octal.
TEST(TextEscaped, WritesEveryOtherByteAsACEscape)
{
  struct Case
  {
    const char* what;
    std::string_view text;
    std::string escaped;
  };
  using namespace std::string_view_literals;
  const std::vector<Case> cases = {
    {"printable ASCII", "kaon+ J/psi \"x\" ~ {}"sv, "kaon+ J/psi \"x\" ~ {}"},
    {"empty", ""sv, ""},
    {"backslash", "a\\b"sv, "a\\\\b"},
    {"single quote", "it's"sv, "it\\'s"},
    {"the named escapes", "\a\b\f\n\r\t\v"sv, "\\a\\b\\f\\n\\r\\t\\v"},
    {"NUL", "a\0b"sv, "a\\000b"},
    {"SOH", "\x01"sv, "\\001"},
    {"ESC, a terminal's colour", "\x1b[31mred"sv, "\\033[31mred"},
    {"US, the last control byte", "\x1f"sv, "\\037"},
    {"DEL", "\x7f"sv, "\\177"},
    {"DEL between letters", "a\x7f b"sv, "a\\177 b"},
    {"the first byte past ASCII", "\x80"sv, "\\200"},
    {"the last byte", "\xff"sv, "\\377"},
    {"UTF-8", "\xc3\xa9"sv, "\\303\\251"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Escaped(c.text), c.escaped) << "Escaped: " << c.what;
  }
}

// The digits of a text: its significant digits, without sign, point,
// leading zeros or exponent.
int SignificantDigits(const std::string& text)
{
  const std::string mantissa = text.substr(0, text.find_first_of("eE"));
  int digits = 0;
  bool started = false;
  for (const char c : mantissa) {
    if (c < '0' || c > '9') continue;
    started = started || c != '0';
    if (started) ++digits;
  }
  return digits;
}

bool SameDouble(double a, double b)
{
  return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

// The shortest text that reads back as exactly the value: every case reads
// back bit for bit, and one digit fewer does not.
TEST(TextShortest, ReadsBackExactlyInTheFewestDigits)
{
  struct Case
  {
    const char* what;
    double value;
    const char* text;
  };
  const std::vector<Case> cases = {
    {"zero", 0.0, "0"},
    {"negative zero", -0.0, "-0"},
    {"one", 1.0, "1"},
    {"a tenth", 0.1, "0.1"},
    {"a tenth and two", 0.1 + 0.2, "0.30000000000000004"},
    {"a third", 1.0 / 3, "0.3333333333333333"},
    {"pi+ lifetime, ns", 26.033, "26.033"},
    {"eta mass, 0.547853 GeV in MeV", 0.547853 * 1000, "547.8530000000001"},
    {"kaon+ width, MeV", 5.317e-14, "5.317e-14"},
    {"negative", -139.57039, "-139.57039"},
    {"1e308", 1e308, "1e+308"},
    {"the largest double", std::numeric_limits<double>::max(), "1.7976931348623157e+308"},
    {"the smallest normal", std::numeric_limits<double>::min(), "2.2250738585072014e-308"},
    {"a subnormal", 1e-310, "1e-310"},
    {"a subnormal of two digits", 2.5e-320, "2.5e-320"},
    {"the smallest subnormal", std::numeric_limits<double>::denorm_min(), "5e-324"},
    {"the largest subnormal",
     std::nextafter(std::numeric_limits<double>::min(), 0.0),
     "2.225073858507201e-308"},
    {"infinity", std::numeric_limits<double>::infinity(), "inf"},
    {"minus infinity", -std::numeric_limits<double>::infinity(), "-inf"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("Shortest: ") + c.what);
    const std::string text = Shortest(c.value);
    EXPECT_EQ(text, c.text);
    const double back = std::strtod(text.c_str(), nullptr);
    EXPECT_TRUE(SameDouble(back, c.value)) << text << " reads back as " << back;
    if (!std::isfinite(c.value) || c.value == 0) continue;
    const int digits = SignificantDigits(text);
    if (digits < 2) continue;
    const std::string fewer = zef::text::Format("%.*g", digits - 1, c.value);
    EXPECT_NE(std::strtod(fewer.c_str(), nullptr), c.value)
      << fewer << " reads back too: not the shortest";
  }
}

// The readable forms' ten significant digits, and the signed form's sign
// before every non-zero value.
TEST(TextReadableAndSigned, WriteTenSignificantDigits)
{
  struct Case
  {
    const char* what;
    double value;
    const char* readable;
    const char* signedText;
  };
  const std::vector<Case> cases = {
    {"zero", 0.0, "0", "0"},
    {"kaon+ mass, MeV", 493.677, "493.677", "+493.677"},
    {"pi+ mass, MeV", 139.57039, "139.57039", "+139.57039"},
    {"J/psi mass, MeV", 3096.916, "3096.916", "+3096.916"},
    {"pi+ width, MeV", 2.5284e-14, "2.5284e-14", "+2.5284e-14"},
    {"a half", 0.5, "0.5", "+0.5"},
    {"minus one", -1.0, "-1", "-1"},
    {"a third", 1.0 / 3, "0.3333333333", "+0.3333333333"},
    {"minus two thirds", -2.0 / 3, "-0.6666666667", "-0.6666666667"},
    {"ten digits", 1234.567891, "1234.567891", "+1234.567891"},
    {"ten digits, rounded", 1234.5678912, "1234.567891", "+1234.567891"},
    {"ten integer digits", 1234567891.0, "1234567891", "+1234567891"},
    {"eleven integer digits", 12345678912.0, "1.234567891e+10", "+1.234567891e+10"},
    {"a small value", 1e-7, "1e-07", "+1e-07"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Readable(c.value), c.readable) << "Readable: " << c.what;
    EXPECT_EQ(Signed(c.value), c.signedText) << "Signed(double): " << c.what;
  }
  EXPECT_EQ(Signed(-0.0), "0") << "Signed(double): negative zero is zero, unsigned";
}

TEST(TextSigned, GivesASignToEveryNonZeroInteger)
{
  struct Case
  {
    const char* what;
    int value;
    const char* text;
  };
  const std::vector<Case> cases = {
    {"zero", 0, "0"},
    {"one", 1, "+1"},
    {"minus one", -1, "-1"},
    {"2I3 of three", 3, "+3"},
    {"the largest int", std::numeric_limits<int>::max(), "+2147483647"},
    {"the most negative int", std::numeric_limits<int>::min(), "-2147483648"},
  };
  for (const Case& c : cases) EXPECT_EQ(Signed(c.value), c.text) << "Signed(int): " << c.what;
}
}  // namespace
