#ifndef ZefNames_hh
#define ZefNames_hh

// The names of the particles, in every spelling the project's programs read
// or write: the particle table's, the Particle Data Group tables', the
// decay-file format's, and the labels of the pictures (Graphviz HTML labels,
// LaTeX as matplotlib's mathtext reads it). One table, in one place:
// meson-table's operands, its --dec and --dot forms and the Python module's
// lookups and labels all read it, and docs/meson-table.md shows it. Internal:
// neither installed nor exported.

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace zef::physics
{
// Every spelling of one particle.
struct ParticleNames
{
  const char* name;          // the particle table's: "kaon0L"
  int code;                  // the PDG code: 130
  const char* className;     // the meson class without "Zef" ("KaonZeroLong"); null for the
                             // particles that are not mesons of this library
  const char* group;         // the constructor's group: "light", "charm", "bottom"; null likewise
  const char* antiparticle;  // the antiparticle's table name; its own when self-conjugate
  // The Particle Data Group's names as its mass and width tables write them,
  // with the charge appended ("K(L)0"); for a neutral flavourless state whose
  // name carries a mass or a level in parentheses, also without the charge
  // ("J/psi(1S)"). Null where there is none; none for the other particles.
  std::array<const char*, 2> pdgNames;
  const char* decayFileName;  // the decay-file format's: "K_L0", "anti-nu_mu"
  const char* html;           // a Graphviz HTML label: "K<SUP>0</SUP><SUB>L</SUB>"
  const char* latex;          // LaTeX math, as matplotlib's mathtext reads it: "K_{L}^{0}"
};

// The library's 28 mesons, in the meson constructor's order.
const std::vector<ParticleNames>& MesonNames();

// The other particles the decay tables name (those of OtherParticles()).
const std::vector<ParticleNames>& OtherParticleNames();

// The meson one of its spellings names (table, PDG or decay-file name,
// exactly as written), or null.
const ParticleNames* FindMeson(std::string_view spelling);
// The meson with this PDG code, or null.
const ParticleNames* FindMeson(long long code);

// The names of a meson or another particle, by its table name; or null.
const ParticleNames* NamesOf(std::string_view tableName);

// The labels of a particle by its table name; a particle the table above
// does not know keeps its own name (escaped for HTML, upright in LaTeX).
std::string DecayFileName(std::string_view tableName);
std::string HtmlLabel(std::string_view tableName);
std::string LatexLabel(std::string_view tableName);

// The table names of the mesons whose spellings are closest to `unknown`,
// in the constructor's order: those at the smallest edit distance
// (insertions, deletions, substitutions and swaps of neighbours, case and
// the characters "_()" aside), if it is at most 1 for a word of up to four
// characters and 2 for a longer one, and of those the ones with a spelling
// that begins with the word, if there are any; failing that, the mesons one
// of whose spellings begins with it. Empty where none is close.
std::vector<std::string> Suggestions(std::string_view unknown);
// The suggestions as a message ends with them: "; did you mean kaon+,
// kaon-, kaon0?", or "" where there is none.
std::string DidYouMean(std::string_view unknown);
}  // namespace zef::physics

#endif
