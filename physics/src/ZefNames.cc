/*
 * Holds the spellings of the particles and answers lookups, labels and spelling suggestions from
 * them. Two tables are built on first use and live until the program ends, so the pointers the
 * lookups return stay valid. The label functions go through NamesOf, which knows table names only,
 * and fall back to the given name. Suggestions compares a folded form of the unknown word with the
 * folded spellings of the mesons, by edit distance first and by prefix where nothing is near, and
 * DidYouMean words the result.
 */
#include "ZefNames.hh"

#include "ZefPhysics.hh"

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <limits>

namespace zef::physics
{
namespace
{
// Both slots are null, which the loops over `pdgNames` skip.
constexpr std::array<const char*, 2> None = {nullptr, nullptr};

// With one argument the second slot stays null, for a particle with a single PDG spelling.
std::array<const char*, 2> Pdg(const char* withCharge, const char* without = nullptr)
{
  return {withCharge, without};
}
}  // namespace

// The order of the rows matters: FindMeson returns the first row that fits, and Suggestions lists
// its results in this order. The rows are filled by position, and most neighbouring fields are
// plain strings, so two swapped entries would still compile.
const std::vector<ParticleNames>& MesonNames()
{
  // The PDG names are those of the 2024 and 2025 mass and width tables
  // (tests/data), which list each particle under its positive code with its
  // charge states: "K" with "+" is K+. An antiparticle takes the conjugate
  // charge (K-); a neutral antiparticle, which those tables write with a
  // bar, is written with "anti-" (anti-K0). The decay-file names follow that
  // format's convention: "anti-" for an antiparticle whose name does not
  // carry its charge, an underscore before a subscript (K_L0, D_s+, eta_c).
  // clang-format off
  static const std::vector<ParticleNames> names = {
    // table        code   class                group     antiparticle
    //   PDG tables' names                      decay file    HTML label                                     LaTeX
    {"pi+",          211, "PionPlus",        "light",  "pi-",
       Pdg("pi+"),                               "pi+",       "&pi;<SUP>+</SUP>",                            R"(\pi^{+})"},
    {"pi-",         -211, "PionMinus",       "light",  "pi+",
       Pdg("pi-"),                               "pi-",       "&pi;<SUP>&minus;</SUP>",                      R"(\pi^{-})"},
    {"pi0",          111, "PionZero",        "light",  "pi0",
       Pdg("pi0"),                               "pi0",       "&pi;<SUP>0</SUP>",                            R"(\pi^{0})"},
    {"eta",          221, "Eta",             "light",  "eta",
       Pdg("eta0"),                              "eta",       "&eta;",                                       R"(\eta)"},
    {"eta_prime",    331, "EtaPrime",        "light",  "eta_prime",
       Pdg("eta'(958)0", "eta'(958)"),           "eta'",      "&eta;&prime;",                                R"(\eta^{\prime})"},
    {"kaon+",        321, "KaonPlus",        "light",  "kaon-",
       Pdg("K+"),                                "K+",        "K<SUP>+</SUP>",                               R"(K^{+})"},
    {"kaon-",       -321, "KaonMinus",       "light",  "kaon+",
       Pdg("K-"),                                "K-",        "K<SUP>&minus;</SUP>",                         R"(K^{-})"},
    {"kaon0",        311, "KaonZero",        "light",  "anti_kaon0",
       Pdg("K0"),                                "K0",        "K<SUP>0</SUP>",                               R"(K^{0})"},
    {"anti_kaon0",  -311, "AntiKaonZero",    "light",  "kaon0",
       Pdg("anti-K0"),                           "anti-K0",   "<O>K</O><SUP>0</SUP>",                        R"(\bar{K}^{0})"},
    {"kaon0L",       130, "KaonZeroLong",    "light",  "kaon0L",
       Pdg("K(L)0"),                             "K_L0",      "K<SUP>0</SUP><SUB>L</SUB>",                   R"(K_{L}^{0})"},
    {"kaon0S",       310, "KaonZeroShort",   "light",  "kaon0S",
       Pdg("K(S)0"),                             "K_S0",      "K<SUP>0</SUP><SUB>S</SUB>",                   R"(K_{S}^{0})"},
    {"D+",           411, "DMesonPlus",      "charm",  "D-",
       Pdg("D+"),                                "D+",        "D<SUP>+</SUP>",                               R"(D^{+})"},
    {"D-",          -411, "DMesonMinus",     "charm",  "D+",
       Pdg("D-"),                                "D-",        "D<SUP>&minus;</SUP>",                         R"(D^{-})"},
    {"D0",           421, "DMesonZero",      "charm",  "anti_D0",
       Pdg("D0"),                                "D0",        "D<SUP>0</SUP>",                               R"(D^{0})"},
    {"anti_D0",     -421, "AntiDMesonZero",  "charm",  "D0",
       Pdg("anti-D0"),                           "anti-D0",   "<O>D</O><SUP>0</SUP>",                        R"(\bar{D}^{0})"},
    {"Ds+",          431, "DsMesonPlus",     "charm",  "Ds-",
       Pdg("D(s)+"),                             "D_s+",      "D<SUB>s</SUB><SUP>+</SUP>",                   R"(D_{s}^{+})"},
    {"Ds-",         -431, "DsMesonMinus",    "charm",  "Ds+",
       Pdg("D(s)-"),                             "D_s-",      "D<SUB>s</SUB><SUP>&minus;</SUP>",             R"(D_{s}^{-})"},
    {"etac",         441, "Etac",            "charm",  "etac",
       Pdg("eta(c)(1S)0", "eta(c)(1S)"),         "eta_c",     "&eta;<SUB>c</SUB>",                           R"(\eta_{c})"},
    {"J/psi",        443, "JPsi",            "charm",  "J/psi",
       Pdg("J/psi(1S)0", "J/psi(1S)"),           "J/psi",     "J/&psi;",                                     R"(J/\psi)"},
    {"B+",           521, "BMesonPlus",      "bottom", "B-",
       Pdg("B+"),                                "B+",        "B<SUP>+</SUP>",                               R"(B^{+})"},
    {"B-",          -521, "BMesonMinus",     "bottom", "B+",
       Pdg("B-"),                                "B-",        "B<SUP>&minus;</SUP>",                         R"(B^{-})"},
    {"B0",           511, "BMesonZero",      "bottom", "anti_B0",
       Pdg("B0"),                                "B0",        "B<SUP>0</SUP>",                               R"(B^{0})"},
    {"anti_B0",     -511, "AntiBMesonZero",  "bottom", "B0",
       Pdg("anti-B0"),                           "anti-B0",   "<O>B</O><SUP>0</SUP>",                        R"(\bar{B}^{0})"},
    {"Bs0",          531, "BsMesonZero",     "bottom", "anti_Bs0",
       Pdg("B(s)0"),                             "B_s0",      "B<SUB>s</SUB><SUP>0</SUP>",                   R"(B_{s}^{0})"},
    {"anti_Bs0",    -531, "AntiBsMesonZero", "bottom", "Bs0",
       Pdg("anti-B(s)0"),                        "anti-B_s0", "<O>B</O><SUB>s</SUB><SUP>0</SUP>",            R"(\bar{B}_{s}^{0})"},
    {"Bc+",          541, "BcMesonPlus",     "bottom", "Bc-",
       Pdg("B(c)+"),                             "B_c+",      "B<SUB>c</SUB><SUP>+</SUP>",                   R"(B_{c}^{+})"},
    {"Bc-",         -541, "BcMesonMinus",    "bottom", "Bc+",
       Pdg("B(c)-"),                             "B_c-",      "B<SUB>c</SUB><SUP>&minus;</SUP>",             R"(B_{c}^{-})"},
    {"Upsiron",      553, "Upsiron",         "bottom", "Upsiron",
       Pdg("Upsilon(1S)0", "Upsilon(1S)"),       "Upsilon",   "&#978;(1S)",                                  R"(\Upsilon(1S))"},
  };
  // clang-format on
  return names;
}

// The rows copy pointers and not text, so the strings behind OtherParticles() must last as long as
// this table.
const std::vector<ParticleNames>& OtherParticleNames()
{
  // From the one table of the other particles, which holds their spellings.
  static const std::vector<ParticleNames> names = [] {
    std::vector<ParticleNames> all;
    for (const OtherParticle& other : OtherParticles()) {
      // The values follow the field order of ParticleNames. The two nulls stand for `className`
      // and `group`, which only mesons have.
      all.push_back({other.name,
                     other.code,
                     nullptr,
                     nullptr,
                     other.antiparticle,
                     None,
                     other.decayFileName,
                     other.html,
                     other.latex});
    }
    return all;
  }();
  return names;
}

// A linear search that compares without folding case or punctuation: "kaon0L", "K(L)0" and "K_L0"
// all reach the same row, while "k_l0" reaches none. The class name is not among the spellings
// tried.
const ParticleNames* FindMeson(std::string_view spelling)
{
  for (const ParticleNames& meson : MesonNames()) {
    if (spelling == meson.name || spelling == meson.decayFileName) return &meson;
    for (const char* pdg : meson.pdgNames) {
      // The null test must come first, since a string_view cannot be compared with a null pointer.
      if (pdg != nullptr && spelling == pdg) return &meson;
    }
  }
  return nullptr;
}

// The parameter is wider than the stored int, so a code beyond the range of int simply matches
// nothing instead of being cut down to some other particle's code.
const ParticleNames* FindMeson(long long code)
{
  for (const ParticleNames& meson : MesonNames()) {
    if (meson.code == code) return &meson;
  }
  return nullptr;
}

// Unlike FindMeson, this takes the table name alone: "kaon+" is found, "K+" is not. Mesons are
// searched before the other particles.
const ParticleNames* NamesOf(std::string_view tableName)
{
  for (const std::vector<ParticleNames>* names : {&MesonNames(), &OtherParticleNames()}) {
    for (const ParticleNames& particle : *names) {
      if (tableName == particle.name) return &particle;
    }
  }
  return nullptr;
}

// A name in neither table comes back unchanged.
std::string DecayFileName(std::string_view tableName)
{
  const ParticleNames* names = NamesOf(tableName);
  return names != nullptr ? names->decayFileName : std::string(tableName);
}

std::string HtmlLabel(std::string_view tableName)
{
  // A known label already holds markup and entities, so it is returned as it stands; only the
  // fallback below is escaped.
  if (const ParticleNames* names = NamesOf(tableName)) return names->html;
  std::string label;
  for (const char c : tableName) {
    // Each input character is handled once, so the ampersand of an entity just added is not
    // escaped again.
    switch (c) {
      case '&':
        label += "&amp;";
        break;
      case '<':
        label += "&lt;";
        break;
      case '>':
        label += "&gt;";
        break;
      case '"':
        label += "&quot;";
        break;
      default:
        label += c;
    }
  }
  return label;
}

std::string LatexLabel(std::string_view tableName)
{
  if (const ParticleNames* names = NamesOf(tableName)) return names->latex;
  // Upright, with the characters that mean something to TeX escaped, and
  // those that would begin a command or an accent shown as '?'.
  std::string label = R"(\mathrm{)";
  for (const char c : tableName) {
    // The backslash goes in front and the character itself follows at the end of the loop.
    // Escaping the braces also keeps a name from closing the group opened above.
    if (std::string_view("#$%&_{}").find(c) != std::string_view::npos) label += '\\';
    // These three are not in the set above, so no stray backslash precedes the question mark.
    if (c == '\\' || c == '^' || c == '~') {
      label += "?";
      continue;
    }
    label += c;
  }
  return label + "}";
}

namespace
{
// A spelling as the suggestions compare it: lower case, without "_()".
std::string Folded(std::string_view text)
{
  // Folding makes the conventions for subscripts agree: "K(L)0" and "K_L0" both become "kl0".
  std::string folded;
  for (const char c : text) {
    if (c == '_' || c == '(' || c == ')') continue;
    // The cast to unsigned char is needed because tolower is undefined for negative values, which
    // a plain char can hold.
    folded += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  return folded;
}

// The optimal string alignment distance: insertions, deletions,
// substitutions and swaps of neighbouring characters, each counting 1.
std::size_t Distance(const std::string& a, const std::string& b)
{
  const std::size_t columns = b.size() + 1;
  std::vector<std::size_t> d((a.size() + 1) * columns);
  // The table is stored row by row in one vector; at(i, j) is the distance between the first i
  // characters of `a` and the first j of `b`.
  const auto at = [&](std::size_t i, std::size_t j) -> std::size_t& { return d[i * columns + j]; };
  // Against an empty string, the distance is the length of the other: i deletions here, j
  // insertions in the next loop.
  for (std::size_t i = 0; i <= a.size(); ++i) at(i, 0) = i;
  for (std::size_t j = 0; j <= b.size(); ++j) at(0, j) = j;
  for (std::size_t i = 1; i <= a.size(); ++i) {
    for (std::size_t j = 1; j <= b.size(); ++j) {
      const std::size_t cost = a[i - 1] == b[j - 1] ? 0 : 1;
      at(i, j) = std::min({at(i - 1, j) + 1, at(i, j - 1) + 1, at(i - 1, j - 1) + cost});
      // A swap of neighbours costs 1 on top of the cell two steps back on the diagonal, hence the
      // guards on i and j. "ip+" against "pi+" thus gives 1, where two substitutions would give 2.
      if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1]) {
        at(i, j) = std::min(at(i, j), at(i - 2, j - 2) + 1);
      }
    }
  }
  return at(a.size(), b.size());
}

// Every spelling of a meson.
std::vector<std::string_view> Spellings(const ParticleNames& meson)
{
  // The views point into the names table, so nothing is copied. A spelling may occur more than
  // once, as "pi+" does, which changes neither a minimum nor a prefix test.
  std::vector<std::string_view> spellings = {meson.name, meson.decayFileName};
  for (const char* pdg : meson.pdgNames) {
    if (pdg != nullptr) spellings.emplace_back(pdg);
  }
  return spellings;
}
}  // namespace

