#ifndef ZefNames_hh
#define ZefNames_hh

// The names of the particles that only this table holds: the spellings of
// the Particle Data Group's mass and width tables and of the decay-file
// format, and the labels of the pictures (Graphviz HTML labels, LaTeX as
// matplotlib's mathtext reads it), by PDG code. What a meson is (its
// particle-table name, group and antiparticle) is its class's, from the list
// of the classes (ZefCatalogue.hh); the other particles' are in
// ZefPhysics.hh. docs/meson-table.md shows the table. Internal: neither
// installed nor exported.

#include <array>
#include <vector>

namespace zef::catalogue
{
// The spellings and labels of one particle, by its PDG code.
struct Names
{
  int code;  // the PDG code: 130
  // The Particle Data Group's names as its mass and width tables write them,
  // with the charge appended ("K(L)0"); for a neutral flavourless state whose
  // name carries a mass or a level in parentheses, also without the charge
  // ("J/psi(1S)"). Null where there is none; none for the other particles.
  std::array<const char*, 2> pdgNames;
  const char* decayFileName;  // the decay-file format's: "K_L0", "anti-nu_mu"
  const char* html;           // a Graphviz HTML label: "K<SUP>0</SUP><SUB>L</SUB>"
  const char* latex;          // LaTeX math, as matplotlib's mathtext reads it: "K_{L}^{0}"
  // The name typed with its Greek letters in UTF-8 ("π+", "J/ψ"); null where
  // the name has none.
  const char* typed;
};

// The rows of the library's 28 mesons, in the meson constructor's order.
const std::vector<Names>& MesonNames();
// The rows of the other particles the decay tables name (those of
// physics::OtherParticles()), in that table's order.
const std::vector<Names>& OtherParticleNames();

// The row of the particle with this code, a meson or another particle; or
// null.
const Names* NamesOf(int code);
}  // namespace zef::catalogue

#endif
