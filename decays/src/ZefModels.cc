// The three channel models: their samplers and the maxima of their weights.

#include "ZefDecaysDetail.hh"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace zef::decays::detail
{
namespace
{
constexpr double kTwoPi = 2 * std::numbers::pi;

// The charged pion's mass, the scale of the KL3 form factors' slopes, MeV
// (PDG 2024).
constexpr double kChargedPionMass = 139.57039;

// The pi0 transition form factor's slope a in F(x) = 1 + a x (PDG 2024
// listing of the pi0, its average 0.0335 +- 0.0031).
constexpr double kDalitzSlope = 0.0335;

// The KL3 form factors' linear slopes, lambda+ of f+ and lambda0 of f0 in
// units of t / m_pi+^2 (PDG 2022, Review of Particle Physics, the K+- and
// K0L listings, linear fits): Ke3 lambda+, Kmu3 lambda+ and lambda0.
struct KL3Slopes
{
  double electronPlus, muonPlus, muonZero;
};
constexpr KL3Slopes kChargedKaonSlopes{0.0297, 0.0296, 0.0196};
constexpr KL3Slopes kNeutralKaonSlopes{0.0282, 0.0271, 0.0138};

// Leptons lighter than this take the Ke3 slope.
constexpr double kElectronLike = 1.0;

// The margin above a found maximum, against its rounding.
constexpr double kMargin = 1 + 1e-9;

// A unit vector, uniform on the sphere.
struct Direction
{
  double x, y, z;
};
Direction Isotropic(Stream& stream)
{
  const double c = 2 * stream.Uniform() - 1;
  const double phi = kTwoPi * stream.Uniform();
  const double s = std::sqrt(std::max(0.0, 1 - c * c));
  return {s * std::cos(phi), s * std::sin(phi), c};
}

// Turns every vector of `out` by the rotation that takes z to a direction
// uniform on the sphere: a rotation by the polar angle about y, then by the
// azimuth about z.
void RandomRotation(Stream& stream, std::vector<P4>& out)
{
  const double c = 2 * stream.Uniform() - 1;
  const double s = std::sqrt(std::max(0.0, 1 - c * c));
  const double phi = kTwoPi * stream.Uniform();
  const double cp = std::cos(phi);
  const double sp = std::sin(phi);
  for (P4& p : out) {
    const double x = p.px * c + p.pz * s;
    const double z = -p.px * s + p.pz * c;
    const double y = p.py;
    p.px = x * cp - y * sp;
    p.py = x * sp + y * cp;
    p.pz = z;
  }
}

// Sequential two-body phase space (F. James, "Monte Carlo phase space",
// CERN 68-15, 1968): intermediate masses M_1 = m_1 < M_2 < ... < M_n = M,
// M_k = m_1 + ... + m_k + r_(k-1) (M - sum m) with r sorted uniforms; the
// weight prod_k p*(M_k; M_(k-1), m_k); then each M_k -> M_(k-1) m_k,
// isotropic in M_k's frame, the lighter system boosted into it.
void PhaseSpace(const Channel& ch, Stream& stream, std::vector<P4>& out)
{
  const std::size_t n = ch.masses.size();
  const std::vector<double>& m = ch.masses;
  out.assign(n, P4{});
  if (n == 1) {
    out[0].e = ch.parentMass;
    return;
  }
  std::array<double, 4> mk{};
  std::array<double, 4> pk{};
  double sum = 0;
  for (const double mass : m) sum += mass;
  const double kinetic = ch.parentMass - sum;
  mk[0] = m[0];
  mk[n - 1] = ch.parentMass;
  for (;;) {
    std::array<double, 2> r{};
    for (std::size_t k = 0; k + 2 < n; ++k) r[k] = stream.Uniform();
    if (n == 4 && r[0] > r[1]) std::swap(r[0], r[1]);
    double partial = m[0];
    for (std::size_t k = 1; k + 1 < n; ++k) {
      partial += m[k];
      mk[k] = partial + r[k - 1] * kinetic;
    }
    double weight = 1;
    for (std::size_t k = 1; k < n; ++k) {
      pk[k] = TwoBodyMomentum(mk[k], mk[k - 1], m[k]);
      weight *= pk[k];
    }
    // Two bodies: the weight is constant.
    if (n == 2 || stream.Uniform() * ch.maxWeight < weight) break;
  }
  // M_2 -> m_1 m_2 in M_2's frame.
  const Direction d = Isotropic(stream);
  const double p = pk[1];
  out[0] = {p * d.x, p * d.y, p * d.z, std::sqrt(p * p + m[0] * m[0])};
  out[1] = {-p * d.x, -p * d.y, -p * d.z, std::sqrt(p * p + m[1] * m[1])};
  for (std::size_t k = 2; k < n; ++k) {
    // M_k -> M_(k-1) m_k: the products so far make the system M_(k-1).
    const Direction dk = Isotropic(stream);
    const double q = pk[k];
    const P4 system{q * dk.x, q * dk.y, q * dk.z, std::sqrt(q * q + mk[k - 1] * mk[k - 1])};
    for (std::size_t j = 0; j < k; ++j) out[j] = BoostFrom(out[j], system);
    out[k] = {-q * dk.x, -q * dk.y, -q * dk.z, std::sqrt(q * q + m[k] * m[k])};
  }
}

// The Dalitz decay P -> l- l+ gamma with the Kroll-Wada density (N. M. Kroll
// and W. Wada, Phys. Rev. 98 (1955) 1355): in x = m_ll^2 / M^2 and
// y = beta cos(theta), theta the l+ angle in the pair's frame to the pair's
// flight,
//   d2 Gamma / dx dy ~ (1 - x)^3 / x [1 + y^2 + nu^2 / x] |F(x)|^2,
// nu^2 = 4 m_l^2 / M^2, beta = sqrt(1 - nu^2 / x), F(x) = 1 + a x. x is
// drawn from 1 / x and accepted with the rest of its marginal,
// (1 - x)^3 beta (1 + nu^2 / 2x) F^2; then y from 1 + y^2 + nu^2 / x.
double DalitzWeight(double x, double nu2, double slope)
{
  const double beta = std::sqrt(std::max(0.0, 1 - nu2 / x));
  const double f = 1 + slope * x;
  return (1 - x) * (1 - x) * (1 - x) * beta * (1 + nu2 / (2 * x)) * f * f;
}

void Dalitz(const Channel& ch, Stream& stream, std::vector<P4>& out)
{
  const double M = ch.parentMass;
  const double logNu2 = std::log(ch.nu2);
  double x = 0;
  do {
    x = std::exp((1 - stream.Uniform()) * logNu2);
  } while (stream.Uniform() * ch.maxX >= DalitzWeight(x, ch.nu2, ch.slope));
  const double beta = std::sqrt(1 - ch.nu2 / x);
  const double top = 1 + beta * beta + ch.nu2 / x;
  double y = 0;
  do {
    y = beta * (2 * stream.Uniform() - 1);
  } while (stream.Uniform() * top >= 1 + y * y + ch.nu2 / x);
  const double mll = M * std::sqrt(x);
  const double pair = (M * M - mll * mll) / (2 * M);
  const double q = mll * beta / 2;
  const double c = y / beta;
  const double s = std::sqrt(std::max(0.0, 1 - c * c));
  const double phi = kTwoPi * stream.Uniform();
  const P4 plus{q * s * std::cos(phi), q * s * std::sin(phi), q * c, mll / 2};
  const P4 minus{-plus.px, -plus.py, -plus.pz, mll / 2};
  const double bz = pair / std::sqrt(pair * pair + mll * mll);
  out.resize(3);
  out[0] = Boost(minus, 0, 0, bz);
  out[1] = Boost(plus, 0, 0, bz);
  out[2] = {0, 0, -pair, pair};
  RandomRotation(stream, out);
}

// The largest E_pi and the range of E_l at E_pi on the KL3 Dalitz plot.
double MaxPionEnergy(const Channel& ch)
{
  const double M = ch.parentMass;
  const double rest = ch.masses[1] + ch.masses[2];
  return (M * M + ch.masses[0] * ch.masses[0] - rest * rest) / (2 * M);
}

struct Range
{
  double low, high;
};
Range LeptonRange(const Channel& ch, double pionEnergy)
{
  const double M = ch.parentMass;
  const double mpi = ch.masses[0];
  const double t = M * M + mpi * mpi - 2 * M * pionEnergy;
  const double w = std::sqrt(std::max(t, 0.0));
  const double ml = ch.masses[1];
  const double mnu = ch.masses[2];
  const double pstar = TwoBodyMomentum(w, ml, mnu);
  const double estar = std::sqrt(pstar * pstar + ml * ml);
  const double ppi = std::sqrt(std::max(0.0, pionEnergy * pionEnergy - mpi * mpi));
  return {((M - pionEnergy) * estar - ppi * pstar) / w,
          ((M - pionEnergy) * estar + ppi * pstar) / w};
}

// K -> pi l nu, V-A, with f+(t) = f+(0) (1 + lambda+ t / m_pi+^2) and the
// scalar form factor through xi(t) = f-/f+ = (lambda0 - lambda+)(M_K^2 -
// m_pi^2) / (m_pi+^2 (1 + lambda+ t / m_pi+^2)) (L.-M. Chounet, J.-M.
// Gaillard and M. K. Gaillard, Phys. Rep. 4 (1972) 199; the PDG's review
// of the K_l3 form factors): sampled uniform on the Dalitz plot (E_pi,
// E_l), which is three-body phase space, and accepted with the density
// over its maximum; then the pion along a direction uniform on the sphere
// and the lepton at the angle the energies fix, its azimuth uniform.
void KL3(const Channel& ch, Stream& stream, std::vector<P4>& out)
{
  const double M = ch.parentMass;
  const double mpi = ch.masses[0];
  const double ml = ch.masses[1];
  const double mnu = ch.masses[2];
  const double piMax = MaxPionEnergy(ch);
  const double lMax = (M * M + ml * ml - (mpi + mnu) * (mpi + mnu)) / (2 * M);
  double epi = 0, el = 0, enu = 0, ppi = 0, pl = 0, c = 0;
  for (;;) {
    epi = mpi + stream.Uniform() * (piMax - mpi);
    el = ml + stream.Uniform() * (lMax - ml);
    enu = M - epi - el;
    const double u = stream.Uniform();
    if (enu <= mnu) continue;
    ppi = std::sqrt(epi * epi - mpi * mpi);
    pl = std::sqrt(el * el - ml * ml);
    if (ppi <= 0 || pl <= 0) continue;
    const double pnu2 = enu * enu - mnu * mnu;
    c = (pnu2 - ppi * ppi - pl * pl) / (2 * ppi * pl);
    if (c < -1 || c > 1) continue;
    if (u * ch.maxDensity < KL3Density(ch, epi, el)) break;
  }
  const double s = std::sqrt(std::max(0.0, 1 - c * c));
  const double phi = kTwoPi * stream.Uniform();
  out.resize(3);
  out[0] = {0, 0, ppi, epi};
  out[1] = {pl * s * std::cos(phi), pl * s * std::sin(phi), pl * c, el};
  out[2] = {-out[1].px, -out[1].py, -ppi - out[1].pz, enu};
  RandomRotation(stream, out);
}

// Golden-section search for the maximum of f on [a, b], f unimodal there.
double Golden(double a, double b, const std::function<double(double)>& f)
{
  const double g = (std::sqrt(5.0) - 1) / 2;
  double x1 = b - g * (b - a);
  double x2 = a + g * (b - a);
  double f1 = f(x1);
  double f2 = f(x2);
  for (int i = 0; i < 200 && b - a > 1e-14 * (std::abs(a) + std::abs(b)); ++i) {
    if (f1 < f2) {
      a = x1;
      x1 = x2;
      f1 = f2;
      x2 = a + g * (b - a);
      f2 = f(x2);
    } else {
      b = x2;
      x2 = x1;
      f2 = f1;
      x1 = b - g * (b - a);
      f1 = f(x1);
    }
  }
  return std::max(f1, f2);
}
}  // namespace

double Maximise(double a, double b, const std::function<double(double)>& f)
{
  constexpr int kSteps = 256;
  int best = 0;
  double top = f(a);
  for (int i = 1; i <= kSteps; ++i) {
    const double v = f(a + (b - a) * i / kSteps);
    if (v > top) {
      top = v;
      best = i;
    }
  }
  const double lo = a + (b - a) * std::max(best - 1, 0) / kSteps;
  const double hi = a + (b - a) * std::min(best + 1, kSteps) / kSteps;
  return std::max(top, Golden(lo, hi, f));
}

double KL3Density(const Channel& ch, double pionEnergy, double leptonEnergy)
{
  const double M = ch.parentMass;
  const double mpi = ch.masses[0];
  const double ml2 = ch.masses[1] * ch.masses[1];
  const double scale = kChargedPionMass * kChargedPionMass;
  const double t = M * M + mpi * mpi - 2 * M * pionEnergy;
  const double fplus = 1 + ch.lambdaPlus * t / scale;
  const double xi = (ch.lambdaZero - ch.lambdaPlus) * (M * M - mpi * mpi) / (scale * fplus);
  const double ePrime = MaxPionEnergy(ch) - pionEnergy;
  const double enu = M - pionEnergy - leptonEnergy;
  const double a = M * (2 * leptonEnergy * enu - M * ePrime) + ml2 * (ePrime / 4 - enu);
  const double b = ml2 * (enu - ePrime / 2);
  const double c = ml2 * ePrime / 4;
  return fplus * fplus * (a + b * xi + c * xi * xi);
}

void Prepare(Channel& ch, bool chargedParent)
{
  const std::vector<double>& m = ch.masses;
  const double M = ch.parentMass;
  switch (ch.model) {
    case Model::PhaseSpace:
      // The weight's exact maximum: for three bodies a function of M_12
      // alone; for four, of M_12 given M_123, maximised inside the search
      // over M_123.
      if (m.size() == 3) {
        ch.maxWeight = Maximise(m[0] + m[1], M - m[2], [&](double m12) {
          return TwoBodyMomentum(m12, m[0], m[1]) * TwoBodyMomentum(M, m12, m[2]);
        });
      } else if (m.size() == 4) {
        ch.maxWeight = Maximise(m[0] + m[1] + m[2], M - m[3], [&](double m123) {
          return TwoBodyMomentum(M, m123, m[3]) *
                 Maximise(m[0] + m[1], m123 - m[2], [&](double m12) {
                   return TwoBodyMomentum(m12, m[0], m[1]) * TwoBodyMomentum(m123, m12, m[2]);
                 });
        });
      }
      ch.maxWeight *= kMargin;
      break;
    case Model::Dalitz:
      ch.slope = kDalitzSlope;
      ch.nu2 = 4 * m[0] * m[0] / (M * M);
      ch.maxX =
        kMargin * Maximise(ch.nu2, 1, [&](double x) { return DalitzWeight(x, ch.nu2, ch.slope); });
      break;
    case Model::KL3: {
      const KL3Slopes& slopes = chargedParent ? kChargedKaonSlopes : kNeutralKaonSlopes;
      const bool electron = m[1] < kElectronLike;
      ch.lambdaPlus = electron ? slopes.electronPlus : slopes.muonPlus;
      ch.lambdaZero = slopes.muonZero;
      // At fixed E_pi the density is a concave quadratic in E_l.
      ch.maxDensity =
        kMargin * Maximise(m[0], MaxPionEnergy(ch), [&](double epi) {
          const Range r = LeptonRange(ch, epi);
          return Maximise(r.low, r.high, [&](double el) { return KL3Density(ch, epi, el); });
        });
      break;
    }
  }
}

void Sample(const Channel& channel, Stream& stream, std::vector<P4>& out)
{
  switch (channel.model) {
    case Model::PhaseSpace:
      PhaseSpace(channel, stream, out);
      return;
    case Model::Dalitz:
      Dalitz(channel, stream, out);
      return;
    case Model::KL3:
      KL3(channel, stream, out);
      return;
  }
}
}  // namespace zef::decays::detail
