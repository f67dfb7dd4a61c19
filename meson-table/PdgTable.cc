/*
 * Turns a fixed-column particle table into a map from particle code to entry, refusing the whole
 * input at the first line that does not fit. Read takes one line at a time from ReadLine, sets
 * aside documentation and blank lines, and passes the rest to ReadDataLine. That function checks
 * the characters, length and separator columns first, since the field readers after it cut the
 * line by column without checking again. One data line yields one entry per code, alike in mass,
 * width and name but each with its own charge. Failures found in the input leave as PdgFileError,
 * with the line number, or 0 for the file as a whole.
 */
#include "PdgTable.hh"

#include "Text.hh"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string_view>
#include <system_error>
#include <vector>

namespace zef::meson_table
{
namespace
{
// No line of the format comes near this; a longer one means the file is
// something else (and reading it whole could take any amount of memory).
constexpr std::size_t kLongestLine = 4096;
// The last column of the layout. A data line must reach it, so that every field can be cut out,
// and may go past it only with blanks.
constexpr std::size_t kLayoutColumns = 128;

// The file's GeV, read as MeV: 1 GeV is 10^3 MeV.
constexpr int kGeVInMeV = 3;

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

// Field counts from 1 and includes both ends, so {34, 51} becomes substr(33, 18). The line must
// already be known to reach the field, because substr throws std::out_of_range when it starts past
// the end.
std::string_view Columns(std::string_view line, Field field)
{
  return line.substr(field.first - 1, field.last - field.first + 1);
}

// Strips blanks only, not tabs: a line holding just a tab does not count as blank and is refused
// later as not printable. The result is a view into `text`, or empty when there is nothing but
// blanks.
std::string_view Trimmed(std::string_view text)
{
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

std::string Where(Field field) { return Format("in columns %zu-%zu", field.first, field.last); }

// The number in `field` times 10^`shift`, or nothing where the field is
// blank: the decimal the file writes, with its exponent moved, read once, so
// the double is the one nearest the scaled decimal. Throws for anything but a
// plain decimal number, optionally signed and with an exponent.
std::optional<double> ReadNumber(std::string_view line, Field field, const std::string& what,
                                 int lineNumber, int shift = 0)
{
  const std::string_view text = Trimmed(Columns(line, field));
  if (text.empty()) return std::nullopt;
  std::string_view digits = text;
  // The sign is taken off here and put back at the end, because from_chars accepts no leading '+'.
  const bool negative = digits.front() == '-';
  if (digits.front() == '-' || digits.front() == '+') digits.remove_prefix(1);
  const auto fail = [&](const char* problem) {
    return PdgFileError(
      lineNumber,
      Format("%s '%s' %s %s", what.c_str(), Escaped(text).c_str(), Where(field).c_str(), problem));
  };
  // from_chars also reads "inf", "nan" and "0x..."; the format has digits only.
  if (digits.empty() || digits.find_first_not_of("0123456789.eE+-") != std::string_view::npos ||
      (digits.front() != '.' && (digits.front() < '0' || digits.front() > '9'))) {
    // The test of the first character also stops a second sign: after the '+' of "+-5" is removed,
    // from_chars would accept the "-5" that is left.
    throw fail("is not a number");
  }
  // The number must use up the whole text: "1.2.3" stops at its second point and is refused.
  const auto parse = [&](std::string_view number) {
    double value = 0;
    const std::from_chars_result result =
      std::from_chars(number.data(), number.data() + number.size(), value);
    if (result.ec == std::errc::result_out_of_range) throw fail("is out of range");
    if (result.ec != std::errc() || result.ptr != number.data() + number.size()) {
      throw fail("is not a number");
    }
    return value;
  };
  // This first reading also proves that the exponent is well formed, which is why the code below
  // takes it apart without checking again.
  double value = parse(digits);
  if (shift != 0) {
    // Moves the exponent in the text: "1.3957039E-01" with shift 3 has -1 + 3 = 2 and is read
    // again as "1.3957039e2", 139.57039. Without an exponent `e` is npos, so min() keeps all the
    // digits and "0.5" becomes "0.5e3".
    const std::size_t e = digits.find_first_of("eE");
    long exponent = 0;
    if (e != std::string_view::npos) {
      std::string_view written = digits.substr(e + 1);
      if (written.starts_with('+')) written.remove_prefix(1);
      std::from_chars(written.data(), written.data() + written.size(), exponent);
    }
    value = parse(Format(
      "%.*se%ld", static_cast<int>(std::min(e, digits.size())), digits.data(), exponent + shift));
  }
  return negative ? -value : value;
}

// Reads all three fields before judging them, so a malformed error is reported even where the
// value is blank. Three blanks give nothing, and a value may stand without errors, but an error
// without its value is refused.
std::optional<PdgMeasurement> ReadMeasurement(std::string_view line,
                                              const MeasurementFields& fields, int lineNumber)
{
  const std::string what = fields.what;
  const std::string error = what + " error";
  const std::optional<double> value = ReadNumber(line, fields.value, what, lineNumber, kGeVInMeV);
  const std::optional<double> plus =
    ReadNumber(line, fields.plusError, error, lineNumber, kGeVInMeV);
  const std::optional<double> minus =
    ReadNumber(line, fields.minusError, error, lineNumber, kGeVInMeV);
  if (!value) {
    if (plus || minus) {
      throw PdgFileError(
        lineNumber,
        Format("%s error without a %s %s", fields.what, fields.what, Where(fields.value).c_str()));
    }
    return std::nullopt;
  }
  if (*value < 0) {
    throw PdgFileError(lineNumber,
                       Format("%s %s is negative", fields.what, Where(fields.value).c_str()));
  }
  if (plus && *plus < 0) {
    throw PdgFileError(
      lineNumber,
      Format("positive %s error %s is negative", fields.what, Where(fields.plusError).c_str()));
  }
  if (minus && *minus > 0) {
    throw PdgFileError(
      lineNumber,
      Format("negative %s error %s is positive", fields.what, Where(fields.minusError).c_str()));
  }
  PdgMeasurement measurement;
  measurement.value = *value;
  measurement.plusError = plus;
  // The file writes this error with its minus sign, and the entry keeps the magnitude: -1.8E-07
  // GeV is stored as 0.00018 MeV.
  if (minus) measurement.minusError = -*minus;
  return measurement;
}

// A charge state as the file writes it: "0", "+", "-", "++", or a signed
// number of charges or thirds ("+2/3", "-1/3"). Nothing for anything else.
std::optional<int> ChargeInThirds(std::string_view text)
{
  if (text == "0") return 0;
  if (text.empty() || (text.front() != '+' && text.front() != '-')) return std::nullopt;
  const int sign = text.front() == '+' ? 1 : -1;
  // A run of one sign counts whole charges: "++" gives 1 * 3 * 2 = 6 thirds and "-" gives -3. The
  // lone sign has to be caught here, as no digits would be left for the number below.
  if (text.find_first_not_of(text.front()) == std::string_view::npos) {
    return sign * 3 * static_cast<int>(text.size());
  }
  std::string_view number = text.substr(1);
  int thirdsPerUnit = 3;
  // With "/3" the number already counts thirds, so "+2/3" gives 2, while "+2" gives 6.
  if (number.ends_with("/3")) {
    number.remove_suffix(2);
    thirdsPerUnit = 1;
  }
  int count = 0;
  const std::from_chars_result result =
    std::from_chars(number.data(), number.data() + number.size(), count);
  if (number.empty() || result.ec != std::errc() || result.ptr != number.data() + number.size() ||
      count > 99) {
    return std::nullopt;
  }
  return sign * thirdsPerUnit * count;
}

// Runs of blanks separate the words, so none is empty. The words are views into `text` and must
// not outlive it.
std::vector<std::string_view> Words(std::string_view text)
{
  std::vector<std::string_view> words;
  std::size_t at = 0;
  while ((at = text.find_first_not_of(' ', at)) != std::string_view::npos) {
    const std::size_t end = text.find(' ', at);
    words.push_back(text.substr(at, end == std::string_view::npos ? end : end - at));
    // After the last word this is npos, from which the next search finds nothing, and the loop
    // ends.
    at = end;
  }
  return words;
}

// Unlike Words, this keeps empty parts: "0,,+" gives three, so a charge left out between commas
// still counts and is then refused as not a charge.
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
std::vector<PdgEntry> ReadDataLine(std::string_view line, int lineNumber)
{
  // Comes first because columns are counted in bytes: a tab or a multi-byte character would make
  // the visible columns differ from those cut out here.
  for (std::size_t i = 0; i < line.size(); ++i) {
    const auto byte = static_cast<unsigned char>(line[i]);
    if (byte < 0x20 || byte >= 0x7f) {
      throw PdgFileError(lineNumber,
                         Format("character '%s' in column %zu is not printable",
                                Escaped(line.substr(i, 1)).c_str(),
                                i + 1));
    }
  }
  if (line.size() < kLayoutColumns) {
    throw PdgFileError(
      lineNumber,
      Format("line is too short: %zu columns, the layout has %zu", line.size(), kLayoutColumns));
  }
  if (!Trimmed(line.substr(kLayoutColumns)).empty()) {
    throw PdgFileError(lineNumber, Format("text after column %zu", kLayoutColumns));
  }
  // A value written too wide or shifted sideways runs into one of these columns, and is refused
  // here instead of being cut into a wrong number.
  for (const std::size_t column : kBlankColumns) {
    if (line[column - 1] != ' ') {
      throw PdgFileError(lineNumber, Format("column %zu is not blank", column));
    }
  }

  std::vector<int> codes;
  // Blank code fields are skipped wherever they stand. The codes keep their column order, which is
  // what pairs them with the charge states.
  for (const Field field : kCodeFields) {
    const std::string_view text = Trimmed(Columns(line, field));
    if (text.empty()) continue;
    int code = 0;
    const std::from_chars_result result =
      std::from_chars(text.data(), text.data() + text.size(), code);
    if (result.ec != std::errc() || result.ptr != text.data() + text.size()) {
      throw PdgFileError(
        lineNumber,
        Format(
          "particle code '%s' %s is not a number", Escaped(text).c_str(), Where(field).c_str()));
    }
    if (code <= 0) {
      throw PdgFileError(lineNumber,
                         Format("particle code %d %s is not positive", code, Where(field).c_str()));
    }
    codes.push_back(code);
  }
  if (codes.empty()) {
    throw PdgFileError(lineNumber, "no particle code in columns 1-32");
  }

  PdgEntry shared;
  shared.line = lineNumber;
  shared.mass = ReadMeasurement(line, kMass, lineNumber);
  shared.width = ReadMeasurement(line, kWidth, lineNumber);

  const std::vector<std::string_view> words = Words(Columns(line, kNameAndCharges));
  if (words.empty()) {
    throw PdgFileError(lineNumber, Concat("no charge states ", Where(kNameAndCharges)));
  }
  // The last word is the list of charges and the words before it are the name. With codes 511 and
  // 521, "B 0,+" gives the name "B", charge 0 for 511 and 3 thirds for 521.
  const std::vector<std::string_view> charges = Split(words.back(), ',');
  if (charges.size() != codes.size()) {
    throw PdgFileError(lineNumber,
                       Format("%zu charge state%s '%s' for %zu particle code%s",
                              charges.size(),
                              charges.size() == 1 ? "" : "s",
                              Escaped(words.back()).c_str(),
                              codes.size(),
                              codes.size() == 1 ? "" : "s"));
  }
  // Joins the name with single blanks, however many the file has. Where the charges are the only
  // word, the name stays empty and the line is still accepted.
  for (std::size_t i = 0; i + 1 < words.size(); ++i) {
    if (i != 0) shared.name += ' ';
    shared.name += words[i];
  }

  std::vector<PdgEntry> entries;
  for (std::size_t i = 0; i < codes.size(); ++i) {
    const std::optional<int> charge = ChargeInThirds(charges[i]);
    if (!charge) {
      throw PdgFileError(lineNumber,
                         Format("charge state '%s' is not a charge", Escaped(charges[i]).c_str()));
    }
    PdgEntry entry = shared;
    entry.code = codes[i];
    entry.chargeInThirds = *charge;
    entries.push_back(std::move(entry));
  }
  return entries;
}

struct FileCloser
{
  void operator()(std::FILE* file) const { std::fclose(file); }
};

// Reads one line without its line break into `line`; false at the end of
// the file.
bool ReadLine(std::FILE* file, std::string& line, int lineNumber)
{
  line.clear();
  int c = 0;
  while ((c = std::getc(file)) != EOF && c != '\n') {
    // Tested before the character is added, so a line of exactly kLongestLine characters passes
    // and the next character throws.
    if (line.size() == kLongestLine) {
      throw PdgFileError(lineNumber, Format("line is longer than %zu characters", kLongestLine));
    }
    line += static_cast<char>(c);
  }
  // getc returns EOF for a failure as well as for the end. Without this test a read error would
  // pass for the end of the file and leave a shortened table.
  if (std::ferror(file)) {
    throw PdgFileError(lineNumber, std::string("read error: ") + std::strerror(errno));
  }
  if (!line.empty() && line.back() == '\r') line.pop_back();
  // A blank line still counts as a line because its break was read, and a last line without a
  // break counts because it has text.
  return c == '\n' || !line.empty();
}
}  // namespace

PdgTable PdgTable::Read(const std::string& path)
{
  // "-" is the standard input, as with the usual tools.
  const bool standardInput = path == "-";
  // For the standard input this stays null, so stdin is used but never closed here.
  const std::unique_ptr<std::FILE, FileCloser> opened(
    standardInput ? nullptr : std::fopen(path.c_str(), "r"));
  if (!standardInput && !opened) throw PdgFileError(0, std::strerror(errno));
  std::FILE* const file = standardInput ? stdin : opened.get();
  struct stat status
  {};
  // Opening a directory for reading can succeed, with only the reads failing, so it is refused
  // here as a whole-file error. If fstat itself fails, reading simply goes on.
  if (fstat(fileno(file), &status) == 0 && S_ISDIR(status.st_mode)) {
    throw PdgFileError(0, std::strerror(EISDIR));
  }

  PdgTable table;
  bool titled = false;
  std::string line;
  for (int lineNumber = 1; ReadLine(file, line, lineNumber); ++lineNumber) {
    if (line.starts_with('*')) {
      // Only the first '*' line sets the title, even when it is otherwise blank; the flag keeps a
      // later line from filling in an empty title.
      if (!titled) table.fTitle = Trimmed(std::string_view(line).substr(1));
      titled = true;
      continue;
    }
    if (Trimmed(line).empty()) continue;
    for (PdgEntry& entry : ReadDataLine(line, lineNumber)) {
      // try_emplace leaves an entry already there untouched, so `known` is the first one and its
      // line can be named. A code repeated within one line is caught too.
      const auto [known, added] = table.fEntries.try_emplace(entry.code, entry);
      if (!added) {
        throw PdgFileError(
          lineNumber,
          Format(
            "particle code %d is given again (first on line %d)", entry.code, known->second.line));
      }
    }
  }
  if (table.fEntries.empty()) {
    throw PdgFileError(0, "no particle data: every line is blank or begins with '*'");
  }
  return table;
}

// The pointer leads into the table's own map, so it must not be used after the table is gone.
const PdgEntry* PdgTable::Find(int code) const
{
  const auto found = fEntries.find(code);
  return found == fEntries.end() ? nullptr : &found->second;
}
}  // namespace zef::meson_table
