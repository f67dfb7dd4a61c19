#include "ZefChecks.hh"

#include "ZefConjugation.hh"
#include "ZefDecayTable.hh"
#include "ZefParticleDefinition.hh"
#include "ZefPhysics.hh"
#include "ZefText.hh"
#include "ZefVDecayChannel.hh"

#include <CLHEP/Units/PhysicalConstants.h>
#include <CLHEP/Units/SystemOfUnits.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <map>
#include <set>
#include <stdexcept>
#include <tuple>
#include <utility>

namespace zef::checks
{
using text::Concat;
using text::Escaped;
using text::Format;
using text::Quoted;
using text::Readable;
using text::Signed;

namespace
{
// The severity decides which counter Add() raises and whether Line() writes its warning prefix. A
// law counts as a violation, a convention as a warning.
constexpr Severity kLaw = Severity::Violation;
constexpr Severity kConvention = Severity::Warning;

// Every rule, once: its tag, what it is about, its line for the help.
constexpr std::array kRules = {
  Rule{"value", kLaw, Scope::Meson, "values finite and in range (ratio, mass, Q, P, C, G, J)"},
  Rule{"own-numbers", kLaw, Scope::Meson, "a meson has lepton and baryon number 0, type meson"},
  Rule{"pdg-spin", kLaw, Scope::Meson, "the PDG code's last digit n_J is 2J + 1"},
  Rule{"pdg-flavour", kLaw, Scope::Meson, "the charge is what the code's quark content gives"},
  Rule{"pdg-orbital", kLaw, Scope::Meson, "the code's n_L and J give L and S, so P and C"},
  Rule{"pdg-isospin", kLaw, Scope::Meson, "I is what the code's u and d quarks give"},
  Rule{"isospin", kLaw, Scope::Meson, "|2I3| is at most 2I, and 2I - 2I3 is even"},
  Rule{
    "gell-mann-nishijima", kLaw, Scope::Meson, "Q = I3 + Y/2, Y = S + C + B' of the quark content"},
  Rule{"c-defined", kLaw, Scope::Meson, "C is +1 or -1 exactly for its own antiparticle"},
  Rule{"g-defined", kLaw, Scope::Meson, "G is +1 or -1 exactly without S, C and B'"},
  Rule{"jpc", kLaw, Scope::Meson, "a meson of definite C has a quark-antiquark J^PC"},
  Rule{"g-parity", kLaw, Scope::Meson, "G = C (-1)^I where C is defined; one G per multiplet"},
  Rule{"cpt", kLaw, Scope::Meson, "antiparticle's mass, width, lifetime, J, I, P; -Q, -I3"},
  Rule{"width-lifetime", kLaw, Scope::Meson, "hbar / lifetime is the width, within 1 %"},
  Rule{"unknown-daughter",
       kLaw,
       Scope::Channel,
       "a daughter is a particle of the table or a known one"},
  Rule{"one-body", kLaw, Scope::Channel, "a channel has two products or more, none the parent"},
  Rule{
    "channel-kind", kLaw, Scope::Channel, "KL3: kaon to pi l nu_l; Dalitz: C = +1 to l l' gamma"},
  Rule{"charge", kLaw, Scope::Channel, "a channel conserves the charge"},
  Rule{"baryon-number", kLaw, Scope::Channel, "a channel conserves the baryon number"},
  Rule{"electron-number", kLaw, Scope::Channel, "a channel conserves the electron number"},
  Rule{"muon-number", kLaw, Scope::Channel, "a channel conserves the muon number"},
  Rule{"tau-number", kLaw, Scope::Channel, "a channel conserves the tau number"},
  Rule{"threshold", kLaw, Scope::Channel, "the parent's mass is at least its products' masses"},
  Rule{"flavour-change",
       kLaw,
       Scope::Channel,
       "a weak channel changes S, C and B' by one unit at most"},
  Rule{"delta-s-delta-q",
       kLaw,
       Scope::Channel,
       "with leptons, a flavour changes as the hadrons' charge"},
  Rule{"weak-width", kLaw, Scope::Channel, "a weak channel's partial width is below 1e-6 MeV"},
  Rule{"c-parity", kLaw, Scope::Channel, "strong or EM: the parent's C is its products' C"},
  Rule{"parity", kLaw, Scope::Channel, "strong or EM, two spin-0 products: P = P1 P2 (-1)^J"},
  Rule{"zero-zero-photon",
       kLaw,
       Scope::Channel,
       "a spin-0 parent does not decay into spin 0 and a photon"},
  Rule{"landau-yang", kLaw, Scope::Channel, "a spin-1 parent does not decay into two photons"},
  Rule{"bose", kLaw, Scope::Channel, "two identical spin-0 daughters need an even J"},
  Rule{"cp-eigenstate",
       kLaw,
       Scope::Channel,
       "no kaon0S to 3 pi0, kaon0L to 2 pi (at most 1 %: warns)"},
  Rule{"conjugate-channel",
       kLaw,
       Scope::Channel,
       "each channel's conjugate is in the antiparticle's table"},
  Rule{"cp-asymmetry", kConvention, Scope::Channel, "a channel's ratio is its conjugate channel's"},
  Rule{"ratio-sum-high", kLaw, Scope::Table, "a meson's ratios add up to at most 1"},
  Rule{"ratio-sum-low", kConvention, Scope::Table, "a meson's ratios add up to at least 0.99"},
};

constexpr bool SameText(const char* a, const char* b) { return std::string_view(a) == b; }

// The rules' scopes in order, each tag once, each summary one short line
// of lower-case words and hyphens for a tag.
constexpr bool WellFormed()
{
  for (std::size_t i = 0; i < kRules.size(); ++i) {
    if (i > 0 && kRules[i].scope < kRules[i - 1].scope) return false;
    const std::string_view tag = kRules[i].tag;
    if (tag.empty() ||
        tag.find_first_not_of("abcdefghijklmnopqrstuvwxyz-") != std::string_view::npos) {
      return false;
    }
    if (std::string_view(kRules[i].summary).size() > 56) return false;
    for (std::size_t j = 0; j < i; ++j) {
      if (SameText(kRules[i].tag, kRules[j].tag)) return false;
    }
  }
  return true;
}
static_assert(WellFormed(), "the rules: scopes in order, tags unique, summaries short");

// The rule of this tag; a tag no rule has does not compile.
consteval const Rule* RuleOf(const char* tag)
{
  for (const Rule& rule : kRules) {
    if (SameText(rule.tag, tag)) return &rule;
  }
  throw "no rule of this tag";
}

// The rules as the checks below name them.
constexpr const Rule* kValue = RuleOf("value");
constexpr const Rule* kOwnNumbers = RuleOf("own-numbers");
constexpr const Rule* kPdgSpin = RuleOf("pdg-spin");
constexpr const Rule* kPdgFlavour = RuleOf("pdg-flavour");
constexpr const Rule* kPdgOrbital = RuleOf("pdg-orbital");
constexpr const Rule* kPdgIsospin = RuleOf("pdg-isospin");
constexpr const Rule* kIsospin = RuleOf("isospin");
constexpr const Rule* kGellMannNishijima = RuleOf("gell-mann-nishijima");
constexpr const Rule* kCDefined = RuleOf("c-defined");
constexpr const Rule* kGDefined = RuleOf("g-defined");
constexpr const Rule* kJpc = RuleOf("jpc");
constexpr const Rule* kGParity = RuleOf("g-parity");
constexpr const Rule* kCpt = RuleOf("cpt");
constexpr const Rule* kWidthLifetime = RuleOf("width-lifetime");
constexpr const Rule* kUnknownDaughter = RuleOf("unknown-daughter");
constexpr const Rule* kOneBody = RuleOf("one-body");
constexpr const Rule* kChannelKind = RuleOf("channel-kind");
constexpr const Rule* kCharge = RuleOf("charge");
constexpr const Rule* kBaryonNumber = RuleOf("baryon-number");
constexpr const Rule* kElectronNumber = RuleOf("electron-number");
constexpr const Rule* kMuonNumber = RuleOf("muon-number");
constexpr const Rule* kTauNumber = RuleOf("tau-number");
constexpr const Rule* kThreshold = RuleOf("threshold");
constexpr const Rule* kFlavourChange = RuleOf("flavour-change");
constexpr const Rule* kDeltaSDeltaQ = RuleOf("delta-s-delta-q");
constexpr const Rule* kWeakWidth = RuleOf("weak-width");
constexpr const Rule* kCParity = RuleOf("c-parity");
constexpr const Rule* kParity = RuleOf("parity");
constexpr const Rule* kZeroZeroPhoton = RuleOf("zero-zero-photon");
constexpr const Rule* kLandauYang = RuleOf("landau-yang");
constexpr const Rule* kBose = RuleOf("bose");
constexpr const Rule* kCpEigenstate = RuleOf("cp-eigenstate");
constexpr const Rule* kConjugateChannel = RuleOf("conjugate-channel");
constexpr const Rule* kCpAsymmetry = RuleOf("cp-asymmetry");
constexpr const Rule* kRatioSumHigh = RuleOf("ratio-sum-high");
constexpr const Rule* kRatioSumLow = RuleOf("ratio-sum-low");

// Within this, two ratios are the same and a sum is at most 1.
constexpr double kRatioTolerance = 1e-9;
// Below this, a table leaves out more of the decays than rounding explains.
constexpr double kLowestRatioSum = 0.99;
// hbar / lifetime and the width agree within this fraction of the width.
constexpr double kWidthTolerance = 0.01;
// Two values that CPT makes equal agree within this fraction: no more than
// writing one value in two units can change.
constexpr double kSameValue = 1e-12;
// hbar in MeV ns.
const double kHbar = CLHEP::hbar_Planck / (CLHEP::MeV * CLHEP::ns);
}  // namespace

const char* SeverityName(Severity severity)
{
  return severity == Severity::Violation ? "violation" : "warning";
}

std::span<const Rule> Rules() { return kRules; }

Particle Particle::Of(const ZefParticleDefinition& definition)
{
  return {.name = definition.GetParticleName(),
          .mass = definition.GetMass() / CLHEP::MeV,
          .width = definition.GetWidth() / CLHEP::MeV,
          .charge = definition.GetCharge() / CLHEP::eplus,
          .doubledSpin = definition.GetDoubledSpin(),
          .parity = definition.GetParity(),
          .cParity = definition.GetCConjugation(),
          .doubledIsospin = definition.GetDoubledIsospin(),
          .doubledIsospin3 = definition.GetDoubledIsospin3(),
          .gParity = definition.GetGParity(),
          .type = definition.GetParticleType(),
          .leptonNumber = definition.GetLeptonNumber(),
          .baryonNumber = definition.GetBaryonNumber(),
          .code = definition.GetPDGEncoding(),
          .antiCode = definition.GetAntiPDGEncoding(),
          .lifetime = definition.GetLifetime() / CLHEP::ns,
          .subType = definition.GetParticleSubType(),
          .decayTable = definition.GetDecayTable()};
}

bool Definitions::Add(Particle particle)
{
  if (fByName.contains(particle.name)) return false;
  const Particle& held = fParticles.emplace_back(std::move(particle));
  fByName.emplace(held.name, &held);
  fByCode.emplace(held.code, &held);
  return true;
}

const Particle* Definitions::Find(std::string_view name) const
{
  const auto found = fByName.find(name);
  return found == fByName.end() ? nullptr : found->second;
}

const Particle* Definitions::Find(long long code) const
{
  const auto found = fByCode.find(code);
  return found == fByCode.end() ? nullptr : found->second;
}

std::string Finding::Line() const
{
  return Concat(
    where, ": ", severity == Severity::Warning ? "warning: " : "", message, " [", rule->tag, "]");
}

std::string CheckResult::Summary() const
{
  const std::string beside =
    others == 0 ? std::string()
                : Format(" and %zu other particle%s", others, others == 1 ? "" : "s");
  return Format("checked %zu channel%s of %zu meson%s%s: %zu violation%s, %zu warning%s",
                channels,
                channels == 1 ? "" : "s",
                mesons,
                mesons == 1 ? "" : "s",
                beside.c_str(),
                violations,
                violations == 1 ? "" : "s",
                warnings,
                warnings == 1 ? "" : "s");
}

// Findings come in the order in which they were made, and the summary line is written even when
// there are none.
std::string CheckResult::Text() const
{
  std::string text;
  for (const Finding& finding : findings) text += Concat(finding.Line(), "\n");
  return Concat(text, Summary(), "\n");
}

namespace
{
// The limits of the values a table may hold.
bool NonNegative(double value) { return std::isfinite(value) && value >= 0; }
// A ratio above 1 by rounding alone is the ratio-sum-high rule's.
bool Ratio(double value)
{
  return std::isfinite(value) && value >= 0 && value <= 1 + kRatioTolerance;
}
bool Sign01(int value) { return value >= -1 && value <= 1; }
// A charge of whole thirds of e, and no larger than any particle's.
bool WholeThirds(double charge)
{
  if (!std::isfinite(charge) || std::abs(charge) > 1000) return false;
  const double thirds = charge * 3;
  return std::abs(thirds - std::round(thirds)) <= 1e-6;
}

// A sound charge in thirds of e.
long long ChargeInThirds(const Particle& particle) { return std::llround(particle.charge * 3); }

// kaon0L and kaon0S: mixtures of K0 and anti-K0, with codes of their own,
// of no definite strangeness.
bool Mixture(const Particle& particle) { return !physics::DefiniteStrangeness(particle.code); }

bool IsMeson(const Particle& particle) { return particle.type == "meson"; }

// The code of a definition's antiparticle: its own anti code, or, where it
// gives none (0), the negative of its code.
long long AntiCode(const Particle& particle)
{
  return particle.antiCode != 0 ? particle.antiCode : -static_cast<long long>(particle.code);
}

bool OwnAntiparticle(const Particle& particle) { return AntiCode(particle) == particle.code; }

const Particle* Antiparticle(const Definitions& definitions, const Particle& particle)
{
  return definitions.Find(AntiCode(particle));
}

// The net flavours, S, C and B', of a hadron's quark content (S = -1 for an
// s quark, C = +1 for c, B' = -1 for b, antiquarks opposite); `mixed`
// where S is +1 or -1, as kaon0L's and kaon0S's is.
struct Flavour
{
  long long s = 0;
  long long c = 0;
  long long b = 0;
  bool mixed = false;
  bool known = true;  // false: the code gives none
};

// The flavour a hadron's code gives: a meson's quark and antiquark, a
// baryon's three quarks (n_q1 n_q2 n_q3 n_J); not known where the code is
// no such hadron's. Other particles have none.
Flavour FlavourOf(const Particle& particle)
{
  Flavour flavour;
  if (particle.type == "meson") {
    if (Mixture(particle)) {
      flavour.mixed = true;
      return flavour;
    }
    const std::optional<physics::QuarkContent> content = physics::MesonQuarks(particle.code);
    if (content) {
      flavour.s = content->Strangeness();
      flavour.c = content->Charm();
      flavour.b = content->Bottomness();
    } else {
      flavour.known = false;
    }
    return flavour;
  }
  if (particle.type != "baryon") return flavour;
  const long long code = particle.code;
  const long long magnitude = code < 0 ? -code : code;
  const long long sign = code < 0 ? -1 : 1;
  const std::array<long long, 3> quarks = {
    magnitude / 1000 % 10, magnitude / 100 % 10, magnitude / 10 % 10};
  for (const long long q : quarks) {
    if (q < 1 || q > 5) {
      flavour.known = false;
      return flavour;
    }
    if (q == 3) flavour.s -= sign;
    if (q == 4) flavour.c += sign;
    if (q == 5) flavour.b -= sign;
  }
  return flavour;
}

long long Magnitude(long long code) { return code < 0 ? -code : code; }
bool ChargedLepton(long long code)
{
  const long long m = Magnitude(code);
  return m == 11 || m == 13 || m == 15;
}
bool Neutrino(long long code)
{
  const long long m = Magnitude(code);
  return m == 12 || m == 14 || m == 16;
}
bool Pion(long long code) { return code == 111 || Magnitude(code) == 211; }
bool Photon(long long code) { return code == 22; }

// What the laws of a channel need of its parent or of one of its products,
// each value with whether it is one a table may hold.
struct Known
{
  std::string name;
  long long code = 0;
  double mass = 0;  // MeV
  bool massSound = true;
  long long chargeInThirds = 0;
  bool chargeSound = true;
  long long baryonNumber = 0;
  long long electronNumber = 0;
  long long muonNumber = 0;
  long long tauNumber = 0;
  int doubledSpin = 0;  // negative: not sound
  int parity = 0;       // 0: none, or not sound
  int cParity = 0;      // 0: no definite C, or not sound
  bool cSound = true;
  bool lepton = false;
  bool hadron = false;
  Flavour flavour;
  std::string antiparticle;  // empty where it is not known
};

Known OfDefinition(const Definitions& definitions, const Particle& particle)
{
  Known known;
  known.name = particle.name;
  known.code = particle.code;
  known.mass = particle.mass;
  known.massSound = NonNegative(particle.mass);
  known.chargeSound = WholeThirds(particle.charge);
  known.chargeInThirds = known.chargeSound ? ChargeInThirds(particle) : 0;
  known.baryonNumber = particle.baryonNumber;
  // A lepton's number counts in its flavour's, which its code gives.
  const long long m = Magnitude(particle.code);
  if (m == 11 || m == 12) known.electronNumber = particle.leptonNumber;
  if (m == 13 || m == 14) known.muonNumber = particle.leptonNumber;
  if (m == 15 || m == 16) known.tauNumber = particle.leptonNumber;
  known.doubledSpin = particle.doubledSpin;
  known.parity = Sign01(particle.parity) ? particle.parity : 0;
  known.cParity = Sign01(particle.cParity) ? particle.cParity : 0;
  known.cSound = Sign01(particle.cParity);
  known.lepton =
    particle.type == "lepton" || ChargedLepton(particle.code) || Neutrino(particle.code);
  known.hadron = particle.type == "meson" || particle.type == "baryon";
  known.flavour = FlavourOf(particle);
  if (const Particle* anti = Antiparticle(definitions, particle)) known.antiparticle = anti->name;
  return known;
}

// A product's properties: those of its definition where the definitions
// hold it, whatever its type, else those of the other particles the
// decay tables name; none where neither knows it.
std::optional<Known> Resolve(const Definitions& definitions, const std::string& name)
{
  if (const Particle* particle = definitions.Find(name))
    return OfDefinition(definitions, *particle);
  const physics::OtherParticle* other = physics::FindOtherParticle(name);
  if (other == nullptr) return std::nullopt;
  Known known;
  known.name = other->name;
  known.code = other->code;
  known.mass = other->mass;
  known.chargeInThirds = other->chargeInThirds;
  known.electronNumber = other->electronNumber;
  known.muonNumber = other->muonNumber;
  known.doubledSpin = other->doubledSpin;
  known.parity = other->parity;
  known.cParity = other->cParity;
  known.lepton = ChargedLepton(other->code) || Neutrino(other->code);
  known.hadron = !known.lepton && !Photon(other->code);
  known.antiparticle = other->antiparticle;
  return known;
}

// A charge in e, from thirds: 0, +1, -1/3.
std::string Charge(long long thirds)
{
  // Zero has a format of its own because "%+lld" would write it as +0. Six thirds give +2, two
  // thirds give +2/3.
  if (thirds % 3 == 0) return Format(thirds == 0 ? "%lld" : "%+lld", thirds / 3);
  return Format("%+lld/3", thirds);
}

// A half-integer from its double: 0, +1, -1/2.
std::string Half(long long twice)
{
  if (twice % 2 == 0) return Format(twice == 0 ? "%lld" : "%+lld", twice / 2);
  return Format("%+lld/2", twice);
}

// A spin from 2J: 0, 1, 3/2.
std::string Spin(long long doubled)
{
  return doubled % 2 == 0 ? Format("%lld", doubled / 2) : Format("%lld/2", doubled);
}

std::string SignedLong(long long value) { return Format(value == 0 ? "%lld" : "%+lld", value); }

// A 0 becomes '?', so a spin-0 meson with C = +1 but no parity is written 0^?+.
char Sign(int value) { return value > 0 ? '+' : value < 0 ? '-' : '?'; }

// (-1)^n.
int PowerOfMinusOne(long long n) { return n % 2 == 0 ? 1 : -1; }

std::string Joined(const std::vector<std::string>& names)
{
  std::string text;
  for (const std::string& name : names) text += Concat(text.empty() ? "" : " ", name);
  return text;
}

// The plain equality lets two equal infinities pass, whose difference is not a number. Otherwise
// the tolerance grows with the larger value: at 1000 MeV it is 1e-9 MeV, while a nonzero value
// never agrees with an exact 0.
bool Same(double a, double b)
{
  return a == b || std::abs(a - b) <= kSameValue * std::max(std::abs(a), std::abs(b));
}

// A J^PC that a quark-antiquark pair can have: P = (-1)^(L+1) and
// C = (-1)^(L+S) for some L >= 0 and S in {0, 1} with |L - S| <= J <= L + S.
bool QuarkAntiquarkJpc(long long doubledSpin, int parity, int cParity)
{
  if (doubledSpin < 0 || doubledSpin % 2 != 0) return false;
  const long long j = doubledSpin / 2;
  for (long long l = std::max(0LL, j - 1); l <= j + 1; ++l) {
    for (long long s = 0; s <= 1; ++s) {
      if (std::llabs(l - s) <= j && j <= l + s && parity == PowerOfMinusOne(l + 1) &&
          cParity == PowerOfMinusOne(l + s)) {
        return true;
      }
    }
  }
  return false;
}

// The orbital angular momentum and the quark spin a meson's code gives by
// its n_L digit (the fifth from the right) with the meson's J, as the
// Particle Data Group's numbering scheme assigns them: for J = 0, n_L = 0
// is L = 0, S = 0 and n_L = 1 is L = 1, S = 1; for J > 0, n_L = 0, 1, 2, 3
// are L = J - 1, S = 1; L = J, S = 0; L = J, S = 1; L = J + 1, S = 1.
// L and S.
using Orbital = std::pair<long long, long long>;

std::optional<Orbital> OrbitalOfCode(long long nL, long long j)
{
  if (j == 0) {
    if (nL == 0) return Orbital(0, 0);
    if (nL == 1) return Orbital(1, 1);
    return std::nullopt;
  }
  switch (nL) {
    case 0:
      return Orbital(j - 1, 1);
    case 1:
      return Orbital(j, 0);
    case 2:
      return Orbital(j, 1);
    case 3:
      return Orbital(j + 1, 1);
    default:
      return std::nullopt;
  }
}

// A channel as the conjugate-channel rule names the one it seeks: its kind
// and daughters, "kl3: pi+ e- anti_nu_e".
std::string ChannelText(ZefDecayChannelKind kind, const std::vector<std::string>& daughters)
{
  return Concat(ZefDecayChannelKindName(kind), ": ", Joined(daughters));
}

// Where a channel's conjugate is: its position in the antiparticle's table,
// or why there is none.
struct Conjugate
{
  // Counts from 0, as GetDecayChannel does; the messages add 1.
  std::optional<std::size_t> index;
  std::string missing;  // what is not there, where there is no index
};

// One channel of a checked meson, for the cp-asymmetry rule's pairs.
using ChannelOf = std::pair<const Particle*, std::size_t>;

// A pair of two things as a set holds it, whichever comes first.
template <class T>
std::pair<T, T> Unordered(const T& a, const T& b)
{
  // Both orders of the same two things give one pair, so the second insertion into a set fails and
  // tells the caller that the pair has been seen.
  return b < a ? std::pair<T, T>(b, a) : std::pair<T, T>(a, b);
}

// The change of each flavour from a channel's parent to its products, for
// one choice of S for each mixture among them.
struct FlavourChange
{
  long long s = 0;
  long long c = 0;
  long long b = 0;
  long long Largest() const { return std::max({std::llabs(s), std::llabs(c), std::llabs(b)}); }
};

// Every change of flavour the channel may make: one for each choice of K0
// or anti-K0 for each kaon0L and kaon0S among the parent and the products.
std::vector<FlavourChange> FlavourChanges(const Known& parent, const std::vector<Known>& products)
{
  FlavourChange fixed;
  std::vector<long long> mixtures;  // +1 for a product, -1 for the parent
  for (const Known& product : products) {
    fixed.s += product.flavour.s;
    fixed.c += product.flavour.c;
    fixed.b += product.flavour.b;
    if (product.flavour.mixed) mixtures.push_back(+1);
  }
  fixed.s -= parent.flavour.s;
  fixed.c -= parent.flavour.c;
  fixed.b -= parent.flavour.b;
  if (parent.flavour.mixed) mixtures.push_back(-1);
  // Past a few, more mixtures add choices of S, not other kinds of change.
  const std::size_t count = std::min<std::size_t>(mixtures.size(), 8);
  std::vector<FlavourChange> changes;
  for (std::size_t choice = 0; choice < (std::size_t{1} << count); ++choice) {
    FlavourChange change = fixed;
    for (std::size_t m = 0; m < count; ++m) {
      change.s += mixtures[m] * ((choice >> m & 1U) != 0 ? 1 : -1);
    }
    changes.push_back(change);
  }
  return changes;
}

std::string ChangeText(const FlavourChange& change)
{
  std::string text;
  const auto part = [&](const char* name, long long delta) {
    if (delta != 0) text += Format("%sDelta %s = %+lld", text.empty() ? "" : ", ", name, delta);
  };
  part("S", change.s);
  part("C", change.c);
  part("B'", change.b);
  return text;
}

// The partial width above which a weak channel is no weak decay of a
// meson: the largest weak width of one, the Bc's whole width, is about
// 1e-9 MeV.
constexpr double kWeakWidthBound = 1e-6;  // MeV
// At or below this ratio a CP-violating channel of kaon0L or kaon0S is the
// measured CP violation of the neutral kaons (kaon0L -> pi+ pi- is about
// 0.2 %): a warning, not a violation.
constexpr double kCpViolationRatio = 0.01;

class Checker
{
 public:
  explicit Checker(const Definitions& definitions) : fDefinitions(definitions) {}

