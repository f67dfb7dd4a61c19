#ifndef ZefTests_Planting_hh
#define ZefTests_Planting_hh

// Definitions entered into the particle table as a physicist enters them
// before the mesons are made (the meson classes then adopt what they find
// under their names): the transcription's rows, changed where a test plants
// a fault, and a few mesons beyond the library's, each with its decay list.
// The checks' tests and the module that plants definitions into meson-table
// (PlantedDefinitions.cc) share it.

#include "MesonData.hh"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class ZefDecayTable;
class ZefParticleDefinition;

// The transcription's meson of this particle name, changed by `change`.
// Throws std::invalid_argument for a name the transcription lacks.
ExpectedMeson Transcribed(const std::string& name,
                          const std::function<void(ExpectedMeson&)>& change = {});

// The transcription's mesons of `group` ("light", "charm", "bottom"; ""
// for all), each replaced by the one of its name in `changed`; the changed
// ones that are not the group's come first.
std::vector<ExpectedMeson> Group(const std::string& group,
                                 const std::vector<ExpectedMeson>& changed = {});

// A neutral, self-conjugate meson of isospin 0 beyond the library's, as the
// Particle Data Group's 2025 mass and width table gives its mass and width
// (in MeV), with its J^PC and a decay list.
ExpectedMeson OtherMeson(const std::string& name, int code, double massMeV, double widthMeV,
                         int doubledSpin, int parity, int cParity,
                         std::vector<ExpectedChannel> channels = {});
// phi(1020), chi_c0(1P), chi_c1(1P), h_c(1P) and chi_c2(1P).
ExpectedMeson Phi(std::vector<ExpectedChannel> channels = {});
ExpectedMeson ChiC0(std::vector<ExpectedChannel> channels = {});
ExpectedMeson ChiC1(std::vector<ExpectedChannel> channels = {});
ExpectedMeson Hc(std::vector<ExpectedChannel> channels = {});
ExpectedMeson ChiC2(std::vector<ExpectedChannel> channels = {});

// A particle beyond the mesons as a host's table defines it, in MeV and
// units of e, its spin 1/2; no lifetime.
struct HostParticle
{
  const char* name;
  int code;
  double mass;   // MeV
  double width;  // MeV
  double charge;
  int parity;  // 0 for a lepton
  int doubledIsospin;
  int doubledIsospin3;
  const char* type;  // "lepton", "baryon"
  int leptonNumber;
  int baryonNumber;
  const char* subType;
  bool stable;
};
// The tau, its neutrino and the proton, each followed by its antiparticle,
// anti_proton last: the Particle Data Group's 2025 mass and width table
// gives tau 1.77693E+00 GeV, width 2.267E-12 GeV, and p 9.3827208816E-01
// GeV.
const std::vector<HostParticle>& TausAndProtons();

// Channels as the decay lists write them.
ExpectedChannel PhaseSpaceChannel(double ratio, std::vector<std::string> daughters);
ExpectedChannel KL3Channel(double ratio, const std::string& pion, const std::string& lepton,
                           const std::string& neutrino);
ExpectedChannel DalitzChannel(double ratio, const std::string& lepton,
                              const std::string& antiLepton);

// `meson`'s decay table, made from its channels; null where it has none.
std::unique_ptr<ZefDecayTable> MakeDecayTable(const ExpectedMeson& meson);

// Enters `meson` into the particle table, with a decay table where it has
// channels; the table keeps it.
const ZefParticleDefinition* Enter(const ExpectedMeson& meson);
std::vector<const ZefParticleDefinition*> Enter(const std::vector<ExpectedMeson>& mesons);

#endif
