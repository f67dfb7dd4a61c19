// The first ZefMesonConstructor::ConstructParticle() of a process, which
// happens once and so is measured once: its heap allocations by what made
// them, and (in a child process, without the recording) its wall time. Then a second
// ConstructParticle(), every accessor and the particle table's lookups, which must allocate
// nothing.
//
// Global operator new is replaced to record each allocation with its call
// stack, in order with the operations the particle-management layer reports
// through its probe as each starts. Afterwards each allocation is attributed
// to the call site that made it:
//  - inside the particle-management library, by the exported function that
//    allocated: the table itself (ZefParticleTable::Instance), the table's
//    entries (ZefParticleTable::Enter), a decay table's channel list
//    (ZefDecayTable::Insert), or a string (a constructor copying one);
//  - in the meson library itself, whose functions are hidden, by what
//    follows: the storage of the object whose constructor reports next
//    (definition, decay table, channel), or, made as an array, the temporary
//    array of channel slots;
//  - in the standard library's string: a string.
// Anything else is unaccounted (a string the meson library made itself would
// land there).
//
// Exit status 1 when the first call allocates more than 160 times, makes a
// string, has anything unaccounted, or anything after the first call
// allocates.

#include "ZefMesonClasses.hh"
#include "ZefMesonConstructor.hh"
#include "ZefOperationProbe.hh"
#include "ZefParticleDefinition.hh"
#include "ZefParticleTable.hh"

#include <dlfcn.h>
#include <execinfo.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string_view>
#include <vector>

