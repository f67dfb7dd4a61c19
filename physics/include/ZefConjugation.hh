#ifndef ZefConjugation_hh
#define ZefConjugation_hh

// Charge conjugation of decay channels: where each channel of a table finds
// its mirror in another (the antiparticle's, or its own for a meson that is
// its own antiparticle). The conjugate-channel rule of the checks and the
// decay graph's "+ c.c." both match channels this way. Internal: neither
// installed nor exported.

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class ZefDecayTable;

namespace zef::physics
{
// The name of a particle's antiparticle, or none where it is not known.
using AntiparticleOf = std::function<std::optional<std::string>(const std::string& name)>;

// One channel's conjugate.
struct ConjugateMatch
{
  // The daughters sought: the antiparticle of each, in the channel's slot
  // order; empty where `unknown` is set.
  std::vector<std::string> daughters;
  // The first daughter whose antiparticle is not known; then nothing is
  // sought.
  std::optional<std::string> unknown;
  // Where the conjugate is in the other table; none where there is none.
  std::optional<std::size_t> index;
};

// For each channel of `table`, its conjugate in `other`: a channel of the
// same kind whose daughters are the antiparticles of its daughters, the
// order of the slots aside, whatever its ratio. Each channel of `other`
// answers for one channel only, and one whose ratio lies within
// `ratioTolerance` of the channel's is taken first.
std::vector<ConjugateMatch> MatchConjugates(const ZefDecayTable& table, const ZefDecayTable& other,
                                            const AntiparticleOf& antiparticleOf,
                                            double ratioTolerance);

// Whether `conjugate` is the charge conjugate of `table`, as physicists
// write a decay and its mirror once ("K+ -> mu+ nu_mu + c.c."): as many
// channels, each with its conjugate of the same ratio, the daughters'
// antiparticles as `antiparticleOf` gives them; false where one is not known.
bool ConjugateTables(const ZefDecayTable& table, const ZefDecayTable& conjugate,
                     const AntiparticleOf& antiparticleOf);
}  // namespace zef::physics

#endif
