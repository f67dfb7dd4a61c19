#ifndef ZefPhysics_hh
#define ZefPhysics_hh

// What the project's programs know of particle physics beyond the particle
// table: the particles the decay tables name that are not mesons of this
// library, the quark content a meson's PDG code encodes, and the products a
// channel implies. The checks, meson-table's forms and the Python module
// all derive from this one place. Internal: neither installed nor exported.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

class ZefVDecayChannel;

namespace zef::physics
{
// A particle the decay tables name that is not a meson of this library.
struct OtherParticle
{
  const char* name;
  const char* antiparticle;
  double mass;  // MeV
  int chargeInThirds;
  int electronNumber;
  int muonNumber;
  int doubledSpin;  // 2J
  int parity;       // +1, -1, or 0: none that the checks use
  int cParity;      // +1, -1, or 0: no definite C
  int code;         // the PDG code; its spellings and labels are the names table's, by it
};

// gamma, the electron, muon and their neutrinos with their antiparticles,
// and rho0 (another library of the host defines it). The masses are those
// of the Particle Data Group's 2025 edition (its mass and width table);
// the neutrinos are taken as massless.
const std::vector<OtherParticle>& OtherParticles();
// The one named `name`, or null.
const OtherParticle* FindOtherParticle(const std::string& name);

// Quark flavours as the PDG numbering scheme counts them.
enum class Quark : int
{
  Down = 1,
  Up = 2,
  Strange = 3,
  Charm = 4,
  Bottom = 5,
};

// The quark and the antiquark of a meson, as its code gives them.
struct QuarkContent
{
  Quark quark;
  Quark antiquark;

  // Neutral and flavourless: the quark and the antiquark of one flavour.
  bool Flavourless() const { return quark == antiquark; }
  int ChargeInThirds() const;
  int Strangeness() const;  // -1 for s, +1 for anti-s
  int Charm() const;        // +1 for c, -1 for anti-c
  int Bottomness() const;   // -1 for b, +1 for anti-b
  // "u anti-s", "c anti-b", "s anti-s".
  std::string Text() const;
};

// The quark content a meson's code gives. The code's last three digits are
// n_q2 n_q3 n_J, with n_q2 >= n_q3 (1 d, 2 u, 3 s, 4 c, 5 b) and no n_q1:
// for a positive code the n_q2 quark is the quark when it is up-type (u, c)
// and the antiquark when it is down-type (d, s, b), so 211 is u anti-d and
// 511 d anti-b; a negative code is the antiparticle's, and n_q2 = n_q3 a
// neutral flavourless state. kaon0L (130) and kaon0S (310), mixtures of K0
// and anti-K0 with codes of their own, have K0's content, d anti-s. None
// where the code is not a quark-antiquark meson's.
std::optional<QuarkContent> MesonQuarks(int code);

// The quark content as the quark model gives it, for the library's mesons
// and any code MesonQuarks() reads: the flavoured ones their pair ("u
// anti-s"); pi0 the isovector mixture; eta and eta' the mixtures of the
// light pair (u anti-u + d anti-d)/sqrt(2) and s anti-s at the mixing angle
// phi = 39.3 degrees of the quark-flavour basis (Feldmann, Kroll and Stech,
// Phys. Rev. D 58 (1998) 114006: eta = cos phi n - sin phi s, eta' = sin phi
// n + cos phi s); kaon0L and kaon0S the CP eigenstates of K0 and anti-K0
// (CP-violation aside, with CP K0 = anti-K0), (d anti-s -+ s anti-d)/sqrt(2);
// other flavourless states their pair ("c anti-c"). None where
// MesonQuarks() gives none.
std::optional<std::string> QuarkModelContent(int code);
// Whether the state has a definite strangeness: kaon0L and kaon0S, mixtures
// of S = +1 and -1, have none.
bool DefiniteStrangeness(int code);

// The mean lifetime hbar / width a width gives, in the same internal units
// (CLHEP's); none for a width that is not positive.
std::optional<double> LifetimeFromWidth(double width);

// A channel's daughters' names, as many as it has.
std::vector<std::string> Daughters(const ZefVDecayChannel& channel);
// A channel's products: its daughters, and for a Dalitz channel the photon
// it implies after its two slots.
std::vector<std::string> Products(const ZefVDecayChannel& channel);
// The same from a channel's parts: its kind's name (ZefDecayChannelKindName)
// and the names in its slots.
std::vector<std::string> Products(std::string_view kind, std::vector<std::string> daughters);
}  // namespace zef::physics

#endif
