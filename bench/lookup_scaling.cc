// How the particle table's two lookups scale: the table is filled to 100,
// 1,000, 10,000 and 100,000 definitions in one run, and at each size both
// FindParticle forms are timed on a fixed sample of 64 definitions spread
// over the whole table. Each time is the median of 25 rounds; the table at
// the end gives it as a ratio to the 100-definition case.
//
// The sample stays in the caches at every size, so the ratio shows how the
// lookup's work grows with the table, not the memory hierarchy.
//
// Exit status 1 when a lookup at 100,000 definitions costs more than 4 times
// its cost at 100.

#include "DefinitionRow.hh"
#include "ZefParticleDefinition.hh"
#include "ZefParticleTable.hh"

#include <algorithm>
#include <array>
#include <chrono>
#include <cstddef>
#include <cstdio>
#include <string>
#include <vector>

namespace
{
constexpr std::array<std::size_t, 4> kSizes = {100, 1000, 10000, 100000};
constexpr std::size_t kSample = 64;
constexpr int kRounds = 25;
constexpr int kPassesPerRound = 2000;  // over the whole sample
constexpr double kGoal = 4.0;

// Codes as a toolkit's table holds them: spread out, of both signs.
int CodeOf(std::size_t i)
{
  const int code = 1000000 + static_cast<int>(i) * 7;
  return i % 2 == 0 ? code : -code;
}

std::string NameOf(std::size_t i)
{
  char name[24];
  std::snprintf(name, sizeof name, "p%zu", i);
  return name;
}

void Enter(std::size_t i)
{
  NewDefinition(
    {.name = NameOf(i), .mass = 1.0, .parity = -1, .pdgEncoding = CodeOf(i), .subType = "test"});
}

inline void Keep(const ZefParticleDefinition* result)
{
  asm volatile("" : : "r"(result) : "memory");
}

template <typename Lookup>
double MedianNanoseconds(Lookup lookup)
{
  std::array<double, kRounds> rounds{};
  for (double& round : rounds) {
    const auto start = std::chrono::steady_clock::now();
    for (int pass = 0; pass < kPassesPerRound; ++pass) {
      for (std::size_t k = 0; k < kSample; ++k) Keep(lookup(k));
    }
    const auto stop = std::chrono::steady_clock::now();
    round = std::chrono::duration<double, std::nano>(stop - start).count() /
            (static_cast<double>(kPassesPerRound) * kSample);
  }
  std::nth_element(rounds.begin(), rounds.begin() + kRounds / 2, rounds.end());
  return rounds[kRounds / 2];
}

struct Row
{
  std::size_t size;
  double byName;
  double byCode;
};
}  // namespace

int main()
{
  const ZefParticleTable* const table = ZefParticleTable::GetParticleTable();
  std::vector<Row> rows;
  std::size_t entered = 0;
  for (const std::size_t size : kSizes) {
    for (; entered < size; ++entered) Enter(entered);

    std::array<ZefString, kSample> names;
    std::array<int, kSample> codes{};
    for (std::size_t k = 0; k < kSample; ++k) {
      const std::size_t i = k * (size - 1) / (kSample - 1);
      names[k] = NameOf(i);
      codes[k] = CodeOf(i);
      if (table->FindParticle(names[k]) == nullptr || table->FindParticle(codes[k]) == nullptr) {
        std::fprintf(stderr, "definition %zu not found\n", i);
        return 1;
      }
    }
    const double byName =
      MedianNanoseconds([&](std::size_t k) { return table->FindParticle(names[k]); });
    const double byCode =
      MedianNanoseconds([&](std::size_t k) { return table->FindParticle(codes[k]); });
    rows.push_back({size, byName, byCode});
  }

  std::printf("Median time per lookup (ns), and as a ratio to the 100-definition table\n\n");
  std::printf("| definitions | by name, ns | ratio | by PDG code, ns | ratio |\n");
  std::printf("|---:|---:|---:|---:|---:|\n");
  const Row& base = rows.front();
  for (const Row& row : rows) {
    std::printf("| %zu | %.2f | %.2f | %.2f | %.2f |\n",
                row.size,
                row.byName,
                row.byName / base.byName,
                row.byCode,
                row.byCode / base.byCode);
  }
  const Row& last = rows.back();
  const bool met = last.byName <= kGoal * base.byName && last.byCode <= kGoal * base.byCode;
  std::printf("\nGoal: each lookup at %zu definitions within %.0fx of its cost at %zu: %s\n",
              last.size,
              kGoal,
              base.size,
              met ? "met" : "NOT MET");
  return met ? 0 : 1;
}
