#include "ZefSpellings.hh"

#include "ZefCatalogue.hh"
#include "ZefNames.hh"
#include "ZefPhysics.hh"

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <limits>
#include <span>

namespace zef::catalogue
{
namespace
{
// The names row of a particle by its table name: a meson's by its code, from
// the list of the classes; another particle's by the code physics gives it.
const Names* NamesByTableName(std::string_view tableName)
{
  for (const Meson& meson : Mesons()) {
    if (tableName == meson.name) return meson.names;
  }
  const physics::OtherParticle* other = physics::FindOtherParticle(std::string(tableName));
  return other != nullptr ? NamesOf(other->code) : nullptr;
}
}  // namespace

std::optional<std::string> AntiparticleName(std::string_view tableName)
{
  for (const Meson& meson : Mesons()) {
    if (tableName == meson.name) return std::string(Antiparticle(meson).name);
  }
  if (const physics::OtherParticle* other = physics::FindOtherParticle(std::string(tableName))) {
    return std::string(other->antiparticle);
  }
  return std::nullopt;
}

std::string DecayFileName(std::string_view tableName)
{
  const Names* names = NamesByTableName(tableName);
  return names != nullptr ? names->decayFileName : std::string(tableName);
}

std::string HtmlLabel(std::string_view tableName)
{
  if (const Names* names = NamesByTableName(tableName)) return names->html;
  std::string label;
  for (const char c : tableName) {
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
  if (const Names* names = NamesByTableName(tableName)) return names->latex;
  // Upright, with the characters that mean something to TeX escaped, and
  // those that would begin a command or an accent shown as '?'.
  std::string label = R"(\mathrm{)";
  for (const char c : tableName) {
    if (std::string_view("#$%&_{}").find(c) != std::string_view::npos) label += '\\';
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
  std::string folded;
  for (const char c : text) {
    if (c == '_' || c == '(' || c == ')') continue;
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
  const auto at = [&](std::size_t i, std::size_t j) -> std::size_t& { return d[i * columns + j]; };
  for (std::size_t i = 0; i <= a.size(); ++i) at(i, 0) = i;
  for (std::size_t j = 0; j <= b.size(); ++j) at(0, j) = j;
  for (std::size_t i = 1; i <= a.size(); ++i) {
    for (std::size_t j = 1; j <= b.size(); ++j) {
      const std::size_t cost = a[i - 1] == b[j - 1] ? 0 : 1;
      at(i, j) = std::min({at(i - 1, j) + 1, at(i, j - 1) + 1, at(i - 1, j - 1) + cost});
      if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1]) {
        at(i, j) = std::min(at(i, j), at(i - 2, j - 2) + 1);
      }
    }
  }
  return at(a.size(), b.size());
}

// Every spelling of a meson.
std::vector<std::string_view> Spellings(const Meson& meson)
{
  std::vector<std::string_view> spellings = {meson.name};
  if (meson.names == nullptr) return spellings;
  spellings.emplace_back(meson.names->decayFileName);
  if (meson.names->typed != nullptr) spellings.emplace_back(meson.names->typed);
  for (const char* pdg : meson.names->pdgNames) {
    if (pdg != nullptr) spellings.emplace_back(pdg);
  }
  return spellings;
}
// A name of an excited state: a star, as in D*0 or K*(892)+. Its nearest
// spellings are another particle's, so none is offered.
bool Excited(std::string_view unknown) { return unknown.find('*') != std::string_view::npos; }

// The words physicists type for a meson that are no spelling of it, folded,
// and the mesons each means.
struct Nickname
{
  const char* word;
  std::vector<std::string> mesons;
};

const std::vector<Nickname>& Nicknames()
{
  static const std::vector<Nickname> nicknames = {
    {"pion", {"pi+", "pi-", "pi0"}},
    {"psi", {"J/psi"}},
    {"y1s", {"Upsiron"}},
    {"klong", {"kaon0L"}},
    {"kshort", {"kaon0S"}},
  };
  return nicknames;
}

// A bar written after the letter or the charge (Kbar0, K0bar, B0bar) for
// the antiparticle the spellings write "anti-K0": the meson that names, or
// null.
const Meson* Barred(const std::string& word)
{
  const std::size_t bar = word.find("bar");
  if (bar == std::string::npos || bar == 0) return nullptr;
  const std::string anti = "anti-" + word.substr(0, bar) + word.substr(bar + 3);
  for (const Meson& meson : Mesons()) {
    for (const std::string_view spelling : Spellings(meson)) {
      if (Folded(spelling) == anti) return &meson;
    }
  }
  return nullptr;
}
}  // namespace

std::vector<std::string> Suggestions(std::string_view unknown)
{
  const std::string word = Folded(unknown);
  std::vector<std::string> suggestions;
  if (word.empty() || Excited(unknown)) return suggestions;
  for (const Nickname& nickname : Nicknames()) {
    if (word == nickname.word) return nickname.mesons;
  }
  if (const Meson* barred = Barred(word)) return {barred->name};
  const auto begins = [&](const Meson& meson) {
    const std::vector<std::string_view> spellings = Spellings(meson);
    return std::any_of(spellings.begin(), spellings.end(), [&](std::string_view spelling) {
      return Folded(spelling).starts_with(word);
    });
  };
  const std::size_t limit = word.size() <= 4 ? 1 : 2;
  std::size_t best = std::numeric_limits<std::size_t>::max();
  std::vector<std::size_t> distances;
  const std::span<const Meson> mesons = Mesons();
  for (const Meson& meson : mesons) {
    std::size_t nearest = std::numeric_limits<std::size_t>::max();
    for (const std::string_view spelling : Spellings(meson)) {
      nearest = std::min(nearest, Distance(word, Folded(spelling)));
    }
    distances.push_back(nearest);
    best = std::min(best, nearest);
  }
  if (best <= limit) {
    // Of the closest, those a spelling of which begins with the word, if any.
    bool anyBegins = false;
    for (std::size_t i = 0; i < mesons.size(); ++i) {
      anyBegins = anyBegins || (distances[i] == best && begins(mesons[i]));
    }
    for (std::size_t i = 0; i < mesons.size(); ++i) {
      if (distances[i] == best && (!anyBegins || begins(mesons[i]))) {
        suggestions.emplace_back(mesons[i].name);
      }
    }
    return suggestions;
  }
  for (const Meson& meson : mesons) {
    if (begins(meson)) suggestions.emplace_back(meson.name);
  }
  return suggestions;
}

std::string AboutCode(long long code)
{
  if (FindMeson(code) != nullptr) return "";
  const Meson* negative = FindMeson(-code);
  if (negative == nullptr || negative->antiCode != negative->code) return "";
  return "; " + std::string(negative->name) + " (" + std::to_string(negative->code) +
         ") is its own antiparticle";
}

std::string DidYouMean(std::string_view unknown)
{
  if (Excited(unknown)) return "; an excited state, not among the library's mesons";
  const std::vector<std::string> suggestions = Suggestions(unknown);
  std::string text;
  for (std::size_t i = 0; i < suggestions.size(); ++i) {
    text += (i == 0 ? "; did you mean " : ", ") + suggestions[i];
  }
  return suggestions.empty() ? text : text + "?";
}
}  // namespace zef::catalogue
