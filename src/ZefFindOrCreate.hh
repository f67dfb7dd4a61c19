#ifndef ZefFindOrCreate_hh
#define ZefFindOrCreate_hh

// Internal to libZefmesons: the data forms of a meson class and the one
// find-or-create procedure that every meson class hands its data to.

#include "ZefString.hh"
#include "ZefVDecayChannel.hh"

#include <array>
#include <cstddef>
#include <span>

class ZefParticleDefinition;

// A particle name written as a literal. It must fit the standard string's
// inline buffer, so that making it a ZefString never allocates; a longer
// literal does not compile.
class ZefShortName
{
 public:
  template <std::size_t N>
  consteval ZefShortName(const char (&text)[N]) : fText(text), fLength(N - 1)
  {
    static_assert(N - 1 <= ZefString().capacity(), "name does not fit the string's inline buffer");
  }

  ZefString MakeString() const { return ZefString(fText, fLength); }
  constexpr bool empty() const { return fLength == 0; }

 private:
  const char* fText;
  std::size_t fLength;
};

// One row of a meson property table, in the table's column order. Each value
// is written as the number times its unit; the product is the value passed.
struct ZefMesonRow
{
  ZefShortName name;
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
  ZefShortName subType;
};

// One entry of a decay-table list: the channel kind, its branching ratio and
// the daughter names in constructor-argument order.
struct ZefChannelRow
{
  ZefDecayChannelKind kind;
  double branchingRatio;
  int numberOfDaughters;
  std::array<ZefShortName, 4> daughters;
};

// Phase space into `count` daughters; the slots beyond the count stay "".
// A count that does not match the names given does not compile.
consteval ZefChannelRow ZefPhaseSpace(double branchingRatio, int count, ZefShortName daughter1,
                                      ZefShortName daughter2 = "", ZefShortName daughter3 = "",
                                      ZefShortName daughter4 = "")
{
  const std::array<ZefShortName, 4> daughters{daughter1, daughter2, daughter3, daughter4};
  int named = 0;
  while (named < 4 && !daughters[static_cast<std::size_t>(named)].empty()) ++named;
  if (named != count) throw "phase-space daughter count does not match the names given";
  return {ZefDecayChannelKind::PhaseSpace, branchingRatio, count, daughters};
}

consteval ZefChannelRow ZefKL3(double branchingRatio, ZefShortName pion, ZefShortName lepton,
                               ZefShortName neutrino)
{
  return {ZefDecayChannelKind::KL3, branchingRatio, 3, {pion, lepton, neutrino, ""}};
}

consteval ZefChannelRow ZefDalitz(double branchingRatio, ZefShortName lepton,
                                  ZefShortName antiLepton)
{
  return {ZefDecayChannelKind::Dalitz, branchingRatio, 2, {lepton, antiLepton, "", ""}};
}

// How a decay table is assembled; both give the same table.
enum class ZefDecayAssembly
{
  // Each channel is inserted right after it is made.
  Direct,
  // All channels are made into a temporary array, then inserted in order.
  Batched,
};

// Looks `row.name` up in the particle table and adopts what it finds,
// unchanged; otherwise constructs the definition from `row` (no decay table).
// Stores the result in `instance` as its last change and returns it.
// Nothing is caught: an exception passes to the caller as it was thrown, and
// `instance` is then left as it was.
ZefParticleDefinition* ZefFindOrCreate(ZefParticleDefinition*& instance, const ZefMesonRow& row);

// As above, and a definition made here gets the decay table of `channels`.
//
// `madeWithoutTable` is the class's memory of a definition that its own
// earlier call constructed but could not finish: the definition is then in
// the particle table without its decay table. When the lookup returns that
// very definition, its decay table is built and attached now. A definition
// that this library did not make is always adopted unchanged.
ZefParticleDefinition* ZefFindOrCreate(ZefParticleDefinition*& instance, const ZefMesonRow& row,
                                       std::span<const ZefChannelRow> channels,
                                       ZefDecayAssembly assembly,
                                       ZefParticleDefinition*& madeWithoutTable);

#endif
