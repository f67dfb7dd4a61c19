// The decay tables read through the particle-management layer, the
// generator's events and their runs over threads, the exact final states.

#include "ZefDecays.hh"

#include "ZefDalitzDecayChannel.hh"
#include "ZefDecayTable.hh"
#include "ZefDecaysDetail.hh"
#include "ZefKL3DecayChannel.hh"
#include "ZefParticleDefinition.hh"
#include "ZefParticleTable.hh"
#include "ZefPhysics.hh"
#include "ZefText.hh"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <exception>
#include <functional>
#include <limits>
#include <map>
#include <mutex>
#include <thread>
#include <utility>

namespace zef::decays
{
using text::Concat;

const char* ModelName(Model model)
{
  switch (model) {
    case Model::PhaseSpace:
      return "phase_space";
    case Model::Dalitz:
      return "dalitz";
    case Model::KL3:
      return "kl3";
  }
  return "unknown";
}

namespace detail
{
namespace
{
// What a name resolves to: a definition of the table, or one of the other
// particles the programs know (the leptons, the photon, rho0).
struct Found
{
  const ZefParticleDefinition* definition = nullptr;
  std::int32_t pdg = 0;
  double mass = 0;
};

std::optional<Found> Find(const std::string& name)
{
  const ZefParticleDefinition* definition =
    ZefParticleTable::GetParticleTable()->FindParticle(ZefString(name.c_str()));
  if (definition != nullptr) {
    return Found{definition, definition->GetPDGEncoding(), definition->GetMass()};
  }
  const physics::OtherParticle* other = physics::FindOtherParticle(name);
  if (other != nullptr) return Found{nullptr, other->code, other->mass};
  return std::nullopt;
}

double MeanLife(const ZefParticleDefinition& definition)
{
  if (definition.GetLifetime() > 0) return definition.GetLifetime();
  if (definition.GetWidth() > 0) return kHbar / definition.GetWidth();
  return 0;
}

class Resolver
{
 public:
  // A stable name is the particle table's (the programs turn the other
  // spellings of the library's mesons into it).
  explicit Resolver(const std::optional<std::vector<std::string>>& stable)
  {
    if (!stable) return;
    fStable.emplace();
    for (const std::string& name : *stable) {
      if (Find(name)) {
        fStable->push_back(name);
      } else {
        throw DecayError(Concat("no particle ", text::Quoted(name), " to keep stable"));
      }
    }
  }

  std::vector<Species> Run(const ZefParticleDefinition& meson)
  {
    const std::string name(meson.GetParticleName());
    const ZefDecayTable* table = meson.GetDecayTable();
    if (table == nullptr || table->entries() == 0) {
      throw DecayError(Concat(name, ": no decay table"));
    }
    Add(name, Found{&meson, meson.GetPDGEncoding(), meson.GetMass()}, true);
    // Each species's channels, breadth first: the list grows as it goes.
    for (std::size_t i = 0; i < fSpecies.size(); ++i) {
      if (fSpecies[i].decays) ReadTable(i);
    }
    CheckNoLoop();
    return std::move(fSpecies);
  }

 private:
  bool KeptStable(const std::string& name, double tau) const
  {
    if (fStable) return std::find(fStable->begin(), fStable->end(), name) != fStable->end();
    return kLightSpeed * tau > kStableDecayLength;
  }

  std::int32_t Add(const std::string& name, const Found& found, bool primary)
  {
    Species species;
    species.name = name;
    species.pdg = found.pdg;
    species.mass = found.mass;
    if (found.definition != nullptr) {
      species.tau = MeanLife(*found.definition);
      const ZefDecayTable* table = found.definition->GetDecayTable();
      species.decays =
        table != nullptr && table->entries() > 0 && (primary || !KeptStable(name, species.tau));
    }
    fSpecies.push_back(std::move(species));
    fDefinitions.push_back(found.definition);
    return static_cast<std::int32_t>(fSpecies.size() - 1);
  }

  std::int32_t Index(const std::string& parent, const std::string& channel, const std::string& name)
  {
    for (std::size_t i = 0; i < fSpecies.size(); ++i) {
      if (fSpecies[i].name == name) return static_cast<std::int32_t>(i);
    }
    const std::optional<Found> found = Find(name);
    if (!found)
      throw DecayError(Concat(parent, ", ", channel, ": no mass known for ", text::Quoted(name)));
    return Add(name, *found, false);
  }

