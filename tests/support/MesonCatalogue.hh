#ifndef ZefTests_MesonCatalogue_hh
#define ZefTests_MesonCatalogue_hh

// The expected meson data, transcribed by hand from the published property
// and decay tables: every value is written as the tables write it (number
// times unit), never taken from the library's own sources.

#include "ZefVDecayChannel.hh"

#include <array>
#include <string>
#include <vector>

class ZefParticleDefinition;

struct ExpectedChannel
{
  std::string parent;
  ZefDecayChannelKind kind;
  double branchingRatio;
  int numberOfDaughters;                 // phase space: its count; KL3: 3; Dalitz: 2
  std::array<std::string, 4> daughters;  // in constructor-argument order, "" beyond
};

struct ExpectedMeson
{
  std::string className;  // "ZefKaonZeroLong"
  std::string shortName;  // the class name without "Zef": "KaonZeroLong"
  std::string group;      // "light", "charm" or "bottom"
  std::string name;       // the particle name: "kaon0L"
  double mass;            // MeV
  double width;           // MeV
  double charge;          // eplus
  int doubledSpin;
  int parity;
  int cConjugation;
  int doubledIsospin;
  int doubledIsospin3;
  int gParity;
  int pdgEncoding;
  int antiPdgEncoding;
  double lifetime;  // ns
  std::string subType;
  bool hasDecayTable;
  std::vector<ExpectedChannel> channels;  // in insertion order; empty without a decay table
};

// The 28 mesons in the meson constructor's order: light, charm, bottom.
const std::vector<ExpectedMeson>& ExpectedMesons();

// The expected meson of a particle name; fails the test if there is none.
const ExpectedMeson& ExpectedMesonNamed(const std::string& particleName);

// Compares one definition field by field (doubles bit for bit), including
// the common values every meson passes and its whole decay table. Each
// failure names the meson and the field.
void ExpectDefinitionMatches(const ZefParticleDefinition* definition, const ExpectedMeson& meson);

#endif
