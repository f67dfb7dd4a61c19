#ifndef ZefDecaysDetail_hh
#define ZefDecaysDetail_hh

// What the generator's parts share: the particles as resolved from the
// tables, the random stream, four-vectors and their boosts.

#include "ZefDecays.hh"

#include <Random123/philox.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class ZefParticleDefinition;

namespace zef::decays::detail
{
// hbar in MeV ns and c in mm/ns (CODATA 2018, as the PDG's 2024 table of
// physical constants gives them).
inline constexpr double kHbar = 6.582119569e-13;
inline constexpr double kLightSpeed = 299.792458;

struct P4
{
  double px = 0, py = 0, pz = 0, e = 0;
};

// The stream of one event: Philox4x64-10, key (seed, 0), counter (event,
// block, lane, 0); each counter gives four 64-bit words. Lane 0 makes the
// momenta, lane 1 the decay times, so that the momenta do not depend on
// whether vertices are drawn.
class Stream
{
 public:
  Stream(std::uint64_t seed, std::uint64_t event, std::uint64_t lane)
    : fKey{{seed, 0}}, fCounter{{event, 0, lane, 0}}
  {}
  // Uniform in [0, 1), 53 random bits.
  double Uniform() { return static_cast<double>(Next() >> 11U) * 0x1p-53; }
  // Uniform in (0, 1): never 0, for logarithms.
  double Open() { return (static_cast<double>(Next() >> 11U) + 0.5) * 0x1p-53; }

 private:
  using Philox = r123::Philox4x64;
  std::uint64_t Next()
  {
    if (fUsed == 4) {
      fWords = Philox()(fCounter, fKey);
      ++fCounter.v[1];
      fUsed = 0;
    }
    return fWords.v[fUsed++];
  }
  Philox::key_type fKey;
  Philox::ctr_type fCounter;
  Philox::ctr_type fWords{};
  unsigned fUsed = 4;
};

// p* of a two-body decay M -> m1 m2 at rest (0 at or below threshold).
inline double TwoBodyMomentum(double M, double m1, double m2)
{
  const double s = (M * M - (m1 + m2) * (m1 + m2)) * (M * M - (m1 - m2) * (m1 - m2));
  return s > 0 ? std::sqrt(s) / (2 * M) : 0;
}

// `p` boosted by the velocity (bx, by, bz), |b| < 1.
inline P4 Boost(const P4& p, double bx, double by, double bz)
{
  const double b2 = bx * bx + by * by + bz * bz;
  if (b2 <= 0) return p;
  const double gamma = 1 / std::sqrt(1 - b2);
  const double bp = bx * p.px + by * p.py + bz * p.pz;
  const double g2 = (gamma - 1) / b2;
  const double k = g2 * bp + gamma * p.e;
  return {p.px + k * bx, p.py + k * by, p.pz + k * bz, gamma * (p.e + bp)};
}

// `p` boosted from the rest frame of `frame` into the frame where `frame`
// has its four-momentum.
inline P4 BoostFrom(const P4& p, const P4& frame)
{
  return Boost(p, frame.px / frame.e, frame.py / frame.e, frame.pz / frame.e);
}

// A channel as the generator runs it.
struct Channel
{
  Model model = Model::PhaseSpace;
  double ratio = 0;
  std::vector<std::int32_t> products;  // species
  std::vector<double> masses;          // theirs, MeV
  double parentMass = 0;
  // Phase space: the largest weight, times a margin.
  double maxWeight = 0;
  // Dalitz: the form factor's slope, (2 m_l / M)^2 and the largest
  // acceptance weight of x.
  double slope = 0, nu2 = 0, maxX = 0;
  // KL3: the form factors' slopes and the density's largest value.
  double lambdaPlus = 0, lambdaZero = 0, maxDensity = 0;
};

struct Species
{
  std::string name;
  std::int32_t pdg = 0;
  double mass = 0;
  double tau = 0;  // mean life, ns
  bool decays = false;
  std::vector<Channel> channels;
  std::vector<double> cumulative;  // normalised ratios, summed
  double ratioSum = 0;
};

// Fills `out` with the channel's products' momenta in the parent's rest
// frame, the channel's slots in order.
void Sample(const Channel& channel, Stream& stream, std::vector<P4>& out);
// Readies the channel's sampler: the maximum of its weight, and for KL3 the
// form factors of a charged or a neutral kaon.
void Prepare(Channel& channel, bool chargedParent);
// The KL3 density on the Dalitz plot at (E_pi, E_l), in the parent's frame.
double KL3Density(const Channel& channel, double pionEnergy, double leptonEnergy);

// The most of f on [a, b]: a scan of 256 intervals to bracket it, then a
// golden-section search on the bracket (f unimodal near its maximum).
double Maximise(double a, double b, const std::function<double(double)>& f);

// The resolved particles of a decay, `meson` first: every product down the
// chains that decay. Throws DecayError.
std::vector<Species> Resolve(const ZefParticleDefinition& meson,
                             const std::optional<std::vector<std::string>>& stable);
}  // namespace zef::decays::detail

#endif
