// The decay tables in the decay-file format that event generators read: a
// block per meson, "Decay NAME", one line per channel, "RATIO DAUGHTER...
// MODEL;", then "Enddecay"; "End" closes the file. Names are the format's
// (K_L0, anti-nu_mu, eta'); docs/meson-table.md describes the models.

#include "ZefDecayTable.hh"
#include "ZefForms.hh"
#include "ZefParticleDefinition.hh"
#include "ZefPhysics.hh"
#include "ZefSpellings.hh"
#include "ZefText.hh"
#include "ZefVDecayChannel.hh"

#include <cstddef>

namespace zef::forms
{
using text::Concat;
using text::Format;
using text::Shortest;

namespace
{
// The model that draws a channel's kinematics: phase space; the
// semileptonic kaon decay K -> pi l nu, whose model the format leaves to
// each reader, under this library's own keyword; the Dalitz decay
// pi0 -> e+ e- gamma, whose photon is the channel's third product.
const char* Model(ZefDecayChannelKind kind)
{
  switch (kind) {
    case ZefDecayChannelKind::PhaseSpace:
      return "PHSP";
    case ZefDecayChannelKind::KL3:
      return "KL3";
    case ZefDecayChannelKind::Dalitz:
      return "PI0_DALITZ";
  }
  return "PHSP";
}
}  // namespace

std::string DecayFile(const Mesons& mesons)
{
  std::string text =
    "# Decay tables of the libZefmesons mesons (meson-table --dec): per meson a\n"
    "# block, one channel a line: ratio, daughters, model. PHSP is phase space,\n"
    "# KL3 the semileptonic kaon decay K -> pi l nu, PI0_DALITZ pi0 -> e- e+ gamma.\n";
  for (const ZefParticleDefinition* m : mesons) {
    const std::string name = catalogue::DecayFileName(m->GetParticleName());
    const ZefDecayTable* decays = m->GetDecayTable();
    if (decays == nullptr) {
      text += Concat("\n# ", name, ": no decay table\n");
      continue;
    }
    text += Concat("\nDecay ", name, "\n");
    for (std::size_t i = 0; i < decays->entries(); ++i) {
      const ZefVDecayChannel& channel = *decays->GetDecayChannel(i);
      std::string products;
      for (const std::string& product : physics::Products(channel)) {
        products += Concat(" ", catalogue::DecayFileName(product));
      }
      text += Format("%-9s%s %s;\n",
                     Shortest(channel.GetBR()).c_str(),
                     products.c_str(),
                     Model(channel.GetKind()));
    }
    text += "Enddecay\n";
  }
  return text + "\nEnd\n";
}
}  // namespace zef::forms