  CheckResult Run(const std::vector<const Particle*>& mesons)
  {
    std::set<const Particle*> checked;
    for (const Particle* meson : mesons) {
      if (!checked.insert(meson).second) continue;
      ++(IsMeson(*meson) ? fResult.mesons : fResult.others);
      const std::size_t first = fResult.findings.size();
      CheckMeson(*meson);
      // A meson's findings: its own laws, each channel's, its table's, each
      // in the order of the rules.
      const auto order = [](const Finding& f) {
        const int phase = f.channel ? 1 : f.rule->scope == Scope::Table ? 2 : 0;
        return std::tuple(phase, f.channel.value_or(0), f.rule - kRules.data());
      };
      std::stable_sort(fResult.findings.begin() + static_cast<std::ptrdiff_t>(first),
                       fResult.findings.end(),
                       [&](const Finding& a, const Finding& b) { return order(a) < order(b); });
    }
    return fResult;
  }

 private:
  // What of a meson's own values a table may hold.
  struct Sound
  {
    bool mass, width, lifetime, charge, parity, cParity, gParity, spin, isospin;
  };

  void Add(const Rule* rule, const Particle& meson, std::optional<std::size_t> channel,
           std::string where, std::string message, std::optional<Severity> severity = {})
  {
    const Severity s = severity.value_or(rule->severity);
    ++(s == Severity::Violation ? fResult.violations : fResult.warnings);
    fResult.findings.push_back(
      {rule, s, meson.name, channel, std::move(where), std::move(message)});
  }

