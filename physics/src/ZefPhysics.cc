#include "ZefPhysics.hh"

#include "ZefVDecayChannel.hh"

#include <CLHEP/Units/PhysicalConstants.h>

#include <cstdlib>

namespace zef::physics
{
const std::vector<OtherParticle>& OtherParticles()
{
  // Masses in MeV as the 2025 mass and width table writes them in GeV:
  // e 5.1099895000E-04, mu 1.056583755E-01, rho(770) 7.7526E-01. The photon
  // and rho0 are 1--; the leptons have spin 1/2 and no definite C.
  // clang-format off
  static const std::vector<OtherParticle> particles = {
    // name        antiparticle  mass       e/3 L_e L_mu 2J  P   C   code
    {"gamma",      "gamma",      0,           0,  0,  0, 2, -1, -1,  22},
    {"e-",         "e+",         0.51099895, -3, +1,  0, 1,  0,  0,  11},
    {"e+",         "e-",         0.51099895, +3, -1,  0, 1,  0,  0, -11},
    {"mu-",        "mu+",        105.6583755, -3, 0, +1, 1,  0,  0,  13},
    {"mu+",        "mu-",        105.6583755, +3, 0, -1, 1,  0,  0, -13},
    {"nu_e",       "anti_nu_e",  0,           0, +1,  0, 1,  0,  0,  12},
    {"anti_nu_e",  "nu_e",       0,           0, -1,  0, 1,  0,  0, -12},
    {"nu_mu",      "anti_nu_mu", 0,           0,  0, +1, 1,  0,  0,  14},
    {"anti_nu_mu", "nu_mu",      0,           0,  0, -1, 1,  0,  0, -14},
    {"rho0",       "rho0",       775.26,      0,  0,  0, 2, -1, -1, 113},
  };
  // clang-format on
  return particles;
}

const OtherParticle* FindOtherParticle(const std::string& name)
{
  for (const OtherParticle& other : OtherParticles()) {
    if (name == other.name) return &other;
  }
  return nullptr;
}

namespace
{
bool UpType(Quark q) { return q == Quark::Up || q == Quark::Charm; }

int QuarkChargeInThirds(Quark q) { return UpType(q) ? +2 : -1; }

const char* QuarkName(Quark q)
{
  switch (q) {
    case Quark::Down:
      return "d";
    case Quark::Up:
      return "u";
    case Quark::Strange:
      return "s";
    case Quark::Charm:
      return "c";
    case Quark::Bottom:
      return "b";
  }
  return "?";
}

// A quantum number that the quark `flavour` carries as +1 per quark of it
// and -1 per antiquark, times `sign`.
int Count(const QuarkContent& content, Quark flavour, int sign)
{
  return sign * ((content.quark == flavour ? 1 : 0) - (content.antiquark == flavour ? 1 : 0));
}
}  // namespace

int QuarkContent::ChargeInThirds() const
{
  return QuarkChargeInThirds(quark) - QuarkChargeInThirds(antiquark);
}

int QuarkContent::Strangeness() const { return Count(*this, Quark::Strange, -1); }

int QuarkContent::Charm() const { return Count(*this, Quark::Charm, +1); }

int QuarkContent::Bottomness() const { return Count(*this, Quark::Bottom, -1); }

std::string QuarkContent::Text() const
{
  return std::string(QuarkName(quark)) + " anti-" + QuarkName(antiquark);
}

std::optional<QuarkContent> MesonQuarks(int code)
{
  // Taken as a long long, so that the magnitude of the most negative int
  // is defined.
  long long magnitude = std::llabs(static_cast<long long>(code));
  // kaon0L and kaon0S: K0's content.
  if (magnitude == 130 || magnitude == 310) magnitude = 311;
  const long long nq3 = magnitude / 10 % 10;
  const long long nq2 = magnitude / 100 % 10;
  const long long nq1 = magnitude / 1000 % 10;
  if (nq1 != 0 || nq3 < 1 || nq2 < nq3 || nq2 > 5) return std::nullopt;
  const auto heavier = static_cast<Quark>(nq2);
  const auto lighter = static_cast<Quark>(nq3);
  // For the positive code: an up-type heavier quark is the quark, a
  // down-type one the antiquark.
  QuarkContent content =
    UpType(heavier) ? QuarkContent{heavier, lighter} : QuarkContent{lighter, heavier};
  if (code < 0) content = QuarkContent{content.antiquark, content.quark};
  return content;
}

std::optional<std::string> QuarkModelContent(int code)
{
  switch (code) {
    case 111:
      return std::string("(u anti-u - d anti-d)/sqrt(2)");
    // cos 39.3 deg = 0.774, sin 39.3 deg = 0.633.
    case 221:
      return std::string("0.774 (u anti-u + d anti-d)/sqrt(2) - 0.633 s anti-s");
    case 331:
      return std::string("0.633 (u anti-u + d anti-d)/sqrt(2) + 0.774 s anti-s");
    case 130:
      return std::string("(d anti-s - s anti-d)/sqrt(2)");
    case 310:
      return std::string("(d anti-s + s anti-d)/sqrt(2)");
    default:
      break;
  }
  const std::optional<QuarkContent> content = MesonQuarks(code);
  if (!content) return std::nullopt;
  return content->Text();
}

bool DefiniteStrangeness(int code) { return code != 130 && code != 310; }

std::optional<double> LifetimeFromWidth(double width)
{
  if (!(width > 0)) return std::nullopt;
  return CLHEP::hbar_Planck / width;
}

std::vector<std::string> Products(std::string_view kind, std::vector<std::string> daughters)
{
  if (kind == ZefDecayChannelKindName(ZefDecayChannelKind::Dalitz)) daughters.emplace_back("gamma");
  return daughters;
}

std::vector<std::string> Daughters(const ZefVDecayChannel& channel)
{
  std::vector<std::string> names;
  for (int i = 0; i < channel.GetNumberOfDaughters(); ++i) {
    // NOLINTNEXTLINE(performance-inefficient-vector-operation): four slots at most
    names.push_back(channel.GetDaughterName(i));
  }
  return names;
}

std::vector<std::string> Products(const ZefVDecayChannel& channel)
{
  return Products(ZefDecayChannelKindName(channel.GetKind()), Daughters(channel));
}
}  // namespace zef::physics
