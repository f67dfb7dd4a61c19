/*
 * Tests mesons and their decay channels against fixed physics rules and collects each breach as a
 * finding with a tag, a place and a message. CheckMesons hands the list to a new Checker, whose
 * Run takes each distinct meson through the laws of the particle itself and then, where it has a
 * decay table, through those of its channels and of the sum of their ratios. Daughters are looked
 * up by name and reduced to a plain Properties record, so the particle table must be filled before
 * a run. Findings point into the static list of Rules(), which RuleId indexes. Two sets in the
 * Checker remember pairs already handled, so that a particle and its antiparticle are not compared
 * twice.
 */
#include "ZefChecks.hh"

#include "ZefConjugation.hh"
#include "ZefDecayTable.hh"
#include "ZefParticleDefinition.hh"
#include "ZefParticleTable.hh"
#include "ZefPhysics.hh"
#include "ZefText.hh"
#include "ZefVDecayChannel.hh"

#include <CLHEP/Units/PhysicalConstants.h>
#include <CLHEP/Units/SystemOfUnits.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <map>
#include <set>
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
// The rules in the order of Rules(), by name.
enum RuleId : std::size_t
{
  // Add() uses these values as indices into Rules(), so an entry added, removed or moved here
  // needs the same change there. Otherwise a finding would carry another rule's tag and severity.
  kPdgSpin,
  kPdgFlavour,
  kIsospin,
  kGellMannNishijima,
  kJpc,
  kGParity,
  kCpt,
  kWidthLifetime,
  kUnknownDaughter,
  kCharge,
  kElectronNumber,
  kMuonNumber,
  kThreshold,
  kCParity,
  kParity,
  kLandauYang,
  kBose,
  kConjugateChannel,
  kCpAsymmetry,
  kRatioSumHigh,
  kRatioSumLow,
};

// The severity decides which counter Add() raises and whether Line() writes its warning prefix. A
// law counts as a violation, a convention as a warning.
constexpr Severity kLaw = Severity::Violation;
constexpr Severity kConvention = Severity::Warning;

// Within this, two ratios are the same and a sum is at most 1.
constexpr double kRatioTolerance = 1e-9;
// Below this, a table leaves out more of the decays than rounding explains.
constexpr double kLowestRatioSum = 0.99;
// hbar / lifetime and the width agree within this fraction of the width.
constexpr double kWidthTolerance = 0.01;
// Two values that CPT makes equal agree within this fraction: no more than
// writing one value in two units can change.
constexpr double kSameValue = 1e-12;
}  // namespace

const char* SeverityName(Severity severity)
{
  return severity == Severity::Violation ? "violation" : "warning";
}

// The list is built at the first call and lives until the program ends, so the pointers that
// findings hold to its elements outlast the Checker that made them.
const std::vector<Rule>& Rules()
{
  // In the order of RuleId.
  static const std::vector<Rule> rules = {
    {"pdg-spin", kLaw, "the PDG code's last digit n_J is 2J + 1"},
    {"pdg-flavour", kLaw, "the charge is what the code's quark content gives"},
    {"isospin", kLaw, "|2I3| is at most 2I, and 2I - 2I3 is even"},
    {"gell-mann-nishijima", kLaw, "Q = I3 + Y/2, Y = S + C + B' of the quark content"},
    {"jpc", kLaw, "a meson of definite C has a quark-antiquark J^PC"},
    {"g-parity", kLaw, "G = C (-1)^I where C is defined; one G per multiplet"},
    {"cpt", kLaw, "antiparticle's mass, width, lifetime, J, I, P; -Q, -I3"},
    {"width-lifetime", kLaw, "hbar / lifetime is the width, within 1 %"},
    {"unknown-daughter", kLaw, "a daughter is a meson of the table or a known particle"},
    {"charge", kLaw, "a channel conserves the charge"},
    {"electron-number", kLaw, "a channel conserves the electron number"},
    {"muon-number", kLaw, "a channel conserves the muon number"},
    {"threshold", kLaw, "the parent's mass is at least its products' masses"},
    {"c-parity", kLaw, "the parent's C is the product of its daughters' C"},
    {"parity", kLaw, "two spin-0 daughters: P = P1 P2 (-1)^J"},
    {"landau-yang", kLaw, "a spin-1 parent does not decay into two photons"},
    {"bose", kLaw, "two identical spin-0 daughters need an even J"},
    {"conjugate-channel", kLaw, "each channel's conjugate is in the antiparticle's table"},
    {"cp-asymmetry", kConvention, "a channel's ratio is its conjugate channel's"},
    {"ratio-sum-high", kLaw, "a meson's ratios add up to at most 1"},
    {"ratio-sum-low", kConvention, "a meson's ratios add up to at least 0.99"},
  };
  return rules;
}