  void Add(const Rule* rule, const Particle& meson, std::string message)
  {
    Add(rule, meson, std::nullopt, Escaped(meson.name), std::move(message));
  }

  void CheckMeson(const Particle& meson)
  {
    const Sound sound = CheckValues(meson);
    if (IsMeson(meson)) {
      const std::optional<physics::QuarkContent> content = physics::MesonQuarks(meson.code);
      CheckOwnNumbers(meson, content);
      if (sound.spin) CheckSpin(meson);
      if (sound.charge) CheckFlavour(meson, content);
      if (sound.spin && sound.parity && sound.cParity) CheckOrbital(meson, content);
      if (sound.isospin) CheckIsospinOfContent(meson, content);
      if (sound.isospin) CheckIsospin(meson);
      if (sound.charge) CheckGellMannNishijima(meson, content);
      if (sound.cParity) CheckCDefined(meson);
      if (sound.gParity) CheckGDefined(meson, content);
      if (sound.spin && sound.parity && sound.cParity && OwnAntiparticle(meson) &&
          !Mixture(meson)) {
        CheckJpc(meson);
      }
      if (sound.cParity && sound.gParity && sound.isospin) CheckGParity(meson);
    } else {
      CheckOwnNumbers(meson, physics::MesonQuarks(meson.code));
      if (sound.isospin) CheckIsospin(meson);
    }
    CheckCpt(meson, sound);
    if (sound.width && sound.lifetime) CheckWidth(meson);
    if (meson.decayTable != nullptr) CheckTable(meson, *meson.decayTable);
  }

