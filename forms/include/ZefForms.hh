#ifndef ZefForms_hh
#define ZefForms_hh

// meson-table's output forms, each the whole text of one form for the
// definitions given, in their order; what a form looks up beside them (a
// daughter, an antiparticle) it finds among the definitions it is given,
// never in the global particle table. Internal to the project's programs:
// meson-table prints them, and the Python module's str() of a particle is
// its record, of a channel its line.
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
//   DecayGraph(mesons, options) the decay graph in Graphviz's DOT language
//   DecayFile(mesons, options) the decay tables in the decay-file format
//   EachOnce(mesons)        the mesons each once, as the programs show them
//
// Every double in the CSV forms is written in its shortest exact form; the
// readable forms write ten significant digits.

#include <stdexcept>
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

// `mesons` in their order, each once: the first time it is given.
Mesons EachOnce(const Mesons& mesons);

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

// The decay graph's options.
struct GraphOptions
{
  // A parent whose antiparticle is also among the parents, with the
  // charge-conjugate table, is drawn once for both, marked "+ c.c."; so is
  // a pair without tables in the row of those.
  bool chargeConjugates = false;
  // The title above the picture, as given (it is escaped for the label).
  std::string title = "meson decays (libZefmesons)";
};

// The graph, left to right: each parent with a decay table, its channels in
// the column beside it (each box naming its parent), the daughters; the
// particles that are not mesons in the last column; the mesons without a
// table that no channel names in a row under the title. A daughter is a
// meson where it is one of the parents or of the library's 28.
std::string DecayGraph(const Mesons& parents, const GraphOptions& options = {});

// A name that the decay-file format cannot hold: empty, or with a blank, a
// control character, a byte beyond ASCII, a ';' or a '#'.
class UnwritableName : public std::runtime_error
{
 public:
  using std::runtime_error::runtime_error;
};

// The decay file's options.
struct DecayFileOptions
{
  // PHOTOS before the model of every channel with a charged product: the
  // reader then adds the final-state photons.
  bool photos = false;
};

// A "Decay NAME" block per meson with a decay table, a line per channel
// ("RATIO DAUGHTER... MODEL;"), "Enddecay"; "End" at the end. The names are
// the format's, from the names table (ZefSpellings.hh). Throws UnwritableName,
// whose what() names the particle and says why, where a parent's or a
// daughter's name cannot be written.
std::string DecayFile(const Mesons& mesons, const DecayFileOptions& options = {});
}  // namespace zef::forms

#endif
