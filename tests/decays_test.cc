// The decays generated from the tables: conservation and mass shells, the
// two-body momentum, each model's spectrum against its formula, the channels'
// and final states' frequencies, the chains' stable rule, the vertices, the
// errors, and the same events whatever the threads and the batches.
//
// Every statistical test states its seed, its events and its pass line: a
// chi-square's p-value above 1e-3 (a fixed seed then fails by chance one
// time in a thousand, once and for all), and for each spectrum a negative
// control, the same comparison against a wrong expectation, which must fail.
// The masses, ratios and form-factor slopes expected are transcribed here
// from the tables and the sources, not read from the code under test.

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

#include <HepMC3/GenEvent.h>
#include <HepMC3/GenParticle.h>
#include <HepMC3/GenVertex.h>
#include <HepMC3/ReaderAscii.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <map>
#include <numbers>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

namespace
{
using zef::decays::Batch;
using zef::decays::Generator;
using zef::decays::Row;
using zef::decays::Settings;

// Masses, MeV: the mesons' rows of the library's data (GeV times 1000) and
// the PDG's 2025 table for the others.
const std::map<std::string, double>& Masses()
{
  static const std::map<std::string, double> masses = {
    {"pi+", 139.5701},
    {"pi-", 139.5701},
    {"pi0", 134.9766},
    {"kaon+", 0.493677 * 1000},
    {"kaon-", 0.493677 * 1000},
    {"kaon0", 497.614},
    {"anti_kaon0", 497.614},
    {"kaon0L", 497.614},
    {"kaon0S", 497.614},
    {"eta", 0.547853 * 1000},
    {"eta_prime", 957.78},
    {"e-", 0.51099895},
    {"e+", 0.51099895},
    {"mu-", 105.6583755},
    {"mu+", 105.6583755},
    {"gamma", 0},
    {"nu_e", 0},
    {"anti_nu_e", 0},
    {"nu_mu", 0},
    {"anti_nu_mu", 0},
    {"rho0", 775.26},
  };
  return masses;
}

class Decays : public ::testing::Test
{
 protected:
  static void SetUpTestSuite()
  {
    ZefMesonConstructor::ConstructParticle();
    // Test particles of one channel each, so that a model's spectrum needs
    // no events of other channels.
    Plant("zef_test_k3pi", 0.493677 * 1000, 1, [](ZefDecayTable& t) {
      t.Insert(new ZefPhaseSpaceDecayChannel("zef_test_k3pi", 1, 3, "pi+", "pi+", "pi-", ""));
    });
    Plant("zef_test_3gamma", 1000, 0, [](ZefDecayTable& t) {
      t.Insert(
        new ZefPhaseSpaceDecayChannel("zef_test_3gamma", 1, 3, "gamma", "gamma", "gamma", ""));
    });
    Plant("zef_test_4body", 0.547853 * 1000, 0, [](ZefDecayTable& t) {
      t.Insert(
        new ZefPhaseSpaceDecayChannel("zef_test_4body", 1, 4, "pi+", "pi-", "gamma", "gamma"));
    });
    Plant("zef_test_dalitz", 134.9766, 0, [](ZefDecayTable& t) {
      t.Insert(new ZefDalitzDecayChannel("zef_test_dalitz", 1, "e-", "e+"));
    });
    Plant("zef_test_ke3", 0.493677 * 1000, 1, [](ZefDecayTable& t) {
      t.Insert(new ZefKL3DecayChannel("zef_test_ke3", 1, "pi0", "e+", "nu_e"));
    });
    Plant("zef_test_kmu3", 0.493677 * 1000, 1, [](ZefDecayTable& t) {
      t.Insert(new ZefKL3DecayChannel("zef_test_kmu3", 1, "pi0", "mu+", "nu_mu"));
    });
    Plant("zef_test_kmu3_neutral", 497.614, 0, [](ZefDecayTable& t) {
      t.Insert(new ZefKL3DecayChannel("zef_test_kmu3_neutral", 1, "pi-", "mu+", "nu_mu"));
    });
    // Tables that cannot be decayed.
    Plant("zef_test_below", 200, 0, [](ZefDecayTable& t) {
      t.Insert(new ZefPhaseSpaceDecayChannel("zef_test_below", 1, 2, "gamma", "gamma", "", ""));
      t.Insert(new ZefPhaseSpaceDecayChannel("zef_test_below", 1, 2, "pi+", "pi-", "", ""));
    });
    Plant("zef_test_zero", 1000, 0, [](ZefDecayTable& t) {
      t.Insert(new ZefPhaseSpaceDecayChannel("zef_test_zero", 0, 2, "gamma", "gamma", "", ""));
    });
    Plant("zef_test_unknown", 1000, 0, [](ZefDecayTable& t) {
      t.Insert(
        new ZefPhaseSpaceDecayChannel("zef_test_unknown", 1, 2, "gamma", "zef_nothing", "", ""));
    });
    // Two particles that decay into each other.
    Plant("zef_test_loop_a", 500, 0, [](ZefDecayTable& t) {
      t.Insert(
        new ZefPhaseSpaceDecayChannel("zef_test_loop_a", 1, 1, "zef_test_loop_b", "", "", ""));
    });
    Plant("zef_test_loop_b", 500, 0, [](ZefDecayTable& t) {
      t.Insert(
        new ZefPhaseSpaceDecayChannel("zef_test_loop_b", 1, 1, "zef_test_loop_a", "", "", ""));
    });
    // A product that decays, with a table below its threshold.
    Plant("zef_test_chain", 2000, 0, [](ZefDecayTable& t) {
      t.Insert(
        new ZefPhaseSpaceDecayChannel("zef_test_chain", 1, 2, "zef_test_below", "gamma", "", ""));
    });
  }

  static void Plant(const char* name, double mass, double charge,
                    const std::function<void(ZefDecayTable&)>& channels)
  {
    if (ZefParticleTable::GetParticleTable()->FindParticle(name) != nullptr) return;
    ZefParticleDefinition* definition =
      NewDefinition({.name = name, .mass = mass, .charge = charge, .subType = "test"});
    auto* table = new ZefDecayTable();
    channels(*table);
    definition->SetDecayTable(table);
  }