  // The laws of one meson.

  Sound CheckValues(const Particle& meson)
  {
    Sound sound{};
    const auto real = [&](const char* what, double value, const char* unit) {
      if (NonNegative(value)) return true;
      Add(kValue,
          meson,
          Format("%s %s%s is no %s value",
                 what,
                 Readable(value).c_str(),
                 unit,
                 std::isfinite(value) ? "non-negative" : "finite"));
      return false;
    };
    sound.mass = real("mass", meson.mass, " MeV");
    sound.width = real("width", meson.width, " MeV");
    sound.lifetime = real("lifetime", meson.lifetime, " ns");
    sound.charge = WholeThirds(meson.charge);
    if (!sound.charge) {
      Add(kValue,
          meson,
          Format("charge %s is no whole number of thirds of e", Readable(meson.charge).c_str()));
    }
    const auto sign = [&](const char* what, int value) {
      if (Sign01(value)) return true;
      Add(kValue, meson, Format("%s %d is none of -1, 0 and +1", what, value));
      return false;
    };
    sound.parity = sign("P", meson.parity);
    sound.cParity = sign("C", meson.cParity);
    sound.gParity = sign("G", meson.gParity);
    const auto doubled = [&](const char* what, int value) {
      if (value >= 0) return true;
      Add(kValue, meson, Format("%s %d is negative", what, value));
      return false;
    };
    sound.spin = doubled("2J", meson.doubledSpin);
    sound.isospin = doubled("2I", meson.doubledIsospin);
    return sound;
  }

  void CheckOwnNumbers(const Particle& meson, const std::optional<physics::QuarkContent>& content)
  {
    if (!IsMeson(meson)) {
      // A definition under a meson's code is a meson.
      if (content) {
        Add(kOwnNumbers,
            meson,
            Format("PDG code %d is a meson's, but its type is %s",
                   meson.code,
                   Quoted(meson.type).c_str()));
      }
      return;
    }
    if (meson.leptonNumber != 0) {
      Add(kOwnNumbers,
          meson,
          Format("lepton number %s, but a meson's is 0", Signed(meson.leptonNumber).c_str()));
    }
    if (meson.baryonNumber != 0) {
      Add(kOwnNumbers,
          meson,
          Format("baryon number %s, but a meson's is 0", Signed(meson.baryonNumber).c_str()));
    }
  }

