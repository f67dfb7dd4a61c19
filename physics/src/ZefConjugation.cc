#include "ZefConjugation.hh"

#include "ZefDecayTable.hh"
#include "ZefNames.hh"
#include "ZefVDecayChannel.hh"

#include <algorithm>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace zef::physics
{
namespace
{
// The daughters of a channel, in a fixed order; conjugated, or none where
// an antiparticle is not known.
std::optional<std::vector<std::string>> Daughters(const ZefVDecayChannel& channel, bool conjugated)
{
  std::vector<std::string> names;
  for (int i = 0; i < channel.GetNumberOfDaughters(); ++i) {
    const std::string& name = channel.GetDaughterName(i);
    if (!conjugated) {
      names.push_back(name);
      continue;
    }
    const ParticleNames* known = NamesOf(name);
    if (known == nullptr) return std::nullopt;
    names.emplace_back(known->antiparticle);
  }
  std::sort(names.begin(), names.end());
  return names;
}
}  // namespace

bool ConjugateTables(const ZefDecayTable& table, const ZefDecayTable& conjugate)
{
  if (table.entries() != conjugate.entries()) return false;
  std::vector<bool> used(conjugate.entries(), false);
  for (std::size_t i = 0; i < table.entries(); ++i) {
    const ZefVDecayChannel& channel = *table.GetDecayChannel(i);
    const std::optional<std::vector<std::string>> wanted = Daughters(channel, true);
    if (!wanted) return false;
    bool found = false;
    for (std::size_t j = 0; !found && j < conjugate.entries(); ++j) {
      const ZefVDecayChannel& other = *conjugate.GetDecayChannel(j);
      if (used[j] || other.GetKind() != channel.GetKind() || other.GetBR() != channel.GetBR()) {
        continue;
      }
      found = Daughters(other, false) == wanted;
      used[j] = found;
    }
    if (!found) return false;
  }
  return true;
}
}  // namespace zef::physics
