// The first ZefMesonConstructor::ConstructParticle() of a process, which
// happens once and so is measured once: its heap allocations by kind of
// object, and its wall time. Then a second ConstructParticle(), every
// accessor and the particle table's lookups, which must allocate nothing.
//
// Global operator new is replaced to count. Each allocation is attributed
// from the operation of the particle-management layer that ran last (its
// operation probe reports each one as it starts) and the allocation's size.
// Whatever fits no kind the design needs (a string, say) is unaccounted.
//
// Exit status 1 when the first call allocates more than 160 times, anything
// is unaccounted, or anything after the first call allocates.

#include "ZefAntiBMesonZero.hh"
#include "ZefAntiBsMesonZero.hh"
#include "ZefAntiDMesonZero.hh"
#include "ZefAntiKaonZero.hh"
#include "ZefBMesonMinus.hh"
#include "ZefBMesonPlus.hh"
#include "ZefBMesonZero.hh"
#include "ZefBcMesonMinus.hh"
#include "ZefBcMesonPlus.hh"
#include "ZefBsMesonZero.hh"
#include "ZefDMesonMinus.hh"
#include "ZefDMesonPlus.hh"
#include "ZefDMesonZero.hh"
#include "ZefDalitzDecayChannel.hh"
#include "ZefDecayTable.hh"
#include "ZefDsMesonMinus.hh"
#include "ZefDsMesonPlus.hh"
#include "ZefEta.hh"
#include "ZefEtaPrime.hh"
#include "ZefEtac.hh"
#include "ZefJPsi.hh"
#include "ZefKL3DecayChannel.hh"
#include "ZefKaonMinus.hh"
#include "ZefKaonPlus.hh"
#include "ZefKaonZero.hh"
#include "ZefKaonZeroLong.hh"
#include "ZefKaonZeroShort.hh"
#include "ZefMesonConstructor.hh"
#include "ZefOperationProbe.hh"
#include "ZefParticleDefinition.hh"
#include "ZefParticleTable.hh"
#include "ZefPhaseSpaceDecayChannel.hh"
#include "ZefPionMinus.hh"
#include "ZefPionPlus.hh"
#include "ZefPionZero.hh"
#include "ZefUpsiron.hh"

#include <array>
#include <bit>
#include <chrono>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <new>
#include <string_view>

