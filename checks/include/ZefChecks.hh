#ifndef ZefChecks_hh
#define ZefChecks_hh

// The physics of decay tables, checked over any set of particle
// definitions: whoever filled the particle table, these rules hold for a
// sound one.
//
//   - every daughter is known: a meson in the particle table, or one of the
//     other particles the tables name (zef::physics::OtherParticles());
//   - charge is conserved exactly, and so are the electron and the muon
//     lepton numbers;
//   - the channel is open: the parent's mass is at least the sum of its
//     products' masses (equal is allowed: a flavour state's channels into
//     kaon0L and kaon0S mix states of one mass);
//   - a particle's ratios add up to at most 1 (within 1e-9);
//   - a particle and its antiparticle, both among the checked ones and both
//     with decay tables, have charge-conjugate tables: the same kinds and
//     ratios with conjugate daughters, compared as sets of channels
//     (daughter order aside); a particle that is its own antiparticle is
//     compared with itself;
//   - where a particle's width and lifetime are both non-zero, hbar over the
//     lifetime lies within 1 % of the width.
//
// A Dalitz channel's products are its two slots and the photon the channel
// implies.

#include <cstddef>
#include <string>
#include <vector>

class ZefParticleDefinition;

namespace zef::checks
{
struct CheckResult
{
  std::size_t channels = 0;  // channels checked
  std::size_t mesons = 0;    // particles with a decay table among the checked
  std::size_t violations = 0;
  // One line per particle with a decay table (its channels and their sum),
  // each followed by one line per violation; then the closing line.
  std::string text;
};

// Checks `particles` (in their order) and their decay tables; daughters are
// looked up in the particle table.
CheckResult CheckDecayTables(const std::vector<const ZefParticleDefinition*>& particles);
}  // namespace zef::checks

#endif