  static const ZefParticleDefinition& Meson(const std::string& name)
  {
    const ZefParticleDefinition* definition =
      ZefParticleTable::GetParticleTable()->FindParticle(name);
    if (definition == nullptr) throw std::runtime_error("no particle " + name);
    return *definition;
  }
};

Settings Seeded(std::uint64_t seed, double momentum = 0, bool vertices = false)
{
  Settings settings;
  settings.seed = seed;
  settings.momentum = momentum;
  settings.vertices = vertices;
  return settings;
}

// All the events of a run in one batch.
Batch Generate(const Generator& generator, std::uint64_t count, std::uint64_t first = 0,
               unsigned threads = 1)
{
  Batch all;
  generator.Run(first, count, threads, [&](const Batch& batch) {
    const std::size_t offset = all.rows.size();
    all.rows.insert(all.rows.end(), batch.rows.begin(), batch.rows.end());
    for (std::size_t e = 0; e < batch.Events(); ++e) all.starts.push_back(offset + batch.starts[e]);
    all.channels.insert(all.channels.end(), batch.channels.begin(), batch.channels.end());
  });
  all.starts.push_back(all.rows.size());
  return all;
}

double ChiSquareP(const std::vector<double>& observed, const std::vector<double>& expected)
{
  double chi2 = 0;
  int bins = 0;
  for (std::size_t i = 0; i < observed.size(); ++i) {
    if (expected[i] <= 0) continue;
    chi2 += (observed[i] - expected[i]) * (observed[i] - expected[i]) / expected[i];
    ++bins;
  }
  return zef::decays::ChiSquarePValue(chi2, bins - 1);
}

// Expected counts of `n` events in the bins [edges[i], edges[i+1]) of a
// density, integrated by Simpson's rule, normalised to `n` over all bins.
std::vector<double> Expected(const std::vector<double>& edges, double n,
                             const std::function<double(double)>& density)
{
  std::vector<double> counts;
  double total = 0;
  for (std::size_t i = 0; i + 1 < edges.size(); ++i) {
    constexpr int kSteps = 64;
    const double h = (edges[i + 1] - edges[i]) / kSteps;
    double sum = 0;
    for (int k = 0; k <= kSteps; ++k) {
      const double w = (k == 0 || k == kSteps) ? 1 : (k % 2 == 1 ? 4 : 2);
      sum += w * density(edges[i] + k * h);
    }
    counts.push_back(sum * h / 3);
    total += counts.back();
  }
  for (double& c : counts) c *= n / total;
  return counts;
}

std::vector<double> Histogram(const std::vector<double>& values, const std::vector<double>& edges)
{
  std::vector<double> counts(edges.size() - 1, 0);
  for (const double v : values) {
    const auto it = std::upper_bound(edges.begin(), edges.end(), v);
    if (it == edges.begin() || it == edges.end()) continue;
    counts[static_cast<std::size_t>(it - edges.begin() - 1)] += 1;
  }
  return counts;
}

std::vector<double> Linear(double a, double b, int bins)
{
  std::vector<double> edges;
  for (int i = 0; i <= bins; ++i) edges.push_back(a + (b - a) * i / bins);
  return edges;
}

// The integral of f on [a, b] by Simpson's rule over `steps` (even)
// intervals.
double Simpson(double a, double b, int steps, const std::function<double(double)>& f)
{
  const double h = (b - a) / steps;
  double sum = f(a) + f(b);
  for (int k = 1; k < steps; ++k) sum += (k % 2 == 1 ? 4 : 2) * f(a + k * h);
  return sum * h / 3;
}

// The mean and its standard error of one number per event, accumulated over
// a run's batches without keeping them (a million events of rows would not
// fit a test's memory).
struct Moment
{
  double n = 0, sum = 0, squares = 0;
  void Add(double v) { n += 1, sum += v, squares += v * v; }
  double Mean() const { return sum / n; }
  double Error() const { return std::sqrt((squares / n - Mean() * Mean()) / n); }
};

Moment MomentOf(const Generator& generator, std::uint64_t events,
                const std::function<double(const Batch&, std::size_t)>& value)
{
  Moment moment;
  generator.Run(0, events, 4, [&](const Batch& batch) {
    for (std::size_t ev = 0; ev < batch.Events(); ++ev) moment.Add(value(batch, ev));
  });
  return moment;
}

// Every field of every row, for comparing runs exactly.
std::vector<std::tuple<std::uint64_t, int, int, int, int, int, double, double, double, double>>
Fields(const Batch& batch)
{
  std::vector<std::tuple<std::uint64_t, int, int, int, int, int, double, double, double, double>>
    fields;
  for (const Row& r : batch.rows) {
    fields.emplace_back(
      r.event, r.index, r.parent, r.pdg, r.species, r.status, r.px, r.py, r.pz, r.e);
  }
  return fields;
}

double PStar(double M, double m1, double m2)
{
  const double s = (M * M - (m1 + m2) * (m1 + m2)) * (M * M - (m1 - m2) * (m1 - m2));
  return s > 0 ? std::sqrt(s) / (2 * M) : 0;
}

double Mass2(const Row& a, const Row& b)
{
  const double e = a.e + b.e, x = a.px + b.px, y = a.py + b.py, z = a.pz + b.pz;
  return e * e - x * x - y * y - z * z;
}

// Four-momentum closure at every decay, and every particle on its mass
// shell, for every light meson's table, at rest and moving; 1500 events
// each (seed 11), every table followed (--stable= empty) and by the
// default rule. Tolerance: relative 1e-10 of the parent's energy.
TEST_F(Decays, ConserveFourMomentumAndKeepMassShells)
{
  const std::vector<std::string> mesons = {"pi+",
                                           "pi0",
                                           "eta",
                                           "eta_prime",
                                           "kaon+",
                                           "kaon-",
                                           "kaon0",
                                           "kaon0L",
                                           "kaon0S",
                                           "zef_test_4body"};
  for (const std::string& meson : mesons) {
    for (const double momentum : {0.0, 20000.0}) {
      for (const bool followAll : {false, true}) {
        SCOPED_TRACE(meson + " at " + std::to_string(momentum) + (followAll ? " all" : ""));
        Settings settings = Seeded(11, momentum);
        if (followAll) settings.stable = std::vector<std::string>{};
        const Generator generator(Meson(meson), settings);
        const Batch batch = Generate(generator, 1500);
        for (std::size_t ev = 0; ev < batch.Events(); ++ev) {
          const std::size_t begin = batch.starts[ev];
          const std::size_t end = batch.starts[ev + 1];
          std::vector<std::array<double, 4>> sums(end - begin, {0, 0, 0, 0});
          for (std::size_t r = begin; r < end; ++r) {
            const Row& row = batch.rows[r];
            const std::string& name = generator.SpeciesName(row.species);
            // The test's own particles: the mass they were made with.
            const double m = Masses().contains(name) ? Masses().at(name) : 0.547853 * 1000;
            const double shell =
              row.e * row.e - row.px * row.px - row.py * row.py - row.pz * row.pz;
            ASSERT_NEAR(shell, m * m, 1e-10 * row.e * row.e) << name << " event " << ev;
            if (row.parent >= 0) {
              auto& s = sums[static_cast<std::size_t>(row.parent)];
              s[0] += row.px, s[1] += row.py, s[2] += row.pz, s[3] += row.e;
            }
          }
          for (std::size_t r = begin; r < end; ++r) {
            const Row& row = batch.rows[r];
            if (row.status != 2) continue;
            const auto& s = sums[r - begin];
            const double tol = 1e-10 * row.e;
            ASSERT_NEAR(s[0], row.px, tol) << generator.SpeciesName(row.species) << " event " << ev;
            ASSERT_NEAR(s[1], row.py, tol) << generator.SpeciesName(row.species) << " event " << ev;
            ASSERT_NEAR(s[2], row.pz, tol) << generator.SpeciesName(row.species) << " event " << ev;
            ASSERT_NEAR(s[3], row.e, tol) << generator.SpeciesName(row.species) << " event " << ev;
          }
        }
      }
    }
  }
}

// Two-body decays at rest: every product has exactly
// p* = sqrt[(M^2 - (m1 + m2)^2)(M^2 - (m1 - m2)^2)] / 2M; 2000 events each
// (seed 3), relative tolerance 1e-12.
TEST_F(Decays, GiveTwoBodyProductsTheirExactMomentum)
{
  struct Case
  {
    const char* meson;
    std::vector<std::string> products;
  };
  const std::vector<Case> cases = {
    {"kaon+", {"mu+", "nu_mu"}},
    {"kaon+", {"pi+", "pi0"}},
    {"pi-", {"mu-", "anti_nu_mu"}},
    {"kaon0S", {"pi+", "pi-"}},
    {"eta_prime", {"rho0", "gamma"}},
    {"eta", {"gamma", "gamma"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.meson) + " -> " + c.products[0] + " " + c.products[1]);
    const Generator generator(Meson(c.meson), Seeded(3));
    std::size_t channel = 0;
    while (generator.Channels()[channel].products != c.products) ++channel;
    const double expected =
      PStar(Masses().at(c.meson), Masses().at(c.products[0]), Masses().at(c.products[1]));
    const Batch batch = Generate(generator, 2000);
    int seen = 0;
    for (std::size_t ev = 0; ev < batch.Events(); ++ev) {
      if (batch.channels[ev] != static_cast<std::int32_t>(channel)) continue;
      for (std::size_t r = batch.starts[ev]; r < batch.starts[ev + 1]; ++r) {
        const Row& row = batch.rows[r];
        if (row.parent != 0) continue;
        EXPECT_NEAR(std::hypot(row.px, row.py, row.pz), expected, 1e-12 * expected);
        ++seen;
      }
    }
    EXPECT_GT(seen, 100);
  }
}

// Three-body phase space is flat on the Dalitz plot: the projection on each
// pair's m_ij^2 follows the chord p*(m_ij; m_i, m_j) p*(M; m_ij, m_k) / m_ij.
// 40 000 events (seed 5), 40 bins, p > 1e-3; the negative control, a flat
// projection, must fail.
TEST_F(Decays, FillTheThreeBodyDalitzPlotUniformly)
{
  struct Case
  {
    const char* meson;
    double m[3];
  };
  const std::vector<Case> cases = {
    {"zef_test_k3pi", {139.5701, 139.5701, 139.5701}},
    {"zef_test_3gamma", {0, 0, 0}},
  };
  for (const Case& c : cases) {
    const Generator generator(Meson(c.meson), Seeded(5));
    const double M = Masses().contains(c.meson) ? Masses().at(c.meson) : Meson(c.meson).GetMass();
    const Batch batch = Generate(generator, 40000);
    for (const auto& [i, j, k] : {std::array<int, 3>{1, 2, 3}, {1, 3, 2}, {2, 3, 1}}) {
      SCOPED_TRACE(std::string(c.meson) + " pair " + std::to_string(i) + std::to_string(j));
      std::vector<double> values;
      for (std::size_t ev = 0; ev < batch.Events(); ++ev) {
        const std::size_t s = batch.starts[ev];
        values.push_back(Mass2(batch.rows[s + static_cast<std::size_t>(i)],
                               batch.rows[s + static_cast<std::size_t>(j)]));
      }
      const double mi = c.m[i - 1], mj = c.m[j - 1], mk = c.m[k - 1];
      const std::vector<double> edges = Linear((mi + mj) * (mi + mj), (M - mk) * (M - mk), 40);
      const std::vector<double> observed = Histogram(values, edges);
      const double n = static_cast<double>(values.size());
      EXPECT_GT(ChiSquareP(observed,
                           Expected(edges,
                                    n,
                                    [&](double s) {
                                      const double mij = std::sqrt(s);
                                      return mij > 0 ? PStar(mij, mi, mj) * PStar(M, mij, mk) / mij
                                                     : 0;
                                    })),
                1e-3);
      EXPECT_LT(ChiSquareP(observed, Expected(edges, n, [](double) { return 1.0; })), 1e-3);
    }
  }
}

// pi0 -> e- e+ gamma: x = m_ee^2 / M^2 against Kroll-Wada's
// dGamma/dx ~ (1/x)(1 - x)^3 (1 + nu^2 / 2x) beta (1 + a x)^2 with
// a = 0.0335 (PDG), and the e+ angle in the pair's frame against
// 1 + beta^2 cos^2 + nu^2 / x integrated over x. 40 000 events (seed 7),
// 30 logarithmic bins in x, 20 in cos theta, p > 1e-3; negative controls:
// x flat in log x (the 1/x proposal alone) and the angle flat.
TEST_F(Decays, FollowKrollWadaInThePionDalitzDecay)
{
  const double M = 134.9766;
  const double me = 0.51099895;
  const double nu2 = 4 * me * me / (M * M);
  const double a = 0.0335;
  const Generator generator(Meson("zef_test_dalitz"), Seeded(7));
  const Batch batch = Generate(generator, 40000);
  std::vector<double> xs, cosines;
  for (std::size_t ev = 0; ev < batch.Events(); ++ev) {
    const std::size_t s = batch.starts[ev];
    const Row& minus = batch.rows[s + 1];
    const Row& plus = batch.rows[s + 2];
    ASSERT_EQ(generator.SpeciesName(minus.species), "e-");
    ASSERT_EQ(generator.SpeciesName(plus.species), "e+");
    xs.push_back(Mass2(minus, plus) / (M * M));
    // The e+ in the pair's frame, against the pair's direction.
    const double E = minus.e + plus.e;
    const double bx = (minus.px + plus.px) / E, by = (minus.py + plus.py) / E,
                 bz = (minus.pz + plus.pz) / E;
    const double b2 = bx * bx + by * by + bz * bz;
    const double g = 1 / std::sqrt(1 - b2);
    const double bp = bx * plus.px + by * plus.py + bz * plus.pz;
    const double k = (g - 1) * bp / b2 - g * plus.e;
    const double qx = plus.px + k * bx, qy = plus.py + k * by, qz = plus.pz + k * bz;
    cosines.push_back((qx * bx + qy * by + qz * bz) / (std::hypot(qx, qy, qz) * std::sqrt(b2)));
  }
  std::vector<double> edges;
  for (int i = 0; i <= 30; ++i) edges.push_back(std::exp(std::log(nu2) * (1 - i / 30.0)));
  const auto density = [&](double x) {
    if (x <= nu2) return 0.0;
    const double beta = std::sqrt(1 - nu2 / x);
    return (1 - x) * (1 - x) * (1 - x) * (1 + nu2 / (2 * x)) * beta * (1 + a * x) * (1 + a * x) / x;
  };
  const std::vector<double> observed = Histogram(xs, edges);
  const double n = static_cast<double>(xs.size());
  EXPECT_GT(ChiSquareP(observed, Expected(edges, n, density)), 1e-3);
  EXPECT_LT(ChiSquareP(observed, Expected(edges, n, [](double x) { return 1 / x; })), 1e-3);

  // The angle: d N / d cos ~ integral over x of the x density times
  // (1 + beta^2 c^2 + nu^2/x) / (2 beta (4/3 + 2 nu^2 / 3x)) * beta.
  const std::vector<double> cosEdges = Linear(-1, 1, 20);
  const auto angular = [&](double c) {
    double sum = 0;
    constexpr int kSteps = 400;
    for (int i = 0; i < kSteps; ++i) {
      const double x = std::exp(std::log(nu2) * (1 - (i + 0.5) / kSteps));
      const double beta = std::sqrt(1 - nu2 / x);
      // d^2 Gamma / dx dy dy/dc, with d(log x) = dx / x.
      sum += x * (1 - x) * (1 - x) * (1 - x) / x * (1 + beta * beta * c * c + nu2 / x) * beta *
             (1 + a * x) * (1 + a * x);
    }
    return sum;
  };
  const std::vector<double> observedAngle = Histogram(cosines, cosEdges);
  EXPECT_GT(ChiSquareP(observedAngle, Expected(cosEdges, n, angular)), 1e-3);
  EXPECT_LT(ChiSquareP(observedAngle, Expected(cosEdges, n, [](double) { return 1.0; })), 1e-3);
}

// The form factor's slope seen in the mean of x = m_ee^2 / M^2, which a
// histogram of 40 000 events cannot resolve: the slope a moves <x> by
// 2 a var(x), 3.4 % of <x> from a = +0.0335 to -0.0335. The exact mean,
// integral of x dGamma/dx over integral of dGamma/dx, with Kroll-Wada's
// dGamma/dx ~ (1/x)(1 - x)^3 (1 + nu^2 / 2x) beta (1 + a x)^2 integrated by
// Simpson's rule in v, x = nu^2 exp(v^2) (smooth where beta vanishes).
// 2 000 000 events (seed 43); tolerance 4 standard errors of the mean
// (the sign turned lies 14 of them away, a = 0 seven).
TEST_F(Decays, GiveThePionDalitzDecayItsFormFactorsSlope)
{
  const double M = 134.9766;
  const double me = 0.51099895;
  const double nu2 = 4 * me * me / (M * M);
  const auto mean = [&](double a) {
    const auto integral = [&](int power) {
      return Simpson(0, std::sqrt(-std::log(nu2)), 4000, [&](double v) {
        const double x = nu2 * std::exp(v * v);
        const double beta = std::sqrt(std::max(0.0, 1 - nu2 / x));
        const double f = 1 + a * x;
        return std::pow(x, power) * 2 * v * (1 - x) * (1 - x) * (1 - x) * (1 + nu2 / (2 * x)) *
               beta * f * f;
      });
    };
    return integral(1) / integral(0);
  };
  const Generator generator(Meson("zef_test_dalitz"), Seeded(43));
  const Moment x = MomentOf(generator, 2000000, [&](const Batch& batch, std::size_t ev) {
    const std::size_t s = batch.starts[ev];
    return Mass2(batch.rows[s + 1], batch.rows[s + 2]) / (M * M);
  });
  EXPECT_NEAR(x.Mean(), mean(0.0335), 4 * x.Error());
  // The negative control: the slope's sign turned is far outside.
  EXPECT_GT(std::abs(x.Mean() - mean(-0.0335)), 8 * x.Error());
}

// The KL3 density, transcribed from Chounet, Gaillard and Gaillard (Phys.
// Rep. 4 (1972) 199) and the PDG's review of the K_l3 form factors, with
// f+(t) = 1 + lambda+ t / m_pi+^2 and xi from lambda0: the test's own copy.
double Kl3Density(double MK, double mpi, double ml, double lp, double l0, double epi, double el)
{
  const double mpc2 = 139.57039 * 139.57039;
  const double t = MK * MK + mpi * mpi - 2 * MK * epi;
  const double fp = 1 + lp * t / mpc2;
  const double xi = (l0 - lp) * (MK * MK - mpi * mpi) / (mpc2 * fp);
  const double eprime = (MK * MK + mpi * mpi - ml * ml) / (2 * MK) - epi;
  const double enu = MK - epi - el;
  const double A = MK * (2 * el * enu - MK * eprime) + ml * ml * (eprime / 4 - enu);
  const double B = ml * ml * (enu - eprime / 2);
  const double C = ml * ml * eprime / 4;
  return fp * fp * (A + B * xi + C * xi * xi);
}

// Inside the Dalitz plot of K -> pi l nu (massless neutrino).
bool Inside(double MK, double mpi, double ml, double epi, double el)
{
  const double enu = MK - epi - el;
  if (enu <= 0 || epi <= mpi || el <= ml) return false;
  const double ppi = std::sqrt(epi * epi - mpi * mpi), pl = std::sqrt(el * el - ml * ml);
  const double c = (enu * enu - ppi * ppi - pl * pl) / (2 * ppi * pl);
  return c >= -1 && c <= 1;
}

// K+ -> pi0 e+ nu: the pion's energy against f+(t)^2 p_pi^3 (the density
// integrated over E_l for a massless lepton) with lambda+ = 0.0297 (PDG,
// K+- Ke3). 60 000 events (seed 13), 30 bins, p > 1e-3; negative control:
// the same with the slope's sign turned (f+ = 1 - 0.0297 t / m_pi^2).
TEST_F(Decays, GiveKe3ItsPionSpectrum)
{
  const double MK = 0.493677 * 1000, mpi = 134.9766;
  const Generator generator(Meson("zef_test_ke3"), Seeded(13));
  const Batch batch = Generate(generator, 60000);
  std::vector<double> energies;
  for (std::size_t ev = 0; ev < batch.Events(); ++ev) {
    const Row& pion = batch.rows[batch.starts[ev] + 1];
    ASSERT_EQ(generator.SpeciesName(pion.species), "pi0");
    energies.push_back(pion.e);
  }
  const double emax = (MK * MK + mpi * mpi) / (2 * MK);
  const std::vector<double> edges = Linear(mpi, emax, 30);
  const auto spectrum = [&](double slope) {
    return [=](double e) {
      const double t = MK * MK + mpi * mpi - 2 * MK * e;
      const double fp = 1 + slope * t / (139.57039 * 139.57039);
      const double p = std::sqrt(std::max(0.0, e * e - mpi * mpi));
      return fp * fp * p * p * p;
    };
  };
  const std::vector<double> observed = Histogram(energies, edges);
  const double n = static_cast<double>(energies.size());
  EXPECT_GT(ChiSquareP(observed, Expected(edges, n, spectrum(0.0297))), 1e-3);
  EXPECT_LT(ChiSquareP(observed, Expected(edges, n, spectrum(-0.0297))), 1e-3);
}

// K+ -> pi0 mu+ nu: the muon's and the pion's energies against the KL3
// density integrated numerically over the other energy, lambda+ = 0.0296
// and lambda0 = 0.0196 (PDG, K+- Kmu3): the muon-mass terms and the lepton
// and neutrino in their roles. 60 000 events (seed 17), 25 bins each,
// p > 1e-3; negative control: the lepton's and the neutrino's energies
// swapped in the density.
TEST_F(Decays, GiveKmu3ItsLeptonAndPionSpectra)
{
  const double MK = 0.493677 * 1000, mpi = 134.9766, mmu = 105.6583755;
  const Generator generator(Meson("zef_test_kmu3"), Seeded(17));
  const Batch batch = Generate(generator, 60000);
  std::vector<double> pions, muons;
  for (std::size_t ev = 0; ev < batch.Events(); ++ev) {
    const std::size_t s = batch.starts[ev];
    ASSERT_EQ(generator.SpeciesName(batch.rows[s + 2].species), "mu+");
    pions.push_back(batch.rows[s + 1].e);
    muons.push_back(batch.rows[s + 2].e);
  }
  const double piMax = (MK * MK + mpi * mpi - mmu * mmu) / (2 * MK);
  const double muMax = (MK * MK + mmu * mmu - mpi * mpi) / (2 * MK);
  // The density on a fine grid, summed into each variable's bins.
  constexpr int kGrid = 1200;
  const int bins = 25;
  const auto project = [&](bool swapped) {
    std::vector<double> pi(bins, 0), mu(bins, 0);
    for (int i = 0; i < kGrid; ++i) {
      const double epi = mpi + (piMax - mpi) * (i + 0.5) / kGrid;
      for (int j = 0; j < kGrid; ++j) {
        const double el = mmu + (muMax - mmu) * (j + 0.5) / kGrid;
        if (!Inside(MK, mpi, mmu, epi, el)) continue;
        const double enu = MK - epi - el;
        const double rho = swapped ? Kl3Density(MK, mpi, mmu, 0.0296, 0.0196, epi, enu)
                                   : Kl3Density(MK, mpi, mmu, 0.0296, 0.0196, epi, el);
        pi[static_cast<std::size_t>(i * bins / kGrid)] += std::max(rho, 0.0);
        mu[static_cast<std::size_t>(j * bins / kGrid)] += std::max(rho, 0.0);
      }
    }
    return std::pair(pi, mu);
  };
  const auto normalised = [](std::vector<double> v, double n) {
    double total = 0;
    for (const double x : v) total += x;
    for (double& x : v) x *= n / total;
    return v;
  };
  const double n = static_cast<double>(pions.size());
  const auto [pi, mu] = project(false);
  const auto [piSwapped, muSwapped] = project(true);
  const std::vector<double> piObserved = Histogram(pions, Linear(mpi, piMax, bins));
  const std::vector<double> muObserved = Histogram(muons, Linear(mmu, muMax, bins));
  EXPECT_GT(ChiSquareP(piObserved, normalised(pi, n)), 1e-3);
  EXPECT_GT(ChiSquareP(muObserved, normalised(mu, n)), 1e-3);
  EXPECT_LT(ChiSquareP(muObserved, normalised(muSwapped, n)), 1e-3);
}

// The scalar form factor seen in the mean pion energy of Kmu3, for the
// charged and the neutral kaon's slopes (PDG, the K+- and K0L listings'
// linear fits): lambda0 = lambda+ in place of the measured lambda0 moves
// <E_pi> by 12 (charged) and 16 (neutral) standard errors of 1 000 000
// events. The exact mean: the KL3 density integrated over the Dalitz plot,
// E_l between the bounds the l nu pair's two-body decay gives at E_pi
// (PDG's review of kinematics; Simpson's rule, exact there for the density
// quadratic in E_l), E_pi = m_pi + (E_max - m_pi)(1 - cos u) / 2 and
// Simpson's rule in u, which smooths the plot's square-root ends.
// 1 000 000 events each (seed 47); tolerance 4 standard errors.
TEST_F(Decays, GiveKmu3ItsScalarFormFactor)
{
  struct Case
  {
    const char* meson;
    double MK, mpi, lambdaPlus, lambdaZero;
  };
  const double mmu = 105.6583755;
  const std::vector<Case> cases = {
    {"zef_test_kmu3", 0.493677 * 1000, 134.9766, 0.0296, 0.0196},
    {"zef_test_kmu3_neutral", 497.614, 139.5701, 0.0271, 0.0138},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.meson);
    const double piMax = (c.MK * c.MK + c.mpi * c.mpi - mmu * mmu) / (2 * c.MK);
    // The density integrated over E_l at E_pi(u), times dE_pi / du, and
    // times E_pi^power.
    const auto slice = [&](double lp, double l0, int power, double u) {
      const double epi = c.mpi + (piMax - c.mpi) * (1 - std::cos(u)) / 2;
      const double jacobian = (piMax - c.mpi) * std::sin(u) / 2;
      const double t = c.MK * c.MK + c.mpi * c.mpi - 2 * c.MK * epi;
      if (t <= mmu * mmu || epi <= c.mpi) return 0.0;
      const double w = std::sqrt(t);
      const double estar = (t + mmu * mmu) / (2 * w), pstar = (t - mmu * mmu) / (2 * w);
      const double ppi = std::sqrt(epi * epi - c.mpi * c.mpi);
      const double lo = ((c.MK - epi) * estar - ppi * pstar) / w;
      const double hi = ((c.MK - epi) * estar + ppi * pstar) / w;
      const double across = Simpson(
        lo, hi, 2, [&](double el) { return Kl3Density(c.MK, c.mpi, mmu, lp, l0, epi, el); });
      return across * jacobian * std::pow(epi, power);
    };
    const auto mean = [&](double lp, double l0) {
      const auto integral = [&](int power) {
        return Simpson(
          0, std::numbers::pi, 2000, [&](double u) { return slice(lp, l0, power, u); });
      };
      return integral(1) / integral(0);
    };
    const Generator generator(Meson(c.meson), Seeded(47));
    const Moment energy = MomentOf(generator, 1000000, [&](const Batch& batch, std::size_t ev) {
      return batch.rows[batch.starts[ev] + 1].e;
    });
    EXPECT_NEAR(energy.Mean(), mean(c.lambdaPlus, c.lambdaZero), 4 * energy.Error());
    // The negative control: no scalar term beyond f+'s is far outside.
    EXPECT_GT(std::abs(energy.Mean() - mean(c.lambdaPlus, c.lambdaPlus)), 8 * energy.Error());
  }
}

