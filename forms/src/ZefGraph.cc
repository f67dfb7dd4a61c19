// The decay graph in Graphviz's DOT language: the parents, their channels
// and the daughters, left to right. Particles are drawn with their symbols
// (the names table's HTML labels), channels with their parents' symbols and
// their ratios in percent.

#include "ZefCatalogue.hh"
#include "ZefConjugation.hh"
#include "ZefDecayTable.hh"
#include "ZefForms.hh"
#include "ZefParticleDefinition.hh"
#include "ZefPhysics.hh"
#include "ZefSpellings.hh"
#include "ZefText.hh"
#include "ZefVDecayChannel.hh"

#include <algorithm>
#include <cstddef>
#include <map>
#include <optional>
#include <set>
#include <string_view>

namespace zef::forms
{
using text::Concat;
using text::Format;
using text::Percent;

namespace
{
// The mesons without a decay table share a row under the title, this many
// to a line.
constexpr std::size_t kLegendPerLine = 9;

// The styles: a meson whose channels leave its node; another meson; a
// particle that is not a meson.
constexpr const char* kParentStyle = R"(fillcolor="#9ecae1", penwidth=1.5)";
constexpr const char* kMesonStyle = R"(fillcolor="#deebf7")";
constexpr const char* kOtherStyle = R"(fillcolor="#e8e8e8")";

// A DOT string: quoted, with its quotes and backslashes escaped.
std::string DotString(std::string_view text)
{
  std::string quoted = "\"";
  for (const char c : text) {
    if (c == '"' || c == '\\') quoted += '\\';
    quoted += c;
  }
  return quoted + "\"";
}

// Text as an HTML label shows it: its markup characters as entities, a
// control character or a byte that is not part of a UTF-8 character as a C
// escape (which Graphviz would refuse, or read as another character set).
std::string HtmlText(std::string_view text)
{
  std::string shown;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto byte = static_cast<unsigned char>(text[i]);
    std::size_t length = 1;
    if (byte >= 0xc2 && byte <= 0xdf) length = 2;
    if (byte >= 0xe0 && byte <= 0xef) length = 3;
    if (byte >= 0xf0 && byte <= 0xf4) length = 4;
    bool whole = byte < 0x80 || length > 1;
    for (std::size_t k = 1; whole && k < length; ++k) {
      whole = i + k < text.size() && (static_cast<unsigned char>(text[i + k]) & 0xc0) == 0x80;
    }
    if (!whole || byte < 0x20 || byte == 0x7f) {
      shown += text::Escaped(text.substr(i, 1));
      continue;
    }
    if (length > 1) {
      shown += text.substr(i, length);
      i += length - 1;
      continue;
    }
    switch (byte) {
      case '&':
        shown += "&amp;";
        break;
      case '<':
        shown += "&lt;";
        break;
      case '>':
        shown += "&gt;";
        break;
      case '"':
        shown += "&quot;";
        break;
      default:
        shown += text[i];
    }
  }
  return shown;
}

// Particles are nodes "p:NAME", channels "c:PARENT:N", a parent drawn for
// its antiparticle too "cc:NAME": no particle name can make one node of two
// things.
std::string ParticleNode(const std::string& name) { return DotString("p:" + name); }

constexpr const char* kConjugateMark = R"( <FONT POINT-SIZE="10">+ c.c.</FONT>)";

// A channel's label: its parent's symbol, its ratio in percent, and below
// them the kind of a channel that is not phase space.
std::string ChannelLabel(const std::string& parent, const ZefVDecayChannel& channel)
{
  std::string label = Concat(
    R"(<FONT POINT-SIZE="8">)", catalogue::HtmlLabel(parent), "</FONT> ", Percent(channel.GetBR()));
  if (channel.GetKind() == ZefDecayChannelKind::KL3) {
    label += R"(<BR/><FONT POINT-SIZE="8">K<SUB>&#8467;3</SUB></FONT>)";
  } else if (channel.GetKind() == ZefDecayChannelKind::Dalitz) {
    label += R"(<BR/><FONT POINT-SIZE="8">Dalitz</FONT>)";
  }
  return Concat("<", label, ">");
}

// With charge conjugates: the mesons drawn for their antiparticles too, and
// those left out for them. A meson stands for its antiparticle where that
// comes later among `mesons` and their tables are charge conjugates, or,
// where `withoutTables`, neither has one and neither is among `products`
// (which draws it as a daughter under its own name).
void PairUp(const Mesons& mesons, bool withoutTables, const std::set<std::string>& products,
            std::set<const ZefParticleDefinition*>& forBoth,
            std::set<const ZefParticleDefinition*>& left)
{
  for (std::size_t i = 0; i < mesons.size(); ++i) {
    const ZefParticleDefinition* m = mesons[i];
    const std::optional<std::string> antiparticle =
      catalogue::AntiparticleName(m->GetParticleName());
    if (!antiparticle || left.contains(m) || m->GetParticleName() == *antiparticle ||
        (m->GetDecayTable() == nullptr) != withoutTables) {
      continue;
    }
    for (std::size_t j = i + 1; j < mesons.size(); ++j) {
      const ZefParticleDefinition* anti = mesons[j];
      if (anti->GetParticleName() != *antiparticle || left.contains(anti)) continue;
      const ZefDecayTable* table = m->GetDecayTable();
      const ZefDecayTable* conjugate = anti->GetDecayTable();
      const bool conjugates =
        withoutTables ? conjugate == nullptr && !products.contains(m->GetParticleName()) &&
                          !products.contains(anti->GetParticleName())
                      : conjugate != nullptr && physics::ConjugateTables(
                                                  *table, *conjugate, &catalogue::AntiparticleName);
      if (conjugates) {
        forBoth.insert(m);
        left.insert(anti);
      }
      break;
    }
  }
}

// The title and the row of the mesons without a table, as the graph's
// label: an HTML table of a line each.
std::string GraphLabel(const std::string& title, const std::vector<std::string>& withoutTable)
{
  std::string rows;
  if (!title.empty()) {
    rows += Concat(R"(<TR><TD><FONT POINT-SIZE="16">)", HtmlText(title), "</FONT></TD></TR>");
  }
  if (!withoutTable.empty()) {
    // As many lines as it takes, the symbols spread evenly over them.
    const std::size_t lines = (withoutTable.size() + kLegendPerLine - 1) / kLegendPerLine;
    const std::size_t perLine = (withoutTable.size() + lines - 1) / lines;
    std::string legend =
      Format(R"(<TR><TD ROWSPAN="%zu"><FONT POINT-SIZE="10">no decay table:</FONT></TD>)", lines);
    for (std::size_t i = 0; i < withoutTable.size(); ++i) {
      if (i != 0 && i % perLine == 0) legend += "</TR><TR>";
      legend +=
        Concat(R"(<TD BORDER="1" COLOR="#999999" BGCOLOR="#deebf7">)", withoutTable[i], "</TD>");
    }
    rows +=
      Concat(R"(<TR><TD><TABLE BORDER="0" CELLSPACING="4">)", legend, "</TR></TABLE></TD></TR>");
  }
  if (rows.empty()) return "";
  return Concat(", label=<<TABLE BORDER=\"0\" CELLSPACING=\"2\">", rows, "</TABLE>>, labelloc=t");
}
}  // namespace

std::string DecayGraph(const Mesons& parents, const GraphOptions& options)
{
  const Mesons shown = EachOnce(parents);
  std::set<const ZefParticleDefinition*> forBoth;
  std::set<const ZefParticleDefinition*> leftOut;
  if (options.chargeConjugates) PairUp(shown, false, {}, forBoth, leftOut);

  // The parents whose channels are drawn, and every product they name.
  std::set<std::string> drawnParents;
  std::set<std::string> products;
  for (const ZefParticleDefinition* m : shown) {
    const ZefDecayTable* decays = m->GetDecayTable();
    if (decays == nullptr || leftOut.contains(m)) continue;
    if (!forBoth.contains(m)) drawnParents.insert(m->GetParticleName());
    for (std::size_t i = 0; i < decays->entries(); ++i) {
      for (const std::string& product : physics::Products(*decays->GetDecayChannel(i))) {
        products.insert(product);
      }
    }
  }
  // The pairs without a table, in their row.
  if (options.chargeConjugates) PairUp(shown, true, products, forBoth, leftOut);
  // A meson is one of those shown or one of the library's; the rest (the
  // photon, the leptons, rho0, a name no table knows) end the chains.
  std::set<std::string> mesons;
  for (const ZefParticleDefinition* m : shown) mesons.insert(m->GetParticleName());
  for (const catalogue::Meson& meson : catalogue::Mesons()) mesons.insert(meson.name);

  std::string nodes;
  std::string channels;
  std::string lastRank;
  std::set<std::string> drawn;
  const auto particle = [&](const std::string& name) {
    if (!drawn.insert(name).second) return;
    const bool meson = mesons.contains(name);
    nodes += Format("  %s [label=<%s>, shape=ellipse, style=filled, %s];\n",
                    ParticleNode(name).c_str(),
                    catalogue::HtmlLabel(name).c_str(),
                    drawnParents.contains(name) ? kParentStyle
                    : meson                     ? kMesonStyle
                                                : kOtherStyle);
    if (!meson) lastRank += Concat(" ", ParticleNode(name), ";");
  };
  // The mesons without a table that no channel names, in the row under
  // the title.
  std::vector<std::string> withoutTable;
  for (const ZefParticleDefinition* m : shown) {
    const std::string& name = m->GetParticleName();
    const ZefDecayTable* decays = m->GetDecayTable();
    if (decays == nullptr) {
      if (!products.contains(name) && !leftOut.contains(m)) {
        withoutTable.push_back(
          Concat(catalogue::HtmlLabel(name), forBoth.contains(m) ? kConjugateMark : ""));
      }
      continue;
    }
    if (leftOut.contains(m)) continue;
    std::string node = ParticleNode(name);
    if (forBoth.contains(m)) {
      node = DotString("cc:" + name);
      nodes += Format("  %s [label=<%s%s>, shape=ellipse, style=filled, %s];\n",
                      node.c_str(),
                      catalogue::HtmlLabel(name).c_str(),
                      kConjugateMark,
                      kParentStyle);
    } else {
      particle(name);
    }
    for (std::size_t i = 0; i < decays->entries(); ++i) {
      const ZefVDecayChannel& channel = *decays->GetDecayChannel(i);
      const std::string box = DotString(Format("c:%s:%zu", name.c_str(), i + 1));
      channels += Format(
        "  %s [label=%s, shape=box, style=\"rounded,filled\", fillcolor=\"#fdd49e\", "
        "fontsize=9, height=0.3, margin=\"0.06,0.02\"];\n",
        box.c_str(),
        ChannelLabel(name, channel).c_str());
      // The heavy weight keeps a channel in the column beside its parent,
      // however far its products are drawn.
      channels += Format("  %s -> %s [penwidth=%.2f, weight=8];\n",
                         node.c_str(),
                         box.c_str(),
                         0.6 + 2.4 * std::clamp(channel.GetBR(), 0.0, 1.0));
      // A Dalitz channel's photon too.
      for (const std::string& daughter : physics::Products(channel)) {
        particle(daughter);
        channels += Format("  %s -> %s;\n", box.c_str(), ParticleNode(daughter).c_str());
      }
    }
  }
  if (!lastRank.empty()) lastRank = Concat("  { rank=max;", lastRank, " }\n");
  return Concat(
    "digraph decays {\n"
    "  graph [rankdir=LR, nodesep=0.15, ranksep=0.9, fontname=\"Helvetica\"",
    GraphLabel(options.title, withoutTable),
    "];\n"
    "  node [fontname=\"Helvetica\", fontsize=12];\n"
    "  edge [color=\"#666666\", arrowsize=0.6];\n",
    nodes,
    lastRank,
    channels,
    "}\n");
}
}  // namespace zef::forms
