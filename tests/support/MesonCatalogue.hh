#ifndef ZefTests_MesonCatalogue_hh
#define ZefTests_MesonCatalogue_hh

// The expected meson data (MesonData.hh) held against what the
// particle-management layer holds.

#include "MesonData.hh"

#include <string>

class ZefParticleDefinition;

// The expected meson of a particle name; fails the test if there is none.
const ExpectedMeson& ExpectedMesonNamed(const std::string& particleName);

// The expected meson of a class name ("ZefPionZero"); fails the test if
// there is none.
const ExpectedMeson& ExpectedMesonOfClass(const std::string& className);

// Compares one definition field by field (doubles bit for bit), including
// the common values every meson passes and its whole decay table. Each
// failure names the meson and the field.
void ExpectDefinitionMatches(const ZefParticleDefinition* definition, const ExpectedMeson& meson);

#endif