  void CheckSpin(const Particle& meson)
  {
    if (Mixture(meson)) return;
    const int code = meson.code;
    const long long nJ = std::llabs(static_cast<long long>(code)) % 10;
    if (nJ == 0) {
      Add(kPdgSpin,
          meson,
          Format("PDG code %d ends in n_J = 0, which no spin gives (n_J = 2J + 1); 2J is %d",
                 code,
                 meson.doubledSpin));
    } else if (nJ - 1 != meson.doubledSpin) {
      Add(kPdgSpin,
          meson,
          Format("PDG code %d gives 2J = %lld (n_J = %lld), but 2J is %d",
                 code,
                 nJ - 1,
                 nJ,
                 meson.doubledSpin));
    }
  }

  void CheckFlavour(const Particle& meson, const std::optional<physics::QuarkContent>& content)
  {
    if (!content) {
      Add(
        kPdgFlavour,
        meson,
        Format("PDG code %d is no quark-antiquark meson's (n_q2 n_q3 n_J, 5 >= n_q2 >= n_q3 >= 1)",
               meson.code));
    } else if (content->ChargeInThirds() != ChargeInThirds(meson)) {
      Add(kPdgFlavour,
          meson,
          Format("PDG code %d is %s, of charge %s, but the charge is %s",
                 meson.code,
                 content->Text().c_str(),
                 Charge(content->ChargeInThirds()).c_str(),
                 Charge(ChargeInThirds(meson)).c_str()));
    }
  }

  void CheckOrbital(const Particle& meson, const std::optional<physics::QuarkContent>& content)
  {
    if (Mixture(meson) || !content || meson.doubledSpin % 2 != 0) return;
    const long long magnitude = std::llabs(static_cast<long long>(meson.code));
    // The scheme numbers the states that fit no L and S (f0(500) is
    // 9000221) with n = 9, the seventh digit: their n_L says nothing.
    if (magnitude / 1000000 % 10 == 9) return;
    const long long nL = magnitude / 10000 % 10;
    const long long j = meson.doubledSpin / 2;
    const std::optional<Orbital> orbital = OrbitalOfCode(nL, j);
    if (!orbital) {
      Add(kPdgOrbital,
          meson,
          Format(
            "PDG code %d has n_L = %lld, which gives no L and S for J = %lld", meson.code, nL, j));
      return;
    }
    const auto [l, spin] = *orbital;
    const int parity = PowerOfMinusOne(l + 1);
    const std::string given = Format(
      "PDG code %d gives L = %lld, S = %lld (n_L = %lld, J = %lld)", meson.code, l, spin, nL, j);
    if (meson.parity != 0 && meson.parity != parity) {
      Add(kPdgOrbital,
          meson,
          Format("%s, so P = (-1)^(L+1) = %s, but P is %s",
                 given.c_str(),
                 Signed(parity).c_str(),
                 Signed(meson.parity).c_str()));
    }
    const int cParity = PowerOfMinusOne(l + spin);
    if (OwnAntiparticle(meson) && meson.cParity != 0 && meson.cParity != cParity) {
      Add(kPdgOrbital,
          meson,
          Format("%s, so C = (-1)^(L+S) = %s, but C is %s",
                 given.c_str(),
                 Signed(cParity).c_str(),
                 Signed(meson.cParity).c_str()));
    }
  }

  // 2I from the light quarks among the quark and the antiquark: none, I = 0;
  // one, 1/2; two, 1, but for the flavourless states of code n_q2 = n_q3 =
  // 2 (eta, omega and their excitations), isosinglets; the s anti-s states
  // have no light quark.
  void CheckIsospinOfContent(const Particle& meson,
                             const std::optional<physics::QuarkContent>& content)
  {
    if (!content) return;
    const auto light = [](physics::Quark q) {
      return q == physics::Quark::Up || q == physics::Quark::Down ? 1 : 0;
    };
    int doubled = light(content->quark) + light(content->antiquark);
    const long long magnitude = std::llabs(static_cast<long long>(meson.code));
    if (!Mixture(meson) && magnitude / 100 % 10 == 2 && magnitude / 10 % 10 == 2) doubled = 0;
    if (meson.doubledIsospin == doubled) return;
    Add(kPdgIsospin,
        meson,
        Format("PDG code %d is %s, of I = %s, but I is %s",
               meson.code,
               content->Text().c_str(),
               Spin(doubled).c_str(),
               Spin(meson.doubledIsospin).c_str()));
  }

  void CheckIsospin(const Particle& meson)
  {
    if (Mixture(meson)) return;
    const long long i = meson.doubledIsospin;
    const long long i3 = meson.doubledIsospin3;
    if (std::llabs(i3) > i) {
      Add(kIsospin, meson, Format("|2I3| = %lld is more than 2I = %lld", std::llabs(i3), i));
    } else if ((i - i3) % 2 != 0) {
      Add(kIsospin,
          meson,
          Format("2I - 2I3 = %lld - (%+lld) is odd: I3 is none of I, I - 1, ..., -I", i, i3));
    }
  }

  void CheckGellMannNishijima(const Particle& meson,
                              const std::optional<physics::QuarkContent>& content)
  {
    if (Mixture(meson) || !content) return;
    const long long hypercharge = content->Strangeness() + content->Charm() + content->Bottomness();
    // 2 (I3 + Y/2).
    const long long twice = static_cast<long long>(meson.doubledIsospin3) + hypercharge;
    const long long thirds = ChargeInThirds(meson);
    if (2 * thirds == 3 * twice) return;
    Add(kGellMannNishijima,
        meson,
        Format("charge %s, but I3 + Y/2 is %s (I3 = %s; Y = S + C + B' = %s, from %s)",
               Charge(thirds).c_str(),
               Half(twice).c_str(),
               Half(meson.doubledIsospin3).c_str(),
               SignedLong(hypercharge).c_str(),
               content->Text().c_str()));
  }

  void CheckCDefined(const Particle& meson)
  {
    const int c = meson.cParity;
    if (Mixture(meson)) {
      if (c != 0) {
        Add(kCDefined,
            meson,
            Format("C is %s, but %s, a CP eigenstate of no definite C, has none (0)",
                   Signed(c).c_str(),
                   meson.name.c_str()));
      }
      return;
    }
    if (OwnAntiparticle(meson) && c == 0) {
      Add(kCDefined, meson, "its own antiparticle, yet of no definite C (0): C is +1 or -1");
    } else if (!OwnAntiparticle(meson) && c != 0) {
      Add(kCDefined,
          meson,
          Format("C is %s, but a meson that is not its own antiparticle (PDG code %lld) has "
                 "none (0)",
                 Signed(c).c_str(),
                 AntiCode(meson)));
    }
  }

  // G is defined for the mesons of no net strangeness, charm or bottom.
  void CheckGDefined(const Particle& meson, const std::optional<physics::QuarkContent>& content)
  {
    if (!content) return;
    const bool flavourless = !Mixture(meson) && content->Strangeness() == 0 &&
                             content->Charm() == 0 && content->Bottomness() == 0;
    const int g = meson.gParity;
    if (flavourless && g == 0) {
      Add(kGDefined,
          meson,
          Format("of no strangeness, charm or bottom (%s), yet of no definite G (0): G is +1 or -1",
                 content->Text().c_str()));
    } else if (!flavourless && g != 0) {
      Add(kGDefined,
          meson,
          Format("G is %s, but a meson of strangeness, charm or bottom (%s) has none (0)",
                 Signed(g).c_str(),
                 Mixture(meson) ? "d anti-s or s anti-d" : content->Text().c_str()));
    }
  }

  void CheckJpc(const Particle& meson)
  {
    const int c = meson.cParity;
    if (c == 0) return;
    const int j = meson.doubledSpin;
    const int p = meson.parity;
    if (QuarkAntiquarkJpc(j, p, c)) return;
    Add(kJpc,
        meson,
        Format("J^PC = %s%c%c is exotic: no quark-antiquark pair has it (P = (-1)^(L+1), "
               "C = (-1)^(L+S))",
               Spin(j).c_str(),
               Sign(p),
               Sign(c)));
  }

