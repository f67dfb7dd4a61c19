// The decay tables in the decay-file format that event generators read: a
// block per meson, "Decay NAME", one line per channel, "RATIO DAUGHTER...
// MODEL;", then "Enddecay"; "End" closes the file. Names are the format's
// (K_L0, anti-nu_mu, eta'); docs/meson-table.md describes the models.

#include "ZefCatalogue.hh"
#include "ZefDecayTable.hh"
#include "ZefForms.hh"
#include "ZefParticleDefinition.hh"
#include "ZefPhysics.hh"
#include "ZefSpellings.hh"
#include "ZefText.hh"
#include "ZefVDecayChannel.hh"

#include <cstddef>
#include <optional>
#include <string_view>

namespace zef::forms
{
using text::Concat;
using text::Format;
using text::Quoted;
using text::Shortest;

namespace
{
// The model that draws a channel's kinematics, and what the line's comment
// says of it. The format's readers share no keyword for the semileptonic
// kaon decay K -> pi l nu: its line says PHSP, which every reader knows, and
// its comment names the channel's kind and the model this library draws it
// with. The Dalitz decay pi0 -> e+ e- gamma has its own keyword, and its
// photon is the channel's third product.
struct Model
{
  const char* keyword;
  const char* comment;  // null: none
};

Model ModelOf(ZefDecayChannelKind kind)
{
  switch (kind) {
    case ZefDecayChannelKind::PhaseSpace:
      return {"PHSP", nullptr};
    case ZefDecayChannelKind::KL3:
      return {"PHSP", "kl3, K -> pi l nu: V-A, linear form factors f+(t), f0(t)"};
    case ZefDecayChannelKind::Dalitz:
      return {"PI0_DALITZ", nullptr};
  }
  return {"PHSP", nullptr};
}

// Why the format cannot hold `name`, or none where it can. Its words are
// separated by blanks, ';' ends a line and '#' begins a comment; a name is
// one word of printable ASCII without either.
std::optional<std::string> Unwritable(std::string_view name)
{
  if (name.empty()) return "it is empty";
  for (const char c : name) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte == ' ') return "it holds a blank";
    if (byte < 0x20 || byte == 0x7f) return "it holds a control character";
    if (byte > 0x7f) return "it holds a byte beyond ASCII";
    if (c == ';') return "it holds a ';', which ends a line";
    if (c == '#') return "it holds a '#', which begins a comment";
  }
  return std::nullopt;
}

// The format's name of a particle; `what` says where it stands, for the
// message of a name the format cannot hold.
std::string WrittenName(const std::string& tableName, const std::string& what)
{
  std::string name = catalogue::DecayFileName(tableName);
  if (const std::optional<std::string> why = Unwritable(name)) {
    throw UnwritableName(
      Concat("--dec: ", Quoted(name), " (", what, ") cannot be written in a decay file: ", *why));
  }
  return name;
}

// A product's charge in thirds of e, where it is known: a meson's from its
// code's quark content, another particle's from physics' own table.
std::optional<int> ChargeInThirds(const std::string& name)
{
  if (const physics::OtherParticle* other = physics::FindOtherParticle(name)) {
    return other->chargeInThirds;
  }
  const catalogue::Meson* meson = catalogue::FindMeson(std::string_view(name));
  if (meson == nullptr) return std::nullopt;
  const std::optional<physics::QuarkContent> quarks = physics::MesonQuarks(meson->code);
  if (!quarks) return std::nullopt;
  return quarks->ChargeInThirds();
}
}  // namespace

std::string DecayFile(const Mesons& mesons, const DecayFileOptions& options)
{
  std::string text =
    "# Decay tables of the libZefmesons mesons (meson-table --dec): per meson a\n"
    "# block, one channel a line: ratio, daughters, model. PHSP is phase space;\n"
    "# the semileptonic kaon decays K -> pi l nu (kind kl3) are written PHSP too,\n"
    "# a comment naming their kind; PI0_DALITZ is pi0 -> e- e+ gamma.\n";
  if (options.photos) {
    text += "# PHOTOS: final-state photons for every channel with a charged product.\n";
  }
  for (const ZefParticleDefinition* m : mesons) {
    const std::string name = WrittenName(m->GetParticleName(), "a meson shown");
    const ZefDecayTable* decays = m->GetDecayTable();
    if (decays == nullptr) {
      text += Concat("\n# ", name, ": no decay table\n");
      continue;
    }
    text += Concat("\nDecay ", name, "\n");
    for (std::size_t i = 0; i < decays->entries(); ++i) {
      const ZefVDecayChannel& channel = *decays->GetDecayChannel(i);
      std::string products;
      bool charged = false;
      for (const std::string& product : physics::Products(channel)) {
        products += Concat(
          " ", WrittenName(product, Concat("a daughter of ", text::Escaped(m->GetParticleName()))));
        charged = charged || ChargeInThirds(product).value_or(0) != 0;
      }
      const Model model = ModelOf(channel.GetKind());
      text += Format("%-9s%s %s%s;%s\n",
                     Shortest(channel.GetBR()).c_str(),
                     products.c_str(),
                     options.photos && charged ? "PHOTOS " : "",
                     model.keyword,
                     model.comment != nullptr ? Concat(" # ", model.comment).c_str() : "");
    }
    text += "Enddecay\n";
  }
  return text + "\nEnd\n";
}
}  // namespace zef::forms
