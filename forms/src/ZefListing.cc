// The readable forms: the listing of all mesons made, one row each with its
// channels below, and the whole record of each meson named.

#include "ZefDecayTable.hh"
#include "ZefForms.hh"
#include "ZefParticleDefinition.hh"
#include "ZefPhysics.hh"
#include "ZefText.hh"
#include "ZefVDecayChannel.hh"

#include <CLHEP/Units/SystemOfUnits.h>

#include <cstddef>
#include <limits>
#include <optional>
#include <set>
#include <string_view>

namespace zef::forms
{
using text::Concat;
using text::Format;
using text::Readable;
using text::Signed;

// Builds the text meant for people: a table with aligned columns, and a labelled record per meson.
// ReadableTable sets a Row and its ChannelLines under one heading, while Records joins the output
// of Record, which asks ChannelLines for numbered lines. The second list given to Records serves
// only to find an antiparticle's name by its code. EachOnce is used by neither form here;
// DecayGraph calls it to drop repeats, which it tells by pointer and not by name, keeping the
// first of each in its place.
Mesons EachOnce(const Mesons& mesons)
{
  Mesons once;
  std::set<const ZefParticleDefinition*> seen;
  for (const ZefParticleDefinition* m : mesons) {
    if (seen.insert(m).second) once.push_back(m);
  }
  return once;
}

// The names come from physics::Products, which is given the kind as well as the daughters, so the
// line can depend on both. The result has no indent and no newline; ChannelLines adds them.
std::string ChannelLine(std::string_view kind, double ratio,
                        const std::vector<std::string>& daughters)
{
  std::string names;
  for (const std::string& name : physics::Products(kind, daughters)) names += Concat(" ", name);
  // A string_view need not end in a null character, so its length is passed as the precision,
  // which printf formats take as an int. The width of 11 only pads: a longer kind is shown whole
  // and moves what follows.
  return Format("%-11.*s %-8s ->%s",
                static_cast<int>(kind.size()),
                kind.data(),
                Readable(ratio).c_str(),
                names.c_str());
}

std::string ChannelLine(const ZefVDecayChannel& channel)
{
  return ChannelLine(
    ZefDecayChannelKindName(channel.GetKind()), channel.GetBR(), physics::Daughters(channel));
}

// The widths here must stay equal to those of the heading in ReadableTable, or the columns no
// longer line up. A lifetime of exactly 0 counts as not set and shows as a dash; Record spells the
// same case out and adds a value from the width. The newline is left to the caller.
std::string Row(const ZefParticleDefinition& m)
{
  return Format("%-11s %6d %11s %11s %11s %6s %3d %3s %3s %3d %3s %3s  %s",
                m.GetParticleName().c_str(),
                m.GetPDGEncoding(),
                Readable(m.GetMass() / CLHEP::MeV).c_str(),
                Readable(m.GetWidth() / CLHEP::MeV).c_str(),
                m.GetLifetime() == 0 ? "-" : Readable(m.GetLifetime() / CLHEP::ns).c_str(),
                Signed(m.GetCharge() / CLHEP::eplus).c_str(),
                m.GetDoubledSpin(),
                Signed(m.GetParity()).c_str(),
                Signed(m.GetCConjugation()).c_str(),
                m.GetDoubledIsospin(),
                Signed(m.GetDoubledIsospin3()).c_str(),
                Signed(m.GetGParity()).c_str(),
                m.GetParticleSubType().c_str());
}

namespace
{
// One indented line per channel, or the note that there is no table.
std::string ChannelLines(const ZefParticleDefinition& m, bool numbered)
{
  const ZefDecayTable* decays = m.GetDecayTable();
  // Only a null table gets this note; a table with no channels gives an empty string.
  if (decays == nullptr) return "    (no decay table)\n";
  std::string text;
  for (std::size_t i = 0; i < decays->entries(); ++i) {
    text += Concat("    ",
                   numbered ? Format("%zu  ", i + 1) : std::string(),
                   ChannelLine(*decays->GetDecayChannel(i)),
                   "\n");
  }
  return text;
}

const char* YesNo(bool value) { return value ? "yes" : "no"; }

// The definition among `known` with this code, or null.
const ZefParticleDefinition* Coded(const Mesons& known, int code)
{
  // A linear search in list order, so where two definitions share a code the first one is
  // returned.
  for (const ZefParticleDefinition* definition : known) {
    if (definition->GetPDGEncoding() == code) return definition;
  }
  return nullptr;
}

// One meson whole: every property its definition was made with, in the
// constructor's order, then its channels.
std::string Record(const ZefParticleDefinition& m, const Mesons& known)
{
  const ZefDecayTable* decays = m.GetDecayTable();
  // Pads each label to 17 characters so that the values start in one column; a longer label would
  // push its value to the right.
  const auto field = [](const char* what, const std::string& value) {
    return Format("  %-17s %s\n", what, value.c_str());
  };
  std::string antiCode = std::to_string(m.GetAntiPDGEncoding());
  if (m.GetAntiPDGEncoding() == 0) {
    // The layer's convention: 0 gives none, and the antiparticle's code is
    // the negative of this one's; taken as a long long, so that the most
    // negative int has one too (which no int can hold, nor the table find).
    const long long negative = -static_cast<long long>(m.GetPDGEncoding());
    // The range check has to come before the cast. Code 211 gives -211, which fits; the most
    // negative int, -2147483648, gives 2147483648, one more than an int holds, and is not looked
    // up. No lower check is needed, since the negative of any positive int fits.
    const ZefParticleDefinition* anti = negative > std::numeric_limits<int>::max()
                                          ? nullptr
                                          : Coded(known, static_cast<int>(negative));
    // Appended to the 0 already in the string. With code 211 and a definition named pi- of code
    // -211 among those known, the field reads "0 (the antiparticle has -211: pi-)"; where none is
    // found, the name is left out but the number stays.
    antiCode += Format(" (the antiparticle has %lld%s)",
                       negative,
                       anti == nullptr ? "" : Concat(": ", anti->GetParticleName()).c_str());
  }
  std::string text = Concat(m.GetParticleName(), "\n");
  text += field("name", m.GetParticleName());
  text += field("mass", Readable(m.GetMass() / CLHEP::MeV) + " MeV");
  text += field("width", Readable(m.GetWidth() / CLHEP::MeV) + " MeV");
  text += field("charge", Signed(m.GetCharge() / CLHEP::eplus) + " e");
  text += field("2J", std::to_string(m.GetDoubledSpin()));
  text += field("parity", Signed(m.GetParity()));
  text += field("C-conjugation", Signed(m.GetCConjugation()));
  text += field("2I", std::to_string(m.GetDoubledIsospin()));
  text += field("2I3", Signed(m.GetDoubledIsospin3()));
  text += field("G-parity", Signed(m.GetGParity()));
  text += field("type", m.GetParticleType());
  text += field("lepton number", std::to_string(m.GetLeptonNumber()));
  text += field("baryon number", std::to_string(m.GetBaryonNumber()));
  text += field("PDG code", std::to_string(m.GetPDGEncoding()));
  text += field("stable", YesNo(m.IsStable()));
  // Empty where the width yields no lifetime. It is shown only when the stored lifetime is 0, and
  // then labelled as derived, so a set lifetime is never replaced by it.
  const std::optional<double> fromWidth = physics::LifetimeFromWidth(m.GetWidth());
  text += field(
    "lifetime",
    m.GetLifetime() != 0 ? Readable(m.GetLifetime() / CLHEP::ns) + " ns"
    : fromWidth
      ? Concat("not set (0); from the width, hbar/width: ", Readable(*fromWidth / CLHEP::ns), " ns")
      : std::string("not set (0)"));
  text += field("decay table",
                decays == nullptr
                  ? std::string("none")
                  : Format("%zu channel%s", decays->entries(), decays->entries() == 1 ? "" : "s"));
  text += field("short-lived", YesNo(m.IsShortLived()));
  text += field("sub-type", m.GetParticleSubType());
  text += field("anti PDG code", antiCode);
  text += field("magnetic moment",
                Readable(m.GetMagneticMoment() / (CLHEP::MeV / CLHEP::tesla)) + " MeV/T");
  // Without a table this part is skipped, as the decay table field has already said none; the note
  // in ChannelLines for a null table therefore appears only in ReadableTable.
  if (decays != nullptr) text += Concat("  channels\n", ChannelLines(m, true));
  return text;
}
}  // namespace

std::string ReadableTable(const Mesons& mesons)
{
  // The same widths as in Row, but with every field a string, because the headings stand where Row
  // prints integers.
  std::string text = Format("%-11s %6s %11s %11s %11s %6s %3s %3s %3s %3s %3s %3s  %s\n",
                            "name",
                            "PDG",
                            "mass/MeV",
                            "width/MeV",
                            "lifetime/ns",
                            "charge",
                            "2J",
                            "P",
                            "C",
                            "2I",
                            "2I3",
                            "G",
                            "sub-type");
  for (const ZefParticleDefinition* m : mesons) {
    text += Concat(Row(*m), "\n", ChannelLines(*m, false));
  }
  return text;
}

std::string Records(const Mesons& mesons, const Mesons& known)
{
  std::string text;
  for (const ZefParticleDefinition* m : mesons) {
    // Each record ends in a newline, so one more makes a blank line between two. A record is never
    // empty, so empty text means that this is the first, which gets no blank line before it.
    if (!text.empty()) text += "\n";
    text += Record(*m, known);
  }
  return text;
}
}  // namespace zef::forms
