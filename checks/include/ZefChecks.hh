#ifndef ZefChecks_hh
#define ZefChecks_hh

// The physics of mesons and their decay tables, checked over the
// definitions they are given: whoever filled a particle table, these rules
// hold for a sound one. meson-table's --check and Python's check() print
// what this one engine finds.
//
// Each rule has a tag, and each finding ends with its rule's tag in
// brackets, as a compiler names its warnings:
//
//   pi0 channel 1 (gamma gamma gamma): C-parity not conserved: +1 -> -1 [c-parity]
//
// A finding is a violation (a law of physics is broken) or a warning (a
// convention of the tables is not followed). Rules() lists every rule with
// its one-line summary; the help, the manual page and the documentation
// list the same.
//
// The checks read nothing but the Definitions they are passed: the mesons
// checked and whatever those may refer to (their daughters, their
// antiparticles, the other members of their isospin multiplets). A front-end
// passes the whole particle table; a test passes the few definitions it
// makes. The laws of one meson hold for every meson checked, with a decay
// table or without; the laws of the channels for each of its channels. A
// channel's products are its daughters, and for a Dalitz channel the photon
// it implies (zef::physics::Products). kaon0L (130) and kaon0S (310),
// mixtures of K0 and anti-K0 with codes of their own, have K0's quark
// content, count as K0 or anti-K0 in a channel, whichever lets it pass,
// and are exempt from pdg-spin, pdg-orbital, isospin and
// gell-mann-nishijima.

#include <cstddef>
#include <deque>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

class ZefDecayTable;
class ZefParticleDefinition;

namespace zef::checks
{
enum class Severity
{
  Violation,  // a law of physics is broken
  Warning,    // a convention of the tables is not followed
};

// "violation" or "warning".
const char* SeverityName(Severity severity);

// What a rule is about, which orders the findings of one meson: its own
// laws, then each channel's, then those of its whole table.
enum class Scope
{
  Meson,
  Channel,
  Table,
};

struct Rule
{
  const char* tag;  // "c-parity"
  Severity severity;
  Scope scope;
  const char* summary;  // one line, no more than 56 characters
};

// Every rule, the laws of one meson, then those of a channel, then those
// of a whole decay table.
std::span<const Rule> Rules();

// One particle as the checks read it: a definition's fields, in MeV, ns and
// units of the positron charge, spins, isospins and their third components
// doubled.
struct Particle
{
  std::string name;
  double mass = 0;
  double width = 0;
  double charge = 0;
  int doubledSpin = 0;
  int parity = 0;
  int cParity = 0;
  int doubledIsospin = 0;
  int doubledIsospin3 = 0;
  int gParity = 0;
  std::string type;  // "meson", "lepton", ...
  int leptonNumber = 0;
  int baryonNumber = 0;
  int code = 0;      // the PDG code
  int antiCode = 0;  // the antiparticle's, 0 where it gives none
  double lifetime = 0;
  std::string subType;
  // The decay table, or null; the definition's, which outlives the checks.
  const ZefDecayTable* decayTable = nullptr;

  // A particle definition's fields.
  static Particle Of(const ZefParticleDefinition& definition);
};

// The definitions the checks read, found by name and by PDG code, in the
// order they were added. Holds its own copy of each particle, and no more
// than a pointer to its decay table.
class Definitions
{
 public:
  // Adds `particle`; false, and nothing added, where a particle of its
  // name is held already.
  bool Add(Particle particle);
  bool Add(const ZefParticleDefinition& definition) { return Add(Particle::Of(definition)); }

  // The particle of this name, or null.
  const Particle* Find(std::string_view name) const;
  // The first particle added with this PDG code, or null.
  const Particle* Find(long long code) const;

  std::size_t size() const { return fParticles.size(); }
  auto begin() const { return fParticles.begin(); }
  auto end() const { return fParticles.end(); }

 private:
  std::deque<Particle> fParticles;
  std::unordered_map<std::string_view, const Particle*> fByName;
  std::unordered_map<long long, const Particle*> fByCode;
};

struct Finding
{
  const Rule* rule;
  // The rule's, but where a rule says a case is mild (cp-eigenstate, at a
  // small ratio): then a warning.
  Severity severity;
  std::string meson;
  std::optional<std::size_t> channel;  // its position in the table, from 1
  // "pi0", or "pi0 channel 1 (gamma gamma gamma)": the meson, the channel's
  // position and its products.
  std::string where;
  std::string message;  // "C-parity not conserved: +1 -> -1"

  // The line as meson-table prints it, without its line break:
  // "WHERE: MESSAGE [TAG]", with "warning: " before a warning's message.
  std::string Line() const;
};

struct CheckResult
{
  std::size_t channels = 0;  // channels of the mesons checked
  std::size_t mesons = 0;    // mesons checked, with a decay table or without
  std::size_t others = 0;    // particles checked that are not mesons
  std::size_t violations = 0;
  std::size_t warnings = 0;
  // In the order of the mesons; a meson's own laws first, then its channels
  // one by one, then its whole table, each in the order of Rules().
  std::vector<Finding> findings;

  // "checked N channels of M mesons: V violations, W warnings", with "and
  // K other particles" after the mesons where there are some.
  std::string Summary() const;
  // Each finding's line, then the summary, each with its line break.
  std::string Text() const;
};

// Checks the particles of `definitions` that `names` names, in the order
// of `names`, each once however often it is named. Throws
// std::invalid_argument for a name that `definitions` does not hold.
CheckResult Check(const Definitions& definitions, const std::vector<std::string>& names);
// Checks every particle of `definitions`, in their order.
CheckResult Check(const Definitions& definitions);
}  // namespace zef::checks

#endif