  void ReadTable(std::size_t index)
  {
    const ZefDecayTable& table = *fDefinitions[index]->GetDecayTable();
    const std::string parent = fSpecies[index].name;
    const double parentMass = fSpecies[index].mass;
    const bool charged = fDefinitions[index]->GetCharge() != 0;
    std::vector<Channel> channels;
    double sum = 0;
    for (std::size_t c = 0; c < table.entries(); ++c) {
      const ZefVDecayChannel& layerChannel = *table.GetDecayChannel(c);
      Channel channel;
      channel.ratio = layerChannel.GetBR();
      channel.parentMass = parentMass;
      std::vector<std::string> names = physics::Daughters(layerChannel);
      if (dynamic_cast<const ZefKL3DecayChannel*>(&layerChannel) != nullptr) {
        channel.model = Model::KL3;
      } else if (dynamic_cast<const ZefDalitzDecayChannel*>(&layerChannel) != nullptr) {
        channel.model = Model::Dalitz;
        // The photon the channel implies beside its two leptons.
        names.emplace_back("gamma");
      }
      std::string label = Concat("channel ", std::to_string(c + 1), " (", ModelName(channel.model));
      for (const std::string& name : names) label += Concat(" ", name);
      label += ")";
      if (!(channel.ratio >= 0) || !std::isfinite(channel.ratio)) {
        throw DecayError(Concat(parent, ", ", label, ": ratio ", text::Shortest(channel.ratio)));
      }
      double threshold = 0;
      for (const std::string& name : names) {
        const std::int32_t product = Index(parent, label, name);
        channel.products.push_back(product);
        channel.masses.push_back(fSpecies[static_cast<std::size_t>(product)].mass);
        threshold += channel.masses.back();
      }
      Check(parent, label, channel, threshold);
      sum += channel.ratio;
      Prepare(channel, charged);
      channels.push_back(std::move(channel));
    }
    if (!(sum > 0)) throw DecayError(Concat(parent, ": the channels' ratios sum to 0"));
    Species& species = fSpecies[index];
    species.ratioSum = sum;
    double running = 0;
    for (const Channel& channel : channels) {
      running += channel.ratio / sum;
      species.cumulative.push_back(running);
    }
    species.cumulative.back() = 1;
    species.channels = std::move(channels);
  }

  // A chain that comes back to a particle it left would never end. Only a
  // one-product channel keeps the mass, so only such channels can close a
  // loop; a depth-first search over the decaying particles finds any.
  void CheckNoLoop() const
  {
    enum class Mark
    {
      New,
      Open,
      Done,
    };
    std::vector<Mark> marks(fSpecies.size(), Mark::New);
    const std::function<void(std::size_t)> visit = [&](std::size_t i) {
      marks[i] = Mark::Open;
      for (const Channel& channel : fSpecies[i].channels) {
        for (const std::int32_t product : channel.products) {
          const auto p = static_cast<std::size_t>(product);
          if (!fSpecies[p].decays) continue;
          if (marks[p] == Mark::Open) {
            throw DecayError(Concat(fSpecies[i].name,
                                    ": its decays lead back to ",
                                    fSpecies[p].name,
                                    ", which they come from"));
          }
          if (marks[p] == Mark::New) visit(p);
        }
      }
      marks[i] = Mark::Done;
    };
    visit(0);
  }

  static void Check(const std::string& parent, const std::string& label, const Channel& channel,
                    double threshold)
  {
    const std::size_t n = channel.masses.size();
    const double M = channel.parentMass;
    const auto fail = [&](const std::string& problem) {
      throw DecayError(Concat(parent, ", ", label, ": ", problem));
    };
    const bool shapeFits = channel.model == Model::PhaseSpace ? n >= 1 && n <= 4 : n == 3;
    if (!shapeFits) fail(Concat(std::to_string(n), " products"));
    if (n == 1) {
      if (std::abs(channel.masses[0] - M) > 1e-9 * M) {
        fail(Concat("one product of mass ",
                    text::Readable(channel.masses[0]),
                    " MeV, not the parent's ",
                    text::Readable(M),
                    " MeV"));
      }
      return;
    }
    if (!(M > threshold)) {
      fail(Concat("below threshold: the products' masses sum to ",
                  text::Readable(threshold),
                  " MeV, the parent's is ",
                  text::Readable(M),
                  " MeV"));
    }
    if (channel.model == Model::Dalitz && channel.masses[0] != channel.masses[1]) {
      fail("the two leptons' masses differ");
    }
  }

