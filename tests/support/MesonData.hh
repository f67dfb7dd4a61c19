#ifndef ZefTests_MesonData_hh
#define ZefTests_MesonData_hh

// The expected meson data, transcribed by hand from the published property
// and decay tables: every value is written as the tables write it (number
// times unit), never taken from the library's own sources. This is the one
// transcription every data-dependent test uses. It depends on no
// particle-management layer and no test framework, so a program built
// against any layer can use it.

#include <array>
#include <string>
#include <vector>

struct ExpectedChannel
{
  std::string parent;
  std::string kind;  // "phase_space", "kl3" or "dalitz"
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
  double magneticMoment;                  // MeV/T: 0 for every meson of the library
};

// The 28 mesons in the meson constructor's order: light, charm, bottom.
const std::vector<ExpectedMeson>& ExpectedMesons();

// The expected meson of a particle name, or null.
const ExpectedMeson* FindExpectedMeson(const std::string& particleName);

#endif
