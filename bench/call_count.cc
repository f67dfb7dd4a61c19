// Calls one function N times in a loop, for counting instructions under
// callgrind. Two runs with different N differ only in the loop, so
// (instructions for N2 - instructions for N1) / (N2 - N1) is the cost of one
// iteration: the call with its PLT stub and return, plus the loop itself,
// which "empty" measures alone.
//
//   call_count <function> <N>
//   call_count all <N>
//
// "all" calls the empty loop, the limit and each of the 84 meson accessors N
// times, one after the other, in one run: under callgrind each loop is a
// function of its own (Repeat<...>), whose inclusive cost divided by N is
// one iteration.
//
// Everything is constructed first, as in the hot-path benchmark.

#include "ZefBenchLimit.hh"
#include "ZefKaonPlus.hh"
#include "ZefMesonClasses.hh"
#include "ZefMesonConstructor.hh"
#include "ZefParticleTable.hh"

#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <vector>

namespace
{
const ZefParticleTable* table = nullptr;
const ZefString kKaonPlusName = "kaon+";

ZefParticleDefinition* FindByName() { return table->FindParticle(kKaonPlusName); }
ZefParticleDefinition* FindByPdg() { return table->FindParticle(321); }

// Keeps the result and the loop without adding an instruction.
inline void Keep(ZefParticleDefinition* result) { asm volatile("" : : "r"(result) : "memory"); }

template <ZefParticleDefinition* (*Function)()>
void Repeat(long count)
{
  for (long i = 0; i < count; ++i) Keep(Function());
}

void RepeatNothing(long count)
{
  for (long i = 0; i < count; ++i) asm volatile("" : : : "memory");
}

struct Entry
{
  std::string_view name;
  void (*repeat)(long);
};

// The three accessors of every meson class, named "ZefPionPlus::PionPlus".
#define ZEF_ACCESSOR_ENTRIES(Class, Name)                    \
  Entry{#Class "::Definition", &Repeat<&Class::Definition>}, \
    Entry{#Class "::" #Name, &Repeat<&Class::Name>},         \
    Entry{#Class "::" #Name "Definition", &Repeat<&Class::Name##Definition>},

const std::vector<Entry> kEntries = {
  {"empty", &RepeatNothing},
  {"limit", &Repeat<&ZefBenchLimit>},
  {"Definition", &Repeat<&ZefKaonPlus::Definition>},
  {"KaonPlus", &Repeat<&ZefKaonPlus::KaonPlus>},
  {"KaonPlusDefinition", &Repeat<&ZefKaonPlus::KaonPlusDefinition>},
  {"FindParticle-name", &Repeat<&FindByName>},
  {"FindParticle-pdg", &Repeat<&FindByPdg>},
  {"local-static", &Repeat<&ZefBenchLocalStatic>},
  ZEF_MESON_CLASSES(ZEF_ACCESSOR_ENTRIES)};

void Prepare()
{
  ZefMesonConstructor::ConstructParticle();
  zefBenchLimitPointer = ZefKaonPlus::Definition();
  table = ZefParticleTable::GetParticleTable();
  ZefBenchLocalStatic();
}
}  // namespace

int main(int argc, char** argv)
{
  if (argc == 3) {
    const std::string_view wanted = argv[1];
    const long count = std::strtol(argv[2], nullptr, 10);
    if (wanted == "all") {
      Prepare();
      for (const Entry& entry : kEntries) {
        const bool meson = entry.name.find("::") != std::string_view::npos;
        if (meson || entry.name == "empty" || entry.name == "limit") entry.repeat(count);
      }
      return 0;
    }
    for (const Entry& entry : kEntries) {
      if (entry.name != wanted) continue;
      Prepare();
      entry.repeat(count);
      return 0;
    }
  }
  std::fprintf(stderr, "usage: %s <function>|all <N>\nfunctions:", argv[0]);
  for (const Entry& entry : kEntries) {
    std::fprintf(stderr, " %.*s", static_cast<int>(entry.name.size()), entry.name.data());
  }
  std::fprintf(stderr, "\n");
  return 2;
}
