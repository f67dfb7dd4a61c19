// The decay graph in Graphviz's DOT language: the parents, their channels
// and the daughters, left to right. Particles are drawn with their symbols
// (the names table's HTML labels), channels with their ratios in percent.

#include "ZefConjugation.hh"
#include "ZefDecayTable.hh"
#include "ZefForms.hh"
#include "ZefFormsDetail.hh"
#include "ZefParticleDefinition.hh"
#include "ZefPhysics.hh"
#include "ZefSpellings.hh"
#include "ZefText.hh"
#include "ZefVDecayChannel.hh"

#include <algorithm>
#include <cstddef>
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

// Particles are nodes "p:NAME", channels "c:PARENT:N": no particle name can
// make one node of two things.
std::string ParticleNode(const std::string& name) { return DotString("p:" + name); }

// A particle's label: its symbol; for a parent drawn for its antiparticle
// too, marked so.
std::string ParticleLabel(const std::string& name, bool withConjugate = false)
{
  return Concat("<",
                catalogue::HtmlLabel(name),
                withConjugate ? R"( <FONT POINT-SIZE="10">+ c.c.</FONT>)" : "",
                ">");
}

// A channel's label: its ratio in percent, and below it the kind of a
// channel that is not phase space.
std::string ChannelLabel(const ZefVDecayChannel& channel)
{
  std::string label = Percent(channel.GetBR());
  if (channel.GetKind() == ZefDecayChannelKind::KL3) {
    label += R"(<BR/><FONT POINT-SIZE="8">K<SUB>&#8467;3</SUB></FONT>)";
  } else if (channel.GetKind() == ZefDecayChannelKind::Dalitz) {
    label += R"(<BR/><FONT POINT-SIZE="8">Dalitz</FONT>)";
  }
  return Concat("<", label, ">");
}

// The names of the parents drawn for their antiparticles too: each whose
// antiparticle comes later among the parents, with the charge-conjugate
// table. The later one is then not drawn as a parent.
std::set<std::string> DrawnForBoth(const Mesons& parents,
                                   std::set<const ZefParticleDefinition*>& left)
{
  std::set<std::string> both;
  for (std::size_t i = 0; i < parents.size(); ++i) {
    const ZefParticleDefinition* m = parents[i];
    const std::optional<std::string> antiparticle =
      catalogue::AntiparticleName(m->GetParticleName());
    if (!antiparticle || m->GetDecayTable() == nullptr || left.contains(m) ||
        m->GetParticleName() == *antiparticle) {
      continue;
    }
    for (std::size_t j = i + 1; j < parents.size(); ++j) {
      const ZefParticleDefinition* anti = parents[j];
      if (anti->GetParticleName() == *antiparticle && anti->GetDecayTable() != nullptr &&
          physics::ConjugateTables(
            *m->GetDecayTable(), *anti->GetDecayTable(), &catalogue::AntiparticleName)) {
        both.insert(m->GetParticleName());
        left.insert(anti);
        break;
      }
    }
  }
  return both;
}
}  // namespace

std::string DecayGraph(const Mesons& parents, const Mesons& known, bool chargeConjugates)
{
  std::string text =
    "digraph decays {\n"
    "  graph [rankdir=LR, nodesep=0.15, ranksep=0.9, fontname=\"Helvetica\", "
    "label=\"meson decays (libZefmesons)\", labelloc=t, fontsize=16];\n"
    "  node [fontname=\"Helvetica\", fontsize=12];\n"
    "  edge [color=\"#666666\", arrowsize=0.6];\n";
  std::set<std::string> drawn;
  // With chargeConjugates: the parents drawn for both, and those left out.
  std::set<const ZefParticleDefinition*> leftOut;
  const std::set<std::string> forBoth =
    chargeConjugates ? DrawnForBoth(parents, leftOut) : std::set<std::string>();
  std::string nodes;
  std::string channels;
  // The particles that are not in the table (photon, leptons, ...) end
  // every chain: they share the last column.
  std::string lastRank;
  // The mesons shown that have no decay table stand apart, in a box of
  // their own.
  std::string withoutTable;
  const auto particle = [&](const std::string& name) {
    if (!drawn.insert(name).second) return;
    const ZefParticleDefinition* definition = detail::Named(known, name);
    const bool hasTable = definition != nullptr && definition->GetDecayTable() != nullptr;
    const char* style = definition == nullptr ? "fillcolor=\"#e8e8e8\""
                        : hasTable            ? "fillcolor=\"#9ecae1\", penwidth=1.5"
                                              : "fillcolor=\"#deebf7\"";
    nodes += Format("  %s [label=%s, shape=ellipse, style=filled, %s];\n",
                    ParticleNode(name).c_str(),
                    ParticleLabel(name, forBoth.contains(name)).c_str(),
                    style);
    if (definition == nullptr) lastRank += Concat(" ", ParticleNode(name), ";");
  };
  // A meson named twice is drawn once.
  std::set<const ZefParticleDefinition*> parentsDrawn;
  for (const ZefParticleDefinition* m : parents) {
    if (!parentsDrawn.insert(m).second) continue;
    const ZefDecayTable* decays = m->GetDecayTable();
    if (decays == nullptr) {
      if (drawn.insert(m->GetParticleName()).second) {
        withoutTable +=
          Format("    %s [label=%s, shape=ellipse, style=filled, fillcolor=\"#deebf7\"];\n",
                 ParticleNode(m->GetParticleName()).c_str(),
                 ParticleLabel(m->GetParticleName()).c_str());
      }
      continue;
    }
    if (leftOut.contains(m)) continue;
    particle(m->GetParticleName());
    for (std::size_t i = 0; i < decays->entries(); ++i) {
      const ZefVDecayChannel& channel = *decays->GetDecayChannel(i);
      const std::string node = DotString(Format("c:%s:%zu", m->GetParticleName().c_str(), i + 1));
      channels += Format(
        "  %s [label=%s, shape=box, style=\"rounded,filled\", fillcolor=\"#fdd49e\", "
        "fontsize=9, height=0.3, margin=\"0.06,0.02\"];\n",
        node.c_str(),
        ChannelLabel(channel).c_str());
      channels += Format("  %s -> %s [penwidth=%.2f];\n",
                         ParticleNode(m->GetParticleName()).c_str(),
                         node.c_str(),
                         0.6 + 2.4 * std::clamp(channel.GetBR(), 0.0, 1.0));
      // A Dalitz channel's photon too.
      for (const std::string& daughter : physics::Products(channel)) {
        particle(daughter);
        channels += Format("  %s -> %s;\n", node.c_str(), ParticleNode(daughter).c_str());
      }
    }
  }
  if (!lastRank.empty()) lastRank = Concat("  { rank=max;", lastRank, " }\n");
  if (!withoutTable.empty()) {
    withoutTable = Concat(
      "  subgraph cluster_without_table {\n"
      "    label=\"no decay table\"; style=\"rounded,dashed\"; color=\"#999999\"; "
      "fontsize=11;\n",
      withoutTable,
      "  }\n");
  }
  return text + nodes + withoutTable + lastRank + channels + "}\n";
}
}  // namespace zef::forms
