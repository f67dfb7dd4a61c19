#ifndef ZefForms_hh
#define ZefForms_hh

// meson-table's output forms, each the whole text of one form for the
// definitions given, in their order; what a form looks up beside them (a
// daughter, an antiparticle) it finds among the definitions it is given,
// never in the global particle table. Internal to the project's programs:
// meson-table prints them, and the Python module's str() of a particle is
// its row of the readable listing.
//
//   Row(m)                  m's row of the readable listing, no line break
//   ChannelLine(channel)    a channel as the listings write it: kind,
//                           ratio, "->" and the products (a Dalitz
//                           channel's photon after its two slots), no line
//                           break
//   ReadableTable(mesons)   the listing: a header, then each meson's row
//                           and its channels
//   Records(mesons, known)  each meson's whole record, one after the other
//   MesonCsv(mesons)        one CSV row per meson, header first
//   ChannelCsv(mesons)      one CSV row per decay channel, header first
//   ReadableComparison(...) the comparison with a PDG table, readable
//   DecayGraph(mesons, known, cc)  the decay graph in Graphviz's DOT language
//   DecayFile(mesons)       the decay tables in the decay-file format
//
// Every double in the CSV forms is written in its shortest exact form; the
// readable forms write ten significant digits.

#include <string>
#include <string_view>
#include <vector>

class ZefParticleDefinition;
class ZefVDecayChannel;

namespace zef::pdg
{
struct Comparison;
class Table;
}  // namespace zef::pdg

namespace zef::forms
{
using Mesons = std::vector<const ZefParticleDefinition*>;

// The daughters' names, as many as the channel has.
std::vector<std::string> DaughterNames(const ZefVDecayChannel& channel);

std::string Row(const ZefParticleDefinition& meson);
std::string ChannelLine(const ZefVDecayChannel& channel);
// The same line from a channel's parts: its kind's name, ratio and the
// daughters in its slots.
std::string ChannelLine(std::string_view kind, double ratio,
                        const std::vector<std::string>& daughters);
std::string ReadableTable(const Mesons& mesons);
// A meson whose antiparticle has no code of its own names the one among
// `known` with the negative code.
std::string Records(const Mesons& mesons, const Mesons& known);

std::string MesonCsv(const Mesons& mesons);
std::string ChannelCsv(const Mesons& mesons);

// `file` is the name the comparison was read from ("-": the standard
// input), `pdg` the table it was compared with.
std::string ReadableComparison(const std::vector<pdg::Comparison>& comparisons,
                               const std::string& file, const pdg::Table& pdg);

// A daughter is drawn as the definition among `known` of its name (with a
// decay table or without), or as a particle beyond them. With
// `chargeConjugates`, a parent whose antiparticle is also among the
// parents, with the charge-conjugate table, is drawn once for both, marked
// "+ c.c.".
std::string DecayGraph(const Mesons& parents, const Mesons& known, bool chargeConjugates = false);

// A "Decay NAME" block per meson with a decay table, a line per channel
// ("RATIO DAUGHTER... MODEL;"), "Enddecay"; "End" at the end. The names are
// the format's, from the names table (ZefSpellings.hh).
std::string DecayFile(const Mesons& mesons);
}  // namespace zef::forms

#endif
