#include "ZefFindOrCreate.hh"

#include "ZefDalitzDecayChannel.hh"
#include "ZefDecayTable.hh"
#include "ZefKL3DecayChannel.hh"
#include "ZefParticleDefinition.hh"
#include "ZefParticleTable.hh"
#include "ZefPhaseSpaceDecayChannel.hh"

#include <memory>

namespace zef::detail
{
namespace
{
// Every meson passes the same particle type, lepton and baryon numbers,
// stable and short-lived flags and magnetic moment.
ZefParticleDefinition* ConstructDefinition(const ZefString& name, const MesonRow& row)
{
  const ZefString particleType("meson");
  const ZefString subType = row.subType.MakeString();
  return new ZefParticleDefinition(name,
                                   row.mass,
                                   row.width,
                                   row.charge,
                                   row.doubledSpin,
                                   row.parity,
                                   row.cConjugation,
                                   row.doubledIsospin,
                                   row.doubledIsospin3,
                                   row.gParity,
                                   particleType,
                                   0,
                                   0,
                                   row.pdgEncoding,
                                   false,
                                   row.lifetime,
                                   nullptr,
                                   false,
                                   subType,
                                   row.antiPdgEncoding,
                                   0.0);
}

// Makes one channel. Its strings are made in argument order, parent first,
// and released once the channel is constructed.
std::unique_ptr<ZefVDecayChannel> MakeChannel(const MesonRow& row, const Channel& entry)
{
  const ZefString parent = row.name.MakeString();
  const ZefString first = entry.daughters[0].MakeString();
  const ZefString second = entry.daughters[1].MakeString();
  switch (entry.kind) {
    case ChannelKind::PhaseSpace: {
      const ZefString third = entry.daughters[2].MakeString();
      const ZefString fourth = entry.daughters[3].MakeString();
      return std::make_unique<ZefPhaseSpaceDecayChannel>(
        parent, entry.branchingRatio, entry.numberOfDaughters, first, second, third, fourth);
    }
    case ChannelKind::KL3: {
      const ZefString third = entry.daughters[2].MakeString();
      return std::make_unique<ZefKL3DecayChannel>(
        parent, entry.branchingRatio, first, second, third);
    }
    case ChannelKind::Dalitz:
      return std::make_unique<ZefDalitzDecayChannel>(parent, entry.branchingRatio, first, second);
  }
  return nullptr;
}

// Builds the recipe's decay table and attaches it to `definition`. On an
// exception, everything made here and not yet handed over is released.
void AttachDecayTable(ZefParticleDefinition& definition, const Recipe& recipe)
{
  auto table = std::make_unique<ZefDecayTable>();
  if (recipe.assembly == Assembly::Direct) {
    for (const Channel& entry : recipe.channels) {
      std::unique_ptr<ZefVDecayChannel> channel = MakeChannel(recipe.row, entry);
      table->Insert(channel.get());
      channel.release();  // NOLINT(bugprone-unused-return-value): the table owns it now
    }
  } else {
    // One slot per channel; the slots not yet inserted own their channel.
    const std::size_t count = recipe.channels.size();
    const std::unique_ptr<std::unique_ptr<ZefVDecayChannel>[]> slots(
      new std::unique_ptr<ZefVDecayChannel>[count]);
    for (std::size_t k = 0; k < count; ++k) slots[k] = MakeChannel(recipe.row, recipe.channels[k]);
    for (std::size_t k = 0; k < count; ++k) {
      table->Insert(slots[k].get());
      slots[k].release();  // NOLINT(bugprone-unused-return-value): the table owns it now
    }
  }
  definition.SetDecayTable(table.get());
  table.release();  // NOLINT(bugprone-unused-return-value): the definition owns it now
}
}  // namespace

ZefParticleDefinition* FindOrCreate(const Recipe& recipe, UnfinishedDefinition& unfinished)
{
  const ZefString name = recipe.row.name.MakeString();
  ZefParticleDefinition* definition = ZefParticleTable::GetParticleTable()->FindParticle(name);
  if (definition == nullptr) {
    definition = ConstructDefinition(name, recipe.row);
  } else if (definition != unfinished.definition) {
    return definition;  // someone else's: adopted unchanged
  } else if (definition->GetDecayTable() != nullptr) {
    // Ours, half-made by a failed call, and given a decay table elsewhere
    // since: adopted as found, and forgotten.
    unfinished.definition = nullptr;
    return definition;
  }
  if (!recipe.channels.empty()) {
    // Remembered until the table is attached, so that a retry after a
    // failure finishes this definition instead of adopting it without decays.
    unfinished.definition = definition;
    AttachDecayTable(*definition, recipe);
    unfinished.definition = nullptr;
  }
  return definition;
}

ZefParticleDefinition* FirstCall(ZefParticleDefinition*& instance, const Recipe& recipe,
                                 UnfinishedDefinition& unfinished)
{
  instance = FindOrCreate(recipe, unfinished);
  return instance;
}
}  // namespace zef::detail
