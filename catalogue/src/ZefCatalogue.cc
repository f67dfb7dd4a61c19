/*
 * Joins the list of meson classes with the names table and answers lookups by spelling, code or
 * command-line word. Mesons() is the one list behind the meson lookups; Find adds what the given
 * particle table holds, and FindWord first decides whether a word is a code or a name. Finding
 * makes no definition: HeldOrMade calls a meson's accessor only when the lookup found none.
 */
#include "ZefCatalogue.hh"

#include "ZefMesonClasses.hh"
#include "ZefMesonConstructor.hh"
#include "ZefParticleDefinition.hh"
#include "ZefParticleTable.hh"

#include <array>
#include <charconv>
#include <limits>
#include <set>
#include <system_error>

namespace zef::catalogue
{
namespace
{
// Held compares these names with each meson's group by text, so the two must be spelled alike.
constexpr std::array<Group, 3> kGroups = {{
  {"light", &ZefMesonConstructor::ConstructLightMesons},
  {"charm", &ZefMesonConstructor::ConstructCharmMesons},
  {"bottom", &ZefMesonConstructor::ConstructBottomMesons},
}};
}  // namespace

std::span<const Meson> Mesons()
{
  // Each class's facts, from the list of the classes, with its names row.
#define ZEF_CATALOGUE_MESON(Class, Group, Name, Code, Anti) \
  Meson{Name, Code, Anti, Group, &Class::Definition, NamesOf(Code)},
  // Built on the first call and kept until the program ends, so pointers into it can be handed out
  // freely.
  static const std::array<Meson, ZEF_MESON_CLASS_COUNT> mesons = {
    {ZEF_MESON_FACTS(ZEF_CATALOGUE_MESON)}};
#undef ZEF_CATALOGUE_MESON
  return mesons;
}

const Meson* FindMeson(std::string_view spelling)
{
  for (const Meson& meson : Mesons()) {
    if (spelling == meson.name) return &meson;
    if (meson.names == nullptr) continue;
    if (spelling == meson.names->decayFileName) return &meson;
    if (meson.names->typed != nullptr && spelling == meson.names->typed) return &meson;
    for (const char* pdg : meson.names->pdgNames) {
      if (pdg != nullptr && spelling == pdg) return &meson;
    }
  }
  return nullptr;
}

std::vector<std::string> TableNames(std::vector<std::string> names)
{
  for (std::string& name : names) {
    // Two spellings of one meson both become its table name, so "K+" and "kaon+" leave a duplicate
    // in the list.
    if (const Meson* meson = FindMeson(std::string_view(name))) name = meson->name;
  }
  return names;
}

const Meson* FindMeson(long long code)
{
  for (const Meson& meson : Mesons()) {
    if (meson.code == code) return &meson;
  }
  return nullptr;
}

const Meson& Antiparticle(const Meson& meson)
{
  const Meson* anti = FindMeson(static_cast<long long>(meson.antiCode));
  // An anticode that is not in the list gives the meson itself.
  return anti != nullptr ? *anti : meson;
}

std::span<const Group> Groups() { return kGroups; }

const Group* FindGroup(std::string_view name)
{
  for (const Group& group : kGroups) {
    if (name == group.name) return &group;
  }
  return nullptr;
}

void MakeAll() { ZefMesonConstructor::ConstructParticle(); }

void Make(const Group* group)
{
  if (group == nullptr) {
    MakeAll();
  } else {
    group->make();
  }
}

Found Find(const ZefParticleTable& table, std::string_view spelling)
{
  Found found;
  found.meson = FindMeson(spelling);
  // By the table's name: the definition the table holds under it, whatever
  // its code.
  found.definition = table.FindParticle(found.meson != nullptr ? std::string(found.meson->name)
                                                               : std::string(spelling));
  return found;
}

Found Find(const ZefParticleTable& table, long long code)
{
  Found found;
  found.byCode = true;
  found.code = code;
  // Must precede the cast to int below: 4294967507 (2^32 + 211) would otherwise wrap to 211 and
  // find pi+.
  if (code < std::numeric_limits<int>::min() || code > std::numeric_limits<int>::max()) {
    return found;
  }
  found.meson = FindMeson(code);
  found.definition = table.FindParticle(static_cast<int>(code));
  return found;
}

Found FindWord(const ZefParticleTable& table, std::string_view word)
{
  std::string_view digits = word;
  if (digits.starts_with('-') || digits.starts_with('+')) digits.remove_prefix(1);
  // A lone sign leaves no digits and is looked up as a name, as is "pi+".
  if (digits.empty() || digits.find_first_not_of("0123456789") != std::string_view::npos) {
    return Find(table, word);
  }
  // std::from_chars accepts a leading minus but not a plus, so "+321" is parsed from its "3".
  const char* first = word.data() + (word.front() == '+' ? 1 : 0);
  long long code = 0;
  const std::from_chars_result result = std::from_chars(first, word.data() + word.size(), code);
  // Only digits remain here, so the failure is a number beyond long long; it counts as a code that
  // names nothing, with code left at 0.
  if (result.ec != std::errc()) {
    Found none;
    none.byCode = true;
    return none;
  }
  return Find(table, code);
}

const ZefParticleDefinition* HeldOrMade(const Found& found)
{
  if (found.definition != nullptr) return found.definition;
  return found.meson != nullptr ? found.meson->definition() : nullptr;
}

std::vector<const ZefParticleDefinition*> Held(const ZefParticleTable& table, const Group* group)
{
  // Matching is by PDG code, and walking the table rather than the mesons keeps the order of
  // entry.
  std::set<int> codes;
  for (const Meson& meson : Mesons()) {
    if (group == nullptr || std::string_view(meson.group) == group->name) codes.insert(meson.code);
  }
  std::vector<const ZefParticleDefinition*> held;
  for (const ZefParticleDefinition* definition : table) {
    if (codes.contains(definition->GetPDGEncoding())) held.push_back(definition);
  }
  return held;
}
}  // namespace zef::catalogue