// The primary's channels chosen by their ratios over the table's sum, the
// ratios transcribed from the tables: a multinomial chi-square over the
// channels, 50 000 events (seed 19), p > 1e-3.
TEST_F(Decays, ChooseChannelsByTheirNormalisedRatios)
{
  struct Case
  {
    const char* meson;
    std::vector<double> ratios;
  };
  const std::vector<Case> cases = {
    {"kaon+", {0.6355, 0.2066, 0.0559, 0.01761, 0.0507, 0.0335}},
    {"kaon0L", {0.1952, 0.1254, 0.2027, 0.2027, 0.1352, 0.1352}},
    {"eta_prime", {0.437, 0.208, 0.302}},
    {"pi0", {0.988, 0.012}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.meson);
    const Generator generator(Meson(c.meson), Seeded(19));
    double sum = 0;
    for (const double r : c.ratios) sum += r;
    EXPECT_DOUBLE_EQ(generator.RatioSum(), sum);
    const Batch batch = Generate(generator, 50000);
    std::vector<double> observed(c.ratios.size(), 0), expected;
    for (const std::int32_t ch : batch.channels) observed[static_cast<std::size_t>(ch)] += 1;
    for (const double r : c.ratios) expected.push_back(50000 * r / sum);
    EXPECT_GT(ChiSquareP(observed, expected), 1e-3);
  }
}

