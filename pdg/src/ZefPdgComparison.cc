/*
 * Looks a meson up in the table by the absolute value of its code, then sets its mass, width,
 * lifetime and charge beside the entry's. Mass and width go through the same helper, which settles
 * the difference, the error to use and the pull, and the row's flags are drawn from those pulls.
 * One constant column list then drives both the CSV header and its fields. The rows keep pointers
 * into the table, while their numbers are copies.
 */
#include "ZefParticleDefinition.hh"
#include "ZefPdg.hh"
#include "ZefText.hh"

#include <CLHEP/Units/PhysicalConstants.h>
#include <CLHEP/Units/SystemOfUnits.h>

#include <cmath>
#include <iterator>
#include <limits>
#include <variant>

namespace zef::pdg
{
using zef::text::CsvRecord;
using zef::text::Shortest;

namespace
{
// Subtracts, snaps a tiny difference to 0, then picks the error by the sign. With ours 139.57,
// file 139.57039 and lastDigit 1E-05, the difference is -0.00039, so the minus error applies; if
// that is 0.00018, the pull is about -2.17.
Quantity CompareQuantity(double ours, const std::optional<Measurement>& pdg)
{
  Quantity quantity;
  quantity.ours = ours;
  if (!pdg) return quantity;
  quantity.pdg = pdg->value;
  double difference = ours - pdg->value;
  // Less than half a unit in the file's last digit rounds away at the
  // file's precision: the two agree as far as the file can say, and what is
  // left is the rounding of the unit conversions. A whole unit is a real
  // difference, however the doubles round.
  if (std::abs(difference) < pdg->lastDigit / 2) difference = 0;
  quantity.difference = difference;
  const std::optional<double>& error = difference < 0 ? pdg->minusError : pdg->plusError;
  if (!error) return quantity;
  quantity.error = *error;
  // Zero is settled before the error is used as a divisor, so a zero error gives pull 0 here and
  // not 0/0.
  if (difference == 0) {
    quantity.pull = 0;
  } else if (*error > 0) {
    quantity.pull = difference / *error;
  }
  return quantity;
}

}  // namespace

// A missing pull counts as false, and so does a pull of exactly 3.
bool BeyondThreeErrors(const Quantity& quantity)
{
  return quantity.pull && std::abs(*quantity.pull) > 3;
}

Comparison Compare(const ZefParticleDefinition& meson, const Table& table)
{
  Comparison c;
  c.name = meson.GetParticleName();
  c.code = meson.GetPDGEncoding();
  // The file's codes are positive: a negative one is its antiparticle's.
  // The most negative int has no positive counterpart (and no std::abs).
  if (c.code != std::numeric_limits<int>::min())
    c.entry = table.Find(c.code < 0 ? -c.code : c.code);
  // Null from here on covers both an unknown code and the most negative int, and leaves the file's
  // side of the row empty.
  const Entry* const entry = c.entry;
  c.mass = CompareQuantity(meson.GetMass() / CLHEP::MeV, entry ? entry->mass : std::nullopt);
  c.width = CompareQuantity(meson.GetWidth() / CLHEP::MeV, entry ? entry->width : std::nullopt);
  if (meson.GetLifetime() != 0) c.lifetime = meson.GetLifetime() / CLHEP::ns;
  if (entry != nullptr) {
    if (entry->width && entry->width->value > 0) {
      // The width is a plain number of MeV and needs its unit back before it divides hbar:
      // 2.528E-14 MeV gives about 26 ns.
      c.pdgLifetime = CLHEP::hbar_Planck / (entry->width->value * CLHEP::MeV) / CLHEP::ns;
    }
    const int fileThirds = c.code < 0 ? -entry->chargeInThirds : entry->chargeInThirds;
    // The charge in thirds is a floating quotient, so it is matched within a tolerance, not with
    // ==.
    c.chargeAgrees = std::abs(meson.GetCharge() / CLHEP::eplus * 3 - fileThirds) < 1e-9;
  }
  c.beyondThreeErrors = BeyondThreeErrors(c.mass) || BeyondThreeErrors(c.width);
  return c;
}

// Each pointer is dereferenced unchecked, so none may be null.
std::vector<Comparison> Compare(const std::vector<const ZefParticleDefinition*>& mesons,
                                const Table& table)
{
  std::vector<Comparison> rows;
  rows.reserve(mesons.size());
  for (const ZefParticleDefinition* meson : mesons) rows.push_back(Compare(*meson, table));
  return rows;
}

namespace
{
// A held 0 or false stays a value; only an empty optional becomes monostate.
template <class Value>
ColumnValue OrNone(const std::optional<Value>& value)
{
  return value ? ColumnValue(*value) : ColumnValue();
}

constexpr ComparisonColumn kColumns[] = {
  {"name", [](const Comparison& c) { return ColumnValue(c.name); }},
  {"pdg", [](const Comparison& c) { return ColumnValue(c.code); }},
  {"mass_MeV", [](const Comparison& c) { return ColumnValue(c.mass.ours); }},
  {"pdg_mass_MeV", [](const Comparison& c) { return OrNone(c.mass.pdg); }},
  {"pdg_mass_err_MeV", [](const Comparison& c) { return OrNone(c.mass.error); }},
  {"mass_pull", [](const Comparison& c) { return OrNone(c.mass.pull); }},
  {"width_MeV", [](const Comparison& c) { return ColumnValue(c.width.ours); }},
  {"pdg_width_MeV", [](const Comparison& c) { return OrNone(c.width.pdg); }},
  {"pdg_width_err_MeV", [](const Comparison& c) { return OrNone(c.width.error); }},
  {"width_pull", [](const Comparison& c) { return OrNone(c.width.pull); }},
  {"lifetime_ns", [](const Comparison& c) { return OrNone(c.lifetime); }},
  {"pdg_lifetime_ns", [](const Comparison& c) { return OrNone(c.pdgLifetime); }},
  {"charge_agrees", [](const Comparison& c) { return OrNone(c.chargeAgrees); }},
  {"beyond_three_errors", [](const Comparison& c) { return ColumnValue(c.beyondThreeErrors); }},
  {"mass_beyond_three_errors",
   [](const Comparison& c) { return ColumnValue(BeyondThreeErrors(c.mass)); }},
  {"width_beyond_three_errors",
   [](const Comparison& c) { return ColumnValue(BeyondThreeErrors(c.width)); }},
};

// A value as the CSV writes it.
struct CsvField
{
  std::string operator()(std::monostate) const { return {}; }
  std::string operator()(const std::string& text) const { return text; }
  std::string operator()(int number) const { return std::to_string(number); }
  // std::to_string would print six decimals and turn a width of 2.5E-14 into 0.000000.
  std::string operator()(double number) const { return Shortest(number); }
  std::string operator()(bool flag) const { return flag ? "1" : "0"; }
};
}  // namespace

std::span<const ComparisonColumn> ComparisonColumns() { return kColumns; }

// Without rows the result is the header record alone.
std::string ComparisonCsv(const std::vector<Comparison>& rows)
{
  std::vector<std::string> fields;
  fields.reserve(std::size(kColumns));
  for (const ComparisonColumn& column : kColumns) fields.emplace_back(column.name);
  std::string text = CsvRecord(fields);
  for (const Comparison& row : rows) {
    fields.clear();
    for (const ComparisonColumn& column : kColumns) {
      fields.push_back(std::visit(CsvField{}, column.value(row)));
    }
    text += CsvRecord(fields);
  }
  return text;
}
}  // namespace zef::pdg
