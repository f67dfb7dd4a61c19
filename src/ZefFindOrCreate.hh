#ifndef ZefFindOrCreate_hh
#define ZefFindOrCreate_hh

// Internal to libZefmesons, neither installed nor exported: the data forms
// of a meson class and the one find-or-create procedure that every meson
// class hands its recipe to.

#include "ZefString.hh"

#include <array>
#include <cstddef>
#include <span>

class ZefParticleDefinition;

namespace zef::detail
{
// A particle name written as a character literal; each use makes a fresh
// ZefString from the literal.
class Name
{
 public:
  template <std::size_t N>
  // Implicit on purpose: tables write names as plain literals.
  // cppcheck-suppress noExplicitConstructor ; see above
  // NOLINTNEXTLINE(google-explicit-constructor): see above
  consteval Name(const char (&text)[N]) : fText(text), fEmpty(N == 1)
  {}

  ZefString MakeString() const { return ZefString(fText); }
  constexpr bool empty() const { return fEmpty; }

 private:
  const char* fText;
  bool fEmpty;
};

// One row of a meson property table, in the table's column order. Each value
// is written as the number times its unit; the product is the value passed.
struct MesonRow
{
  Name name;
  double mass;
  double width;
  double charge;
  int doubledSpin;
  int parity;
  int cConjugation;
  int doubledIsospin;
  int doubledIsospin3;
  int gParity;
  int pdgEncoding;
  int antiPdgEncoding;
  double lifetime;
  Name subType;
};

enum class ChannelKind
{
  PhaseSpace,
  KL3,
  Dalitz,
};

// One entry of a decay-table list: the channel kind, its branching ratio and
// the daughter names in constructor-argument order.
struct Channel
{
  ChannelKind kind;
  double branchingRatio;
  int numberOfDaughters;
  std::array<Name, 4> daughters;
};

// Phase space into `count` daughters; the slots beyond the count stay "".
// A count that does not match the names given does not compile.
consteval Channel PhaseSpace(double branchingRatio, int count, Name daughter1, Name daughter2 = "",
                             Name daughter3 = "", Name daughter4 = "")
{
  const std::array<Name, 4> daughters{daughter1, daughter2, daughter3, daughter4};
  int named = 0;
  while (named < 4 && !daughters[static_cast<std::size_t>(named)].empty()) ++named;
  if (named != count) throw "phase-space daughter count does not match the names given";
  return {ChannelKind::PhaseSpace, branchingRatio, count, daughters};
}

consteval Channel KL3(double branchingRatio, Name pion, Name lepton, Name neutrino)
{
  return {ChannelKind::KL3, branchingRatio, 3, {pion, lepton, neutrino, ""}};
}

consteval Channel Dalitz(double branchingRatio, Name lepton, Name antiLepton)
{
  return {ChannelKind::Dalitz, branchingRatio, 2, {lepton, antiLepton, "", ""}};
}

// How a decay table is assembled; both give the same table. There are two
// orders because the host's layer can tell them apart: it sees its
// operations in the order they come (a table that checks or normalises at
// each Insert, a recording or failing layer, an allocation that fails
// halfway), and each meson's order is part of what it promises its host:
// the pions insert each channel as it is made, the eta mesons and kaons make
// all their channels before the first Insert.
enum class Assembly
{
  // Each channel is inserted right after it is made.
  Direct,
  // All channels are made into a temporary array, then inserted in order.
  Batched,
};

// What one meson class hands to FindOrCreate, a constant: its row, its
// decay-table list (none: the meson has no decay table) and how that table
// is assembled.
struct Recipe
{
  constexpr explicit Recipe(const MesonRow& mesonRow) : row(mesonRow) {}
  constexpr Recipe(const MesonRow& mesonRow, std::span<const Channel> channelList,
                   Assembly howAssembled)
    : row(mesonRow), channels(channelList), assembly(howAssembled)
  {}

  const MesonRow& row;
  std::span<const Channel> channels;
  Assembly assembly = Assembly::Direct;
};

// The one thing a meson class remembers beside its instance pointer, between
// calls that did not complete: the definition its own earlier call
// constructed but could not give its decay table, or null.
struct UnfinishedDefinition
{
  ZefParticleDefinition* definition = nullptr;
};

// Looks the recipe's name up in the particle table and returns what it
// finds, unchanged; otherwise constructs the definition from the row and,
// with a decay-table list, builds and attaches its table. The caller stores
// the result; it is never null.
//
// A definition found that is `unfinished.definition` and still has no decay
// table gets it now; one that has meanwhile got a decay table from elsewhere
// is adopted as found. Nothing is caught: an exception passes to the caller
// as it was thrown.
ZefParticleDefinition* FindOrCreate(const Recipe& recipe, UnfinishedDefinition& unfinished);

// An accessor's first call, out of line and shared by every meson class:
// FindOrCreate, then `instance` set to its result, the last thing the call
// changes. The accessor's stored-pointer path then needs no stack frame: it
// stays one load, one test and a return, and its other path is a jump here.
[[gnu::noinline, gnu::cold]] ZefParticleDefinition* FirstCall(ZefParticleDefinition*& instance,
                                                              const Recipe& recipe,
                                                              UnfinishedDefinition& unfinished);

// The body of every meson class's Definition(): the stored pointer, or the
// first call while there is none.
[[gnu::always_inline]] inline ZefParticleDefinition* StoredOrFirstCall(
  ZefParticleDefinition*& instance, const Recipe& recipe, UnfinishedDefinition& unfinished)
{
  if (instance != nullptr) [[likely]]
    return instance;
  return FirstCall(instance, recipe, unfinished);
}
}  // namespace zef::detail

#endif