  void CheckGParity(const Particle& meson)
  {
    const int c = meson.cParity;
    const int i = meson.doubledIsospin;
    const int g = meson.gParity;
    // C is the c-defined rule's where it is not a meson's own.
    const bool cDefined = c != 0 && OwnAntiparticle(meson) && !Mixture(meson);
    if (cDefined) {
      if (i % 2 != 0) {
        Add(kGParity,
            meson,
            Format("C is %s, but I = %s: a state of definite C has an integer isospin",
                   Signed(c).c_str(),
                   Spin(i).c_str()));
      } else if (g != c * PowerOfMinusOne(i / 2)) {
        Add(kGParity,
            meson,
            Format("G-parity %s, but C (-1)^I is %s",
                   Signed(g).c_str(),
                   Signed(c * PowerOfMinusOne(i / 2)).c_str()));
      }
    }
    // The multiplet's G: where a member has a definite C, the G it gives;
    // else the G most members have (the first of them where two are as
    // many).
    std::vector<const Particle*> members;
    for (const Particle& other : fDefinitions) {
      if (other.type == meson.type && other.subType == meson.subType && other.doubledIsospin == i &&
          Sign01(other.gParity) && Sign01(other.cParity)) {
        members.push_back(&other);
      }
    }
    const Particle* reference = nullptr;
    int shared = 0;
    for (const Particle* member : members) {
      const int memberC = member->cParity;
      if (memberC != 0 && OwnAntiparticle(*member) && !Mixture(*member) &&
          member->doubledIsospin % 2 == 0) {
        reference = member;
        shared = memberC * PowerOfMinusOne(member->doubledIsospin / 2);
        break;
      }
    }
    if (reference == nullptr) {
      std::map<int, std::size_t> count;
      for (const Particle* member : members) ++count[member->gParity];
      std::size_t most = 0;
      for (const Particle* member : members) {
        if (count[member->gParity] > most) {
          most = count[member->gParity];
          reference = member;
          shared = member->gParity;
        }
      }
    }
    if (reference == nullptr || reference == &meson || g == shared) return;
    Add(kGParity,
        meson,
        Format("G-parity %s, but its isospin multiplet (sub-type %s, 2I = %d) has %s, as %s shows",
               Signed(g).c_str(),
               meson.subType.c_str(),
               i,
               Signed(shared).c_str(),
               reference->name.c_str()));
  }

  void CheckCpt(const Particle& meson, const Sound& sound)
  {
    const Particle* anti = Antiparticle(fDefinitions, meson);
    if (anti == nullptr) {
      Add(kCpt,
          meson,
          Format("its antiparticle, PDG code %lld, is not in the particle table", AntiCode(meson)));
      return;
    }
    // A pair is compared once, from whichever of the two comes first.
    if (!fComparedPairs.insert(Unordered<const Particle*>(&meson, anti)).second) return;
    if (anti == &meson) {
      if (sound.charge && ChargeInThirds(meson) != 0) {
        Add(kCpt,
            meson,
            Format("its own antiparticle, yet of charge %s, not 0",
                   Charge(ChargeInThirds(meson)).c_str()));
      }
      if (meson.doubledIsospin3 != 0) {
        Add(kCpt,
            meson,
            Format("its own antiparticle, yet 2I3 is %s, not 0",
                   Signed(meson.doubledIsospin3).c_str()));
      }
      return;
    }
    const std::string& antiName = anti->name;
    const auto differs = [&](const char* what, double ours, double theirs, const char* unit) {
      if (!NonNegative(ours) || !NonNegative(theirs) || Same(ours, theirs)) return;
      Add(kCpt,
          meson,
          Format("%s %s%s, but its antiparticle %s has %s%s",
                 what,
                 Readable(ours).c_str(),
                 unit,
                 antiName.c_str(),
                 Readable(theirs).c_str(),
                 unit));
    };
    differs("mass", meson.mass, anti->mass, " MeV");
    differs("width", meson.width, anti->width, " MeV");
    differs("lifetime", meson.lifetime, anti->lifetime, " ns");
    differs("2J", meson.doubledSpin, anti->doubledSpin, "");
    differs("2I", meson.doubledIsospin, anti->doubledIsospin, "");
    // A fermion's antiparticle has the opposite parity, a boson's the same.
    if (sound.parity && Sign01(anti->parity) && sound.spin) {
      const bool fermion = meson.doubledSpin % 2 != 0;
      const int expected = fermion ? -meson.parity : meson.parity;
      if (anti->parity != expected) {
        Add(kCpt,
            meson,
            Format("parity %s, but its antiparticle %s has %s, not %s%s",
                   Signed(meson.parity).c_str(),
                   antiName.c_str(),
                   Signed(anti->parity).c_str(),
                   Signed(expected).c_str(),
                   fermion ? " (a fermion's antiparticle has the opposite parity)" : ""));
      }
    }
    if (sound.charge && WholeThirds(anti->charge) &&
        ChargeInThirds(meson) != -ChargeInThirds(*anti)) {
      Add(kCpt,
          meson,
          Format("charge %s, and its antiparticle %s has %s, not %s",
                 Charge(ChargeInThirds(meson)).c_str(),
                 antiName.c_str(),
                 Charge(ChargeInThirds(*anti)).c_str(),
                 Charge(-ChargeInThirds(meson)).c_str()));
    }
    const long long i3 = meson.doubledIsospin3;
    const long long antiI3 = anti->doubledIsospin3;
    if (i3 != -antiI3) {
      Add(kCpt,
          meson,
          Format("2I3 %s, and its antiparticle %s has %s, not %s",
                 SignedLong(i3).c_str(),
                 antiName.c_str(),
                 SignedLong(antiI3).c_str(),
                 SignedLong(-i3).c_str()));
    }
  }

  void CheckWidth(const Particle& meson)
  {
    const double width = meson.width;
    const double lifetime = meson.lifetime;
    if (width == 0 || lifetime == 0) return;
    const double fromLifetime = kHbar / lifetime;
    if (std::abs(fromLifetime - width) <= kWidthTolerance * std::abs(width)) return;
    Add(kWidthLifetime,
        meson,
        Format("width %s MeV, but hbar / lifetime (%s ns) is %s MeV, more than 1 %% off",
               Readable(width).c_str(),
               Readable(lifetime).c_str(),
               Format("%.6g", fromLifetime).c_str()));
  }

  // The laws of the channels and of the whole table.

  void CheckTable(const Particle& meson, const ZefDecayTable& table)
  {
    fResult.channels += table.entries();
    const Known parent = OfDefinition(fDefinitions, meson);
    const Particle* anti = Antiparticle(fDefinitions, meson);
    const std::vector<Conjugate> conjugates =
      anti == nullptr ? std::vector<Conjugate>() : Conjugates(meson, table, *anti);
    double sum = 0;
    for (std::size_t i = 0; i < table.entries(); ++i) {
      const ZefVDecayChannel& channel = *table.GetDecayChannel(i);
      const std::vector<std::string> products = physics::Products(channel);
      const std::string where = Format("%s channel %zu (%s)",
                                       Escaped(meson.name).c_str(),
                                       i + 1,
                                       Escaped(Joined(products)).c_str());
      const bool ratioSound = Ratio(channel.GetBR());
      if (ratioSound) {
        sum += channel.GetBR();
      } else {
        Add(kValue,
            meson,
            i + 1,
            where,
            Format("ratio %s is not in [0, 1]", Readable(channel.GetBR()).c_str()));
      }
      if (!CheckChannel(meson, parent, i, where, channel, products)) continue;
      if (anti != nullptr) CheckConjugate(meson, i, where, channel, *anti, conjugates[i]);
    }
    if (sum > 1 + kRatioTolerance) {
      Add(kRatioSumHigh, meson, Format("ratios add up to %s, more than 1", Readable(sum).c_str()));
    } else if (sum < kLowestRatioSum) {
      Add(kRatioSumLow,
          meson,
          Format("ratios add up to %s, less than %s: a share of %s is not in the table",
                 Readable(sum).c_str(),
                 Readable(kLowestRatioSum).c_str(),
                 Readable(1 - sum).c_str()));
    }
  }

