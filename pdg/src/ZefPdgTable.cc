#include "ZefPdg.hh"
#include "ZefText.hh"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cinttypes>
#include <cstddef>
#include <limits>
#include <memory>
#include <system_error>

namespace zef::pdg
{
using zef::text::Concat;
using zef::text::Escaped;
using zef::text::Format;
using zef::text::ShownFileName;

namespace
{
// No data line of the layout comes near this; a longer one means the file
// is something else (and reading it whole could take any amount of
// memory). A documentation line may be longer: the rest of it is skipped.
constexpr std::size_t kLongestLine = 4096;
constexpr std::size_t kLayoutColumns = 128;
constexpr std::string_view kByteOrderMark = "\xef\xbb\xbf";

// The file's GeV, read as MeV: 1 GeV is 10^3 MeV.
constexpr long kGeVInMeV = 3;

// An exponent of more digits than this (leading zeros aside) lies beyond
// any double's range, whatever the mantissa; it is read as the bound.
constexpr std::size_t kExponentDigits = 6;
constexpr long kLargestExponent = 9999999;

// A charge state counts at most this many charges or thirds: far beyond any
// particle, and far inside an int.
constexpr int kLargestChargeCount = 99;

// Columns of one field, counted from 1 and inclusive, as the layout gives
// them.
struct Field
{
  std::size_t first;
  std::size_t last;
};

constexpr Field kCodeFields[] = {{1, 8}, {9, 16}, {17, 24}, {25, 32}};
constexpr std::size_t kBlankColumns[] = {33, 52, 61, 70, 89, 98, 107};
constexpr Field kNameAndCharges = {108, 128};

struct MeasurementFields
{
  const char* what;
  Field value;
  Field plusError;
  Field minusError;
};

constexpr MeasurementFields kMass = {"mass", {34, 51}, {53, 60}, {62, 69}};
constexpr MeasurementFields kWidth = {"width", {71, 88}, {90, 97}, {99, 106}};

std::string_view Columns(std::string_view line, Field field)
{
  return line.substr(field.first - 1, field.last - field.first + 1);
}

std::string_view Trimmed(std::string_view text)
{
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

std::string Where(Field field) { return Format("in columns %zu-%zu", field.first, field.last); }

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Whether a line is documentation: it begins with '*', after the
// byte-order mark that may open the file.
bool IsDocumentation(std::string_view line)
{
  if (line.starts_with(kByteOrderMark)) line.remove_prefix(kByteOrderMark.size());
  return line.starts_with('*');
}

// Where in one file the reader is: the messages' file and line.
struct Place
{
  const std::string& file;
  std::uint64_t line;

  [[noreturn]] void Fail(const std::string& problem) const { throw FileError(file, line, problem); }
};

// A number as the file writes it, times 10^shift: the decimal with its
// exponent moved and read once, so the double is the one nearest the scaled
// decimal; and what a unit in its last digit is worth, scaled alike.
struct Number
{
  double value;
  double lastDigit;
};

// The number in `field`, or nothing where the field is blank. Throws for
// anything but a plain decimal number, optionally signed and with an
// exponent.
std::optional<Number> ReadNumber(std::string_view line, Field field, const std::string& what,
                                 const Place& place, long shift)
{
  const std::string_view text = Trimmed(Columns(line, field));
  if (text.empty()) return std::nullopt;
  const auto fail = [&](const char* problem) {
    place.Fail(
      Format("%s '%s' %s %s", what.c_str(), Escaped(text).c_str(), Where(field).c_str(), problem));
  };

  // sign? digits [. digits] [(e|E) sign? digits], with a digit on at least
  // one side of the point. from_chars would also take "inf", "nan" and hex.
  std::string_view rest = text;
  const bool negative = rest.front() == '-';
  if (rest.front() == '-' || rest.front() == '+') rest.remove_prefix(1);
  const std::size_t mantissaEnd = std::min(rest.find_first_of("eE"), rest.size());
  const std::string_view mantissa = rest.substr(0, mantissaEnd);
  const std::size_t point = mantissa.find('.');
  const std::string_view whole = mantissa.substr(0, point);
  const std::string_view fraction =
    point == std::string_view::npos ? std::string_view() : mantissa.substr(point + 1);
  const auto allDigits = [](std::string_view digits) {
    return std::all_of(digits.begin(), digits.end(), IsDigit);
  };
  if ((whole.empty() && fraction.empty()) || !allDigits(whole) || !allDigits(fraction)) {
    fail("is not a number");
  }
  // The exponent: one sign at most, then digits, read by value, so leading
  // zeros change nothing. One beyond kLargestExponent takes any non-zero
  // mantissa out of a double's range, and is kept at that bound.
  long exponent = 0;
  if (mantissaEnd != rest.size()) {
    std::string_view digits = rest.substr(mantissaEnd + 1);
    const bool exponentNegative = digits.starts_with('-');
    if (digits.starts_with('-') || digits.starts_with('+')) digits.remove_prefix(1);
    if (digits.empty() || !allDigits(digits)) fail("is not a number");
    digits.remove_prefix(std::min(digits.find_first_not_of('0'), digits.size()));
    if (digits.size() > kExponentDigits) {
      exponent = kLargestExponent;
    } else {
      std::from_chars(digits.data(), digits.data() + digits.size(), exponent);
    }
    if (exponentNegative) exponent = -exponent;
  }

  const long scaled = exponent + shift;
  Number number{};
  const std::string decimal =
    Format("%.*se%ld", static_cast<int>(mantissa.size()), mantissa.data(), scaled);
  const std::from_chars_result result =
    std::from_chars(decimal.data(), decimal.data() + decimal.size(), number.value);
  if (result.ec == std::errc::result_out_of_range) fail("is out of range");
  if (result.ec != std::errc() || result.ptr != decimal.data() + decimal.size()) {
    fail("is not a number");
  }
  // Between zero and the smallest normal double, a number has lost digits,
  // and dividing by it can overflow: as far out of range as one beyond; so
  // is a non-zero mantissa read as 0.
  const bool zeroMantissa = mantissa.find_first_not_of("0.") == std::string_view::npos;
  if (number.value == 0 ? !zeroMantissa : number.value < std::numeric_limits<double>::min()) {
    fail("is out of range");
  }
  // The mantissa was read without its sign, so a zero is +0: -0.0E+00 is
  // stored, and shown, as 0.
  if (negative && number.value != 0) number.value = -number.value;
  // The unit of the last digit is no value of the file's, and may lie out
  // of range where the value is 0 (0E+99999999): it is then the largest
  // double, which any difference lies within half of, or 0.
  const long unit = scaled - static_cast<long>(fraction.size());
  const std::string power = Format("1e%ld", unit);
  if (std::from_chars(power.data(), power.data() + power.size(), number.lastDigit).ec !=
      std::errc()) {
    number.lastDigit = unit > 0 ? std::numeric_limits<double>::max() : 0;
  }
  return number;
}

std::optional<Measurement> ReadMeasurement(std::string_view line, const MeasurementFields& fields,
                                           const Place& place)
{
  const std::string what = fields.what;
  const std::string error = what + " error";
  const std::optional<Number> value = ReadNumber(line, fields.value, what, place, kGeVInMeV);
  const std::optional<Number> plus = ReadNumber(line, fields.plusError, error, place, kGeVInMeV);
  const std::optional<Number> minus = ReadNumber(line, fields.minusError, error, place, kGeVInMeV);
  if (!value) {
    if (plus || minus) {
      place.Fail(
        Format("%s error without a %s %s", fields.what, fields.what, Where(fields.value).c_str()));
    }
    return std::nullopt;
  }
  if (value->value < 0) {
    place.Fail(Format("%s %s is negative", fields.what, Where(fields.value).c_str()));
  }
  if (plus && plus->value < 0) {
    place.Fail(
      Format("positive %s error %s is negative", fields.what, Where(fields.plusError).c_str()));
  }
  if (minus && minus->value > 0) {
    place.Fail(
      Format("negative %s error %s is positive", fields.what, Where(fields.minusError).c_str()));
  }
  Measurement measurement;
  measurement.value = value->value;
  measurement.lastDigit = value->lastDigit;
  if (plus) measurement.plusError = plus->value;
  // -0 reads as 0.
  if (minus) measurement.minusError = minus->value == 0 ? 0 : -minus->value;
  return measurement;
}

// A charge state as the file writes it: "0"; "+", "-", "++", "--" (one
// charge per sign); or a sign and a count of charges or of thirds ("+2",
// "-1/3"). Nothing for anything else, and for a count beyond
// kLargestChargeCount.
std::optional<int> ChargeInThirds(std::string_view text)
{
  if (text == "0") return 0;
  if (text.empty() || (text.front() != '+' && text.front() != '-')) return std::nullopt;
  const int sign = text.front() == '+' ? 1 : -1;
  if (text.find_first_not_of(text.front()) == std::string_view::npos) {
    if (text.size() > static_cast<std::size_t>(kLargestChargeCount)) return std::nullopt;
    return sign * 3 * static_cast<int>(text.size());
  }
  std::string_view count = text.substr(1);
  int thirdsPerUnit = 3;
  if (count.ends_with("/3")) {
    count.remove_suffix(2);
    thirdsPerUnit = 1;
  }
  // Digits only: from_chars would take a second sign.
  if (count.empty() || count.size() > 2 || !std::all_of(count.begin(), count.end(), IsDigit)) {
    return std::nullopt;
  }
  int units = 0;
  std::from_chars(count.data(), count.data() + count.size(), units);
  return sign * thirdsPerUnit * units;
}

std::vector<std::string_view> Words(std::string_view text)
{
  std::vector<std::string_view> words;
  std::size_t at = 0;
  while ((at = text.find_first_not_of(' ', at)) != std::string_view::npos) {
    const std::size_t end = text.find(' ', at);
    words.push_back(text.substr(at, end == std::string_view::npos ? end : end - at));
    at = end;
  }
  return words;
}

std::vector<std::string_view> Split(std::string_view text, char separator)
{
  std::vector<std::string_view> parts;
  for (;;) {
    const std::size_t end = text.find(separator);
    parts.push_back(text.substr(0, end));
    if (end == std::string_view::npos) return parts;
    text.remove_prefix(end + 1);
  }
}

// One data line: its codes, each with its charge, and what they share.
std::vector<Entry> ReadDataLine(std::string_view line, const Place& place)
{
  for (std::size_t i = 0; i < line.size(); ++i) {
    const auto byte = static_cast<unsigned char>(line[i]);
    if (byte < 0x20 || byte >= 0x7f) {
      place.Fail(Format("character '%s' in column %zu is not printable",
                        Escaped(line.substr(i, 1)).c_str(),
                        i + 1));
    }
  }
  if (line.size() < kLayoutColumns) {
    place.Fail(
      Format("line is too short: %zu columns, the layout has %zu", line.size(), kLayoutColumns));
  }
  if (!Trimmed(line.substr(kLayoutColumns)).empty()) {
    place.Fail(Format("text after column %zu", kLayoutColumns));
  }
  for (const std::size_t column : kBlankColumns) {
    if (line[column - 1] != ' ') place.Fail(Format("column %zu is not blank", column));
  }

  std::vector<int> codes;
  for (const Field field : kCodeFields) {
    const std::string_view text = Trimmed(Columns(line, field));
    if (text.empty()) continue;
    int code = 0;
    const std::from_chars_result result =
      std::from_chars(text.data(), text.data() + text.size(), code);
    if (result.ec != std::errc() || result.ptr != text.data() + text.size()) {
      place.Fail(Format(
        "particle code '%s' %s is not a number", Escaped(text).c_str(), Where(field).c_str()));
    }
    if (code <= 0) {
      place.Fail(Format("particle code %d %s is not positive", code, Where(field).c_str()));
    }
    codes.push_back(code);
  }
  if (codes.empty()) place.Fail("no particle code in columns 1-32");

  Entry shared;
  shared.line = place.line;
  shared.mass = ReadMeasurement(line, kMass, place);
  shared.width = ReadMeasurement(line, kWidth, place);

  // The name is not kept: the code says which particle a line is.
  const std::vector<std::string_view> words = Words(Columns(line, kNameAndCharges));
  if (words.empty()) place.Fail(Concat("no charge states ", Where(kNameAndCharges)));
  const std::vector<std::string_view> charges = Split(words.back(), ',');
  if (charges.size() != codes.size()) {
    place.Fail(Format("%zu charge state%s '%s' for %zu particle code%s",
                      charges.size(),
                      charges.size() == 1 ? "" : "s",
                      Escaped(words.back()).c_str(),
                      codes.size(),
                      codes.size() == 1 ? "" : "s"));
  }

  std::vector<Entry> entries;
  for (std::size_t i = 0; i < codes.size(); ++i) {
    const std::optional<int> charge = ChargeInThirds(charges[i]);
    if (!charge) {
      place.Fail(Format("charge state '%s' is not a charge", Escaped(charges[i]).c_str()));
    }
    Entry entry = shared;
    entry.code = codes[i];
    entry.chargeInThirds = *charge;
    entries.push_back(entry);
  }
  return entries;
}

// Where the lines come from. Next() reads one line without its line break
// into `line` and returns false at the end; `place` is the line it reads.
class Lines
{
 public:
  Lines() = default;
  Lines(const Lines&) = delete;
  Lines& operator=(const Lines&) = delete;
  virtual ~Lines() = default;
  virtual bool Next(std::string& line, const Place& place) = 0;
};

class StreamLines : public Lines
{
 public:
  explicit StreamLines(std::FILE* file) : fFile(file) {}

  bool Next(std::string& line, const Place& place) override
  {
    line.clear();
    int c = 0;
    while ((c = std::getc(fFile)) != EOF && c != '\n') {
      fAny = true;
      if (line.size() == kLongestLine) {
        // Documentation may run on; only its first kLongestLine are kept.
        if (IsDocumentation(line)) continue;
        place.Fail(Format("line is longer than %zu characters", kLongestLine));
      }
      line += static_cast<char>(c);
    }
    if (c == '\n') fAny = true;
    if (std::ferror(fFile)) {
      const std::string problem =
        std::string("read error: ") + std::generic_category().message(errno);
      // A stream that gives nothing at all has failed as a whole: no line of
      // it is to blame.
      if (!fAny) throw FileError(place.file, std::nullopt, problem);
      place.Fail(problem);
    }
    return c == '\n' || !line.empty();
  }

 private:
  std::FILE* fFile;
  bool fAny = false;
};

class TextLines : public Lines
{
 public:
  explicit TextLines(std::string_view text) : fText(text) {}

  bool Next(std::string& line, const Place& place) override
  {
    if (fText.empty()) return false;
    const std::size_t end = std::min(fText.find('\n'), fText.size());
    if (end > kLongestLine && !IsDocumentation(fText)) {
      place.Fail(Format("line is longer than %zu characters", kLongestLine));
    }
    line.assign(fText.substr(0, std::min(end, kLongestLine)));
    fText.remove_prefix(std::min(end + 1, fText.size()));
    return true;
  }

 private:
  std::string_view fText;
};

struct FileCloser
{
  void operator()(std::FILE* file) const { std::fclose(file); }
};
}  // namespace

FileError::FileError(const std::string& file, std::optional<std::uint64_t> line,
                     const std::string& problem)
  : std::runtime_error(
      line ? Format("%s:%" PRIu64 ": %s", ShownFileName(file).c_str(), *line, problem.c_str())
           : Concat(ShownFileName(file), ": ", problem))
  , fFile(ShownFileName(file))
  , fLine(line)
  , fProblem(problem)
{}

namespace
{
void ReadLines(Lines& lines, const std::string& name, std::map<int, Entry>& entries,
               std::string& title)
{
  bool titled = false;
  std::string line;
  // 64 bits: no file gets near the end of that count.
  for (std::uint64_t number = 1;; ++number) {
    const Place place{name, number};
    if (!lines.Next(line, place)) break;
    // A UTF-8 byte-order mark, which some editors write first, is no part
    // of the text.
    if (number == 1 && line.starts_with(kByteOrderMark)) line.erase(0, kByteOrderMark.size());
    if (line.ends_with('\r')) line.pop_back();
    if (line.starts_with('*')) {
      if (!titled) title = Trimmed(std::string_view(line).substr(1));
      titled = true;
      continue;
    }
    if (Trimmed(line).empty()) continue;
    for (Entry& entry : ReadDataLine(line, place)) {
      const auto [known, added] = entries.try_emplace(entry.code, entry);
      if (!added) {
        place.Fail(Format("particle code %d is given again (first on line %" PRIu64 ")",
                          entry.code,
                          known->second.line));
      }
    }
  }
  if (entries.empty()) {
    throw FileError(name, std::nullopt, "no particle data: every line is blank or begins with '*'");
  }
}
}  // namespace

Table Table::ReadStream(std::FILE* file, const std::string& name)
{
  struct stat status
  {};
  if (fstat(fileno(file), &status) == 0 && S_ISDIR(status.st_mode)) {
    throw FileError(name, std::nullopt, std::generic_category().message(EISDIR));
  }
  StreamLines lines(file);
  Table table;
  ReadLines(lines, name, table.fEntries, table.fTitle);
  return table;
}

Table Table::ReadText(std::string_view text, const std::string& name)
{
  TextLines lines(text);
  Table table;
  ReadLines(lines, name, table.fEntries, table.fTitle);
  return table;
}

Table Table::ReadFile(const std::string& path)
{
  // "-" is the standard input, as with the usual tools.
  if (path == "-") return ReadStream(stdin, path);
  const std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "r"));
  if (!file) throw FileError(path, std::nullopt, std::generic_category().message(errno));
  return ReadStream(file.get(), path);
}

const Entry* Table::Find(int code) const
{
  const auto found = fEntries.find(code);
  return found == fEntries.end() ? nullptr : &found->second;
}
}  // namespace zef::pdg