  std::optional<std::vector<std::string>> fStable;
  std::vector<Species> fSpecies;
  std::vector<const ZefParticleDefinition*> fDefinitions;
};
}  // namespace

std::vector<Species> Resolve(const ZefParticleDefinition& meson,
                             const std::optional<std::vector<std::string>>& stable)
{
  return Resolver(stable).Run(meson);
}
}  // namespace detail

Generator::Generator(const ZefParticleDefinition& meson, const Settings& settings)
  : fSettings(settings), fSpecies(detail::Resolve(meson, settings.stable))
{
  const detail::Species& primary = fSpecies.front();
  for (const detail::Channel& channel : primary.channels) {
    ChannelInfo info{channel.model, channel.ratio, channel.ratio / primary.ratioSum, {}};
    for (const std::int32_t product : channel.products) {
      info.products.push_back(fSpecies[static_cast<std::size_t>(product)].name);
    }
    fChannels.push_back(std::move(info));
  }
}

Generator::~Generator() = default;
Generator::Generator(Generator&&) noexcept = default;

const std::string& Generator::Meson() const { return fSpecies.front().name; }
const std::vector<ChannelInfo>& Generator::Channels() const { return fChannels; }
double Generator::SpeciesMass(std::int32_t species) const
{
  return fSpecies.at(static_cast<std::size_t>(species)).mass;
}
std::size_t Generator::SpeciesCount() const { return fSpecies.size(); }
double Generator::RatioSum() const { return fSpecies.front().ratioSum; }
const std::string& Generator::SpeciesName(std::int32_t species) const
{
  return fSpecies.at(static_cast<std::size_t>(species)).name;
}

void Generator::Decay(std::uint64_t number, Batch& batch) const
{
  detail::Stream stream(fSettings.seed, number, 0);
  detail::Stream times(fSettings.seed, number, 1);
  std::vector<Row>& rows = batch.rows;
  const std::size_t start = rows.size();
  batch.starts.push_back(start);
  const detail::Species& primary = fSpecies.front();
  const double p = fSettings.momentum;
  rows.push_back(Row{number,
                     0,
                     -1,
                     primary.pdg,
                     0,
                     1,
                     0,
                     0,
                     p,
                     std::sqrt(p * p + primary.mass * primary.mass),
                     0,
                     0,
                     0,
                     0});
  std::int32_t primaryChannel = -1;
  thread_local std::vector<detail::P4> products;
  for (std::size_t i = start; i < rows.size(); ++i) {
    const detail::Species& species = fSpecies[static_cast<std::size_t>(rows[i].species)];
    if (!species.decays) continue;
    rows[i].status = 2;
    const double u = stream.Uniform();
    const auto chosen = static_cast<std::size_t>(
      std::upper_bound(species.cumulative.begin(), species.cumulative.end(), u) -
      species.cumulative.begin());
    const std::size_t c = std::min(chosen, species.channels.size() - 1);
    if (i == start) primaryChannel = static_cast<std::int32_t>(c);
    const detail::Channel& channel = species.channels[c];
    detail::Sample(channel, stream, products);
    const Row parent = rows[i];
    const detail::P4 frame{parent.px, parent.py, parent.pz, parent.e};
    double x = parent.x, y = parent.y, z = parent.z, t = parent.t;
    if (fSettings.vertices && species.tau > 0) {
      // Exponential proper time; flight beta gamma c tau along the momentum.
      const double proper = -species.tau * std::log(times.Open());
      const double scale = detail::kLightSpeed * proper / species.mass;
      x += parent.px * scale;
      y += parent.py * scale;
      z += parent.pz * scale;
      t += parent.e / species.mass * proper;
    }
    for (std::size_t k = 0; k < products.size(); ++k) {
      const detail::P4 lab = detail::BoostFrom(products[k], frame);
      const std::int32_t product = channel.products[k];
      rows.push_back(Row{number,
                         static_cast<std::int32_t>(rows.size() - start),
                         static_cast<std::int32_t>(i - start),
                         fSpecies[static_cast<std::size_t>(product)].pdg,
                         product,
                         1,
                         lab.px,
                         lab.py,
                         lab.pz,
                         lab.e,
                         x,
                         y,
                         z,
                         t});
    }
  }
  batch.channels.push_back(primaryChannel);
}

namespace
{
// A pause of the spinning thread's core, where the processor has one.
void Relax()
{
#if defined(__x86_64__) || defined(__i386__)
  __builtin_ia32_pause();
#elif defined(__aarch64__)
  asm volatile("yield");
#else
  std::this_thread::yield();
#endif
}

// Waits until `value` is no longer `old`. A thread waits here for a block
// that another is filling, the work of some 100 microseconds; waking a
// sleeping thread costs as much again on a virtual machine, and while it
// waits the blocks pile up behind it. So the thread spins first, yielding
// its core now and then to any thread that would run there, and sleeps only
// when the wait lasts.
void AwaitChange(const std::atomic<std::uint32_t>& value, std::uint32_t old)
{
  constexpr auto kSpin = std::chrono::microseconds(100);
  const auto until = std::chrono::steady_clock::now() + kSpin;
  for (unsigned i = 1;; ++i) {
    if (value.load(std::memory_order_acquire) != old) return;
    if (i % 64 == 0) {
      if (std::chrono::steady_clock::now() > until) break;
      std::this_thread::yield();
    }
    Relax();
  }
  value.wait(old, std::memory_order_acquire);
}
}  // namespace

void Generator::Run(std::uint64_t first, std::uint64_t count, unsigned threads,
                    const std::function<void(const Batch&)>& sink,
                    const std::function<void(std::uint64_t)>& progress) const
{
  constexpr std::uint64_t kBlock = 1024;
  if (threads == 0) threads = std::max(1U, std::thread::hardware_concurrency());
  const std::uint64_t blocks = (count + kBlock - 1) / kBlock;
  const auto fill = [&](std::uint64_t block, Batch& batch) {
    batch.rows.clear();
    batch.starts.clear();
    batch.channels.clear();
    const std::uint64_t end = std::min(count, (block + 1) * kBlock);
    for (std::uint64_t e = block * kBlock; e < end; ++e) Decay(first + e, batch);
    batch.starts.push_back(batch.rows.size());
  };
  // The progress is told every so many blocks, and at the end.
  const std::uint64_t tellEvery = std::uint64_t{threads} * 16;
  const auto tell = [&](std::uint64_t done) {
    if (progress && (done % tellEvery == 0 || done == blocks)) {
      progress(std::min(count, done * kBlock));
    }
  };
  if (threads == 1 || blocks <= 1) {
    Batch batch;
    for (std::uint64_t b = 0; b < blocks; ++b) {
      fill(b, batch);
      sink(batch);
      tell(b + 1);
    }
    return;
  }

  // The threads fill the blocks, taken in order, into a ring of slots; this
  // thread, one of them, hands each block to `sink` in order as soon as it
  // is filled, and fills one itself while the next is not ready. No lock is
  // taken on the way: each slot counts in atomics the blocks filled into it
  // and those handed over from it, and a block is taken only when its slot
  // is free, so that a block taken is a block being filled and none waits
  // on a thread asleep. The counts are 32 bits wide, the width a futex
  // waits on (a wider atomic waits on a shared proxy and wakes every waiter
  // of it), and run modulo kCycle so that they never reach kStopped.
  // The slots' storage is reused, not allocated again (fresh pages would
  // cost more than the decays), and each has a cache line of its own: a
  // batch's vectors change at every particle, and two threads filling
  // neighbours would share their lines. Two slots a thread are room enough
  // for a block that is late; more cost more in fresh pages than they save
  // in waits.
  constexpr std::uint32_t kCycle = std::numeric_limits<std::uint32_t>::max();
  constexpr std::uint32_t kStopped = kCycle;
  struct alignas(64) Slot
  {
    Batch batch;
    std::atomic<std::uint32_t> filled{0};  // blocks filled into it
    std::atomic<std::uint32_t> handed{0};  // blocks handed over from it
  };
  const auto ringSize = static_cast<std::size_t>(std::min<std::uint64_t>(threads * 2ULL, blocks));
  // Block b is its slot's (b / ringSize)-th use, from 0: the slot is free
  // for it once `handed` counts that many, and holds it once `filled`
  // counts one more.
  const auto uses = [&](std::uint64_t b, std::uint64_t more) {
    return static_cast<std::uint32_t>((b / ringSize + more) % kCycle);
  };
  std::vector<Slot> ring(ringSize);
  std::atomic<bool> stop{false};
  std::mutex failureMutex;
  std::exception_ptr failure;  // the first, under failureMutex
  std::atomic<std::uint64_t> next{0};
  const auto fail = [&](std::exception_ptr error) {
    {
      const std::lock_guard<std::mutex> lock(failureMutex);
      if (!failure) failure = std::move(error);
    }
    stop.store(true);
    for (Slot& slot : ring) {
      slot.filled.store(kStopped);
      slot.filled.notify_all();
      slot.handed.store(kStopped);
      slot.handed.notify_all();
    }
  };
  // Fills block b into its slot; false once the run has failed.
  const auto make = [&](std::uint64_t b) {
    Slot& slot = ring[static_cast<std::size_t>(b % ringSize)];
    try {
      fill(b, slot.batch);
    } catch (...) {
      fail(std::current_exception());
      return false;
    }
    slot.filled.store(uses(b, 1), std::memory_order_release);
    slot.filled.notify_one();
    return true;
  };
  const auto work = [&] {
    while (!stop.load(std::memory_order_relaxed)) {
      std::uint64_t b = next.load();
      if (b >= blocks) return;
      const Slot& slot = ring[static_cast<std::size_t>(b % ringSize)];
      const std::uint32_t handed = slot.handed.load(std::memory_order_acquire);
      if (handed == kStopped) return;
      if (handed != uses(b, 0)) {
        AwaitChange(slot.handed, handed);
      } else if (next.compare_exchange_weak(b, b + 1) && !make(b)) {
        return;
      }
    }
  };
  std::vector<std::thread> pool;
  pool.reserve(threads - 1);
  for (unsigned t = 1; t < threads; ++t) pool.emplace_back(work);
  for (std::uint64_t b = 0; b < blocks && !stop.load();) {
    Slot& slot = ring[static_cast<std::size_t>(b % ringSize)];
    const std::uint32_t filled = slot.filled.load(std::memory_order_acquire);
    if (filled == uses(b, 1)) {
      try {
        sink(slot.batch);
        tell(b + 1);
      } catch (...) {
        fail(std::current_exception());
        break;
      }
      slot.handed.store(uses(b, 1), std::memory_order_release);
      slot.handed.notify_all();
      ++b;
      continue;
    }
    if (filled == kStopped) break;
    // A block to fill now: the next one not taken, where its slot is free
    // (it lies within the ring from the block handed over next).
    std::uint64_t mine = next.load();
    bool taken = false;
    while (mine < blocks && mine < b + ringSize && !taken) {
      taken = next.compare_exchange_weak(mine, mine + 1);
    }
    if (taken) {
      if (!make(mine)) break;
      continue;
    }
    AwaitChange(slot.filled, filled);
  }
  for (std::thread& thread : pool) thread.join();
  if (failure) std::rethrow_exception(failure);
}

namespace
{
int Category(std::int32_t code)
{
  const std::int32_t a = code < 0 ? -code : code;
  if (a > 100) return 0;
  if (a == 11 || a == 13 || a == 15) return 1;
  if (a == 12 || a == 14 || a == 16) return 2;
  if (a == 22) return 3;
  return 4;
}

// The final state's order of particles.
bool Before(std::int32_t a, std::int32_t b)
{
  const int ca = Category(a);
  const int cb = Category(b);
  if (ca != cb) return ca < cb;
  const std::int64_t ma = std::abs(std::int64_t{a});
  const std::int64_t mb = std::abs(std::int64_t{b});
  if (ma != mb) return ma > mb;
  return a > b;
}

std::vector<std::string> Names(std::vector<std::pair<std::int32_t, std::string>> particles)
{
  std::stable_sort(particles.begin(), particles.end(), [](const auto& a, const auto& b) {
    if (a.first != b.first) return Before(a.first, b.first);
    return a.second < b.second;
  });
  std::vector<std::string> names;
  names.reserve(particles.size());
  for (auto& particle : particles) names.push_back(std::move(particle.second));
  return names;
}

// Follows every path down the tables from the pending particles.
void Expand(const std::vector<detail::Species>& species, std::vector<std::int32_t> pending,
            std::vector<std::int32_t> finals, double probability,
            std::map<std::vector<std::int32_t>, double>& out)
{
  while (!pending.empty()) {
    const std::int32_t next = pending.back();
    pending.pop_back();
    const detail::Species& s = species[static_cast<std::size_t>(next)];
    if (!s.decays) {
      finals.push_back(next);
      continue;
    }
    for (const detail::Channel& channel : s.channels) {
      if (channel.ratio <= 0) continue;
      std::vector<std::int32_t> more = pending;
      more.insert(more.end(), channel.products.begin(), channel.products.end());
      Expand(species, std::move(more), finals, probability * channel.ratio / s.ratioSum, out);
    }
    return;
  }
  std::sort(finals.begin(), finals.end());
  out[finals] += probability;
}
}  // namespace

std::vector<FinalState> FinalStates(const ZefParticleDefinition& meson,
                                    const std::optional<std::vector<std::string>>& stable)
{
  const std::vector<detail::Species> species = detail::Resolve(meson, stable);
  std::map<std::vector<std::int32_t>, double> found;
  Expand(species, {0}, {}, 1, found);
  std::vector<FinalState> states;
  for (const auto& [members, probability] : found) {
    std::vector<std::pair<std::int32_t, std::string>> particles;
    for (const std::int32_t m : members) {
      particles.emplace_back(species[static_cast<std::size_t>(m)].pdg,
                             species[static_cast<std::size_t>(m)].name);
    }
    states.push_back(FinalState{Names(std::move(particles)), probability});
  }
  std::stable_sort(states.begin(), states.end(), [](const FinalState& a, const FinalState& b) {
    if (a.probability != b.probability) return a.probability > b.probability;
    return a.particles < b.particles;
  });
  return states;
}

std::vector<std::string> FinalParticles(const Generator& generator, const Batch& batch,
                                        std::size_t event)
{
  std::vector<std::pair<std::int32_t, std::string>> particles;
  for (std::size_t r = batch.starts.at(event); r < batch.starts.at(event + 1); ++r) {
    const Row& row = batch.rows[r];
    if (row.status == 1) particles.emplace_back(row.pdg, generator.SpeciesName(row.species));
  }
  return Names(std::move(particles));
}

double ChiSquarePValue(double chiSquare, double dof)
{
  const double a = dof / 2;
  const double x = chiSquare / 2;
  if (!(x > 0)) return 1;
  const double logPrefix = a * std::log(x) - x - std::lgamma(a);
  if (x < a + 1) {
    // P(a, x) by its series (6.5.29).
    double term = 1 / a;
    double sum = term;
    for (int n = 1; n < 1000 && std::abs(term) > 1e-16 * std::abs(sum); ++n) {
      term *= x / (a + n);
      sum += term;
    }
    return std::max(0.0, 1 - std::exp(logPrefix) * sum);
  }
  // Q(a, x) by its continued fraction (6.5.31), evaluated by Lentz's method.
  constexpr double kTiny = 1e-300;
  double b = x + 1 - a;
  double c = 1 / kTiny;
  double d = 1 / b;
  double h = d;
  for (int i = 1; i < 1000; ++i) {
    const double an = -i * (i - a);
    b += 2;
    d = an * d + b;
    if (std::abs(d) < kTiny) d = kTiny;
    c = b + an / c;
    if (std::abs(c) < kTiny) c = kTiny;
    d = 1 / d;
    const double delta = d * c;
    h *= delta;
    if (std::abs(delta - 1) < 1e-16) break;
  }
  return std::exp(logPrefix) * h;
}
}  // namespace zef::decays
