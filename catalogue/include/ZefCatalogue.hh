#ifndef ZefCatalogue_hh
#define ZefCatalogue_hh

// The library's mesons as the project's programs find and make them: each
// meson once, what its class gives (its particle-table name, codes, group
// and accessor, from the list of the classes) with its row of the names
// table; the lookup of a meson by any spelling or code; the groups, each
// with the constructor's call that makes it. meson-table and the Python
// module both stand on it. Internal: neither installed nor exported.

#include "ZefNames.hh"

#include <span>
#include <string>
#include <string_view>
#include <vector>

class ZefParticleDefinition;
class ZefParticleTable;

namespace zef::catalogue
{
// One of the library's 28 mesons.
struct Meson
{
  const char* name;   // the particle table's: "kaon0L"
  int code;           // the PDG code: 130
  int antiCode;       // the antiparticle's code; its own where self-conjugate
  const char* group;  // the constructor's group: "light", "charm", "bottom"
  // Its class's accessor: the definition, found in the particle table or
  // made there.
  ZefParticleDefinition* (*definition)();
  // Its spellings and labels; null where the names table lacks its row (a
  // test holds that none does), when it has its table name alone.
  const Names* names;
};

// The 28, in the meson constructor's order.
std::span<const Meson> Mesons();
// The meson one of its spellings names (table, PDG or decay-file name, or
// the name typed in Greek, exactly as written), or null.
const Meson* FindMeson(std::string_view spelling);
// The particle-table names of `names`: a spelling of one of the library's
// mesons ("K+", "K_S0") gives its table name; any other name stays as it is.
std::vector<std::string> TableNames(std::vector<std::string> names);

// The meson with this PDG code, or null.
const Meson* FindMeson(long long code);
// A meson's antiparticle, itself where it is self-conjugate.
const Meson& Antiparticle(const Meson& meson);

// A group of the meson constructor and the call that makes it.
struct Group
{
  const char* name;  // "light", "charm", "bottom"
  void (*make)();
};

// The three, in the constructor's order.
std::span<const Group> Groups();
// The group of this name, or null.
const Group* FindGroup(std::string_view name);
// The constructor's call that makes all 28.
void MakeAll();
// The group's call, or MakeAll() for a null group.
void Make(const Group* group);

// What a lookup found: the definition `table` holds, if any, and the
// library's meson the key names, if it is one. Either may be set alone: a
// meson of a group not made has no definition yet, and a particle the table
// holds need not be one of the library's.
struct Found
{
  const ZefParticleDefinition* definition = nullptr;
  const Meson* meson = nullptr;
  bool byCode = false;  // the key was a PDG code
  long long code = 0;   // the code, then
};

// A name: one of a meson's spellings, or else a name the table holds.
Found Find(const ZefParticleTable& table, std::string_view spelling);
// A PDG code; one beyond an int's range names nothing.
Found Find(const ZefParticleTable& table, long long code);
// A word of a command line: a PDG code written as decimal digits with an
// optional sign ("321", "-321", "+321"), or else a name.
Found FindWord(const ZefParticleTable& table, std::string_view word);

// The definition found; else, for one of the library's mesons the table
// does not hold yet, the definition made now, alone, through its class's
// accessor; null where the key named nothing.
const ZefParticleDefinition* HeldOrMade(const Found& found);

// The definitions `table` holds of one group's mesons (of all 28 for a
// null group), in the order they entered it.
std::vector<const ZefParticleDefinition*> Held(const ZefParticleTable& table, const Group* group);
}  // namespace zef::catalogue

#endif
