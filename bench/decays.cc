// The decays' rates: per core, each model's decays per second with nothing
// after them (no chain, no output); the speed-up of a run of 1e7 kaon+
// decays over the machine's threads; HepMC3's ASCII writing, apart, in
// events per second. Goals: 5e6 per second for two- and three-body phase
// space and 2e6 for the Dalitz and KL3 models on one core, a speed-up of
// 0.8 times the cores. tools/run-benchmarks shows the table.

#include "DefinitionRow.hh"
#include "ZefDalitzDecayChannel.hh"
#include "ZefDecayForms.hh"
#include "ZefDecayTable.hh"
#include "ZefDecays.hh"
#include "ZefKL3DecayChannel.hh"
#include "ZefMesonConstructor.hh"
#include "ZefParticleDefinition.hh"
#include "ZefParticleTable.hh"
#include "ZefPhaseSpaceDecayChannel.hh"

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

namespace
{
// A particle of one channel, so that a rate is the model's alone.
const ZefParticleDefinition& Plant(const char* name, double mass, double charge,
                                   ZefVDecayChannel* (*channel)(const char*))
{
  if (const ZefParticleDefinition* known =
        ZefParticleTable::GetParticleTable()->FindParticle(name)) {
    return *known;
  }
  ZefParticleDefinition* definition =
    NewDefinition({.name = name, .mass = mass, .charge = charge, .subType = "bench"});
  auto* table = new ZefDecayTable();
  table->Insert(channel(name));
  definition->SetDecayTable(table);
  return *definition;
}

const ZefParticleDefinition& Particle(int model)
{
  ZefMesonConstructor::ConstructParticle();
  switch (model) {
    case 0:
      return Plant("bench_2body", 497.614, 0, [](const char* n) -> ZefVDecayChannel* {
        return new ZefPhaseSpaceDecayChannel(n, 1, 2, "pi+", "pi-", "", "");
      });
    case 1:
      return Plant("bench_3body", 493.677, 1, [](const char* n) -> ZefVDecayChannel* {
        return new ZefPhaseSpaceDecayChannel(n, 1, 3, "pi+", "pi+", "pi-", "");
      });
    case 2:
      return Plant("bench_4body", 957.78, 0, [](const char* n) -> ZefVDecayChannel* {
        return new ZefPhaseSpaceDecayChannel(n, 1, 4, "pi+", "pi-", "pi0", "pi0");
      });
    case 3:
      return Plant("bench_dalitz", 134.9766, 0, [](const char* n) -> ZefVDecayChannel* {
        return new ZefDalitzDecayChannel(n, 1, "e-", "e+");
      });
    case 4:
      return Plant("bench_ke3", 493.677, 1, [](const char* n) -> ZefVDecayChannel* {
        return new ZefKL3DecayChannel(n, 1, "pi0", "e+", "nu_e");
      });
    default:
      return Plant("bench_kmu3", 493.677, 1, [](const char* n) -> ZefVDecayChannel* {
        return new ZefKL3DecayChannel(n, 1, "pi0", "mu+", "nu_mu");
      });
  }
}

const char* const kModels[] = {"phase space, 2 bodies",
                               "phase space, 3 bodies",
                               "phase space, 4 bodies",
                               "pi0 Dalitz",
                               "Ke3",
                               "Kmu3"};

// One core: decays one after the other, the batch reused.
void DecaysPerCore(benchmark::State& state)
{
  const auto model = static_cast<int>(state.range(0));
  zef::decays::Settings settings;
  settings.stable = std::vector<std::string>{"pi+", "pi-", "pi0"};
  const zef::decays::Generator generator(Particle(model), settings);
  zef::decays::Batch batch;
  std::uint64_t event = 0;
  for (auto _ : state) {
    if (batch.rows.size() > 4096) {
      batch.rows.clear();
      batch.starts.clear();
      batch.channels.clear();
    }
    generator.Decay(event++, batch);
    benchmark::DoNotOptimize(batch.rows.data());
  }
  state.SetLabel(kModels[model]);
  state.counters["decays/s"] =
    benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  const double goal = model <= 1 ? 5e6 : (model == 2 ? 0 : 2e6);
  if (goal > 0) state.counters["goal/s"] = goal;
}
BENCHMARK(DecaysPerCore)->DenseRange(0, 5);

// 1e7 kaon+ decays with their chains, counted into the summary, on T
// threads: the rate's ratio to one thread's is the speed-up. Five runs
// each, their median the figure: one run on a shared machine may lose a
// few milliseconds to its neighbours.
void KaonRunOnThreads(benchmark::State& state)
{
  const auto threads = static_cast<unsigned>(state.range(0));
  ZefMesonConstructor::ConstructParticle();
  const zef::decays::Generator generator(
    *ZefParticleTable::GetParticleTable()->FindParticle("kaon+"), zef::decays::Settings{});
  constexpr std::uint64_t kEvents = 10000000;
  for (auto _ : state) {
    zef::decays::Summary summary(generator);
    generator.Run(0, kEvents, threads, [&](const zef::decays::Batch& b) { summary.Add(b); });
    benchmark::DoNotOptimize(summary.Counts().data());
  }
  state.counters["decays/s"] =
    benchmark::Counter(static_cast<double>(state.iterations()) * static_cast<double>(kEvents),
                       benchmark::Counter::kIsRate);
  state.counters["threads"] = threads;
}
BENCHMARK(KaonRunOnThreads)
  ->Arg(1)
  ->Arg(2)
  ->Arg(4)
  ->Arg(8)
  ->Arg(static_cast<int>(std::max(1U, std::thread::hardware_concurrency())))
  ->Iterations(1)
  ->Repetitions(5)
  ->ReportAggregatesOnly(true)
  ->Unit(benchmark::kMillisecond)
  ->UseRealTime();

// HepMC3's ASCII writer: kaon+ events with their chains written to a file.
void HepMC3Writing(benchmark::State& state)
{
  ZefMesonConstructor::ConstructParticle();
  const zef::decays::Generator generator(
    *ZefParticleTable::GetParticleTable()->FindParticle("kaon+"), zef::decays::Settings{});
  zef::decays::Batch batch;
  for (std::uint64_t e = 0; e < 10000; ++e) generator.Decay(e, batch);
  batch.starts.push_back(batch.rows.size());
  char path[] = "/tmp/zef_bench_hepmc3_XXXXXX";
  const int fd = mkstemp(path);
  if (fd >= 0) close(fd);
  for (auto _ : state) {
    zef::decays::HepMC3File file(path, generator);
    file.Write(batch);
    file.Close();
  }
  unlink(path);
  state.counters["events/s"] = benchmark::Counter(
    static_cast<double>(state.iterations()) * static_cast<double>(batch.Events()),
    benchmark::Counter::kIsRate);
}
BENCHMARK(HepMC3Writing)->Unit(benchmark::kMillisecond);
}  // namespace

BENCHMARK_MAIN();
