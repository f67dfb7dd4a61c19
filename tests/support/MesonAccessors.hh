#ifndef ZefTests_MesonAccessors_hh
#define ZefTests_MesonAccessors_hh

#include <string>
#include <vector>

class ZefParticleDefinition;

using MesonAccessor = ZefParticleDefinition* (*)();

// The three class-level accessors of one meson class, and its group as the
// build's list of meson classes gives it.
struct MesonAccessors
{
  std::string className;          // "ZefKaonZeroLong"
  std::string group;              // "light", "charm" or "bottom"
  MesonAccessor definition;       // ZefKaonZeroLong::Definition
  MesonAccessor named;            // ZefKaonZeroLong::KaonZeroLong
  MesonAccessor namedDefinition;  // ZefKaonZeroLong::KaonZeroLongDefinition
};

// The accessors of all 28 meson classes, in the order of the build's list,
// which the meson constructor follows.
// Taking them calls nothing: only calling one touches the particle table.
const std::vector<MesonAccessors>& AllMesonAccessors();

// The accessors of `className`; fails the test if there is no such class.
const MesonAccessors& AccessorsOf(const std::string& className);

#endif
