#include "ZefParticleTable.hh"

#include "ZefIndexHash.hh"
#include "ZefOperationPoint.hh"
#include "ZefParticleDefinition.hh"

#include <utility>

using zef::particles::CodeHash;
using zef::particles::NameHash;

namespace
{
constexpr std::size_t kFirstIndexSize = 16;

// The index of the slot where a probe for `hash` starts, and the next one.
std::size_t First(std::size_t hash, std::size_t size) { return hash & (size - 1); }
std::size_t Next(std::size_t slot, std::size_t size) { return (slot + 1) & (size - 1); }

// Places an entry in the first free slot of its probe sequence; the index
// has a free slot, since it is at most half full.
template <typename Slot>
void Place(std::vector<Slot>& index, std::size_t hash, const Slot& entry) noexcept
{
  std::size_t slot = First(hash, index.size());
  while (index[slot].definition != nullptr) slot = Next(slot, index.size());
  index[slot] = entry;
}

// Makes room for `wanted` entries, keeping the index at most half full. The
// larger index is built aside and swapped in, so a failed allocation leaves
// the index as it was.
template <typename Slot, typename HashOf>
void Reserve(std::vector<Slot>& index, std::size_t wanted, HashOf hashOf)
{
  if (2 * wanted <= index.size()) return;
  std::size_t size = index.empty() ? kFirstIndexSize : index.size();
  while (2 * wanted > size) size *= 2;
  std::vector<Slot> larger(size, Slot{});
  for (const Slot& entry : index) {
    if (entry.definition != nullptr) Place(larger, hashOf(entry), entry);
  }
  index.swap(larger);
}
}  // namespace

ZefDuplicateParticleError::ZefDuplicateParticleError(const ZefString& particleName)
  : std::logic_error("particle table already holds a definition named \"" + particleName + "\"")
  , fParticleName(particleName)
{}

ZefParticleTable& ZefParticleTable::Instance()
{
  // Made on first use and deliberately never destroyed.
  static ZefParticleTable* const table = new ZefParticleTable();
  return *table;
}

ZefParticleTable* ZefParticleTable::GetParticleTable()
{
  ZEF_OPERATION_STARTS(GetParticleTable, {});
  return &Instance();
}

ZefParticleDefinition* ZefParticleTable::FindParticle(const ZefString& name) const
{
  ZEF_OPERATION_STARTS(FindParticle, name);
  return Lookup(name);
}

ZefParticleDefinition* ZefParticleTable::FindParticle(int pdgEncoding) const
{
  if (fByCode.empty()) return nullptr;
  for (std::size_t slot = First(CodeHash(pdgEncoding), fByCode.size());;
       slot = Next(slot, fByCode.size())) {
    const CodeSlot& entry = fByCode[slot];
    if (entry.definition == nullptr) return nullptr;
    if (entry.pdgEncoding == pdgEncoding) return entry.definition;
  }
}

ZefParticleDefinition* ZefParticleTable::Lookup(const ZefString& name) const
{
  if (fByName.empty()) return nullptr;
  const std::size_t hash = NameHash(name);
  for (std::size_t slot = First(hash, fByName.size());; slot = Next(slot, fByName.size())) {
    const NameSlot& entry = fByName[slot];
    if (entry.definition == nullptr) return nullptr;
    if (entry.hash == hash && entry.definition->GetParticleName() == name) return entry.definition;
  }
}

void ZefParticleTable::Enter(ZefParticleDefinition* definition)
{
  const ZefString& name = definition->GetParticleName();
  const int pdgEncoding = definition->GetPDGEncoding();
  if (Lookup(name) != nullptr) throw ZefDuplicateParticleError(name);
  // Only the first definition of a code is found by it.
  const bool newCode = FindParticle(pdgEncoding) == nullptr;

  // Everything that can throw comes first; each step either succeeds or
  // leaves its part as it was, and the indexes only grow.
  Reserve(fByName, fInOrder.size() + 1, [](const NameSlot& entry) { return entry.hash; });
  if (newCode) {
    Reserve(fByCode, fCodes + 1, [](const CodeSlot& entry) { return CodeHash(entry.pdgEncoding); });
  }
  fInOrder.push_back(definition);

  const std::size_t hash = NameHash(name);
  Place(fByName, hash, NameSlot{hash, definition});
  if (newCode) {
    Place(fByCode, CodeHash(pdgEncoding), CodeSlot{pdgEncoding, definition});
    ++fCodes;
  }
}
