// The comparison with a Particle Data Group table, readable: the masses
// with the charge check, then the widths with the lifetimes, then the count
// of the mesons far off.

#include "ZefForms.hh"
#include "ZefPdg.hh"
#include "ZefText.hh"

#include <cmath>
#include <cstddef>
#include <optional>

namespace zef::forms
{
using pdg::Comparison;
using pdg::Quantity;
using text::Concat;
using text::Escaped;
using text::Format;
using text::Readable;
using text::ShownFileName;

namespace
{
// `value` in `format`, or "-" for none; where that is wider than its
// column, in as many digits of the exponent form as fit, so that no value,
// however large or small, moves the columns after it.
std::string Shown(const std::optional<double>& value, const char* format, std::size_t width)
{
  if (!value) return "-";
  std::string text = Format(format, *value);
  for (int digits = 5; text.size() > width && digits >= 0; --digits) {
    text = Format("%.*e", digits, *value);
  }
  return text;
}

// The file's value as the file writes it, with as many digits as it gives:
// 3.096900E+00 GeV is 3096.900 MeV (not 3096.9, beside an error of 0.006),
// 5.40E-05 GeV 0.0540 MeV. `lastDigit` is what one unit in its last digit
// is worth. Fixed-point where "%g" would be, and where that fits `width`;
// else in the exponent form with the file's significant digits.
std::string AsWritten(double value, double lastDigit, std::size_t width)
{
  if (!(lastDigit > 0) || !std::isfinite(value)) return Shown(value, "%.10g", width);
  const int last = static_cast<int>(std::lround(std::log10(lastDigit)));
  const int first = value == 0 ? last : static_cast<int>(std::floor(std::log10(std::abs(value))));
  if (first >= -4 && first < 10) {
    std::string fixed = Format("%.*f", last < 0 ? -last : 0, value);
    if (fixed.size() <= width) return fixed;
  }
  const int significant = first >= last ? first - last + 1 : 1;
  std::string text = Format("%.*e", significant - 1, value);
  for (int digits = significant - 2; text.size() > width && digits >= 0; --digits) {
    text = Format("%.*e", digits, value);
  }
  return text;
}

// One section of the readable comparison: the masses with the charge
// check, or the widths with the lifetimes. A row beyond three errors says
// so at its end.
std::string ReadableSection(const std::vector<Comparison>& comparisons, const char* quantity,
                            Quantity Comparison::*member,
                            std::optional<pdg::Measurement> pdg::Entry::*measured,
                            bool withLifetime)
{
  std::string text = Format("%-11s %6s %12s %12s %10s %11s %7s  %s\n",
                            "name",
                            "PDG",
                            Format("%s/MeV", quantity).c_str(),
                            "file",
                            "error",
                            "difference",
                            "pull",
                            withLifetime ? "lifetime/ns        file" : "charge");
  for (const Comparison& c : comparisons) {
    const Quantity& q = c.*member;
    text += Format("%-11s %6d %12s", c.name.c_str(), c.code, Readable(q.ours).c_str());
    if (c.entry == nullptr) {
      text += "  not in file\n";
      continue;
    }
    const std::optional<pdg::Measurement>& m = c.entry->*measured;
    text += Format(" %12s %10s %11s %7s  ",
                   m ? AsWritten(m->value, m->lastDigit, 12).c_str() : "-",
                   Shown(q.error, "%.3g", 10).c_str(),
                   Shown(q.difference, "%.3g", 11).c_str(),
                   Shown(q.pull, "%.2f", 7).c_str());
    const char* beyond = pdg::BeyondThreeErrors(q) ? "BEYOND 3 ERRORS" : "";
    if (withLifetime) {
      text += Format("%11s %11s  %s",
                     c.lifetime ? Readable(*c.lifetime).c_str() : "not set",
                     Shown(c.pdgLifetime, "%.6g", 11).c_str(),
                     beyond);
    } else {
      text += Format("%-7s  %s", c.chargeAgrees.value_or(true) ? "agrees" : "DIFFERS", beyond);
    }
    while (text.back() == ' ') text.pop_back();
    text += "\n";
  }
  return text;
}

// "N of M mesons lie ...: a b c": the count and the names.
std::string Named(const std::vector<Comparison>& comparisons, bool (*counts)(const Comparison&),
                  std::size_t& count)
{
  std::string names;
  count = 0;
  for (const Comparison& c : comparisons) {
    if (!counts(c)) continue;
    ++count;
    names += Concat(" ", c.name);
  }
  return names;
}

}  // namespace

std::string ReadableComparison(const std::vector<Comparison>& comparisons, const std::string& file,
                               const pdg::Table& pdg)
{
  std::string text =
    Concat("Compared with ", file == "-" ? "the standard input" : ShownFileName(file));
  if (!pdg.Title().empty()) text += Concat(": ", Escaped(pdg.Title()));
  text +=
    "\n"
    "Values and differences in MeV; error: the file's error on the side of the\n"
    "difference; pull: difference / error; a difference below half a unit in the\n"
    "file's last digit is 0; lifetime from the file: hbar / width.\n"
    "\n";
  text += ReadableSection(comparisons, "mass", &Comparison::mass, &pdg::Entry::mass, false);
  text += "\n";
  text += ReadableSection(comparisons, "width", &Comparison::width, &pdg::Entry::width, true);
  text += "\n";

  std::size_t beyond = 0;
  const std::string beyondNames = Named(
    comparisons, [](const Comparison& c) { return c.beyondThreeErrors; }, beyond);
  std::size_t differ = 0;
  const std::string differNames = Named(
    comparisons, [](const Comparison& c) { return c.chargeAgrees == false; }, differ);
  text += Format(
    "%zu of %zu mesons %s more than 3 errors from the file in mass or width%s%s; "
    "%zu %s in charge%s%s\n",
    beyond,
    comparisons.size(),
    beyond == 1 ? "lies" : "lie",
    beyond == 0 ? "" : ":",
    beyondNames.c_str(),
    differ,
    differ == 1 ? "differs" : "differ",
    differ == 0 ? "" : ":",
    differNames.c_str());
  return text;
}
}  // namespace zef::forms