// A violation reads "where: message [tag]"; the word "warning: " is put in only for the lower
// severity.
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
using Definition = ZefParticleDefinition;

// What the laws of a channel need of one of its products.
struct Properties
{
  double mass = 0;  // MeV
  // Whole thirds keep the sums over quarks and daughters exact, so charges can be compared with ==
  // and need no tolerance.
  int chargeInThirds = 0;
  // Both lepton numbers stay 0 for a particle that comes from the particle table, because
  // OfDefinition does not set them.
  int electronNumber = 0;
  int muonNumber = 0;
  int doubledSpin = 0;
  int parity = 0;            // 0: none
  int cParity = 0;           // 0: no definite C
  std::string antiparticle;  // empty where it is not known
};

const ZefParticleTable& Table() { return *ZefParticleTable::GetParticleTable(); }

// Rounding to the nearest integer absorbs floating-point error: a charge of 2/3 that comes out as
// 1.9999999 thirds still gives 2, where a plain cast would give 1. A charge of +1 gives 3.
int ChargeInThirds(const Definition& particle)
{
  return static_cast<int>(std::lround(particle.GetCharge() / CLHEP::eplus * 3));
}

// kaon0L and kaon0S: mixtures of K0 and anti-K0, with codes of their own.
bool Mixture(const Definition& particle)
{
  // Both codes end in 0, so their last digit is no 2J + 1, and the two states have no definite
  // strangeness or I3. The spin, isospin and Gell-Mann-Nishijima rules skip them for that reason.
  return particle.GetPDGEncoding() == 130 || particle.GetPDGEncoding() == 310;
}

// The code of a definition's antiparticle: its own anti code, or, where it
// gives none (0), the negative of its code.
long long AntiCode(const Definition& particle)
{
  // The code is widened before it is negated, since the negative of the smallest int does not fit
  // into an int.
  return particle.GetAntiPDGEncoding() != 0 ? particle.GetAntiPDGEncoding()
                                            : -static_cast<long long>(particle.GetPDGEncoding());
}

// Gives the very same object where a meson is its own antiparticle; CheckCpt and Conjugates
// recognise that case by comparing addresses. A null result means that there is no antiparticle to
// compare with.
const Definition* Antiparticle(const Definition& particle)
{
  const long long code = AntiCode(particle);
  // AntiCode can give a value that no int holds, such as 2147483648 from the smallest int. The
  // range is tested first because the cast below would change such a value into another code.
  if (code < std::numeric_limits<int>::min() || code > std::numeric_limits<int>::max()) {
    return nullptr;
  }
  return Table().FindParticle(static_cast<int>(code));
}

// The antiparticle's name is left empty where the table has none, which Conjugates later reads as
// "no conjugate to seek".
Properties OfDefinition(const Definition& particle)
{
  Properties properties;
  properties.mass = particle.GetMass() / CLHEP::MeV;
  properties.chargeInThirds = ChargeInThirds(particle);
  properties.doubledSpin = particle.GetDoubledSpin();
  properties.parity = particle.GetParity();
  properties.cParity = particle.GetCConjugation();
  if (const Definition* anti = Antiparticle(particle)) {
    properties.antiparticle = anti->GetParticleName();
  }
  return properties;
}

