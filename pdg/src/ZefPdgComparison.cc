/*
 * Sets mesons beside a PDG table and turns the result into CSV text. The single-meson Compare
 * looks up the entry, passes mass and width through CompareQuantity, then adds lifetimes, the
 * charge check and the flag drawn from both pulls. The vector overload repeats this for each
 * meson, and ComparisonCsv prints the finished rows without computing anything new. Absence
 * travels as an empty optional from the table's entry through to an empty CSV field.
 */
#include "ZefParticleDefinition.hh"
#include "ZefPdg.hh"
#include "ZefText.hh"

#include <CLHEP/Units/PhysicalConstants.h>
#include <CLHEP/Units/SystemOfUnits.h>

#include <cmath>
#include <limits>

namespace zef::pdg
{
using zef::text::CsvRecord;
using zef::text::Shortest;

namespace
{
// Fills the result in stages and returns at the first value the file lacks, so a missing error
// still leaves the difference set. For ours 770 against 775 with errors +2 and -2.5, the
// difference is -5, the minus error 2.5 is picked and the pull is -2.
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
  // Tested before the division so that a zero error with a zero difference gives 0 rather than
  // 0/0.
  if (difference == 0) {
    quantity.pull = 0;
  } else if (*error > 0) {
    quantity.pull = difference / *error;
  }
  return quantity;
}

std::string ShortestOrEmpty(const std::optional<double>& value)
{
  return value ? Shortest(*value) : std::string();
}
}  // namespace

// The bound is strict: a pull of exactly 3 or -3 is not beyond it, and neither is a missing pull.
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
  const Entry* const entry = c.entry;
  c.mass = CompareQuantity(meson.GetMass() / CLHEP::MeV, entry ? entry->mass : std::nullopt);
  c.width = CompareQuantity(meson.GetWidth() / CLHEP::MeV, entry ? entry->width : std::nullopt);
  if (meson.GetLifetime() != 0) c.lifetime = meson.GetLifetime() / CLHEP::ns;
  if (entry != nullptr) {
    if (entry->width && entry->width->value > 0) {
      // Dividing by CLHEP::ns last gives nanoseconds: a width of 149.1 MeV yields about 4.4e-15
      // ns.
      c.pdgLifetime = CLHEP::hbar_Planck / (entry->width->value * CLHEP::MeV) / CLHEP::ns;
    }
    const int fileThirds = c.code < 0 ? -entry->chargeInThirds : entry->chargeInThirds;
    // Compared in thirds with a tolerance, since a charge such as 2/3 has no exact double. For
    // code -211 with a file charge of +3 thirds, fileThirds is -3, which a meson of charge -1
    // matches.
    c.chargeAgrees = std::abs(meson.GetCharge() / CLHEP::eplus * 3 - fileThirds) < 1e-9;
  }
  // Needs both quantities filled in first; a meson absent from the file has no pulls, so this
  // stays false.
  c.beyondThreeErrors = BeyondThreeErrors(c.mass) || BeyondThreeErrors(c.width);
  return c;
}

std::vector<Comparison> Compare(const std::vector<const ZefParticleDefinition*>& mesons,
                                const Table& table)
{
  std::vector<Comparison> rows;
  rows.reserve(mesons.size());
  // Each pointer is dereferenced unchecked, so none may be null.
  for (const ZefParticleDefinition* meson : mesons) rows.push_back(Compare(*meson, table));
  return rows;
}

std::string ComparisonCsv(const std::vector<Comparison>& rows)
{
  std::string text = CsvRecord({"name",
                                "pdg",
                                "mass_MeV",
                                "pdg_mass_MeV",
                                "pdg_mass_err_MeV",
                                "mass_pull",
                                "width_MeV",
                                "pdg_width_MeV",
                                "pdg_width_err_MeV",
                                "width_pull",
                                "lifetime_ns",
                                "pdg_lifetime_ns",
                                "charge_agrees",
                                "beyond_three_errors"});
  for (const Comparison& c : rows) {
    // The fields must keep the header's order, since nothing but position ties a value to its
    // column.
    text += CsvRecord({c.name,
                       std::to_string(c.code),
                       Shortest(c.mass.ours),
                       ShortestOrEmpty(c.mass.pdg),
                       ShortestOrEmpty(c.mass.error),
                       ShortestOrEmpty(c.mass.pull),
                       Shortest(c.width.ours),
                       ShortestOrEmpty(c.width.pdg),
                       ShortestOrEmpty(c.width.error),
                       ShortestOrEmpty(c.width.pull),
                       ShortestOrEmpty(c.lifetime),
                       ShortestOrEmpty(c.pdgLifetime),
                       c.chargeAgrees ? (*c.chargeAgrees ? "1" : "0") : "",
                       c.beyondThreeErrors ? "1" : "0"});
  }
  return text;
}
}  // namespace zef::pdg
