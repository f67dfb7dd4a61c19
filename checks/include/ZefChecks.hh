#ifndef ZefChecks_hh
#define ZefChecks_hh

// The physics of mesons and their decay tables, checked over any set of
// particle definitions: whoever filled the particle table, these rules hold
// for a sound one. meson-table's --check and Python's check() print what
// this one engine finds.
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
// The laws of one meson hold for every meson checked, with a decay table or
// without; the laws of the channels for each of its channels. A channel's
// products are its daughters, and for a Dalitz channel the photon it implies
// (zef::physics::Products). Daughters, antiparticles and the other members
// of an isospin multiplet are looked up in the particle table, whether or
// not they are among the mesons checked. kaon0L (130) and kaon0S (310),
// mixtures of K0 and anti-K0 with codes of their own, have K0's quark
// content and are exempt from pdg-spin, isospin and gell-mann-nishijima.

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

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

struct Rule
{
  const char* tag;  // "c-parity"
  Severity severity;
  const char* summary;  // one line, no more than 56 characters
};

// Every rule: the laws of one meson, then those of a channel, then those of
// a whole decay table.
const std::vector<Rule>& Rules();

struct Finding
{
  const Rule* rule;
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
  std::size_t violations = 0;
  std::size_t warnings = 0;
  // In the order of the mesons; a meson's own laws first, then its channels
  // one by one, then its whole table, each in the order of Rules().
  std::vector<Finding> findings;

  // "checked N channels of M mesons: V violations, W warnings".
  std::string Summary() const;
  // Each finding's line, then the summary, each with its line break.
  std::string Text() const;
};

// Checks `mesons` in their order, each once however often it is given.
CheckResult CheckMesons(const std::vector<const ZefParticleDefinition*>& mesons);
}  // namespace zef::checks

#endif
