#include "ZefFindOrCreate.hh"

#include "ZefDalitzDecayChannel.hh"
#include "ZefDecayTable.hh"
#include "ZefKL3DecayChannel.hh"
#include "ZefParticleDefinition.hh"
#include "ZefParticleTable.hh"
#include "ZefPhaseSpaceDecayChannel.hh"

#include <memory>

namespace
{
// Every meson passes the same particle type, lepton and baryon numbers,
// stable and short-lived flags and magnetic moment.
ZefParticleDefinition* ConstructDefinition(const ZefString& name, const ZefMesonRow& row)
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
std::unique_ptr<ZefVDecayChannel> MakeChannel(const ZefMesonRow& row, const ZefChannelRow& entry)
{
  const ZefString parent = row.name.MakeString();
  const ZefString first = entry.daughters[0].MakeString();
  const ZefString second = entry.daughters[1].MakeString();
  switch (entry.kind) {
    case ZefDecayChannelKind::PhaseSpace: {
      const ZefString third = entry.daughters[2].MakeString();
      const ZefString fourth = entry.daughters[3].MakeString();
      return std::make_unique<ZefPhaseSpaceDecayChannel>(
        parent, entry.branchingRatio, entry.numberOfDaughters, first, second, third, fourth);
    }
    case ZefDecayChannelKind::KL3: {
      const ZefString third = entry.daughters[2].MakeString();
      return std::make_unique<ZefKL3DecayChannel>(
        parent, entry.branchingRatio, first, second, third);
    }
    case ZefDecayChannelKind::Dalitz:
      return std::make_unique<ZefDalitzDecayChannel>(parent, entry.branchingRatio, first, second);
  }
  return nullptr;
}

// Builds the decay table of `channels` and attaches it to `definition`.
// On an exception, everything made here and not yet handed over is released.
void AttachDecayTable(ZefParticleDefinition& definition, const ZefMesonRow& row,
                      std::span<const ZefChannelRow> channels, ZefDecayAssembly assembly)
{
  auto table = std::make_unique<ZefDecayTable>();
  if (assembly == ZefDecayAssembly::Direct) {
    for (const ZefChannelRow& entry : channels) {
      std::unique_ptr<ZefVDecayChannel> channel = MakeChannel(row, entry);
      table->Insert(channel.get());
      channel.release();  // the table owns it now
    }
  } else {
    // One slot per channel; the slots not yet inserted own their channel.
    const std::unique_ptr<std::unique_ptr<ZefVDecayChannel>[]> slots(
      new std::unique_ptr<ZefVDecayChannel>[channels.size()]);
    for (std::size_t k = 0; k < channels.size(); ++k) slots[k] = MakeChannel(row, channels[k]);
    for (std::size_t k = 0; k < channels.size(); ++k) {
      table->Insert(slots[k].get());
      slots[k].release();
    }
  }
  definition.SetDecayTable(table.get());
  table.release();  // the definition owns it now
}

ZefParticleDefinition* FindByName(const ZefString& name)
{
  return ZefParticleTable::GetParticleTable()->FindParticle(name);
}
}  // namespace

ZefParticleDefinition* ZefFindOrCreate(ZefParticleDefinition*& instance, const ZefMesonRow& row)
{
  const ZefString name = row.name.MakeString();
  ZefParticleDefinition* definition = FindByName(name);
  if (definition == nullptr) definition = ConstructDefinition(name, row);
  instance = definition;
  return definition;
}

ZefParticleDefinition* ZefFindOrCreate(ZefParticleDefinition*& instance, const ZefMesonRow& row,
                                       std::span<const ZefChannelRow> channels,
                                       ZefDecayAssembly assembly,
                                       ZefParticleDefinition*& madeWithoutTable)
{
  const ZefString name = row.name.MakeString();
  ZefParticleDefinition* definition = FindByName(name);
  if (definition == nullptr || definition == madeWithoutTable) {
    if (definition == nullptr) definition = ConstructDefinition(name, row);
    // Remembered until the table is attached, so that a retry after a
    // failure finishes this definition instead of adopting it without decays.
    madeWithoutTable = definition;
    AttachDecayTable(*definition, row, channels, assembly);
    madeWithoutTable = nullptr;
  }
  instance = definition;
  return definition;
}
