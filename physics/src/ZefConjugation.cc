/*
 * Pairs decay channels with their charge conjugates by turning each daughter's name into its
 * antiparticle's and searching the other table for a channel of the same kind with those names.
 * The search is greedy: channels are served in table order, and a partner once taken is not
 * offered again. Comparing whole tables runs this search at zero tolerance, then tests the ratios
 * itself, since a pair may differ in ratio.
 */
#include "ZefConjugation.hh"

#include "ZefDecayTable.hh"
#include "ZefVDecayChannel.hh"

#include <algorithm>
#include <cmath>
#include <utility>

namespace zef::physics
{
namespace
{
// Whether `candidate` holds exactly the names `daughters`, in any order.
bool HoldsDaughters(const ZefVDecayChannel& candidate, const std::vector<std::string>& daughters)
{
  // This test must come first: is_permutation with three iterators takes the second range to be as
  // long as the first.
  if (static_cast<std::size_t>(candidate.GetNumberOfDaughters()) != daughters.size()) {
    return false;
  }
  std::vector<std::string> names;
  names.reserve(daughters.size());
  for (int i = 0; i < candidate.GetNumberOfDaughters(); ++i) {
    names.emplace_back(candidate.GetDaughterName(i));
  }
  return std::is_permutation(names.begin(), names.end(), daughters.begin());
}
}  // namespace

std::vector<ConjugateMatch> MatchConjugates(const ZefDecayTable& table, const ZefDecayTable& other,
                                            const AntiparticleOf& antiparticleOf,
                                            double ratioTolerance)
{
  std::vector<ConjugateMatch> matches(table.entries());
  std::vector<bool> used(other.entries(), false);
  for (std::size_t i = 0; i < table.entries(); ++i) {
    const ZefVDecayChannel& channel = *table.GetDecayChannel(i);
    ConjugateMatch& match = matches[i];
    for (int d = 0; d < channel.GetNumberOfDaughters() && !match.unknown; ++d) {
      const std::string& name = channel.GetDaughterName(d);
      std::optional<std::string> anti = antiparticleOf(name);
      if (anti) {
        match.daughters.push_back(std::move(*anti));
      } else {
        match.unknown = name;
      }
    }
    if (match.unknown) {
      // Drops the antiparticles collected before the unknown one, so that no partial list is
      // returned.
      match.daughters.clear();
      continue;
    }
    for (std::size_t j = 0; j < other.entries(); ++j) {
      const ZefVDecayChannel& candidate = *other.GetDecayChannel(j);
      if (used[j] || candidate.GetKind() != channel.GetKind() ||
          !HoldsDaughters(candidate, match.daughters)) {
        continue;
      }
      // The first fit is a fallback while the scan seeks a closer ratio: for 0.2 against
      // candidates of 0.1 and 0.2, the index goes from 0 to 1.
      if (!match.index) match.index = j;
      if (std::abs(candidate.GetBR() - channel.GetBR()) <= ratioTolerance) {
        match.index = j;
        break;
      }
    }
    if (match.index) used[*match.index] = true;
  }
  return matches;
}

bool ConjugateTables(const ZefDecayTable& table, const ZefDecayTable& conjugate,
                     const AntiparticleOf& antiparticleOf)
{
  // Matching runs one way, so a surplus channel in `conjugate` would otherwise go unnoticed.
  if (table.entries() != conjugate.entries()) return false;
  const std::vector<ConjugateMatch> matches =
    MatchConjugates(table, conjugate, antiparticleOf, /*ratioTolerance=*/0);
  for (std::size_t i = 0; i < matches.size(); ++i) {
    if (!matches[i].index || conjugate.GetDecayChannel(*matches[i].index)->GetBR() !=
                               table.GetDecayChannel(i)->GetBR()) {
      return false;
    }
  }
  return true;
}
}  // namespace zef::physics
