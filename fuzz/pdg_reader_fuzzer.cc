// Fuzz target for the PDG mass-and-width table reader. Each input is a whole
// file's text. Beyond crashes, leaks and sanitizer reports, it holds the
// reader to what it promises:
// - a refusal is a FileError naming the file and, where it names a line, a
//   line the text has, with a message of the form "FILE:LINE: problem";
// - an accepted table holds only positive codes, each found by Find, with
//   non-negative values and errors on lines the text has; and written out
//   again in the layout, each entry on a line of its own, it reads back to
//   the same codes, charges, values, errors and title;
// - the same bytes read as a stream give the same table, or the same
//   refusal, as read from memory.
// Anything else thrown escapes and is reported as a crash.

#include "ZefPdg.hh"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace
{
using zef::pdg::Entry;
using zef::pdg::FileError;
using zef::pdg::Measurement;
using zef::pdg::Table;

constexpr const char* kName = "input";

[[noreturn]] void Fail(const std::string& what)
{
  std::fprintf(stderr, "pdg_reader_fuzzer: %s\n", what.c_str());
  std::abort();
}

void Check(bool holds, const std::string& what)
{
  if (!holds) Fail(what);
}

// The text as the layout's columns hold it: `text` right-justified in
// `width` columns, or empty when it does not fit.
std::string RightJustified(const std::string& text, std::size_t width)
{
  if (text.size() > width) return {};
  return std::string(width - text.size(), ' ') + text;
}

// The shortest decimal that reads back as `mev` MeV, written in GeV as the
// file writes it: sign, digits with or without a point, and an exponent
// where it saves room. Empty when nothing fits in `width` columns.
std::string GeV(double mev, std::size_t width)
{
  if (mev == 0) return "0";
  char buffer[64];
  const std::to_chars_result result =
    std::to_chars(buffer, buffer + sizeof buffer, std::abs(mev), std::chars_format::scientific);
  Check(result.ec == std::errc(), "to_chars failed");
  const std::string_view written(buffer, static_cast<std::size_t>(result.ptr - buffer));
  // d[.ddd]e±XX: the significant digits and the exponent of the first one.
  const std::size_t e = written.find('e');
  std::string digits(written.substr(0, e));
  digits.erase(std::remove(digits.begin(), digits.end(), '.'), digits.end());
  int exponent = 0;
  std::string_view power = written.substr(e + 1);
  if (power.starts_with('+')) power.remove_prefix(1);
  std::from_chars(power.data(), power.data() + power.size(), exponent);
  exponent -= 3;  // MeV to GeV
  const std::string sign = mev < 0 ? "-" : "";
  const auto count = static_cast<int>(digits.size());

  // Every placement of the point, with the exponent that goes with it, and
  // the plain forms padded with zeros; the shortest wins.
  std::string best;
  const auto offer = [&](const std::string& candidate) {
    if (candidate.size() <= width && (best.empty() || candidate.size() < best.size())) {
      best = candidate;
    }
  };
  for (int point = 0; point <= count; ++point) {
    const auto at = static_cast<std::size_t>(point);
    std::string mantissa = digits.substr(0, at);
    if (point < count) mantissa += "." + digits.substr(at);
    const int power10 = exponent - (point - 1);
    offer(sign + mantissa + (power10 == 0 ? "" : "E" + std::to_string(power10)));
  }
  if (exponent >= count - 1 && exponent < 64) {
    offer(sign + digits + std::string(static_cast<std::size_t>(exponent - (count - 1)), '0'));
  }
  if (exponent < 0 && exponent > -64) {
    offer(sign + "." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits);
  }
  return best;
}

std::string Charge(int thirds)
{
  if (thirds == 0) return "0";
  const std::string sign = thirds > 0 ? "+" : "-";
  const int magnitude = std::abs(thirds);
  if (magnitude % 3 == 0) return sign + std::to_string(magnitude / 3);
  return sign + std::to_string(magnitude) + "/3";
}

// Writes `number` (MeV) right-justified into columns [first, last] of
// `line`. False when it does not fit.
bool Put(std::string& line, std::size_t first, std::size_t last, double number, bool negative)
{
  const std::size_t width = last - first + 1;
  const std::string text = RightJustified(GeV(negative ? -number : number, width), width);
  if (text.empty()) return false;
  line.replace(first - 1, width, text);
  return true;
}

bool PutMeasurement(std::string& line, const std::optional<Measurement>& measurement,
                    std::size_t value, std::size_t plus, std::size_t minus)
{
  if (!measurement) return true;
  bool fits = Put(line, value, value + 17, measurement->value, false);
  if (measurement->plusError)
    fits = fits && Put(line, plus, plus + 7, *measurement->plusError, false);
  if (measurement->minusError) {
    fits = fits && Put(line, minus, minus + 7, *measurement->minusError, true);
  }
  return fits;
}

// One entry as a data line of its own.
std::string Line(const Entry& entry)
{
  std::string line(128, ' ');
  line.replace(0, 8, RightJustified(std::to_string(entry.code), 8));
  Check(PutMeasurement(line, entry.mass, 34, 53, 62), "a mass accepted cannot be written back");
  Check(PutMeasurement(line, entry.width, 71, 90, 99), "a width accepted cannot be written back");
  const std::string charges = "x " + Charge(entry.chargeInThirds);
  line.replace(128 - charges.size(), charges.size(), charges);
  return line;
}

bool Same(const std::optional<Measurement>& a, const std::optional<Measurement>& b)
{
  if (a.has_value() != b.has_value()) return false;
  if (!a) return true;
  return a->value == b->value && a->plusError == b->plusError && a->minusError == b->minusError;
}

bool SameEntries(const Table& a, const Table& b)
{
  if (a.Title() != b.Title() || a.Entries().size() != b.Entries().size()) return false;
  for (const auto& [code, entry] : a.Entries()) {
    const Entry* other = b.Find(code);
    if (other == nullptr || other->line != entry.line ||
        other->chargeInThirds != entry.chargeInThirds || !Same(other->mass, entry.mass) ||
        !Same(other->width, entry.width)) {
      return false;
    }
    if (entry.mass && entry.mass->lastDigit != other->mass->lastDigit) return false;
    if (entry.width && entry.width->lastDigit != other->width->lastDigit) return false;
  }
  return true;
}

// The text read through a stream, as a file is: the same table or the same
// refusal as `fromText` (null: the text was refused with `refusal`).
void CheckStream(std::string_view text, const Table* fromText, const std::string& refusal)
{
  if (text.empty()) return;  // fmemopen takes no empty buffer
  std::string copy(text);
  std::FILE* stream = fmemopen(copy.data(), copy.size(), "r");
  if (stream == nullptr) return;
  std::optional<Table> fromStream;
  std::string streamRefusal;
  try {
    fromStream = Table::ReadStream(stream, kName);
  } catch (const FileError& error) {
    streamRefusal = error.what();
  }
  std::fclose(stream);
  if (fromText == nullptr) {
    Check(!fromStream, "refused from memory (" + refusal + ") but accepted from a stream");
    Check(streamRefusal == refusal,
          "refused otherwise from a stream: " + streamRefusal + " for " + refusal);
  } else {
    Check(fromStream.has_value(),
          "accepted from memory but refused from a stream: " + streamRefusal);
    Check(SameEntries(*fromText, *fromStream), "read otherwise from a stream");
  }
}

bool NonNegative(const std::optional<Measurement>& measurement)
{
  if (!measurement) return true;
  const auto good = [](double value) { return std::isfinite(value) && value >= 0; };
  return good(measurement->value) && good(measurement->lastDigit) &&
         (!measurement->plusError || good(*measurement->plusError)) &&
         (!measurement->minusError || good(*measurement->minusError));
}

void CheckRefusal(const FileError& error, std::uint64_t lines)
{
  const std::string what = error.what();
  Check(error.File() == kName, "a refusal names another file: " + what);
  Check(!error.Problem().empty(), "a refusal says nothing: " + what);
  if (error.Line()) {
    Check(*error.Line() >= 1 && *error.Line() <= lines,
          "a refusal names a line not in the text: " + what);
    Check(what == std::string(kName) + ":" + std::to_string(*error.Line()) + ": " + error.Problem(),
          "a refusal's message is not FILE:LINE: problem: " + what);
  } else {
    Check(what == std::string(kName) + ": " + error.Problem(),
          "a refusal's message is not FILE: problem: " + what);
  }
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
  // NOLINTNEXTLINE(cppcoreguidelines-pro-type-reinterpret-cast): the input's bytes as text
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const std::uint64_t lines =
    static_cast<std::uint64_t>(std::count(text.begin(), text.end(), '\n')) + 1;
  std::optional<Table> table;
  try {
    table = Table::ReadText(text, kName);
  } catch (const FileError& error) {
    CheckRefusal(error, lines);
    CheckStream(text, nullptr, error.what());
    return 0;
  }
  CheckStream(text, &*table, "");

  Check(!table->Entries().empty(), "a table was accepted without an entry");
  std::string again;
  if (!table->Title().empty()) {
    again = "*" + table->Title();
    // A line's last CR is taken as part of its end, so a title ending in CR
    // needs one more.
    if (table->Title().ends_with('\r')) again += '\r';
    again += '\n';
  }
  for (const auto& [code, entry] : table->Entries()) {
    const std::string which = "code " + std::to_string(code);
    Check(code > 0 && entry.code == code, which + ": listed under another code or not positive");
    Check(table->Find(code) == &entry, which + ": Find does not return its entry");
    Check(entry.line >= 1 && entry.line <= lines, which + ": on a line the text does not have");
    Check(NonNegative(entry.mass) && NonNegative(entry.width),
          which + ": a negative value or error");
    again += Line(entry) + "\n";
  }

  Table reread;
  try {
    reread = Table::ReadText(again, kName);
  } catch (const FileError& error) {
    Fail(std::string("what was accepted, written out again, is refused: ") + error.what() + "\n" +
         again);
  }
  Check(reread.Title() == table->Title(), "the title reads back otherwise");
  Check(reread.Entries().size() == table->Entries().size(), "the entries read back otherwise");
  for (const auto& [code, entry] : table->Entries()) {
    const Entry* back = reread.Find(code);
    const std::string which = "code " + std::to_string(code);
    Check(back != nullptr, which + ": lost when read back");
    Check(back->chargeInThirds == entry.chargeInThirds,
          which + ": the charge reads back otherwise");
    Check(Same(back->mass, entry.mass), which + ": the mass reads back otherwise");
    Check(Same(back->width, entry.width), which + ": the width reads back otherwise");
  }
  return 0;
}
