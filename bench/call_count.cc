// Calls one function N times in a loop, for counting instructions under
// callgrind. Two runs with different N differ only in the loop, so
// (instructions for N2 - instructions for N1) / (N2 - N1) is the cost of one
// iteration: the call with its PLT stub and return, plus the loop itself,
// which "empty" measures alone.
//
//   call_count <function> <N>
//
// Everything is constructed first, as in the hot-path benchmark.

#include "ZefBenchLimit.hh"
#include "ZefKaonPlus.hh"
#include "ZefMesonConstructor.hh"
#include "ZefParticleTable.hh"

#include <cstdio>
#include <cstdlib>
#include <string_view>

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

constexpr Entry kEntries[] = {
  {"empty", &RepeatNothing},
  {"limit", &Repeat<&ZefBenchLimit>},
  {"Definition", &Repeat<&ZefKaonPlus::Definition>},
  {"KaonPlus", &Repeat<&ZefKaonPlus::KaonPlus>},
  {"KaonPlusDefinition", &Repeat<&ZefKaonPlus::KaonPlusDefinition>},
  {"FindParticle-name", &Repeat<&FindByName>},
  {"FindParticle-pdg", &Repeat<&FindByPdg>},
  {"local-static", &Repeat<&ZefBenchLocalStatic>},
};
}  // namespace

int main(int argc, char** argv)
{
  if (argc == 3) {
    const std::string_view wanted = argv[1];
    const long count = std::strtol(argv[2], nullptr, 10);
    for (const Entry& entry : kEntries) {
      if (entry.name != wanted) continue;
      ZefMesonConstructor::ConstructParticle();
      zefBenchLimitPointer = ZefKaonPlus::Definition();
      table = ZefParticleTable::GetParticleTable();
      ZefBenchLocalStatic();
      entry.repeat(count);
      return 0;
    }
  }
  std::fprintf(stderr, "usage: %s <function> <N>\nfunctions:", argv[0]);
  for (const Entry& entry : kEntries) {
    std::fprintf(stderr, " %.*s", static_cast<int>(entry.name.size()), entry.name.data());
  }
  std::fprintf(stderr, "\n");
  return 2;
}