  // The partial width of a channel: the parent's width, or hbar / its
  // lifetime where it gives only that, times the ratio; none where neither
  // is given.
  static std::optional<double> PartialWidth(const Particle& meson, double ratio)
  {
    if (NonNegative(meson.width) && meson.width > 0) return meson.width * ratio;
    if (NonNegative(meson.lifetime) && meson.lifetime > 0) return kHbar / meson.lifetime * ratio;
    return std::nullopt;
  }

  // The laws of one channel, but for the conjugate's. False where a
  // product is not known, or the channel has too few products to say more
  // of it.
  bool CheckChannel(const Particle& meson, const Known& parent, std::size_t index,
                    const std::string& where, const ZefVDecayChannel& channel,
                    const std::vector<std::string>& products)
  {
    const auto add =
      [&](const Rule* rule, std::string message, std::optional<Severity> severity = {}) {
        Add(rule, meson, index + 1, where, std::move(message), severity);
      };
    std::vector<Known> known;
    for (const std::string& name : products) {
      std::optional<Known> product = Resolve(fDefinitions, name);
      if (!product) {
        add(kUnknownDaughter, Concat("unknown daughter ", Quoted(name)));
        continue;
      }
      known.push_back(std::move(*product));
    }
    if (known.size() != products.size()) return false;

    // The flavour states' channels into kaon0L and kaon0S are their mixing.
    const bool mixing = known.size() == 1 &&
                        std::llabs(static_cast<long long>(meson.code)) == 311 &&
                        (known[0].code == 130 || known[0].code == 310);
    if (known.size() < 2 && !mixing) {
      add(kOneBody,
          Format(
            "%zu product%s: a decay has two or more", known.size(), known.size() == 1 ? "" : "s"));
      return false;
    }
    if (std::find(products.begin(), products.end(), meson.name) != products.end()) {
      add(kOneBody, Format("%s is among its own products", meson.name.c_str()));
    }
    CheckKind(parent, channel, known, add);

    Known after;
    int cParity = 1;
    bool allHaveC = true;
    bool massesSound = parent.massSound;
    bool chargesSound = parent.chargeSound;
    bool neutrino = false;
    bool lepton = false;
    long long hadronThirds = 0;
    for (const Known& product : known) {
      after.mass += product.mass;
      massesSound = massesSound && product.massSound;
      after.chargeInThirds += product.chargeInThirds;
      chargesSound = chargesSound && product.chargeSound;
      after.baryonNumber += product.baryonNumber;
      after.electronNumber += product.electronNumber;
      after.muonNumber += product.muonNumber;
      after.tauNumber += product.tauNumber;
      cParity *= product.cParity;
      allHaveC = allHaveC && product.cParity != 0;
      neutrino = neutrino || Neutrino(product.code);
      lepton = lepton || product.lepton;
      if (product.hadron) hadronThirds += product.chargeInThirds;
    }
    if (chargesSound && after.chargeInThirds != parent.chargeInThirds) {
      add(kCharge,
          Format("charge not conserved: %s -> %s",
                 Charge(parent.chargeInThirds).c_str(),
                 Charge(after.chargeInThirds).c_str()));
    }
    const auto conserved = [&](
                             const Rule* rule, const char* what, long long before, long long now) {
      if (before == now) return;
      add(
        rule,
        Format(
          "%s not conserved: %s -> %s", what, SignedLong(before).c_str(), SignedLong(now).c_str()));
    };
    conserved(kBaryonNumber, "baryon number", parent.baryonNumber, after.baryonNumber);
    conserved(kElectronNumber, "electron number", parent.electronNumber, after.electronNumber);
    conserved(kMuonNumber, "muon number", parent.muonNumber, after.muonNumber);
    conserved(kTauNumber, "tau number", parent.tauNumber, after.tauNumber);
    if (massesSound && parent.mass < after.mass) {
      add(kThreshold,
          Format("channel closed: %s MeV, the products %s MeV",
                 Readable(parent.mass).c_str(),
                 Readable(after.mass).c_str()));
    }

    // The interaction: strong or electromagnetic where every flavour may be
    // conserved and no neutrino is made; else weak.
    // Nothing is said of it where a code gives no flavour.
    const bool flavoursKnown =
      parent.flavour.known &&
      std::all_of(known.begin(), known.end(), [](const Known& k) { return k.flavour.known; });
    const std::vector<FlavourChange> changes = FlavourChanges(parent, known);
    const bool flavourKept = std::any_of(
      changes.begin(), changes.end(), [](const FlavourChange& c) { return c.Largest() == 0; });
    const bool weak = flavoursKnown && (neutrino || !flavourKept);
    const bool strong = flavoursKnown && !weak;
    if (weak && !mixing) {
      CheckWeak(meson, parent, channel, changes, lepton, chargesSound, hadronThirds, add);
    }
    if (strong) {
      if (parent.cParity != 0 && allHaveC && cParity != parent.cParity) {
        add(kCParity,
            Format("C-parity not conserved: %s -> %s",
                   Signed(parent.cParity).c_str(),
                   Signed(cParity).c_str()));
      }
    }
    const bool twoSpinless =
      known.size() == 2 && known[0].doubledSpin == 0 && known[1].doubledSpin == 0;
    const bool integerSpin = parent.doubledSpin >= 0 && parent.doubledSpin % 2 == 0;
    if (strong && twoSpinless && integerSpin && parent.parity != 0 && known[0].parity != 0 &&
        known[1].parity != 0) {
      // The two spin-0 daughters' orbital angular momentum is the parent's J.
      const int j = parent.doubledSpin / 2;
      const int parity = known[0].parity * known[1].parity * PowerOfMinusOne(j);
      if (parity != parent.parity) {
        add(kParity,
            Format("parity not conserved: %s -> %s (P1 P2 (-1)^J, J = %d)",
                   Signed(parent.parity).c_str(),
                   Signed(parity).c_str(),
                   j));
      }
    }
    if (parent.doubledSpin == 0 && known.size() == 2 &&
        ((Photon(known[0].code) && known[1].doubledSpin == 0) ||
         (Photon(known[1].code) && known[0].doubledSpin == 0))) {
      add(kZeroZeroPhoton,
          "a spin-0 particle does not decay into a spin-0 particle and one photon: the photon "
          "has no helicity 0");
    }
    if (parent.doubledSpin == 2 && known.size() == 2 && Photon(known[0].code) &&
        Photon(known[1].code)) {
      add(kLandauYang, "a spin-1 particle does not decay into two photons");
    }
    if (twoSpinless && integerSpin && products[0] == products[1] &&
        PowerOfMinusOne(parent.doubledSpin / 2) != 1) {
      add(kBose,
          Format("two identical spin-0 daughters need an even J, and J is %d",
                 parent.doubledSpin / 2));
    }
    CheckCpEigenstate(meson, channel, known, add);
    return true;
  }

  template <class AddFinding>
  static void CheckKind(const Known& parent, const ZefVDecayChannel& channel,
                        const std::vector<Known>& known, const AddFinding& add)
  {
    if (channel.GetKind() == ZefDecayChannelKind::KL3) {
      // A kaon: one light quark and an s, or a mixture of K0 and anti-K0.
      const Flavour& f = parent.flavour;
      const bool kaon = parent.hadron && parent.baryonNumber == 0 &&
                        (f.mixed || (std::llabs(f.s) == 1 && f.c == 0 && f.b == 0));
      if (!kaon)
        add(kChannelKind, Format("a kl3 channel of %s, which is no kaon", parent.name.c_str()));
      const bool roles = known.size() == 3 && Pion(known[0].code) && ChargedLepton(known[1].code) &&
                         Magnitude(known[2].code) == Magnitude(known[1].code) + 1;
      if (!roles) {
        add(kChannelKind,
            "a kl3 channel's slots hold a pion, a charged lepton and that lepton's neutrino, "
            "in this order");
      }
    } else if (channel.GetKind() == ZefDecayChannelKind::Dalitz) {
      if (parent.cSound && parent.chargeSound &&
          !(parent.hadron && parent.chargeInThirds == 0 && parent.cParity == +1)) {
        add(kChannelKind,
            Format("a dalitz channel of %s, which is no neutral meson of C = +1",
                   parent.name.c_str()));
      }
      const bool roles =
        known.size() == 3 && ChargedLepton(known[0].code) && known[1].code == -known[0].code;
      if (!roles) {
        add(kChannelKind, "a dalitz channel's slots hold a charged lepton and its antiparticle");
      }
    }
  }