// The exact final states: products of ratios over their tables' sums,
// computed here from the tables' ratios, summing to 1.
TEST_F(Decays, ListTheExactFinalStates)
{
  const double kaonSum = 0.6355 + 0.2066 + 0.0559 + 0.01761 + 0.0507 + 0.0335;
  struct Case
  {
    const char* meson;
    std::vector<std::string> particles;
    double probability;
  };
  const std::vector<Case> cases = {
    {"pi0", {"gamma", "gamma"}, 0.988},
    {"pi0", {"e-", "e+", "gamma"}, 0.012},
    {"kaon+", {"mu+", "nu_mu"}, 0.6355 / kaonSum},
    {"kaon+", {"pi+", "gamma", "gamma"}, 0.2066 / kaonSum * 0.988},
    {"kaon+", {"pi+", "e-", "e+", "gamma"}, 0.2066 / kaonSum * 0.012},
    {"kaon+", {"pi+", "gamma", "gamma", "gamma", "gamma"}, 0.01761 / kaonSum * 0.988 * 0.988},
    {"kaon+", {"e+", "nu_e", "gamma", "gamma"}, 0.0507 / kaonSum * 0.988},
    {"kaon0S", {"pi+", "pi-"}, 0.692 / (0.692 + 0.3069)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.meson);
    const std::vector<zef::decays::FinalState> states =
      zef::decays::FinalStates(Meson(c.meson), {});
    double total = 0;
    for (const auto& s : states) total += s.probability;
    EXPECT_NEAR(total, 1, 1e-12);
    const auto it = std::find_if(
      states.begin(), states.end(), [&](const auto& s) { return s.particles == c.particles; });
    ASSERT_NE(it, states.end());
    EXPECT_NEAR(it->probability, c.probability, 1e-12);
    for (std::size_t i = 1; i < states.size(); ++i) {
      EXPECT_GE(states[i - 1].probability, states[i].probability);
    }
  }
}