std::vector<std::string> Suggestions(std::string_view unknown)
{
  const std::string word = Folded(unknown);
  std::vector<std::string> suggestions;
  // A word such as "_()" folds to nothing. Every spelling begins with an empty word, so without
  // this return the prefix search would list all the mesons.
  if (word.empty()) return suggestions;
  const auto begins = [&](const ParticleNames& meson) {
    const std::vector<std::string_view> spellings = Spellings(meson);
    return std::any_of(spellings.begin(), spellings.end(), [&](std::string_view spelling) {
      return Folded(spelling).starts_with(word);
    });
  };
  // The length is that of the folded word, so "K(L)0" counts as three characters and allows one
  // edit.
  const std::size_t limit = word.size() <= 4 ? 1 : 2;
  std::size_t best = std::numeric_limits<std::size_t>::max();
  std::vector<std::size_t> distances;
  for (const ParticleNames& meson : MesonNames()) {
    std::size_t nearest = std::numeric_limits<std::size_t>::max();
    for (const std::string_view spelling : Spellings(meson)) {
      nearest = std::min(nearest, Distance(word, Folded(spelling)));
    }
    // One entry per meson in table order; the loops below use the same index for `distances` and
    // `mesons`.
    distances.push_back(nearest);
    best = std::min(best, nearest);
  }
  const std::vector<ParticleNames>& mesons = MesonNames();
  if (best <= limit) {
    // Of the closest, those a spelling of which begins with the word, if any.
    bool anyBegins = false;
    for (std::size_t i = 0; i < mesons.size(); ++i) {
      // For "Ds" the smallest distance is 1, shared by D+, D-, D0, Ds+ and Ds-. Two of these begin
      // with "ds", so only Ds+ and Ds- are suggested.
      anyBegins = anyBegins || (distances[i] == best && begins(mesons[i]));
    }
    for (std::size_t i = 0; i < mesons.size(); ++i) {
      if (distances[i] == best && (!anyBegins || begins(mesons[i]))) {
        suggestions.emplace_back(mesons[i].name);
      }
    }
    return suggestions;
  }
  // Reached when the nearest spelling is beyond the limit, as for a short beginning of a long
  // name: "ups" is four edits from "upsilon" but is a prefix of it, so Upsiron is suggested.
  for (const ParticleNames& meson : mesons) {
    if (begins(meson)) suggestions.emplace_back(meson.name);
  }
  return suggestions;
}

std::string DidYouMean(std::string_view unknown)
{
  const std::vector<std::string> suggestions = Suggestions(unknown);
  std::string text;
  for (std::size_t i = 0; i < suggestions.size(); ++i) {
    // The lead-in goes before the first name only and a comma before each later one: "Ds" gives ";
    // did you mean Ds+, Ds-?".
    text += (i == 0 ? "; did you mean " : ", ") + suggestions[i];
  }
  // Without suggestions the text is still empty, and no question mark is added, so a caller can
  // append the result unconditionally.
  return suggestions.empty() ? text : text + "?";
}
}  // namespace zef::physics
