#ifndef ZefSpellings_hh
#define ZefSpellings_hh

// What the programs spell from the names table: a particle's labels by its
// particle-table name (a meson of the library or another particle the decay
// tables name), its antiparticle's name, and the suggestions for a name
// that names no meson. Internal: neither installed nor exported.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zef::catalogue
{
// The labels of a particle by its table name; a particle the names table
// does not know keeps its own name (escaped for HTML, upright in LaTeX).
std::string DecayFileName(std::string_view tableName);
std::string HtmlLabel(std::string_view tableName);
std::string LatexLabel(std::string_view tableName);

// The table name of a particle's antiparticle, by its table name: a meson's
// from the list of the classes, another particle's from physics; none where
// the particle is neither.
std::optional<std::string> AntiparticleName(std::string_view tableName);

// The table names of the mesons whose spellings are closest to `unknown`,
// in the constructor's order: those at the smallest edit distance
// (insertions, deletions, substitutions and swaps of neighbours, case and
// the characters "_()" aside), if it is at most 1 for a word of up to four
// characters and 2 for a longer one, and of those the ones with a spelling
// that begins with the word, if there are any; failing that, the mesons one
// of whose spellings begins with it. Empty where none is close.
std::vector<std::string> Suggestions(std::string_view unknown);
// The suggestions as a message ends with them: "; did you mean kaon+,
// kaon-, kaon0?", or "" where there is none. A name with a star, an excited
// state (D*0), is offered none: it says the state is not among the
// library's mesons.
std::string DidYouMean(std::string_view unknown);
// Why a code names none of the mesons, as a message ends with it: for the
// negative of a self-conjugate meson's code, "; pi0 (111) is its own
// antiparticle"; else "".
std::string AboutCode(long long code);
}  // namespace zef::catalogue

#endif