// The final states of the events against the exact ones: chi-square over
// the states expecting 5 or more, the rest in one bin; 20 000 events of
// each (seed 23), p > 1e-3; every table followed too.
TEST_F(Decays, MakeTheFinalStatesAsOftenAsTheTablesSay)
{
  constexpr double kEvents = 20000;
  for (const char* meson : {"kaon+", "eta_prime", "kaon0L"}) {
    for (const bool followAll : {false, true}) {
      SCOPED_TRACE(std::string(meson) + (followAll ? " all" : ""));
      Settings settings = Seeded(23);
      if (followAll) settings.stable = std::vector<std::string>{};
      const Generator generator(Meson(meson), settings);
      const auto states = zef::decays::FinalStates(Meson(meson), settings.stable);
      const Batch batch = Generate(generator, static_cast<std::uint64_t>(kEvents));
      std::map<std::vector<std::string>, double> counts;
      for (std::size_t ev = 0; ev < batch.Events(); ++ev) {
        counts[zef::decays::FinalParticles(generator, batch, ev)] += 1;
      }
      std::vector<double> observed, expected;
      double restObserved = kEvents, restExpected = kEvents;
      for (const auto& s : states) {
        if (kEvents * s.probability < 5) continue;
        observed.push_back(counts[s.particles]);
        expected.push_back(kEvents * s.probability);
        restObserved -= observed.back();
        restExpected -= expected.back();
      }
      observed.push_back(restObserved);
      expected.push_back(restExpected);
      EXPECT_GT(ChiSquareP(observed, expected), 1e-3);
    }
  }
}

