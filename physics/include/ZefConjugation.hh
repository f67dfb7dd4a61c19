#ifndef ZefConjugation_hh
#define ZefConjugation_hh

// Charge conjugation of decay tables, as physicists use it to write a decay
// and its mirror once ("K+ -> mu+ nu_mu + c.c."). The antiparticles come
// from the names table (ZefNames.hh), so no particle table is needed.
// Internal: neither installed nor exported.

class ZefDecayTable;

namespace zef::physics
{
// Whether `conjugate` is the charge conjugate of `table`: to each channel
// one of the same kind and ratio whose daughters are the antiparticles of
// its daughters, in any order, each channel answering for one. False
// where a daughter's antiparticle is not known.
bool ConjugateTables(const ZefDecayTable& table, const ZefDecayTable& conjugate);
}  // namespace zef::physics

#endif
