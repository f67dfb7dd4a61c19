#include "ZefChecks.hh"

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
#include <optional>

namespace zef::checks
{
using zef::text::Format;
using zef::text::Quoted;
using zef::text::Readable;
using zef::text::Signed;

namespace
{
// Within this, two ratios are the same and a sum is at most 1.
constexpr double kRatioTolerance = 1e-9;
// hbar / lifetime and the width agree within this fraction of the width.
constexpr double kWidthTolerance = 0.01;

// What the checks need of one particle.
struct Properties
{
  std::string name;
  double mass = 0;  // MeV
  int chargeInThirds = 0;
  int electronNumber = 0;
  int muonNumber = 0;
  std::string antiparticle;  // empty where it is not known
};

int ChargeInThirds(const ZefParticleDefinition& particle)
{
  return static_cast<int>(std::lround(particle.GetCharge() / CLHEP::eplus * 3));
}

// The code of a definition's antiparticle: its own anti code, or, where it
// gives none (0), the negative of its code.
int AntiCode(const ZefParticleDefinition& particle)
{
  return particle.GetAntiPDGEncoding() != 0 ? particle.GetAntiPDGEncoding()
                                            : -particle.GetPDGEncoding();
}

Properties OfDefinition(const ZefParticleDefinition& particle)
{
  Properties properties;
  properties.name = particle.GetParticleName();
  properties.mass = particle.GetMass() / CLHEP::MeV;
  properties.chargeInThirds = ChargeInThirds(particle);
  const ZefParticleDefinition* anti =
    ZefParticleTable::GetParticleTable()->FindParticle(AntiCode(particle));
  if (anti != nullptr) properties.antiparticle = anti->GetParticleName();
  return properties;
}

// A daughter's properties, or none where the name is neither one of the
// other particles nor a meson in the particle table.
std::optional<Properties> Resolve(const std::string& name)
{
  if (const physics::OtherParticle* other = physics::FindOtherParticle(name)) {
    return Properties{name,
                      other->mass,
                      other->chargeInThirds,
                      other->electronNumber,
                      other->muonNumber,
                      other->antiparticle};
  }
  const ZefParticleDefinition* particle = ZefParticleTable::GetParticleTable()->FindParticle(name);
  if (particle == nullptr || particle->GetParticleType() != "meson") return std::nullopt;
  return OfDefinition(*particle);
}

// A charge in e, from thirds: 0, +1, -1/3.
std::string Charge(int thirds)
{
  if (thirds % 3 == 0) return Format(thirds == 0 ? "%d" : "%+d", thirds / 3);
  return Format("%+d/3", thirds);
}

std::string Joined(const std::vector<std::string>& names)
{
  std::string text;
  for (const std::string& name : names) text += (text.empty() ? "" : " ") + name;
  return text;
}

// A channel as the conjugate-table rule compares it: kind, ratio and the
// slots' names in a fixed order.
struct ChannelKey
{
  ZefDecayChannelKind kind;
  double ratio;
  std::vector<std::string> daughters;  // sorted

  bool Matches(const ChannelKey& other) const
  {
    return kind == other.kind && daughters == other.daughters &&
           std::abs(ratio - other.ratio) <= kRatioTolerance;
  }
};

ChannelKey Key(const ZefVDecayChannel& channel)
{
  ChannelKey key{channel.GetKind(), channel.GetBR(), {}};
  for (int i = 0; i < channel.GetNumberOfDaughters(); ++i) {
    key.daughters.push_back(channel.GetDaughterName(i));
  }
  std::sort(key.daughters.begin(), key.daughters.end());
  return key;
}

// The conjugate of a channel: each slot's antiparticle; none where a
// daughter's antiparticle is not known.
std::optional<ChannelKey> ConjugateKey(const ZefVDecayChannel& channel)
{
  ChannelKey key{channel.GetKind(), channel.GetBR(), {}};
  for (int i = 0; i < channel.GetNumberOfDaughters(); ++i) {
    const std::optional<Properties> daughter = Resolve(channel.GetDaughterName(i));
    if (!daughter || daughter->antiparticle.empty()) return std::nullopt;
    key.daughters.push_back(daughter->antiparticle);
  }
  std::sort(key.daughters.begin(), key.daughters.end());
  return key;
}

class Checker
{
 public:
  explicit Checker(const std::vector<const ZefParticleDefinition*>& particles)
    : fParticles(particles)
  {}

  CheckResult Run()
  {
    for (const ZefParticleDefinition* particle : fParticles) {
      const ZefDecayTable* table = particle->GetDecayTable();
      if (table != nullptr) CheckTable(*particle, *table);
      CheckWidth(*particle);
    }
    fResult.text += Format("checked %zu channel%s of %zu meson%s: %zu violation%s\n",
                           fResult.channels,
                           fResult.channels == 1 ? "" : "s",
                           fResult.mesons,
                           fResult.mesons == 1 ? "" : "s",
                           fResult.violations,
                           fResult.violations == 1 ? "" : "s");
    return fResult;
  }

 private:
  void Violation(const std::string& line)
  {
    fResult.text += line + "\n";
    ++fResult.violations;
  }

  static std::string Where(const ZefParticleDefinition& parent, std::size_t index,
                           const ZefVDecayChannel& channel)
  {
    return Format("%s channel %zu (%s)",
                  parent.GetParticleName().c_str(),
                  index + 1,
                  Joined(physics::Products(channel)).c_str());
  }