namespace
{
constexpr std::size_t kAllocationLimit = 160;

enum class Kind : std::size_t
{
  ParticleTable,
  Definition,
  EntryNode,
  EntryStorage,
  DecayTable,
  DecayStorage,
  Channel,
  TemporaryArray,
  Unaccounted,
};
constexpr std::size_t kKinds = 9;
constexpr const char* kKindNames[kKinds] = {
  "particle table itself",
  "definition",
  "table entry: map node",
  "table entry: vector storage",
  "decay table",
  "decay table storage",
  "channel",
  "temporary array",
  "unaccounted",
};

enum class Form
{
  Single,  // operator new
  Array,   // operator new[]
};

struct Tally
{
  std::size_t count;
  std::size_t bytes;
};

struct Allocation
{
  std::size_t size;
  Form form;
  bool afterOperation;
  ZefOperation operation;
};

// What the replaced operator new works with: constant-initialised, so valid
// before any constructor of the process has run.
constinit bool counting = false;
constinit std::size_t lastUncountedSize = 0;
constinit bool operationSeen = false;
constinit ZefOperation lastOperation = ZefOperation::GetParticleTable;
constinit std::array<Tally, kKinds> tallies{};
constinit std::array<Allocation, 16> unaccounted{};  // the first few, for the report
constinit std::size_t unaccountedKept = 0;
// The size of one node of the table's name index, measured before counting.
constinit std::size_t entryNodeSize = 0;

class LastOperation : public ZefOperationObserver
{
 public:
  void OnOperation(ZefOperation operation, std::string_view) override
  {
    operationSeen = true;
    lastOperation = operation;
  }
};

// Storage of a vector of pointer-sized elements grown by doubling.
bool IsPointerVectorStorage(std::size_t size)
{
  return size % sizeof(void*) == 0 && std::has_single_bit(size / sizeof(void*));
}

bool IsChannel(std::size_t size)
{
  return size == sizeof(ZefPhaseSpaceDecayChannel) || size == sizeof(ZefKL3DecayChannel) ||
         size == sizeof(ZefDalitzDecayChannel);
}

// The sizes told apart below must differ for the attribution to hold.
bool SizesAreDistinct()
{
  return entryNodeSize != 0 && !IsPointerVectorStorage(entryNodeSize) &&
         !IsPointerVectorStorage(sizeof(ZefDecayTable)) && entryNodeSize != sizeof(ZefDecayTable) &&
         !IsChannel(sizeof(ZefDecayTable)) &&
         !IsPointerVectorStorage(sizeof(ZefPhaseSpaceDecayChannel));
}

Kind Classify(std::size_t size, Form form)
{
  if (!operationSeen) return Kind::Unaccounted;
  if (form == Form::Array) {
    // The batched assembly's array of channel slots, made right after the
    // decay table.
    return lastOperation == ZefOperation::ConstructDecayTable ? Kind::TemporaryArray
                                                              : Kind::Unaccounted;
  }
  switch (lastOperation) {
    case ZefOperation::GetParticleTable:
      if (size == sizeof(ZefParticleTable)) return Kind::ParticleTable;
      break;
    case ZefOperation::FindParticle:
      if (size == sizeof(ZefParticleDefinition)) return Kind::Definition;
      break;
    case ZefOperation::ConstructDefinition:
      // Entering the definition into the table, then its decay table.
      if (size == entryNodeSize) return Kind::EntryNode;
      if (size == sizeof(ZefDecayTable)) return Kind::DecayTable;
      if (IsPointerVectorStorage(size)) return Kind::EntryStorage;
      break;
    case ZefOperation::ConstructDecayTable:
    case ZefOperation::ConstructPhaseSpaceChannel:
    case ZefOperation::ConstructKL3Channel:
    case ZefOperation::ConstructDalitzChannel:
      if (IsChannel(size)) return Kind::Channel;
      break;
    case ZefOperation::InsertChannel:
      if (IsChannel(size)) return Kind::Channel;
      if (IsPointerVectorStorage(size)) return Kind::DecayStorage;
      break;
    case ZefOperation::SetDecayTable:
      break;
  }
  return Kind::Unaccounted;
}

void Record(std::size_t size, Form form)
{
  if (!counting) {
    lastUncountedSize = size;
    return;
  }
  const Kind kind = Classify(size, form);
  Tally& tally = tallies[static_cast<std::size_t>(kind)];
  ++tally.count;
  tally.bytes += size;
  if (kind == Kind::Unaccounted && unaccountedKept < unaccounted.size()) {
    unaccounted[unaccountedKept++] = {size, form, operationSeen, lastOperation};
  }
}

void* Allocate(std::size_t size, Form form)
{
  Record(size, form);
  if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
  throw std::bad_alloc();
}

void* AllocateAligned(std::size_t size, std::align_val_t alignment, Form form)
{
  Record(size, form);
  const auto align = static_cast<std::size_t>(alignment);
  const std::size_t rounded = (size == 0 ? align : (size + align - 1) / align * align);
  if (void* memory = std::aligned_alloc(align, rounded)) return memory;
  throw std::bad_alloc();
}

std::size_t Total(const std::array<Tally, kKinds>& counts)
{
  std::size_t total = 0;
  for (const Tally& tally : counts) total += tally.count;
  return total;
}

std::size_t TotalBytes(const std::array<Tally, kKinds>& counts)
{
  std::size_t total = 0;
  for (const Tally& tally : counts) total += tally.bytes;
  return total;
}

using Accessor = ZefParticleDefinition* (*)();

struct Meson
{
  const char* particleName;
  Accessor definition;
  Accessor shortName;
  Accessor longName;
};

#define ZEF_MESON(name, particleName) \
  Meson { particleName, &Zef##name::Definition, &Zef##name::name, &Zef##name::name##Definition }

const Meson kMesons[] = {
  ZEF_MESON(PionPlus, "pi+"),
  ZEF_MESON(PionMinus, "pi-"),
  ZEF_MESON(PionZero, "pi0"),
  ZEF_MESON(Eta, "eta"),
  ZEF_MESON(EtaPrime, "eta_prime"),
  ZEF_MESON(KaonPlus, "kaon+"),
  ZEF_MESON(KaonMinus, "kaon-"),
  ZEF_MESON(KaonZero, "kaon0"),
  ZEF_MESON(AntiKaonZero, "anti_kaon0"),
  ZEF_MESON(KaonZeroLong, "kaon0L"),
  ZEF_MESON(KaonZeroShort, "kaon0S"),
  ZEF_MESON(DMesonPlus, "D+"),
  ZEF_MESON(DMesonMinus, "D-"),
  ZEF_MESON(DMesonZero, "D0"),
  ZEF_MESON(AntiDMesonZero, "anti_D0"),
  ZEF_MESON(DsMesonPlus, "Ds+"),
  ZEF_MESON(DsMesonMinus, "Ds-"),
  ZEF_MESON(Etac, "etac"),
  ZEF_MESON(JPsi, "J/psi"),
  ZEF_MESON(BMesonPlus, "B+"),
  ZEF_MESON(BMesonMinus, "B-"),
  ZEF_MESON(BMesonZero, "B0"),
  ZEF_MESON(AntiBMesonZero, "anti_B0"),
  ZEF_MESON(BsMesonZero, "Bs0"),
  ZEF_MESON(AntiBsMesonZero, "anti_Bs0"),
  ZEF_MESON(BcMesonPlus, "Bc+"),
  ZEF_MESON(BcMesonMinus, "Bc-"),
  ZEF_MESON(Upsiron, "Upsiron"),
};
#undef ZEF_MESON
constexpr std::size_t kMesonCount = std::size(kMesons);

void PrintTallies(const std::array<Tally, kKinds>& counts)
{
  std::printf("| %-28s | %11s | %7s |\n", "kind of object", "allocations", "bytes");
  std::printf("|------------------------------|-------------|---------|\n");
  for (std::size_t kind = 0; kind < kKinds; ++kind) {
    std::printf(
      "| %-28s | %11zu | %7zu |\n", kKindNames[kind], counts[kind].count, counts[kind].bytes);
  }
  std::printf("| %-28s | %11zu | %7zu |\n", "all", Total(counts), TotalBytes(counts));
}

void PrintUnaccounted()
{
  for (std::size_t i = 0; i < unaccountedKept; ++i) {
    const Allocation& allocation = unaccounted[i];
    std::printf("  unaccounted: %zu bytes by operator new%s, after %s\n",
                allocation.size,
                allocation.form == Form::Array ? "[]" : "",
                allocation.afterOperation ? ZefOperationName(allocation.operation)
                                          : "no operation of the particle-management layer");
  }
}
}  // namespace

void* operator new(std::size_t size) { return Allocate(size, Form::Single); }
void* operator new[](std::size_t size) { return Allocate(size, Form::Array); }
void* operator new(std::size_t size, std::align_val_t alignment)
{
  return AllocateAligned(size, alignment, Form::Single);
}
void* operator new[](std::size_t size, std::align_val_t alignment)
{
  return AllocateAligned(size, alignment, Form::Array);
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept
{
  try {
    return Allocate(size, Form::Single);
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept
{
  try {
    return Allocate(size, Form::Array);
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}
void* operator new(std::size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept
{
  try {
    return AllocateAligned(size, alignment, Form::Single);
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}
void* operator new[](std::size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept
{
  try {
    return AllocateAligned(size, alignment, Form::Array);
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete[](void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete(void* memory, std::align_val_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::align_val_t) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t, std::align_val_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::size_t, std::align_val_t) noexcept { std::free(memory); }
void operator delete(void* memory, const std::nothrow_t&) noexcept { std::free(memory); }
void operator delete[](void* memory, const std::nothrow_t&) noexcept { std::free(memory); }
void operator delete(void* memory, std::align_val_t, const std::nothrow_t&) noexcept
{
  std::free(memory);
}
void operator delete[](void* memory, std::align_val_t, const std::nothrow_t&) noexcept
{
  std::free(memory);
}

int main()
{
  // One node of a map of the table's index type, to recognise its entries.
  {
    std::map<ZefString, ZefParticleDefinition*, std::less<>> index;
    lastUncountedSize = 0;
    index.try_emplace(ZefString("x"), nullptr);
    entryNodeSize = lastUncountedSize;
  }
  if (!SizesAreDistinct()) {
    std::printf("the sizes of the kinds of object are not distinct; cannot attribute\n");
    return 1;
  }

  LastOperation observer;
  ZefOperationProbe::SetObserver(&observer);

  counting = true;
  const auto start = std::chrono::steady_clock::now();
  ZefMesonConstructor::ConstructParticle();
  const auto stop = std::chrono::steady_clock::now();
  counting = false;
  const std::array<Tally, kKinds> first = tallies;
  const std::size_t firstUnaccounted = unaccountedKept;

  // Everything the later calls use is made before counting again.
  const ZefParticleTable* const table = ZefParticleTable::GetParticleTable();
  std::array<ZefString, kMesonCount> names;
  std::array<int, kMesonCount> pdgCodes{};
  for (std::size_t i = 0; i < kMesonCount; ++i) {
    names[i] = kMesons[i].particleName;
    const ZefParticleDefinition* const definition = table->FindParticle(names[i]);
    pdgCodes[i] = definition != nullptr ? definition->GetPDGEncoding() : 0;
  }

  tallies = {};
  counting = true;
  ZefMesonConstructor::ConstructParticle();
  for (const Meson& meson : kMesons) {
    meson.definition();
    meson.shortName();
    meson.longName();
  }
  ZefParticleTable::GetParticleTable();
  for (const ZefString& name : names) table->FindParticle(name);
  for (int pdgCode : pdgCodes) table->FindParticle(pdgCode);
  counting = false;
  const std::size_t later = Total(tallies);
  ZefOperationProbe::SetObserver(nullptr);

  const double microseconds = std::chrono::duration<double, std::micro>(stop - start).count();
  std::printf(
    "First ZefMesonConstructor::ConstructParticle() of the process: %.1f us wall time\n\n",
    microseconds);
  PrintTallies(first);
  unaccountedKept = firstUnaccounted;
  PrintUnaccounted();
  std::printf(
    "\nThen a second ConstructParticle(), %zu accessor calls, GetParticleTable() and %zu lookups "
    "(by name and by PDG code): %zu allocations\n",
    3 * kMesonCount,
    2 * kMesonCount,
    later);

  const std::size_t total = Total(first);
  const std::size_t strays = first[static_cast<std::size_t>(Kind::Unaccounted)].count;
  const bool met = total <= kAllocationLimit && strays == 0 && later == 0;
  std::printf(
    "\nGoals: at most %zu allocations in the first call (%zu), none of them unaccounted "
    "(%zu), none after it (%zu): %s\n",
    kAllocationLimit,
    total,
    strays,
    later,
    met ? "met" : "NOT MET");
  return met ? 0 : 1;
}