// A product's properties, or none where the name is neither one of the
// other particles nor a meson in the particle table.
std::optional<Properties> Resolve(const std::string& name)
{
  // The other particles are asked first, so for a name known in both places their values are the
  // ones used.
  if (const physics::OtherParticle* other = physics::FindOtherParticle(name)) {
    // The values are assigned by position, so their order must follow that of the members of
    // Properties.
    return Properties{other->mass,
                      other->chargeInThirds,
                      other->electronNumber,
                      other->muonNumber,
                      other->doubledSpin,
                      other->parity,
                      other->cParity,
                      other->antiparticle};
  }
  const Definition* particle = Table().FindParticle(name);
  // A particle that is in the table but is not of type "meson" counts as unknown here.
  if (particle == nullptr || particle->GetParticleType() != "meson") return std::nullopt;
  return OfDefinition(*particle);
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
std::string Spin(int doubled)
{
  return doubled % 2 == 0 ? Format("%d", doubled / 2) : Format("%d/2", doubled);
}

// A 0 becomes '?', so a spin-0 meson with C = +1 but no parity is written 0^?+.
char Sign(int value) { return value > 0 ? '+' : value < 0 ? '-' : '?'; }

// (-1)^n.
int PowerOfMinusOne(int n) { return n % 2 == 0 ? 1 : -1; }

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
bool QuarkAntiquarkJpc(int doubledSpin, int parity, int cParity)
{
  // The spin of a quark-antiquark pair is an integer, so an odd 2J is turned away before it is
  // halved.
  if (doubledSpin < 0 || doubledSpin % 2 != 0) return false;
  const int j = doubledSpin / 2;
  // With S at most 1, no L outside J - 1 to J + 1 can give J. For 1^--, L = 0 and S = 1 give P =
  // -1 and C = -1, a match. For 0^--, the two allowed pairs (0, 0) and (1, 1) both give C = +1, so
  // the result is false.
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
  // Counts from 0, as GetDecayChannel does; the messages add 1.
  std::optional<std::size_t> index;
  std::string missing;  // what is not there, where there is no index
};

// One channel of a checked meson, for the cp-asymmetry rule's pairs.
using ChannelOf = std::pair<const Definition*, std::size_t>;

// A pair of two things as a set holds it, whichever comes first.
template <class T>
std::pair<T, T> Unordered(const T& a, const T& b)
{
  // Both orders of the same two things give one pair, so the second insertion into a set fails and
  // tells the caller that the pair has been seen.
  return b < a ? std::pair<T, T>(b, a) : std::pair<T, T>(a, b);
}

// Holds the state of one run: the counts, the findings and the pairs already handled. Nothing
// resets these fields, so each run needs a new object.
class Checker
{
 public:
  CheckResult Run(const std::vector<const Definition*>& mesons)
  {
    std::set<const Definition*> checked;
    for (const Definition* meson : mesons) {
      // The same meson may be listed twice; it is told by its address and is counted and checked
      // once.
      if (!checked.insert(meson).second) continue;
      ++fResult.mesons;
      CheckMeson(*meson);
    }
    return fResult;
  }

 private:
  // Every finding is made here, which keeps the two counters together equal to the number of
  // findings. The channel is given counting from 1, and is empty for a finding about the meson as
  // a whole.
  void Add(RuleId rule, const Definition& meson, std::optional<std::size_t> channel,
           std::string where, std::string message)
  {
    const Rule& r = Rules()[rule];
    // The conditional yields the counter itself, not a copy, so the increment changes the result's
    // own field.
    ++(r.severity == Severity::Violation ? fResult.violations : fResult.warnings);
    fResult.findings.push_back(
      {&r, meson.GetParticleName(), channel, std::move(where), std::move(message)});
  }

  void Add(RuleId rule, const Definition& meson, std::string message)
  {
    Add(rule, meson, std::nullopt, meson.GetParticleName(), std::move(message));
  }

  // The quark content is worked out once for two rules. Where the code gives none, CheckFlavour
  // reports it and CheckGellMannNishijima stays silent, so one bad code does not bring two
  // findings.
  void CheckMeson(const Definition& meson)
  {
    CheckSpin(meson);
    const std::optional<physics::QuarkContent> content =
      physics::MesonQuarks(meson.GetPDGEncoding());
    CheckFlavour(meson, content);
    CheckIsospin(meson);
    CheckGellMannNishijima(meson, content);
    CheckJpc(meson);
    CheckGParity(meson);
    CheckCpt(meson);
    CheckWidth(meson);
    const ZefDecayTable* table = meson.GetDecayTable();
    // Without a decay table the meson adds no channels to the count and gets no finding about the
    // sum of its ratios.
    if (table != nullptr) CheckTable(meson, *table);
  }

  // The laws of one meson.

  void CheckSpin(const Definition& meson)
  {
    if (Mixture(meson)) return;
    const int code = meson.GetPDGEncoding();
    // The sign is dropped because a particle and its antiparticle share the digit: 211 and -211
    // both give 1, hence 2J = 0, and 443 gives 3, hence 2J = 2. Widening first keeps the absolute
    // value of the smallest int in range.
    const long long nJ = std::llabs(static_cast<long long>(code)) % 10;
    // Handled apart, since n_J - 1 would otherwise be shown as a 2J of -1.
    if (nJ == 0) {
      Add(kPdgSpin,
          meson,
          Format("PDG code %d ends in n_J = 0, which no spin gives (n_J = 2J + 1); 2J is %d",
                 code,
                 meson.GetDoubledSpin()));
    } else if (nJ - 1 != meson.GetDoubledSpin()) {
      Add(kPdgSpin,
          meson,
          Format("PDG code %d gives 2J = %lld (n_J = %lld), but 2J is %d",
                 code,
                 nJ - 1,
                 nJ,
                 meson.GetDoubledSpin()));
    }
  }

  void CheckFlavour(const Definition& meson, const std::optional<physics::QuarkContent>& content)
  {
    if (!content) {
      Add(
        kPdgFlavour,
        meson,
        Format("PDG code %d is no quark-antiquark meson's (n_q2 n_q3 n_J, 5 >= n_q2 >= n_q3 >= 1)",
               meson.GetPDGEncoding()));
    } else if (content->ChargeInThirds() != ChargeInThirds(meson)) {
      Add(kPdgFlavour,
          meson,
          Format("PDG code %d is %s, of charge %s, but the charge is %s",
                 meson.GetPDGEncoding(),
                 content->Text().c_str(),
                 Charge(content->ChargeInThirds()).c_str(),
                 Charge(ChargeInThirds(meson)).c_str()));
    }
  }

  void CheckIsospin(const Definition& meson)
  {
    if (Mixture(meson)) return;
    const long long i = meson.GetDoubledIsospin();
    const long long i3 = meson.GetDoubledIsospin3();
    // The size is tested before the parity of the difference, so a wrong I3 brings one finding and
    // not two. With 2I = 2, a 2I3 of 1 passes this test and fails the next, as 2 - 1 is odd.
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
    const long long twice = meson.GetDoubledIsospin3() + hypercharge;
    const long long thirds = ChargeInThirds(meson);
    // Compares thirds / 3 with twice / 2 by cross-multiplying, so that all stays in integers. For
    // a K+, 2I3 = 1 and Y = 1 give twice = 2, and its charge is 3 thirds: 2 * 3 equals 3 * 2.
    if (2 * thirds == 3 * twice) return;
    Add(kGellMannNishijima,
        meson,
        Format("charge %s, but I3 + Y/2 is %s (I3 = %s; Y = S + C + B' = %s, from %s)",
               Charge(thirds).c_str(),
               Half(twice).c_str(),
               Half(meson.GetDoubledIsospin3()).c_str(),
               Signed(static_cast<int>(hypercharge)).c_str(),
               content->Text().c_str()));
  }

  void CheckJpc(const Definition& meson)
  {
    const int c = meson.GetCConjugation();
    // A C of 0 means that the meson has no definite C, as for a charged one, and then this rule
    // has nothing to test.
    if (c == 0) return;
    const int j = meson.GetDoubledSpin();
    const int p = meson.GetParity();
    // A parity of 0 equals no power of -1, so a meson with a definite C but no parity is reported
    // here too.
    if (QuarkAntiquarkJpc(j, p, c)) return;
    Add(kJpc,
        meson,
        Format("J^PC = %s%c%c is exotic: no quark-antiquark pair has it (P = (-1)^(L+1), "
               "C = (-1)^(L+S))",
               Spin(j).c_str(),
               Sign(p),
               Sign(c)));
  }

  // Makes two separate tests: the meson's G against its own C and isospin, then against the G of
  // its multiplet. One wrong G can fail both. A neutral pion has C = +1 and I = 1, so its G must
  // be -1.
  void CheckGParity(const Definition& meson)
  {
    const int c = meson.GetCConjugation();
    const int i = meson.GetDoubledIsospin();
    const int g = meson.GetGParity();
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
    for (const Definition* other : Table()) {
      if (other->GetParticleType() == meson.GetParticleType() &&
          other->GetParticleSubType() == meson.GetParticleSubType() &&
          other->GetDoubledIsospin() == i) {
        // Members are drawn from the whole particle table and not from the list being checked, so
        // the reference may be a meson that this run does not examine.
        members.push_back(other);
      }
    }
    const Definition* reference = nullptr;
    int shared = 0;
    for (const Definition* member : members) {
      const int memberC = member->GetCConjugation();
      if (memberC != 0 && member->GetDoubledIsospin() % 2 == 0) {
        reference = member;
        // The G is worked out from the member's C and not read from its own G field, so a wrong
        // value there does not become the measure for the others.
        shared = memberC * PowerOfMinusOne(member->GetDoubledIsospin() / 2);
        break;
      }
    }
    if (reference == nullptr) {
      std::map<int, std::size_t> count;
      for (const Definition* member : members) ++count[member->GetGParity()];
      std::size_t most = 0;
      for (const Definition* member : members) {
        // Only a strictly larger count replaces the choice, which lets the earlier member win a
        // tie: G values of +1, -1 give +1, while +1, -1, -1 give -1.
        if (count[member->GetGParity()] > most) {
          most = count[member->GetGParity()];
          reference = member;
          shared = member->GetGParity();
        }
      }
    }
    // The reference is not held against itself. Where it has a definite C, the first test above
    // has already covered its G.
    if (reference == nullptr || reference == &meson || g == shared) return;
    Add(kGParity,
        meson,
        Format("G-parity %s, but its isospin multiplet (sub-type %s, 2I = %d) has %s, as %s shows",
               Signed(g).c_str(),
               meson.GetParticleSubType().c_str(),
               i,
               Signed(shared).c_str(),
               reference->GetParticleName().c_str()));
  }

  void CheckCpt(const Definition& meson)
  {
    const Definition* anti = Antiparticle(meson);
    // Without an antiparticle there is nothing to compare. This is the one place that reports it,
    // as CheckTable just passes over the conjugate rule then.
    if (anti == nullptr) {
      Add(kCpt,
          meson,
          Format("its antiparticle, PDG code %lld, is not in the particle table", AntiCode(meson)));
      return;
    }
    // A pair is compared once, from whichever of the two comes first.
    if (!fComparedPairs.insert(Unordered(&meson, anti)).second) return;
    // Charge and I3 change sign under conjugation, so a particle that is its own antiparticle can
    // only have 0 for both. The other values would be compared with themselves, hence the early
    // return.
    if (anti == &meson) {
      if (ChargeInThirds(meson) != 0) {
        Add(kCpt,
            meson,
            Format("its own antiparticle, yet of charge %s, not 0",
                   Charge(ChargeInThirds(meson)).c_str()));
      }
      if (meson.GetDoubledIsospin3() != 0) {
        Add(kCpt,
            meson,
            Format("its own antiparticle, yet 2I3 is %s, not 0",
                   Signed(meson.GetDoubledIsospin3()).c_str()));
      }
      return;
    }
    const std::string& antiName = anti->GetParticleName();
    // Serves the quantities that CPT leaves unchanged. The integer ones pass through double
    // without loss, so they too are compared exactly in effect.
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
    differs("mass", meson.GetMass() / CLHEP::MeV, anti->GetMass() / CLHEP::MeV, " MeV");
    differs("width", meson.GetWidth() / CLHEP::MeV, anti->GetWidth() / CLHEP::MeV, " MeV");
    differs("lifetime", meson.GetLifetime() / CLHEP::ns, anti->GetLifetime() / CLHEP::ns, " ns");
    differs("2J", meson.GetDoubledSpin(), anti->GetDoubledSpin(), "");
    differs("2I", meson.GetDoubledIsospin(), anti->GetDoubledIsospin(), "");
    // A boson and its antiparticle have the same parity; for fermions it would be the opposite
    // one.
    differs("parity", meson.GetParity(), anti->GetParity(), "");
    // Charge and I3 are compared with the sign turned, apart from the quantities above. A neutral
    // pair passes with 0 on both sides.
    if (ChargeInThirds(meson) != -ChargeInThirds(*anti)) {
      Add(kCpt,
          meson,
          Format("charge %s, and its antiparticle %s has %s, not %s",
                 Charge(ChargeInThirds(meson)).c_str(),
                 antiName.c_str(),
                 Charge(ChargeInThirds(*anti)).c_str(),
                 Charge(-ChargeInThirds(meson)).c_str()));
    }
    if (meson.GetDoubledIsospin3() != -anti->GetDoubledIsospin3()) {
      Add(kCpt,
          meson,
          Format("2I3 %s, and its antiparticle %s has %s, not %s",
                 Signed(meson.GetDoubledIsospin3()).c_str(),
                 antiName.c_str(),
                 Signed(anti->GetDoubledIsospin3()).c_str(),
                 Signed(-meson.GetDoubledIsospin3()).c_str()));
    }
  }

  void CheckWidth(const Definition& meson)
  {
    const double width = meson.GetWidth();
    const double lifetime = meson.GetLifetime();
    // A 0 in either field leaves nothing to compare, and leaving here also avoids dividing by a
    // lifetime of 0.
    if (width == 0 || lifetime == 0) return;
    // In CLHEP's units this comes out as an energy: hbar is about 6.58e-13 MeV ns, so a lifetime
    // of 1 ns gives a width of about 6.58e-13 MeV.
    const double fromLifetime = CLHEP::hbar_Planck / lifetime;
    if (std::abs(fromLifetime - width) <= kWidthTolerance * std::abs(width)) return;
    Add(kWidthLifetime,
        meson,
        Format("width %s MeV, but hbar / lifetime (%s ns) is %s MeV, more than 1 %% off",
               Readable(width / CLHEP::MeV).c_str(),
               Readable(lifetime / CLHEP::ns).c_str(),
               Format("%.6g", fromLifetime / CLHEP::MeV).c_str()));
  }

  // The laws of the channels and of the whole table.

  void CheckTable(const Definition& meson, const ZefDecayTable& table)
  {
    fResult.channels += table.entries();
    const Properties parent = OfDefinition(meson);
    const Definition* anti = Antiparticle(meson);
    // Entry i belongs to channel i of this table. The list is empty where there is no
    // antiparticle, so it may be indexed only after testing anti, as the loop does.
    const std::vector<Conjugate> conjugates =
      anti == nullptr ? std::vector<Conjugate>() : Conjugates(meson, table, *anti);
    double sum = 0;
    for (std::size_t i = 0; i < table.entries(); ++i) {
      const ZefVDecayChannel& channel = *table.GetDecayChannel(i);
      // The ratio is added before the channel is checked, so a channel with an unknown daughter
      // still counts towards the sum.
      sum += channel.GetBR();
      const std::vector<std::string> products = physics::Products(channel);
      const std::string where = Format(
        "%s channel %zu (%s)", meson.GetParticleName().c_str(), i + 1, Joined(products).c_str());
      // With an unknown product the conjugate is not judged either; the channel already has its
      // finding.
      if (!CheckChannel(meson, parent, i, where, products)) continue;
      if (anti != nullptr) CheckConjugate(meson, i, where, channel, *anti, conjugates[i]);
    }
    // The margin covers the rounding of the additions. Sums from 0.99 to 1 + 1e-9 bring no
    // finding; a sum of 0.98 brings a warning that names a share of 0.02, and a table without
    // channels one that names a share of 1.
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
      std::optional<Properties> product = Resolve(name);
      if (!product) {
        // The loop goes on after this, so each unknown daughter of the channel is reported, not
        // just the first.
        Add(kUnknownDaughter, meson, index + 1, where, Concat("unknown daughter ", Quoted(name)));
        continue;
      }
      known.push_back(std::move(*product));
    }
    // Sums over a part of the products would show charge or lepton number as lost where it is not,
    // so the laws below run only when all products are known.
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
    const auto add = [&](RuleId rule, std::string message) {
      Add(rule, meson, index + 1, where, std::move(message));
    };
    if (after.chargeInThirds != parent.chargeInThirds) {
      // The laws from here on are tested one after another without returning early, so a channel
      // can break several and get a finding for each.
      add(kCharge,
          Format("charge not conserved: %s -> %s",
                 Charge(parent.chargeInThirds).c_str(),
                 Charge(after.chargeInThirds).c_str()));
    }
    // The parent comes from the particle table and so has 0 here; the products must cancel among
    // themselves, as -1 for a positron and +1 for its neutrino do.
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
    // Equal masses pass: a channel counts as closed only when its products are heavier than the
    // parent.
    if (parent.mass < after.mass) {
      add(kThreshold,
          Format("channel closed: %s MeV, the products %s MeV",
                 Readable(parent.mass).c_str(),
                 Readable(after.mass).c_str()));
    }
    // A parent of definite C decays strongly or electromagnetically, which
    // conserve C and P.
    if (parent.cParity != 0 && allHaveC && cParity != parent.cParity) {
      // Two photons give (-1)(-1) = +1, which suits a parent with C = +1; three photons give -1
      // and would be reported for it. A daughter without definite C switches the rule off.
      add(kCParity,
          Format("C-parity not conserved: %s -> %s",
                 Signed(parent.cParity).c_str(),
                 Signed(cParity).c_str()));
    }
    const bool twoSpinless =
      known.size() == 2 && known[0].doubledSpin == 0 && known[1].doubledSpin == 0;
    // Makes sure that halving 2J below gives the true J.
    const bool integerSpin = parent.doubledSpin >= 0 && parent.doubledSpin % 2 == 0;
    if (parent.cParity != 0 && twoSpinless && integerSpin && parent.parity != 0 &&
        known[0].parity != 0 && known[1].parity != 0) {
      // The two spin-0 daughters' orbital angular momentum is the parent's J.
      const int j = parent.doubledSpin / 2;
      // For a 1^- parent and two 0^- daughters this is (-1)(-1)(-1) = -1, which agrees. A 0^-
      // parent with the same daughters gets +1 and is reported.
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
    // Two identical bosons need an orbital state that is even under exchange, and with spinless
    // daughters L is J. Unlike the parity rule, this holds for weak decays too, so the parent
    // needs no definite C.
    if (twoSpinless && integerSpin && products[0] == products[1] &&
        PowerOfMinusOne(parent.doubledSpin / 2) != 1) {
      add(kBose,
          Format("two identical spin-0 daughters need an even J, and J is %d",
                 parent.doubledSpin / 2));
    }
    // True says that all products are known, not that the channel kept every law; the search for
    // its conjugate follows in either case.
    return true;
  }

  // Where each channel of `table` finds its conjugate in `anti`'s table
  // (the same table where the meson is its own antiparticle): a channel of
  // the same kind with the conjugate of each daughter, daughter order
  // aside, whatever its ratio; each answers for one channel only, one of
  // the same ratio first.
  static std::vector<Conjugate> Conjugates(const Definition& meson, const ZefDecayTable& table,
                                           const Definition& anti)
  {
    std::vector<Conjugate> conjugates(table.entries());
    const ZefDecayTable* antiTable = anti.GetDecayTable();
    // Each channel gets the same reason here, so each will be reported on its own.
    if (antiTable == nullptr) {
      for (Conjugate& c : conjugates) {
        c.missing =
          Format("its antiparticle %s has no decay table", anti.GetParticleName().c_str());
      }
      return conjugates;
    }
    // An unknown daughter is a finding of its own: sought as itself. One
    // known without a known antiparticle has no conjugate to seek.
    const physics::AntiparticleOf antiparticleOf =
      [](const std::string& name) -> std::optional<std::string> {
      const std::optional<Properties> daughter = Resolve(name);
      if (!daughter) return name;
      if (daughter->antiparticle.empty()) return std::nullopt;
      return daughter->antiparticle;
    };
    const std::vector<physics::ConjugateMatch> matches =
      physics::MatchConjugates(table, *antiTable, antiparticleOf, kRatioTolerance);
    for (std::size_t i = 0; i < table.entries(); ++i) {
      const physics::ConjugateMatch& match = matches[i];
      // A daughter without a known antiparticle is dealt with first, because no conjugate can then
      // be named; the last branch names the one that was sought.
      if (match.unknown) {
        conjugates[i].missing =
          Format("the antiparticle of %s is not in the particle table", match.unknown->c_str());
      } else if (match.index) {
        conjugates[i].index = match.index;
      } else {
        conjugates[i].missing = Format(
          "no conjugate channel (%s) in %s",
          ChannelText(table.GetDecayChannel(i)->GetKind(), match.daughters).c_str(),
          &anti == &meson ? "its own table" : Concat(anti.GetParticleName(), "'s table").c_str());
      }
    }
    return conjugates;
  }

  void CheckConjugate(const Definition& meson, std::size_t index, const std::string& where,
                      const ZefVDecayChannel& channel, const Definition& anti,
                      const Conjugate& conjugate)
  {
    // A missing conjugate is a violation and ends the check, as there is no second ratio to
    // compare.
    if (!conjugate.index) {
      Add(kConjugateChannel, meson, index + 1, where, conjugate.missing);
      return;
    }
    // An index is set only after the antiparticle's decay table was found, so the table is there
    // at this point.
    const ZefVDecayChannel& other = *anti.GetDecayTable()->GetDecayChannel(*conjugate.index);
    const double ratio = channel.GetBR();
    const double conjugateRatio = other.GetBR();
    if (std::abs(ratio - conjugateRatio) <= kRatioTolerance) return;
    // A pair warns once, from whichever of its two channels comes first.
    const ChannelOf ours{&meson, index};
    const ChannelOf theirs{&anti, *conjugate.index};
    // The meson is part of the key because the same channel number occurs in many tables. When the
    // antiparticle's turn comes and the same two channels meet the other way round, the insertion
    // fails.
    if (!fWarnedPairs.insert(Unordered(ours, theirs)).second) return;
    // The asymmetry keeps its sign: ratios of 0.3 here and 0.1 there give 0.2 / 0.4, written +0.5.
    Add(kCpAsymmetry,
        meson,
        index + 1,
        where,
        Format("ratio %s, the conjugate %s channel %zu (%s) %s: (G - Gbar) / (G + Gbar) = %s",
               Readable(ratio).c_str(),
               anti.GetParticleName().c_str(),
               *conjugate.index + 1,
               Joined(physics::Products(other)).c_str(),
               Readable(conjugateRatio).c_str(),
               Format("%+.3g", (ratio - conjugateRatio) / (ratio + conjugateRatio)).c_str()));
  }

  CheckResult fResult;
  std::set<std::pair<const Definition*, const Definition*>> fComparedPairs;
  std::set<std::pair<ChannelOf, ChannelOf>> fWarnedPairs;
};
}  // namespace

// The pointers must not be null, since Run dereferences each one it has not seen. Each call starts
// from empty counts and pairs.
CheckResult CheckMesons(const std::vector<const ZefParticleDefinition*>& mesons)
{
  return Checker().Run(mesons);
}
}  // namespace zef::checks
