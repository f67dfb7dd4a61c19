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
using text::Format;
using text::Quoted;
using text::Readable;
using text::Signed;

namespace
{
constexpr Severity kLaw = Severity::Violation;
constexpr Severity kConvention = Severity::Warning;

// Every rule, once: its tag, what it is about, its line for the help.
constexpr std::array kRules = {
  Rule{"pdg-spin", kLaw, Scope::Meson, "the PDG code's last digit n_J is 2J + 1"},
  Rule{"pdg-flavour", kLaw, Scope::Meson, "the charge is what the code's quark content gives"},
  Rule{"isospin", kLaw, Scope::Meson, "|2I3| is at most 2I, and 2I - 2I3 is even"},
  Rule{
    "gell-mann-nishijima", kLaw, Scope::Meson, "Q = I3 + Y/2, Y = S + C + B' of the quark content"},
  Rule{"jpc", kLaw, Scope::Meson, "a meson of definite C has a quark-antiquark J^PC"},
  Rule{"g-parity", kLaw, Scope::Meson, "G = C (-1)^I where C is defined; one G per multiplet"},
  Rule{"cpt", kLaw, Scope::Meson, "antiparticle's mass, width, lifetime, J, I, P; -Q, -I3"},
  Rule{"width-lifetime", kLaw, Scope::Meson, "hbar / lifetime is the width, within 1 %"},
  Rule{"unknown-daughter",
       kLaw,
       Scope::Channel,
       "a daughter is a meson of the table or a known particle"},
  Rule{"charge", kLaw, Scope::Channel, "a channel conserves the charge"},
  Rule{"electron-number", kLaw, Scope::Channel, "a channel conserves the electron number"},
  Rule{"muon-number", kLaw, Scope::Channel, "a channel conserves the muon number"},
  Rule{"threshold", kLaw, Scope::Channel, "the parent's mass is at least its products' masses"},
  Rule{"c-parity", kLaw, Scope::Channel, "the parent's C is the product of its daughters' C"},
  Rule{"parity", kLaw, Scope::Channel, "two spin-0 daughters: P = P1 P2 (-1)^J"},
  Rule{"landau-yang", kLaw, Scope::Channel, "a spin-1 parent does not decay into two photons"},
  Rule{"bose", kLaw, Scope::Channel, "two identical spin-0 daughters need an even J"},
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
    if (tag.empty() || tag.find_first_not_of("abcdefghijklmnopqrstuvwxyz-") != tag.npos) {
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
constexpr const Rule* kPdgSpin = RuleOf("pdg-spin");
constexpr const Rule* kPdgFlavour = RuleOf("pdg-flavour");
constexpr const Rule* kIsospin = RuleOf("isospin");
constexpr const Rule* kGellMannNishijima = RuleOf("gell-mann-nishijima");
constexpr const Rule* kJpc = RuleOf("jpc");
constexpr const Rule* kGParity = RuleOf("g-parity");
constexpr const Rule* kCpt = RuleOf("cpt");
constexpr const Rule* kWidthLifetime = RuleOf("width-lifetime");
constexpr const Rule* kUnknownDaughter = RuleOf("unknown-daughter");
constexpr const Rule* kCharge = RuleOf("charge");
constexpr const Rule* kElectronNumber = RuleOf("electron-number");
constexpr const Rule* kMuonNumber = RuleOf("muon-number");
constexpr const Rule* kThreshold = RuleOf("threshold");
constexpr const Rule* kCParity = RuleOf("c-parity");
constexpr const Rule* kParity = RuleOf("parity");
constexpr const Rule* kLandauYang = RuleOf("landau-yang");
constexpr const Rule* kBose = RuleOf("bose");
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
  return Concat(where,
                ": ",
                rule->severity == Severity::Warning ? "warning: " : "",
                message,
                " [",
                rule->tag,
                "]");
}

std::string CheckResult::Summary() const
{
  return Format("checked %zu channel%s of %zu meson%s: %zu violation%s, %zu warning%s",
                channels,
                channels == 1 ? "" : "s",
                mesons,
                mesons == 1 ? "" : "s",
                violations,
                violations == 1 ? "" : "s",
                warnings,
                warnings == 1 ? "" : "s");
}

std::string CheckResult::Text() const
{
  std::string text;
  for (const Finding& finding : findings) text += Concat(finding.Line(), "\n");
  return Concat(text, Summary(), "\n");
}

namespace
{
using Definition = Particle;

// What the laws of a channel need of one of its products.
struct Properties
{
  double mass = 0;  // MeV
  int chargeInThirds = 0;
  int electronNumber = 0;
  int muonNumber = 0;
  int doubledSpin = 0;
  int parity = 0;            // 0: none
  int cParity = 0;           // 0: no definite C
  std::string antiparticle;  // empty where it is not known
};

int ChargeInThirds(const Definition& particle)
{
  return static_cast<int>(std::lround(particle.charge * 3));
}

// kaon0L and kaon0S: mixtures of K0 and anti-K0, with codes of their own.
bool Mixture(const Definition& particle) { return particle.code == 130 || particle.code == 310; }

// The code of a definition's antiparticle: its own anti code, or, where it
// gives none (0), the negative of its code.
long long AntiCode(const Definition& particle)
{
  return particle.antiCode != 0 ? particle.antiCode : -static_cast<long long>(particle.code);
}

const Definition* Antiparticle(const Definitions& definitions, const Definition& particle)
{
  const long long code = AntiCode(particle);
  return definitions.Find(code);
}

Properties OfDefinition(const Definitions& definitions, const Definition& particle)
{
  Properties properties;
  properties.mass = particle.mass;
  properties.chargeInThirds = ChargeInThirds(particle);
  properties.doubledSpin = particle.doubledSpin;
  properties.parity = particle.parity;
  properties.cParity = particle.cParity;
  if (const Definition* anti = Antiparticle(definitions, particle)) {
    properties.antiparticle = anti->name;
  }
  return properties;
}

// A product's properties, or none where the name is neither one of the
// other particles nor a meson in the particle table.
std::optional<Properties> Resolve(const Definitions& definitions, const std::string& name)
{
  if (const physics::OtherParticle* other = physics::FindOtherParticle(name)) {
    return Properties{other->mass,
                      other->chargeInThirds,
                      other->electronNumber,
                      other->muonNumber,
                      other->doubledSpin,
                      other->parity,
                      other->cParity,
                      other->antiparticle};
  }
  const Definition* particle = definitions.Find(name);
  if (particle == nullptr || particle->type != "meson") return std::nullopt;
  return OfDefinition(definitions, *particle);
}

// A charge in e, from thirds: 0, +1, -1/3.
std::string Charge(long long thirds)
{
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
std::string Spin(int doubled)
{
  return doubled % 2 == 0 ? Format("%d", doubled / 2) : Format("%d/2", doubled);
}

char Sign(int value) { return value > 0 ? '+' : value < 0 ? '-' : '?'; }

// (-1)^n.
int PowerOfMinusOne(int n) { return n % 2 == 0 ? 1 : -1; }

std::string Joined(const std::vector<std::string>& names)
{
  std::string text;
  for (const std::string& name : names) text += Concat(text.empty() ? "" : " ", name);
  return text;
}

bool Same(double a, double b)
{
  return a == b || std::abs(a - b) <= kSameValue * std::max(std::abs(a), std::abs(b));
}

// A J^PC that a quark-antiquark pair can have: P = (-1)^(L+1) and
// C = (-1)^(L+S) for some L >= 0 and S in {0, 1} with |L - S| <= J <= L + S.
bool QuarkAntiquarkJpc(int doubledSpin, int parity, int cParity)
{
  if (doubledSpin < 0 || doubledSpin % 2 != 0) return false;
  const int j = doubledSpin / 2;
  for (int l = std::max(0, j - 1); l <= j + 1; ++l) {
    for (int s = 0; s <= 1; ++s) {
      if (std::abs(l - s) <= j && j <= l + s && parity == PowerOfMinusOne(l + 1) &&
          cParity == PowerOfMinusOne(l + s)) {
        return true;
      }
    }
  }
  return false;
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
  std::optional<std::size_t> index;
  std::string missing;  // what is not there, where there is no index
};

// One channel of a checked meson, for the cp-asymmetry rule's pairs.
using ChannelOf = std::pair<const Definition*, std::size_t>;

// A pair of two things as a set holds it, whichever comes first.
template <class T>
std::pair<T, T> Unordered(const T& a, const T& b)
{
  return b < a ? std::pair<T, T>(b, a) : std::pair<T, T>(a, b);
}

class Checker
{
 public:
  explicit Checker(const Definitions& definitions) : fDefinitions(definitions) {}

  CheckResult Run(const std::vector<const Definition*>& mesons)
  {
    std::set<const Definition*> checked;
    for (const Definition* meson : mesons) {
      if (!checked.insert(meson).second) continue;
      ++fResult.mesons;
      const std::size_t first = fResult.findings.size();
      CheckMeson(*meson);
      // A meson's findings: its own laws, each channel's, its table's, each
      // in the order of the rules.
      const auto order = [](const Finding& f) {
        return std::tuple(f.rule->scope, f.channel.value_or(0), f.rule - kRules.data());
      };
      std::stable_sort(fResult.findings.begin() + static_cast<std::ptrdiff_t>(first),
                       fResult.findings.end(),
                       [&](const Finding& a, const Finding& b) { return order(a) < order(b); });
    }
    return fResult;
  }

 private:
  void Add(const Rule* rule, const Definition& meson, std::optional<std::size_t> channel,
           std::string where, std::string message)
  {
    const Rule& r = *rule;
    ++(r.severity == Severity::Violation ? fResult.violations : fResult.warnings);
    fResult.findings.push_back({&r, meson.name, channel, std::move(where), std::move(message)});
  }

  void Add(const Rule* rule, const Definition& meson, std::string message)
  {
    Add(rule, meson, std::nullopt, meson.name, std::move(message));
  }

  void CheckMeson(const Definition& meson)
  {
    CheckSpin(meson);
    const std::optional<physics::QuarkContent> content = physics::MesonQuarks(meson.code);
    CheckFlavour(meson, content);
    CheckIsospin(meson);
    CheckGellMannNishijima(meson, content);
    CheckJpc(meson);
    CheckGParity(meson);
    CheckCpt(meson);
    CheckWidth(meson);
    const ZefDecayTable* table = meson.decayTable;
    if (table != nullptr) CheckTable(meson, *table);
  }

  // The laws of one meson.

  void CheckSpin(const Definition& meson)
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

  void CheckFlavour(const Definition& meson, const std::optional<physics::QuarkContent>& content)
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

  void CheckIsospin(const Definition& meson)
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

  void CheckGellMannNishijima(const Definition& meson,
                              const std::optional<physics::QuarkContent>& content)
  {
    if (Mixture(meson) || !content) return;
    const long long hypercharge = content->Strangeness() + content->Charm() + content->Bottomness();
    // 2 (I3 + Y/2).
    const long long twice = meson.doubledIsospin3 + hypercharge;
    const long long thirds = ChargeInThirds(meson);
    if (2 * thirds == 3 * twice) return;
    Add(kGellMannNishijima,
        meson,
        Format("charge %s, but I3 + Y/2 is %s (I3 = %s; Y = S + C + B' = %s, from %s)",
               Charge(thirds).c_str(),
               Half(twice).c_str(),
               Half(meson.doubledIsospin3).c_str(),
               Signed(static_cast<int>(hypercharge)).c_str(),
               content->Text().c_str()));
  }

  void CheckJpc(const Definition& meson)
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

  void CheckGParity(const Definition& meson)
  {
    const int c = meson.cParity;
    const int i = meson.doubledIsospin;
    const int g = meson.gParity;
    if (c != 0) {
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
    std::vector<const Definition*> members;
    for (const Definition& other : fDefinitions) {
      if (other.type == meson.type && other.subType == meson.subType && other.doubledIsospin == i) {
        members.push_back(&other);
      }
    }
    const Definition* reference = nullptr;
    int shared = 0;
    for (const Definition* member : members) {
      const int memberC = member->cParity;
      if (memberC != 0 && member->doubledIsospin % 2 == 0) {
        reference = member;
        shared = memberC * PowerOfMinusOne(member->doubledIsospin / 2);
        break;
      }
    }
    if (reference == nullptr) {
      std::map<int, std::size_t> count;
      for (const Definition* member : members) ++count[member->gParity];
      std::size_t most = 0;
      for (const Definition* member : members) {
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

  void CheckCpt(const Definition& meson)
  {
    const Definition* anti = Antiparticle(fDefinitions, meson);
    if (anti == nullptr) {
      Add(kCpt,
          meson,
          Format("its antiparticle, PDG code %lld, is not in the particle table", AntiCode(meson)));
      return;
    }
    // A pair is compared once, from whichever of the two comes first.
    if (!fComparedPairs.insert(Unordered(&meson, anti)).second) return;
    if (anti == &meson) {
      if (ChargeInThirds(meson) != 0) {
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
      if (Same(ours, theirs)) return;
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
    differs("parity", meson.parity, anti->parity, "");
    if (ChargeInThirds(meson) != -ChargeInThirds(*anti)) {
      Add(kCpt,
          meson,
          Format("charge %s, and its antiparticle %s has %s, not %s",
                 Charge(ChargeInThirds(meson)).c_str(),
                 antiName.c_str(),
                 Charge(ChargeInThirds(*anti)).c_str(),
                 Charge(-ChargeInThirds(meson)).c_str()));
    }
    if (meson.doubledIsospin3 != -anti->doubledIsospin3) {
      Add(kCpt,
          meson,
          Format("2I3 %s, and its antiparticle %s has %s, not %s",
                 Signed(meson.doubledIsospin3).c_str(),
                 antiName.c_str(),
                 Signed(anti->doubledIsospin3).c_str(),
                 Signed(-meson.doubledIsospin3).c_str()));
    }
  }

  void CheckWidth(const Definition& meson)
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

  void CheckTable(const Definition& meson, const ZefDecayTable& table)
  {
    fResult.channels += table.entries();
    const Properties parent = OfDefinition(fDefinitions, meson);
    const Definition* anti = Antiparticle(fDefinitions, meson);
    const std::vector<Conjugate> conjugates =
      anti == nullptr ? std::vector<Conjugate>() : Conjugates(meson, table, *anti);
    double sum = 0;
    for (std::size_t i = 0; i < table.entries(); ++i) {
      const ZefVDecayChannel& channel = *table.GetDecayChannel(i);
      sum += channel.GetBR();
      const std::vector<std::string> products = physics::Products(channel);
      const std::string where =
        Format("%s channel %zu (%s)", meson.name.c_str(), i + 1, Joined(products).c_str());
      if (!CheckChannel(meson, parent, i, where, products)) continue;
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

  // The laws of one channel, but for the conjugate's. False where a
  // product is not known: nothing more can be said of the channel.
  bool CheckChannel(const Definition& meson, const Properties& parent, std::size_t index,
                    const std::string& where, const std::vector<std::string>& products)
  {
    std::vector<Properties> known;
    for (const std::string& name : products) {
      std::optional<Properties> product = Resolve(fDefinitions, name);
      if (!product) {
        Add(kUnknownDaughter, meson, index + 1, where, Concat("unknown daughter ", Quoted(name)));
        continue;
      }
      known.push_back(std::move(*product));
    }
    if (known.size() != products.size()) return false;

    Properties after;
    int cParity = 1;
    bool allHaveC = true;
    for (const Properties& product : known) {
      after.mass += product.mass;
      after.chargeInThirds += product.chargeInThirds;
      after.electronNumber += product.electronNumber;
      after.muonNumber += product.muonNumber;
      cParity *= product.cParity;
      allHaveC = allHaveC && product.cParity != 0;
    }
    const auto add = [&](const Rule* rule, std::string message) {
      Add(rule, meson, index + 1, where, std::move(message));
    };
    if (after.chargeInThirds != parent.chargeInThirds) {
      add(kCharge,
          Format("charge not conserved: %s -> %s",
                 Charge(parent.chargeInThirds).c_str(),
                 Charge(after.chargeInThirds).c_str()));
    }
    if (after.electronNumber != parent.electronNumber) {
      add(kElectronNumber,
          Format("electron number not conserved: %s -> %s",
                 Signed(parent.electronNumber).c_str(),
                 Signed(after.electronNumber).c_str()));
    }
    if (after.muonNumber != parent.muonNumber) {
      add(kMuonNumber,
          Format("muon number not conserved: %s -> %s",
                 Signed(parent.muonNumber).c_str(),
                 Signed(after.muonNumber).c_str()));
    }
    if (parent.mass < after.mass) {
      add(kThreshold,
          Format("channel closed: %s MeV, the products %s MeV",
                 Readable(parent.mass).c_str(),
                 Readable(after.mass).c_str()));
    }
    // A parent of definite C decays strongly or electromagnetically, which
    // conserve C and P.
    if (parent.cParity != 0 && allHaveC && cParity != parent.cParity) {
      add(kCParity,
          Format("C-parity not conserved: %s -> %s",
                 Signed(parent.cParity).c_str(),
                 Signed(cParity).c_str()));
    }
    const bool twoSpinless =
      known.size() == 2 && known[0].doubledSpin == 0 && known[1].doubledSpin == 0;
    const bool integerSpin = parent.doubledSpin >= 0 && parent.doubledSpin % 2 == 0;
    if (parent.cParity != 0 && twoSpinless && integerSpin && parent.parity != 0 &&
        known[0].parity != 0 && known[1].parity != 0) {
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
    if (parent.doubledSpin == 2 && products.size() == 2 && products[0] == "gamma" &&
        products[1] == "gamma") {
      add(kLandauYang, "a spin-1 particle does not decay into two photons");
    }
    if (twoSpinless && integerSpin && products[0] == products[1] &&
        PowerOfMinusOne(parent.doubledSpin / 2) != 1) {
      add(kBose,
          Format("two identical spin-0 daughters need an even J, and J is %d",
                 parent.doubledSpin / 2));
    }
    return true;
  }

  // Where each channel of `table` finds its conjugate in `anti`'s table
  // (the same table where the meson is its own antiparticle): a channel of
  // the same kind with the conjugate of each daughter, daughter order
  // aside, whatever its ratio; each answers for one channel only, one of
  // the same ratio first.
  std::vector<Conjugate> Conjugates(const Definition& meson, const ZefDecayTable& table,
                                    const Definition& anti)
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
      const std::optional<Properties> daughter = Resolve(fDefinitions, name);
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

  void CheckConjugate(const Definition& meson, std::size_t index, const std::string& where,
                      const ZefVDecayChannel& channel, const Definition& anti,
                      const Conjugate& conjugate)
  {
    if (!conjugate.index) {
      Add(kConjugateChannel, meson, index + 1, where, conjugate.missing);
      return;
    }
    const ZefVDecayChannel& other = *anti.decayTable->GetDecayChannel(*conjugate.index);
    const double ratio = channel.GetBR();
    const double conjugateRatio = other.GetBR();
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
  std::set<std::pair<const Definition*, const Definition*>> fComparedPairs;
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
