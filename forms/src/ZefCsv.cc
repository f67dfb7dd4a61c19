// The CSV forms: one record per meson, or one per decay channel, each double
// in the shortest form that reads back as exactly the value the particle
// table holds, in the unit the column names, the record shows and Python
// gives (MeV, ns, e, MeV/T).

#include "ZefDecayTable.hh"
#include "ZefForms.hh"
#include "ZefParticleDefinition.hh"
#include "ZefPhysics.hh"
#include "ZefText.hh"
#include "ZefVDecayChannel.hh"

#include <CLHEP/Units/SystemOfUnits.h>

#include <cstddef>

namespace zef::forms
{
using text::CsvRecord;
using text::Shortest;

// Turns a list of meson definitions into CSV text, with one function for the mesons and one for
// their decay channels. Both write a header record first and then append records in the order of
// the list, without sorting or dropping repeats. A field belongs to its column by position alone,
// so a column added or moved in a header needs the same change in the values below it. A null
// decay table is allowed: MesonCsv still writes that meson, ChannelCsv passes over it.
std::string MesonCsv(const Mesons& mesons)
{
  std::string text =
    CsvRecord({"name",        "mass_MeV",    "width_MeV", "charge",   "2J",
               "P",           "C",           "2I",        "2I3",      "G",
               "type",        "lepton",      "baryon",    "pdg",      "stable",
               "lifetime_ns", "short_lived", "subtype",   "anti_pdg", "magnetic_moment",
               "channels"});
  for (const ZefParticleDefinition* m : mesons) {
    const ZefDecayTable* decays = m->GetDecayTable();
    // 21 values for the 21 names above, in the same order. Dividing by a unit turns the stored
    // quantity into the number its column name promises. The last field keeps two cases apart: a
    // null table gives none, a table without channels gives 0.
    text += CsvRecord({m->GetParticleName(),
                       Shortest(m->GetMass() / CLHEP::MeV),
                       Shortest(m->GetWidth() / CLHEP::MeV),
                       Shortest(m->GetCharge() / CLHEP::eplus),
                       std::to_string(m->GetDoubledSpin()),
                       std::to_string(m->GetParity()),
                       std::to_string(m->GetCConjugation()),
                       std::to_string(m->GetDoubledIsospin()),
                       std::to_string(m->GetDoubledIsospin3()),
                       std::to_string(m->GetGParity()),
                       m->GetParticleType(),
                       std::to_string(m->GetLeptonNumber()),
                       std::to_string(m->GetBaryonNumber()),
                       std::to_string(m->GetPDGEncoding()),
                       m->IsStable() ? "1" : "0",
                       Shortest(m->GetLifetime() / CLHEP::ns),
                       m->IsShortLived() ? "1" : "0",
                       m->GetParticleSubType(),
                       std::to_string(m->GetAntiPDGEncoding()),
                       Shortest(m->GetMagneticMoment() / (CLHEP::MeV / CLHEP::tesla)),
                       decays == nullptr ? "none" : std::to_string(decays->entries())});
  }
  return text;
}

std::string ChannelCsv(const Mesons& mesons)
{
  std::string text =
    CsvRecord({"parent", "index", "kind", "br", "daughters", "d1", "d2", "d3", "d4"});
  for (const ZefParticleDefinition* m : mesons) {
    const ZefDecayTable* decays = m->GetDecayTable();
    if (decays == nullptr) continue;
    for (std::size_t i = 0; i < decays->entries(); ++i) {
      const ZefVDecayChannel& channel = *decays->GetDecayChannel(i);
      // The index counts from 1, as in the numbered channels of the readable record and the
      // channel nodes of the graph.
      std::vector<std::string> record{channel.GetParentName(),
                                      std::to_string(i + 1),
                                      ZefDecayChannelKindName(channel.GetKind()),
                                      Shortest(channel.GetBR()),
                                      std::to_string(channel.GetNumberOfDaughters())};
      std::vector<std::string> daughters = physics::Daughters(channel);
      // Brings every record to the header's nine fields: two daughters leave d3 and d4 empty, and
      // names after the fourth are not written. The daughters column is filled from the channel's
      // own count, before this.
      daughters.resize(4);
      record.insert(record.end(), daughters.begin(), daughters.end());
      text += CsvRecord(record);
    }
  }
  return text;
}
}  // namespace zef::forms
