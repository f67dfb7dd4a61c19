// The accessors after construction, against the physical limit and the
// alternatives a user might reach for, all in one run. Each benchmark is
// repeated, the repetitions are interleaved, and the table at the end gives
// each median as a ratio to the limit's median.
//
// Defaults (any of them can be overridden on the command line):
//   --benchmark_repetitions=25 --benchmark_min_time=0.1
//   --benchmark_enable_random_interleaving=true
//   --benchmark_report_aggregates_only=true

#include "ZefBenchLimit.hh"
#include "ZefKaonPlus.hh"
#include "ZefMesonConstructor.hh"
#include "ZefParticleDefinition.hh"
#include "ZefParticleTable.hh"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace
{
const ZefString kKaonPlusName = "kaon+";
constexpr int kKaonPlusPdg = 321;

void Limit(benchmark::State& state)
{
  for (auto _ : state) benchmark::DoNotOptimize(ZefBenchLimit());
}

void Definition(benchmark::State& state)
{
  for (auto _ : state) benchmark::DoNotOptimize(ZefKaonPlus::Definition());
}

void KaonPlus(benchmark::State& state)
{
  for (auto _ : state) benchmark::DoNotOptimize(ZefKaonPlus::KaonPlus());
}

void KaonPlusDefinition(benchmark::State& state)
{
  for (auto _ : state) benchmark::DoNotOptimize(ZefKaonPlus::KaonPlusDefinition());
}

void FindParticleByName(benchmark::State& state)
{
  const ZefParticleTable* const table = ZefParticleTable::GetParticleTable();
  for (auto _ : state) benchmark::DoNotOptimize(table->FindParticle(kKaonPlusName));
}

void FindParticleByPdg(benchmark::State& state)
{
  const ZefParticleTable* const table = ZefParticleTable::GetParticleTable();
  for (auto _ : state) benchmark::DoNotOptimize(table->FindParticle(kKaonPlusPdg));
}

void FunctionLocalStatic(benchmark::State& state)
{
  for (auto _ : state) benchmark::DoNotOptimize(ZefBenchLocalStatic());
}

struct Case
{
  const char* benchmark;
  const char* shown;
  bool isAccessor;  // held to the accessor goal
};

constexpr Case kCases[] = {
  {"Limit", "limit: exported function returning a global", false},
  {"Definition", "ZefKaonPlus::Definition()", true},
  {"KaonPlus", "ZefKaonPlus::KaonPlus()", true},
  {"KaonPlusDefinition", "ZefKaonPlus::KaonPlusDefinition()", true},
  {"FindParticleByName", "FindParticle(\"kaon+\")", false},
  {"FindParticleByPdg", "FindParticle(321)", false},
  {"FunctionLocalStatic", "function-local static", false},
};

// A goal for the accessors' median time, as a multiple of the limit's.
constexpr double kAccessorGoal = 1.15;

// Prints as the console reporter does and keeps each benchmark's median.
class MedianKeeper : public benchmark::ConsoleReporter
{
 public:
  MedianKeeper() : ConsoleReporter(OO_Tabular) {}

  void ReportRuns(const std::vector<Run>& reports) override
  {
    for (const Run& run : reports) {
      if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median" &&
          !run.error_occurred) {
        fMedians[run.run_name.function_name] = run.GetAdjustedCPUTime();
      }
    }
    ConsoleReporter::ReportRuns(reports);
  }

  const std::map<std::string, double>& Medians() const { return fMedians; }

 private:
  std::map<std::string, double> fMedians;
};

// The ratio table in Markdown; false without a median for the limit.
bool PrintRatios(const std::map<std::string, double>& medians)
{
  const auto limit = medians.find("Limit");
  if (limit == medians.end() || limit->second <= 0) {
    std::printf("no median for the limit: run with --benchmark_repetitions of 2 or more\n");
    return false;
  }
  std::printf(
    "\nMedian CPU time per call, as a ratio to the limit (goal for the accessors: "
    "at most %.2f)\n\n",
    kAccessorGoal);
  std::printf("| %-46s | %9s | %8s | %-8s |\n", "call", "ns", "ratio", "goal");
  std::printf("|%s|%s|%s|%s|\n",
              std::string(48, '-').c_str(),
              std::string(11, '-').c_str(),
              std::string(10, '-').c_str(),
              std::string(10, '-').c_str());
  for (const Case& entry : kCases) {
    const auto found = medians.find(entry.benchmark);
    if (found == medians.end()) {
      std::printf("| %-46s | %9s | %8s | %-8s |\n", entry.shown, "-", "-", "");
      continue;
    }
    const double ratio = found->second / limit->second;
    const char* goal = entry.isAccessor ? (ratio <= kAccessorGoal ? "met" : "NOT MET") : "";
    std::printf("| %-46s | %9.3f | %8.3f | %-8s |\n", entry.shown, found->second, ratio, goal);
  }
  return true;
}
}  // namespace

BENCHMARK(Limit);
BENCHMARK(Definition);
BENCHMARK(KaonPlus);
BENCHMARK(KaonPlusDefinition);
BENCHMARK(FindParticleByName);
BENCHMARK(FindParticleByPdg);
BENCHMARK(FunctionLocalStatic);

int main(int argc, char** argv)
{
  std::vector<char*> arguments{argv[0]};
  std::string defaults[] = {
    "--benchmark_repetitions=25",
    "--benchmark_min_time=0.1",
    "--benchmark_enable_random_interleaving=true",
    "--benchmark_report_aggregates_only=true",
  };
  for (std::string& flag : defaults) arguments.push_back(flag.data());
  for (int i = 1; i < argc; ++i) arguments.push_back(argv[i]);  // later flags win
  int count = static_cast<int>(arguments.size());
  arguments.push_back(nullptr);
  benchmark::Initialize(&count, arguments.data());
  if (benchmark::ReportUnrecognizedArguments(count, arguments.data())) return 2;

  // Everything is made before measuring: the accessors then take their
  // stored-pointer path, and the limit returns the same definition.
  ZefMesonConstructor::ConstructParticle();
  zefBenchLimitPointer = ZefKaonPlus::Definition();
  const ZefParticleTable* const table = ZefParticleTable::GetParticleTable();
  if (zefBenchLimitPointer == nullptr || ZefBenchLocalStatic() != zefBenchLimitPointer ||
      table->FindParticle(kKaonPlusName) != zefBenchLimitPointer ||
      table->FindParticle(kKaonPlusPdg) != zefBenchLimitPointer) {
    std::fprintf(stderr, "the calls measured do not all return the kaon+ definition\n");
    return 1;
  }

  MedianKeeper reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return PrintRatios(reporter.Medians()) ? 0 : 1;
}