namespace
{
constexpr std::size_t kAllocationLimit = 160;

enum class Kind : std::size_t
{
  ParticleTable,
  Definition,
  TableEntries,
  DecayTable,
  DecayStorage,
  Channel,
  TemporaryArray,
  String,
  Unaccounted,
};
constexpr std::size_t kKinds = 9;
constexpr const char* kKindNames[kKinds] = {
  "particle table itself",
  "definition",
  "table entries: indexes, list",
  "decay table",
  "decay table: channel list",
  "channel",
  "temporary array of channels",
  "string",
  "unaccounted",
};
// The "string" and "unaccounted" rows must stay empty.

enum class Form
{
  Single,  // operator new
  Array,   // operator new[]
};

constexpr int kFrames = 8;

// One allocation or one reported operation, in the order they happened.
struct Event
{
  bool isAllocation;
  ZefOperation operation;  // of a reported operation
  std::size_t size;        // of an allocation
  Form form;
  int frameCount;
  std::array<void*, kFrames> frames;
};

// What the replaced operator new works with: constant-initialised, so valid
// before any constructor of the process has run.
constinit bool recording = false;
constinit std::size_t laterAllocations = 0;
constinit bool countingLater = false;
constinit std::array<Event, 1024> events{};
constinit std::size_t eventCount = 0;
constinit bool overflow = false;

Event* NextEvent()
{
  if (eventCount == events.size()) {
    overflow = true;
    return nullptr;
  }
  return &events[eventCount++];
}

class OperationLog : public ZefOperationObserver
{
 public:
  void OnOperation(ZefOperation operation, std::string_view) override
  {
    if (!recording) return;
    if (Event* event = NextEvent()) *event = {false, operation, 0, Form::Single, 0, {}};
  }
};

void Record(std::size_t size, Form form)
{
  if (countingLater) ++laterAllocations;
  if (!recording) return;
  Event* event = NextEvent();
  if (event == nullptr) return;
  *event = {true, ZefOperation::GetParticleTable, size, form, 0, {}};
  // backtrace() has been called once before recording, so it allocates
  // nothing here.
  event->frameCount = backtrace(event->frames.data(), kFrames);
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

enum class Module
{
  Benchmark,
  ParticleLayer,
  MesonLibrary,
  StandardLibrary,
  Other,
};

struct Frame
{
  Module module;
  const char* symbol;  // exported symbol, or null
  const char* file;
};

Frame Resolve(void* address)
{
  static const char* const benchmark = [] {
    Dl_info self{};
    // NOLINTNEXTLINE(cppcoreguidelines-pro-type-reinterpret-cast): dladdr takes a void*
    dladdr(reinterpret_cast<void*>(&Resolve), &self);
    return self.dli_fname;
  }();
  Dl_info info{};
  if (dladdr(address, &info) == 0 || info.dli_fname == nullptr) {
    return {Module::Other, nullptr, "?"};
  }
  const char* file = info.dli_fname;
  Module module = Module::Other;
  if (benchmark != nullptr && std::strcmp(file, benchmark) == 0) {
    module = Module::Benchmark;
  } else if (std::strstr(file, "libZefParticles.so") != nullptr) {
    module = Module::ParticleLayer;
  } else if (std::strstr(file, "libZefmesons.so") != nullptr) {
    module = Module::MesonLibrary;
  } else if (std::strstr(file, "libstdc++.so") != nullptr) {
    module = Module::StandardLibrary;
  }
  return {module, info.dli_sname, file};
}

bool IsString(const Frame& frame)
{
  return frame.symbol != nullptr && std::strstr(frame.symbol, "basic_string") != nullptr;
}

// The event right after `index`.
const Event* EventAfter(std::size_t index)
{
  return index + 1 < eventCount ? &events[index + 1] : nullptr;
}

Kind ObjectConstructedBy(ZefOperation operation)
{
  switch (operation) {
    case ZefOperation::ConstructDefinition:
      return Kind::Definition;
    case ZefOperation::ConstructDecayTable:
      return Kind::DecayTable;
    case ZefOperation::ConstructPhaseSpaceChannel:
    case ZefOperation::ConstructKL3Channel:
    case ZefOperation::ConstructDalitzChannel:
      return Kind::Channel;
    default:
      return Kind::Unaccounted;
  }
}

// What a function of the particle-management library allocates, by its
// exported (mangled) name; null for a function it does not name.
const char* const kLayerSites[][2] = {
  {"16ZefParticleTable8Instance", "particle table itself"},
  {"16ZefParticleTable5Enter", "table entries"},
  {"13ZefDecayTable6Insert", "channel list"},
  {"21ZefParticleDefinitionC", "string"},  // the constructor's copies of its strings
  {"16ZefVDecayChannelC", "string"},
};

Kind LayerSite(const char* symbol)
{
  constexpr Kind kinds[] = {
    Kind::ParticleTable, Kind::TableEntries, Kind::DecayStorage, Kind::String, Kind::String};
  for (std::size_t i = 0; i < std::size(kLayerSites); ++i) {
    if (std::strstr(symbol, kLayerSites[i][0]) != nullptr) return kinds[i];
  }
  return Kind::Unaccounted;
}

Kind Attribute(std::size_t index)
{
  const Event& allocation = events[index];
  for (int f = 0; f < allocation.frameCount; ++f) {
    const Frame frame = Resolve(allocation.frames[static_cast<std::size_t>(f)]);
    switch (frame.module) {
      case Module::Benchmark:
        continue;  // the replaced operator new itself
      case Module::StandardLibrary:
        if (IsString(frame)) return Kind::String;
        continue;  // look at who called the standard library
      case Module::ParticleLayer:
        // Unnamed: a hidden helper (a container's growth, say); its caller
        // in the layer names the site.
        if (frame.symbol == nullptr) continue;
        return LayerSite(frame.symbol);
      case Module::MesonLibrary: {
        if (allocation.form == Form::Array) return Kind::TemporaryArray;
        const Event* next = EventAfter(index);
        return next != nullptr && !next->isAllocation ? ObjectConstructedBy(next->operation)
                                                      : Kind::Unaccounted;
      }
      case Module::Other:
        return Kind::Unaccounted;
    }
  }
  return Kind::Unaccounted;
}

void PrintFrames(const Event& allocation)
{
  for (int f = 0; f < allocation.frameCount; ++f) {
    const Frame frame = Resolve(allocation.frames[static_cast<std::size_t>(f)]);
    std::printf("      %s %s\n", frame.file, frame.symbol != nullptr ? frame.symbol : "");
  }
}

using Accessor = ZefParticleDefinition* (*)();

struct Meson
{
  Accessor definition;
  Accessor named;
  Accessor namedDefinition;
};

#define ZEF_MESON(Class, Name) Meson{&Class::Definition, &Class::Name, &Class::Name##Definition},
constexpr Meson kMesons[] = {ZEF_MESON_CLASSES(ZEF_MESON)};
#undef ZEF_MESON
constexpr std::size_t kMesonCount = std::size(kMesons);
static_assert(kMesonCount == ZEF_MESON_CLASS_COUNT);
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

// The wall time of a first ConstructParticle() without the recording, in a
// child process forked before anything is made; negative if it failed.
double UnrecordedFirstCallMicroseconds()
{
  int channel[2];
  if (pipe(channel) != 0) return -1;
  const pid_t child = fork();
  if (child == -1) return -1;
  if (child == 0) {
    close(channel[0]);
    const auto start = std::chrono::steady_clock::now();
    ZefMesonConstructor::ConstructParticle();
    const auto stop = std::chrono::steady_clock::now();
    const double microseconds = std::chrono::duration<double, std::micro>(stop - start).count();
    const bool written = write(channel[1], &microseconds, sizeof microseconds) ==
                         static_cast<ssize_t>(sizeof microseconds);
    _exit(written ? 0 : 1);
  }
  close(channel[1]);
  double microseconds = -1;
  if (read(channel[0], &microseconds, sizeof microseconds) !=
      static_cast<ssize_t>(sizeof microseconds)) {
    microseconds = -1;
  }
  close(channel[0]);
  int status = 0;
  waitpid(child, &status, 0);
  return microseconds;
}

int main()
{
  const double microseconds = UnrecordedFirstCallMicroseconds();

  // The first backtrace() loads the unwinder, which allocates.
  {
    std::array<void*, kFrames> warmUp{};
    backtrace(warmUp.data(), kFrames);
  }

  OperationLog log;
  ZefOperationProbe::SetObserver(&log);

  recording = true;
  ZefMesonConstructor::ConstructParticle();
  recording = false;

  // Everything the later calls use is made before counting again.
  const ZefParticleTable* const table = ZefParticleTable::GetParticleTable();
  std::vector<ZefString> names;
  std::vector<int> pdgCodes;
  for (const Meson& meson : kMesons) {
    names.push_back(meson.definition()->GetParticleName());
    pdgCodes.push_back(meson.definition()->GetPDGEncoding());
  }

  countingLater = true;
  ZefMesonConstructor::ConstructParticle();
  for (const Meson& meson : kMesons) {
    meson.definition();
    meson.named();
    meson.namedDefinition();
  }
  ZefParticleTable::GetParticleTable();
  for (const ZefString& name : names) table->FindParticle(name);
  for (int pdgCode : pdgCodes) table->FindParticle(pdgCode);
  countingLater = false;
  ZefOperationProbe::SetObserver(nullptr);

  std::array<std::size_t, kKinds> counts{};
  std::array<std::size_t, kKinds> bytes{};
  std::size_t total = 0;
  std::size_t totalBytes = 0;
  std::vector<std::size_t> strays;
  for (std::size_t i = 0; i < eventCount; ++i) {
    if (!events[i].isAllocation) continue;
    const Kind kind = Attribute(i);
    const auto k = static_cast<std::size_t>(kind);
    ++counts[k];
    bytes[k] += events[i].size;
    ++total;
    totalBytes += events[i].size;
    if (kind == Kind::String || kind == Kind::Unaccounted) strays.push_back(i);
  }

  std::printf(
    "First ZefMesonConstructor::ConstructParticle() of the process: %.1f us wall time "
    "(measured without the recording)\n\n",
    microseconds);
  std::printf("| %-30s | %11s | %7s |\n", "allocated for", "allocations", "bytes");
  std::printf("|--------------------------------|-------------|---------|\n");
  for (std::size_t k = 0; k < kKinds; ++k) {
    std::printf("| %-30s | %11zu | %7zu |\n", kKindNames[k], counts[k], bytes[k]);
  }
  std::printf("| %-30s | %11zu | %7zu |\n", "all", total, totalBytes);
  for (std::size_t n = 0; n < strays.size() && n < 8; ++n) {
    const Event& allocation = events[strays[n]];
    std::printf("  %s: %zu bytes by operator new%s, called from\n",
                kKindNames[static_cast<std::size_t>(Attribute(strays[n]))],
                allocation.size,
                allocation.form == Form::Array ? "[]" : "");
    PrintFrames(allocation);
  }
  if (overflow) std::printf("  more events than recorded; the count is incomplete\n");
  std::printf(
    "\nThen a second ConstructParticle(), %zu accessor calls, GetParticleTable() and %zu lookups "
    "(by name and by PDG code): %zu allocations\n",
    3 * kMesonCount,
    2 * kMesonCount,
    laterAllocations);

  const std::size_t strings = counts[static_cast<std::size_t>(Kind::String)];
  const std::size_t unaccounted = counts[static_cast<std::size_t>(Kind::Unaccounted)];
  const bool met = !overflow && total <= kAllocationLimit && strings == 0 && unaccounted == 0 &&
                   laterAllocations == 0;
  std::printf(
    "\nGoals: at most %zu allocations in the first call (%zu), no string (%zu), nothing "
    "unaccounted (%zu), nothing after it (%zu): %s\n",
    kAllocationLimit,
    total,
    strings,
    unaccounted,
    laterAllocations,
    met ? "met" : "NOT MET");
  return met ? 0 : 1;
}