  void CheckTable(const ZefParticleDefinition& parent, const ZefDecayTable& table)
  {
    ++fResult.mesons;
    double sum = 0;
    for (std::size_t i = 0; i < table.entries(); ++i) sum += table.GetDecayChannel(i)->GetBR();
    fResult.text += Format("%s: %zu channel%s, ratios add up to %s\n",
                           parent.GetParticleName().c_str(),
                           table.entries(),
                           table.entries() == 1 ? "" : "s",
                           Readable(sum).c_str());
    const Properties before = OfDefinition(parent);
    for (std::size_t i = 0; i < table.entries(); ++i) {
      ++fResult.channels;
      CheckChannel(parent, before, i, *table.GetDecayChannel(i));
    }
    if (sum > 1 + kRatioTolerance) {
      Violation(Format("%s: ratios add up to %s, more than 1",
                       parent.GetParticleName().c_str(),
                       Readable(sum).c_str()));
    }
    CheckConjugate(parent, table);
  }

  void CheckChannel(const ZefParticleDefinition& parent, const Properties& before,
                    std::size_t index, const ZefVDecayChannel& channel)
  {
    const std::string where = Where(parent, index, channel);
    Properties after;
    bool allKnown = true;
    for (const std::string& name : physics::Products(channel)) {
      const std::optional<Properties> product = Resolve(name);
      if (!product) {
        Violation(Format("%s: unknown daughter %s", where.c_str(), Quoted(name).c_str()));
        allKnown = false;
        continue;
      }
      after.mass += product->mass;
      after.chargeInThirds += product->chargeInThirds;
      after.electronNumber += product->electronNumber;
      after.muonNumber += product->muonNumber;
    }
    // What an unknown daughter carries is not known: nothing to add up.
    if (!allKnown) return;
    if (after.chargeInThirds != before.chargeInThirds) {
      Violation(Format("%s: charge not conserved: %s -> %s",
                       where.c_str(),
                       Charge(before.chargeInThirds).c_str(),
                       Charge(after.chargeInThirds).c_str()));
    }
    if (after.electronNumber != before.electronNumber) {
      Violation(Format("%s: electron number not conserved: %s -> %s",
                       where.c_str(),
                       Signed(before.electronNumber).c_str(),
                       Signed(after.electronNumber).c_str()));
    }
    if (after.muonNumber != before.muonNumber) {
      Violation(Format("%s: muon number not conserved: %s -> %s",
                       where.c_str(),
                       Signed(before.muonNumber).c_str(),
                       Signed(after.muonNumber).c_str()));
    }
    if (before.mass < after.mass) {
      Violation(Format("%s: channel closed: %s MeV, the products %s MeV",
                       where.c_str(),
                       Readable(before.mass).c_str(),
                       Readable(after.mass).c_str()));
    }
  }

  // The antiparticle among the checked ones, with a decay table; or null.
  const ZefParticleDefinition* Antiparticle(const ZefParticleDefinition& particle) const
  {
    const int code = AntiCode(particle);
    for (const ZefParticleDefinition* other : fParticles) {
      if (other->GetPDGEncoding() == code && other->GetDecayTable() != nullptr) return other;
    }
    return nullptr;
  }

  // Each channel of `parent` has its conjugate in the antiparticle's table;
  // each of the antiparticle's channels answers for one only.
  void CheckConjugate(const ZefParticleDefinition& parent, const ZefDecayTable& table)
  {
    const ZefParticleDefinition* anti = Antiparticle(parent);
    if (anti == nullptr) return;
    const ZefDecayTable& antiTable = *anti->GetDecayTable();
    std::vector<bool> used(antiTable.entries(), false);
    for (std::size_t i = 0; i < table.entries(); ++i) {
      const ZefVDecayChannel& channel = *table.GetDecayChannel(i);
      const std::optional<ChannelKey> conjugate = ConjugateKey(channel);
      bool found = false;
      for (std::size_t j = 0; conjugate && !found && j < antiTable.entries(); ++j) {
        if (!used[j] && conjugate->Matches(Key(*antiTable.GetDecayChannel(j)))) {
          used[j] = true;
          found = true;
        }
      }
      if (found) continue;
      const std::string expected = conjugate
                                     ? Format("%s %s: %s",
                                              ZefDecayChannelKindName(conjugate->kind),
                                              Readable(conjugate->ratio).c_str(),
                                              Joined(conjugate->daughters).c_str())
                                     : std::string("a daughter's antiparticle is not known");
      Violation(Format("%s: no charge-conjugate channel in %s (%s)",
                       Where(parent, i, channel).c_str(),
                       anti->GetParticleName().c_str(),
                       expected.c_str()));
    }
  }

  void CheckWidth(const ZefParticleDefinition& particle)
  {
    const double width = particle.GetWidth();
    const double lifetime = particle.GetLifetime();
    if (width == 0 || lifetime == 0) return;
    const double fromLifetime = CLHEP::hbar_Planck / lifetime;
    if (std::abs(fromLifetime - width) <= kWidthTolerance * std::abs(width)) return;
    Violation(Format("%s: width %s MeV, but hbar / lifetime (%s ns) is %s MeV, more than 1 %% off",
                     particle.GetParticleName().c_str(),
                     Readable(width / CLHEP::MeV).c_str(),
                     Readable(lifetime / CLHEP::ns).c_str(),
                     Format("%.6g", fromLifetime / CLHEP::MeV).c_str()));
  }

  const std::vector<const ZefParticleDefinition*>& fParticles;
  CheckResult fResult;
};
}  // namespace

CheckResult CheckDecayTables(const std::vector<const ZefParticleDefinition*>& particles)
{
  return Checker(particles).Run();
}
}  // namespace zef::checks