// Which products decay: by default those with c tau up to 1 m (pi0,
// kaon0S, eta) and not pi+-, kaon+- or kaon0L; --stable's list instead;
// an empty list follows every table. 300 events (seed 29).
TEST_F(Decays, DecayTheProductsTheStableRuleLetsDecay)
{
  struct Case
  {
    const char* meson;
    std::optional<std::vector<std::string>> stable;
    std::vector<std::string> decayed;  // exactly these decay, beside the primary
  };
  const std::vector<Case> cases = {
    {"kaon+", std::nullopt, {"pi0"}},
    {"kaon+", std::vector<std::string>{}, {"pi0", "pi+", "pi-"}},
    {"kaon+", std::vector<std::string>{"pi0", "pi+", "pi-"}, {}},
    {"kaon0", std::nullopt, {"kaon0S", "pi0"}},
    {"kaon0", std::vector<std::string>{"kaon0S"}, {"kaon0L", "pi0", "pi+", "pi-"}},
    {"kaon0", std::vector<std::string>{"kaon0S", "kaon0L"}, {}},
    {"eta_prime", std::nullopt, {"eta", "pi0"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.meson);
    Settings settings = Seeded(29);
    settings.stable = c.stable;
    const Generator generator(Meson(c.meson), settings);
    const Batch batch = Generate(generator, 3000);
    std::set<std::string> decayed;
    for (const Row& row : batch.rows) {
      if (row.status == 2 && row.index != 0) decayed.insert(generator.SpeciesName(row.species));
      EXPECT_TRUE(row.status == 1 || row.status == 2);
    }
    EXPECT_EQ(decayed, std::set<std::string>(c.decayed.begin(), c.decayed.end()));
  }
}

// Vertices: a decay's place lies along its parent's momentum at a distance
// with mean (p / m) c tau. kaon0S at 1000 MeV: tau = 0.08958 ns; 20 000
// events (seed 31), within 4 standard errors of the mean (an exponential's
// spread is its mean). At rest the time alone advances, with mean tau.
TEST_F(Decays, PlaceTheVerticesByTheLifetimes)
{
  const double c = 299.792458, tau = 0.08958, m = 497.614;
  for (const double p : {1000.0, 0.0}) {
    SCOPED_TRACE(p);
    const Generator generator(Meson("kaon0S"), Seeded(31, p, true));
    const Batch batch = Generate(generator, 20000);
    double distance = 0, time = 0;
    for (std::size_t ev = 0; ev < batch.Events(); ++ev) {
      const Row& product = batch.rows[batch.starts[ev] + 1];
      EXPECT_EQ(product.x, 0);
      EXPECT_EQ(product.y, 0);
      distance += product.z;
      time += product.t;
    }
    distance /= 20000;
    time /= 20000;
    const double expected = p / m * c * tau;
    EXPECT_NEAR(distance, expected, 4 * expected / std::sqrt(20000.0));
    const double expectedTime = std::hypot(p, m) / m * tau;
    EXPECT_NEAR(time, expectedTime, 4 * expectedTime / std::sqrt(20000.0));
  }
}

// The same events whatever the threads, the batches and the vertices'
// draws: 1, 8 and 16 threads, a run split at an event that is no multiple of a
// batch, and the momenta with and without vertices, all byte for byte.
TEST_F(Decays, MakeTheSameEventsWhateverTheThreadsAndTheSplit)
{
  const Generator generator(Meson("kaon+"), Seeded(37));
  const Batch one = Generate(generator, 20000, 0, 1);
  const Batch eight = Generate(generator, 20000, 0, 8);
  EXPECT_EQ(Fields(one), Fields(eight));
  EXPECT_EQ(one.channels, eight.channels);
  // More threads than batches, the ring no longer than the run.
  EXPECT_EQ(Fields(Generate(generator, 3000, 0, 16)), Fields(Generate(generator, 3000, 0, 1)));

  Batch joined = Generate(generator, 7001, 0, 3);
  const Batch second = Generate(generator, 20000 - 7001, 7001, 5);
  joined.rows.insert(joined.rows.end(), second.rows.begin(), second.rows.end());
  EXPECT_EQ(Fields(joined), Fields(one));

  const Generator withVertices(Meson("kaon+"), Seeded(37, 0, true));
  const Batch placed = Generate(withVertices, 2000, 0, 2);
  for (std::size_t r = 0; r < placed.rows.size(); ++r) {
    ASSERT_EQ(placed.rows[r].px, one.rows[r].px);
    ASSERT_EQ(placed.rows[r].e, one.rows[r].e);
  }
  const Generator otherSeed(Meson("kaon+"), Seeded(38));
  EXPECT_NE(Generate(otherSeed, 10).rows[1].px, one.rows[1].px);
}

// A sink that fails ends the run: Run passes its exception on, on any number
// of threads, and hands over no batch after it (no thread is left waiting).
TEST_F(Decays, PassOnTheFailureOfTheSink)
{
  const Generator generator(Meson("kaon+"), Seeded(41));
  for (const unsigned threads : {1U, 3U, 8U}) {
    SCOPED_TRACE(threads);
    int handed = 0;
    const auto failing = [&](const Batch&) {
      if (++handed == 5) throw std::runtime_error("the sink failed");
    };
    EXPECT_THROW(generator.Run(0, 100000, threads, failing), std::runtime_error);
    EXPECT_EQ(handed, 5);
  }
}

// Tables that cannot be decayed are refused before any event, naming the
// particle and the channel.
TEST_F(Decays, RefuseTablesThatCannotBeDecayed)
{
  struct Case
  {
    const char* meson;
    std::optional<std::vector<std::string>> stable;
    const char* message;
  };
  const std::vector<Case> cases = {
    {"zef_test_below",
     std::nullopt,
     "zef_test_below, channel 2 (phase_space pi+ pi-): below threshold: the products' masses "
     "sum to 279.1402 MeV, the parent's is 200 MeV"},
    {"zef_test_zero", std::nullopt, "zef_test_zero: the channels' ratios sum to 0"},
    {"zef_test_unknown",
     std::nullopt,
     "zef_test_unknown, channel 1 (phase_space gamma zef_nothing): no mass known for "
     "'zef_nothing'"},
    {"zef_test_chain", std::nullopt, "zef_test_below, channel 2 (phase_space pi+ pi-): below"},
    {"kaon+",
     std::vector<std::string>{"pi0", "zef_nothing"},
     "no particle 'zef_nothing' to keep stable"},
    {"D+", std::nullopt, "D+: no decay table"},
    {"zef_test_loop_a",
     std::nullopt,
     "zef_test_loop_b: its decays lead back to zef_test_loop_a, which they come from"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.meson);
    Settings settings;
    settings.stable = c.stable;
    try {
      const Generator generator(Meson(c.meson), settings);
      ADD_FAILURE() << "no error";
    } catch (const zef::decays::DecayError& error) {
      EXPECT_TRUE(std::string(error.what()).starts_with(c.message)) << error.what();
    }
  }
}

// A HepMC3 file read back by HepMC3's own reader holds the events'
// particles: codes, statuses and momenta, and a vertex per decay with the
// decayed particle in and its products out. 300 events of kaon+ (seed 41)
// with vertices; momenta within 1e-12 relative (the writer's 16 digits).
TEST_F(Decays, WriteHepMC3FilesThatHepMC3ReadsBack)
{
  const Generator generator(Meson("kaon+"), Seeded(41, 800, true));
  const Batch batch = Generate(generator, 300);
  char path[] = "/tmp/zef_decays_XXXXXX";
  const int fd = mkstemp(path);
  if (fd >= 0) close(fd);
  ASSERT_GE(fd, 0);
  {
    zef::decays::HepMC3File file(path, generator);
    file.Write(batch);
    ASSERT_TRUE(file.Close());
  }
  HepMC3::ReaderAscii reader(path);
  std::size_t ev = 0;
  for (;; ++ev) {
    HepMC3::GenEvent event;
    if (!reader.read_event(event) || reader.failed()) break;
    ASSERT_LT(ev, batch.Events());
    EXPECT_EQ(event.momentum_unit(), HepMC3::Units::MEV);
    EXPECT_EQ(event.length_unit(), HepMC3::Units::MM);
    const std::size_t begin = batch.starts[ev];
    const std::size_t end = batch.starts[ev + 1];
    ASSERT_EQ(event.particles().size(), end - begin);
    int decays = 0;
    for (std::size_t r = begin; r < end; ++r) {
      const Row& row = batch.rows[r];
      const HepMC3::ConstGenParticlePtr particle = event.particles()[r - begin];
      EXPECT_EQ(particle->pid(), row.pdg);
      EXPECT_EQ(particle->status(), row.status);
      EXPECT_NEAR(particle->momentum().px(), row.px, 1e-12 * row.e);
      EXPECT_NEAR(particle->momentum().pz(), row.pz, 1e-12 * row.e);
      EXPECT_NEAR(particle->momentum().e(), row.e, 1e-12 * row.e);
      if (row.status == 2) {
        ++decays;
        const HepMC3::ConstGenVertexPtr vertex = particle->end_vertex();
        ASSERT_TRUE(vertex);
        EXPECT_EQ(vertex->particles_in().size(), 1U);
        std::size_t products = 0;
        for (std::size_t q = begin; q < end; ++q) {
          products += batch.rows[q].parent == static_cast<std::int32_t>(r - begin) ? 1U : 0U;
        }
        EXPECT_EQ(vertex->particles_out().size(), products);
      }
      if (row.parent >= 0) {
        const HepMC3::ConstGenVertexPtr vertex = particle->production_vertex();
        ASSERT_TRUE(vertex);
        EXPECT_NEAR(vertex->position().z(), row.z, 1e-12 * (1 + std::abs(row.z)));
      }
    }
    EXPECT_EQ(event.vertices().size(), static_cast<std::size_t>(decays));
  }
  EXPECT_EQ(ev, batch.Events());
  unlink(path);
}

// The chi-square's upper tail at known points (tables of the chi-square
// distribution: 3.841 for 1 degree of freedom and 11.07 for 5 at 0.05,
// 23.21 for 10 at 0.01), and at 0.
TEST(DecaySummary, GivesTheChiSquaresUpperTail)
{
  struct Case
  {
    double chi2, dof, p;
  };
  for (const Case& c : std::vector<Case>{{3.841459, 1, 0.05},
                                         {11.0705, 5, 0.05},
                                         {23.2093, 10, 0.01},
                                         {0, 4, 1},
                                         {2, 2, std::exp(-1.0)}}) {
    EXPECT_NEAR(zef::decays::ChiSquarePValue(c.chi2, c.dof), c.p, 1e-5) << c.chi2 << " " << c.dof;
  }
}
}  // namespace