  template <class AddFinding>
  void CheckWeak(const Particle& meson, const Known& parent, const ZefVDecayChannel& channel,
                 const std::vector<FlavourChange>& changes, bool lepton, bool chargesSound,
                 long long hadronThirds, const AddFinding& add)
  {
    // The smallest change, which names the channel's.
    const FlavourChange* least = &changes.front();
    for (const FlavourChange& c : changes) {
      if (c.Largest() < least->Largest()) least = &c;
    }
    if (least->Largest() > 1) {
      add(kFlavourChange,
          Format("weak, and %s: a weak decay changes each flavour by one unit at most",
                 ChangeText(*least).c_str()));
    }
    if (lepton && chargesSound) {
      // Each flavour that changes, changes as the hadrons' charge does.
      const long long dq = hadronThirds - parent.chargeInThirds;
      const auto follows = [dq](long long delta) { return delta == 0 || 3 * delta == dq; };
      const bool sound = std::any_of(changes.begin(), changes.end(), [&](const FlavourChange& c) {
        return follows(c.s) && follows(c.c) && follows(c.b);
      });
      if (!sound) {
        add(kDeltaSDeltaQ,
            Format("with leptons, %s, but the hadrons' charge changes by %s: each flavour "
                   "changes as it does",
                   ChangeText(*least).c_str(),
                   Charge(dq).c_str()));
      }
    }
    const double ratio = channel.GetBR();
    if (!Ratio(ratio)) return;
    const std::optional<double> partial = PartialWidth(meson, ratio);
    if (partial && *partial > kWeakWidthBound) {
      add(kWeakWidth,
          Format("weak (%s), yet its partial width is %s MeV (%s of %s MeV), above 1e-6 MeV: no "
                 "weak decay of a meson is that fast",
                 least->Largest() == 0 ? "a neutrino" : ChangeText(*least).c_str(),
                 Format("%.3g", *partial).c_str(),
                 Readable(ratio).c_str(),
                 Format("%.6g", *partial / ratio).c_str()));
    }
  }

  template <class AddFinding>
  static void CheckCpEigenstate(const Particle& meson, const ZefVDecayChannel& channel,
                                const std::vector<Known>& known, const AddFinding& add)
  {
    const double ratio = channel.GetBR();
    if (!Ratio(ratio)) return;
    const bool allPions =
      std::all_of(known.begin(), known.end(), [](const Known& k) { return Pion(k.code); });
    const bool threeNeutral =
      known.size() == 3 &&
      std::all_of(known.begin(), known.end(), [](const Known& k) { return k.code == 111; });
    const char* broken = nullptr;
    if (meson.code == 310 && threeNeutral) broken = "kaon0S is CP +1, three pi0 CP -1";
    if (meson.code == 130 && allPions && known.size() == 2)
      broken = "kaon0L is CP -1, two pions CP +1";
    if (broken == nullptr) return;
    const bool mild = ratio <= kCpViolationRatio;
    add(kCpEigenstate,
        Format("CP violation: %s, at a ratio of %s, %s 1 %%%s",
               broken,
               Readable(ratio).c_str(),
               mild ? "at most" : "above",
               mild ? ", as measured" : ""),
        mild ? Severity::Warning : Severity::Violation);
  }

  // Where each channel of `table` finds its conjugate in `anti`'s table
  // (the same table where the meson is its own antiparticle): a channel of
  // the same kind with the conjugate of each daughter, daughter order
  // aside, whatever its ratio; each answers for one channel only, one of
  // the same ratio first.
  std::vector<Conjugate> Conjugates(const Particle& meson, const ZefDecayTable& table,
                                    const Particle& anti)
  {
    std::vector<Conjugate> conjugates(table.entries());
    const ZefDecayTable* antiTable = anti.decayTable;
    if (antiTable == nullptr) {
      for (Conjugate& c : conjugates) {
        c.missing = Format("its antiparticle %s has no decay table", anti.name.c_str());
      }
      return conjugates;
    }
    // An unknown daughter is a finding of its own: sought as itself. One
    // known without a known antiparticle has no conjugate to seek.
    const physics::AntiparticleOf antiparticleOf =
      [this](const std::string& name) -> std::optional<std::string> {
      const std::optional<Known> daughter = Resolve(fDefinitions, name);
      if (!daughter) return name;
      if (daughter->antiparticle.empty()) return std::nullopt;
      return daughter->antiparticle;
    };
    const std::vector<physics::ConjugateMatch> matches =
      physics::MatchConjugates(table, *antiTable, antiparticleOf, kRatioTolerance);
    for (std::size_t i = 0; i < table.entries(); ++i) {
      const physics::ConjugateMatch& match = matches[i];
      if (match.unknown) {
        conjugates[i].missing =
          Format("the antiparticle of %s is not in the particle table", match.unknown->c_str());
      } else if (match.index) {
        conjugates[i].index = match.index;
      } else {
        conjugates[i].missing =
          Format("no conjugate channel (%s) in %s",
                 ChannelText(table.GetDecayChannel(i)->GetKind(), match.daughters).c_str(),
                 &anti == &meson ? "its own table" : Concat(anti.name, "'s table").c_str());
      }
    }
    return conjugates;
  }

  void CheckConjugate(const Particle& meson, std::size_t index, const std::string& where,
                      const ZefVDecayChannel& channel, const Particle& anti,
                      const Conjugate& conjugate)
  {
    if (!conjugate.index) {
      Add(kConjugateChannel, meson, index + 1, where, conjugate.missing);
      return;
    }
    const ZefVDecayChannel& other = *anti.decayTable->GetDecayChannel(*conjugate.index);
    const double ratio = channel.GetBR();
    const double conjugateRatio = other.GetBR();
    // A ratio no table may hold is the value rule's.
    if (!Ratio(ratio) || !Ratio(conjugateRatio)) return;
    if (std::abs(ratio - conjugateRatio) <= kRatioTolerance) return;
    // A pair warns once, from whichever of its two channels comes first.
    const ChannelOf ours{&meson, index};
    const ChannelOf theirs{&anti, *conjugate.index};
    if (!fWarnedPairs.insert(Unordered(ours, theirs)).second) return;
    Add(kCpAsymmetry,
        meson,
        index + 1,
        where,
        Format("ratio %s, the conjugate %s channel %zu (%s) %s: (G - Gbar) / (G + Gbar) = %s",
               Readable(ratio).c_str(),
               anti.name.c_str(),
               *conjugate.index + 1,
               Joined(physics::Products(other)).c_str(),
               Readable(conjugateRatio).c_str(),
               Format("%+.3g", (ratio - conjugateRatio) / (ratio + conjugateRatio)).c_str()));
  }

  const Definitions& fDefinitions;
  CheckResult fResult;
  std::set<std::pair<const Particle*, const Particle*>> fComparedPairs;
  std::set<std::pair<ChannelOf, ChannelOf>> fWarnedPairs;
};
}  // namespace

CheckResult Check(const Definitions& definitions, const std::vector<std::string>& names)
{
  std::vector<const Particle*> mesons;
  mesons.reserve(names.size());
  for (const std::string& name : names) {
    const Particle* meson = definitions.Find(name);
    if (meson == nullptr) {
      throw std::invalid_argument(Concat("the checks were given no definition ", Quoted(name)));
    }
    mesons.push_back(meson);
  }
  return Checker(definitions).Run(mesons);
}

CheckResult Check(const Definitions& definitions)
{
  std::vector<const Particle*> mesons;
  mesons.reserve(definitions.size());
  for (const Particle& particle : definitions) mesons.push_back(&particle);
  return Checker(definitions).Run(mesons);
}
}  // namespace zef::checks
