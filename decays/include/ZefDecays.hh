#ifndef ZefDecays_hh
#define ZefDecays_hh

// Decays of the mesons, generated from their decay tables: unweighted
// events, each a list of particles with their four-momenta (MeV) and, where
// asked, their production vertices (mm, ns). A product with a decay table
// decays in turn unless it is stable for the purpose. Internal to the
// project's programs: neither installed nor exported.
//
// The tables are read through the particle-management layer's classes
// alone: the particle table's lookup by name, a definition's mass, width,
// lifetime, charge, code and decay table, a table's channels and a
// channel's ratio and daughters; a channel's kind is told by its class
// (dynamic_cast), so a host's layer serves as well as the bundled one.
//
// Random numbers: Philox4x64-10 (J. K. Salmon, M. A. Moraes, R. O. Dror and
// D. E. Shaw, "Parallel random numbers: as easy as 1, 2, 3", SC11, 2011),
// counter-based. The key is the seed, the counter the event's number and
// the draw's: event i of seed s is the same whatever the threads or the
// batches that make it.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

class ZefParticleDefinition;

namespace zef::decays
{
// A table that cannot be decayed: a channel below its threshold, ratios
// that sum to 0, a product with no known mass. The message names the meson
// and the channel.
class DecayError : public std::runtime_error
{
 public:
  using std::runtime_error::runtime_error;
};

enum class Model
{
  PhaseSpace,
  Dalitz,
  KL3,
};

// "phase_space", "dalitz", "kl3": the layer's names of the kinds.
const char* ModelName(Model model);

struct Settings
{
  std::uint64_t seed = 0;
  // The parent's momentum along z, MeV.
  double momentum = 0;
  // The particles that do not decay; none given: those whose mean decay
  // length c tau exceeds kStableDecayLength.
  std::optional<std::vector<std::string>> stable;
  // Draw each decay's proper time and place the vertices.
  bool vertices = false;
};

// c tau beyond which a product is kept stable by default, mm.
inline constexpr double kStableDecayLength = 1000;

// One particle of an event.
struct Row
{
  std::uint64_t event;
  std::int32_t index;   // within its event, from 0 (the primary)
  std::int32_t parent;  // the index of the particle it came from; -1: primary
  std::int32_t pdg;
  std::int32_t species;  // Generator::SpeciesName's index
  std::int32_t status;   // 1 final, 2 decayed
  double px, py, pz, e;  // MeV
  double x, y, z, t;     // production vertex, mm and ns (0 without vertices)
};

// The events of a range, in order.
struct Batch
{
  std::vector<Row> rows;
  // The first row of each event, and one past the last event's rows.
  std::vector<std::size_t> starts;
  // The primary's channel in each event (its index in the table).
  std::vector<std::int32_t> channels;

  std::size_t Events() const { return channels.size(); }
};

// What a particle's channel is made of, as resolved.
struct ChannelInfo
{
  Model model;
  double ratio;        // as the table gives it
  double probability;  // normalised to the table's sum
  std::vector<std::string> products;
};

namespace detail
{
struct Species;
class Sampler;
}  // namespace detail

class Generator
{
 public:
  // Reads `meson`'s table and, down the chains, every product's. Throws
  // DecayError for a table that cannot be decayed (the meson's or a
  // product's that decays), or for a stable name that no particle has.
  Generator(const ZefParticleDefinition& meson, const Settings& settings);
  ~Generator();
  Generator(const Generator&) = delete;
  Generator& operator=(const Generator&) = delete;
  Generator(Generator&&) noexcept;
  Generator& operator=(Generator&&) = delete;

  // Appends event `number`'s particles to `batch`.
  void Decay(std::uint64_t number, Batch& batch) const;
  // Events first .. first + count - 1, made on `threads` threads (0: the
  // machine's); `sink` receives them in order, in batches. `progress`, if
  // given, is called now and then from the calling thread with the events
  // done so far.
  void Run(std::uint64_t first, std::uint64_t count, unsigned threads,
           const std::function<void(const Batch&)>& sink,
           const std::function<void(std::uint64_t)>& progress = {}) const;

  const std::string& Meson() const;
  const std::vector<ChannelInfo>& Channels() const;
  // The table's sum of ratios, as given.
  double RatioSum() const;
  const std::string& SpeciesName(std::int32_t species) const;
  // Its mass as the tables give it, MeV.
  double SpeciesMass(std::int32_t species) const;
  // The number of particles a row's species may name.
  std::size_t SpeciesCount() const;
  const Settings& GetSettings() const { return fSettings; }

 private:
  Settings fSettings;
  std::vector<detail::Species> fSpecies;  // 0: the primary
  std::vector<ChannelInfo> fChannels;
};

// An inclusive final state: the final particles' names, in the order
// FinalStateOrder gives, and the product of the normalised ratios summed
// over the paths that reach it.
struct FinalState
{
  std::vector<std::string> particles;
  double probability;
};

// `meson`'s final states, following the tables as Generator does with the
// same stable rule, the most probable first (ties: by the particles). A
// final state's particles are in one order: hadrons, charged leptons,
// neutrinos, photons, then any other; within each by |code| descending,
// the particle before its antiparticle. Throws DecayError as Generator.
std::vector<FinalState> FinalStates(const ZefParticleDefinition& meson,
                                    const std::optional<std::vector<std::string>>& stable);
// The final particles of event `event` (counted within `batch`), in that
// order.
std::vector<std::string> FinalParticles(const Generator& generator, const Batch& batch,
                                        std::size_t event);

// The upper tail of the chi-square distribution with `dof` degrees of
// freedom beyond `chiSquare`: the regularised incomplete gamma function
// Q(dof / 2, chiSquare / 2) (M. Abramowitz and I. A. Stegun, Handbook of
// Mathematical Functions, 1964, 26.4.19 and 6.5).
double ChiSquarePValue(double chiSquare, double dof);
}  // namespace zef::decays

#endif
