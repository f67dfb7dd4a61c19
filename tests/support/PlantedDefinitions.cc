// Preloaded into a program (LD_PRELOAD) before it makes the mesons, this
// module enters into the particle table the definitions of the plant that
// ZEF_PLANT names, as a physicist enters their own rows before the toolkit
// makes its particles: the meson classes then find them under their names
// and adopt them, and meson-table (or Python's check()) checks them. Each
// plant is the transcription's rows with one fault of the kind that gets
// typed, or a meson beyond the library's. Test-only: never installed.

#include "DefinitionRow.hh"
#include "Planting.hh"

#include <CLHEP/Units/SystemOfUnits.h>

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <functional>
#include <limits>
#include <map>
#include <string>
#include <vector>

namespace
{
using Plant = std::function<std::vector<ExpectedMeson>()>;

// A meson and its antiparticle, each changed the same way.
std::vector<ExpectedMeson> Both(const char* meson, const char* anti,
                                const std::function<void(ExpectedMeson&)>& change)
{
  return {Transcribed(meson, change), Transcribed(anti, change)};
}

// The name a plant gives, from ZEF_PLANT_NAME.
std::string PlantedName()
{
  // NOLINTNEXTLINE(concurrency-mt-unsafe): before main, on the one thread there is
  const char* name = std::getenv("ZEF_PLANT_NAME");
  return name == nullptr ? "" : name;
}

const std::map<std::string, Plant>& Plants()
{
  static const std::map<std::string, Plant> plants = {
    // The three faults of a table that a physicist checks first: a
    // C-violating pi0, a P-violating eta and a spin-1 particle into two
    // photons.
    {"first-faults",
     [] {
       return std::vector<ExpectedMeson>{
         Transcribed("pi0",
                     [](ExpectedMeson& m) {
                       m.channels = {PhaseSpaceChannel(1, {"gamma", "gamma", "gamma"})};
                     }),
         Transcribed("eta",
                     [](ExpectedMeson& m) {
                       m.channels = {PhaseSpaceChannel(1, {"pi0", "pi0"})};
                     }),
         Transcribed("J/psi",
                     [](ExpectedMeson& m) {
                       m.channels = {PhaseSpaceChannel(1, {"gamma", "gamma"})};
                     }),
       };
     }},
    // D+ and D- entered as D*+ and D*-, spin 1 under the D's codes.
    {"pdg-spin", [] { return Both("D+", "D-", [](ExpectedMeson& m) { m.doubledSpin = 2; }); }},
    // D+ and D- entered with the charges and I3 of D0 and anti_D0.
    {"pdg-flavour",
     [] {
       return std::vector<ExpectedMeson>{Transcribed("D+",
                                                     [](ExpectedMeson& m) {
                                                       m.charge = 0;
                                                       m.doubledIsospin3 = -1;
                                                     }),
                                         Transcribed("D-", [](ExpectedMeson& m) {
                                           m.charge = 0;
                                           m.doubledIsospin3 = +1;
                                         })};
     }},
    // The charged pions entered as isosinglets.
    {"isospin", [] { return Both("pi+", "pi-", [](ExpectedMeson& m) { m.doubledIsospin = 0; }); }},
    // D+ and D- entered with each other's I3.
    {"gell-mann-nishijima",
     [] {
       return Both("D+", "D-", [](ExpectedMeson& m) { m.doubledIsospin3 = -m.doubledIsospin3; });
     }},
    // J/psi with C = +1 and the G that gives: 1-+.
    {"jpc",
     [] {
       return std::vector<ExpectedMeson>{Transcribed("J/psi", [](ExpectedMeson& m) {
         m.cConjugation = +1;
         m.gParity = +1;
       })};
     }},
    {"g-parity",
     [] {
       return std::vector<ExpectedMeson>{
         Transcribed("pi0", [](ExpectedMeson& m) { m.gParity = +1; })};
     }},
    // kaon- with a mass of four digits.
    {"cpt",
     [] {
       return std::vector<ExpectedMeson>{
         Transcribed("kaon-", [](ExpectedMeson& m) { m.mass = 493.7 * CLHEP::MeV; })};
     }},
    // The charged kaons' lifetime with its decimal point one place off.
    {"width-lifetime",
     [] { return Both("kaon+", "kaon-", [](ExpectedMeson& m) { m.lifetime /= 10; }); }},
    {"unknown-daughter",
     [] {
       return std::vector<ExpectedMeson>{
         Transcribed("kaon+", [](ExpectedMeson& m) { m.channels[1].daughters[1] = "pi_0"; })};
     }},
    // kaon+ into three positive pions (and kaon- into three negative ones).
    {"charge",
     [] {
       return std::vector<ExpectedMeson>{
         Transcribed("kaon+", [](ExpectedMeson& m) { m.channels[2].daughters[2] = "pi+"; }),
         Transcribed("kaon-", [](ExpectedMeson& m) { m.channels[2].daughters[1] = "pi-"; })};
     }},
    // The charged kaons' K_e3 with the other neutrino.
    {"electron-number",
     [] {
       return std::vector<ExpectedMeson>{
         Transcribed("kaon+", [](ExpectedMeson& m) { m.channels[4].daughters[2] = "anti_nu_e"; }),
         Transcribed("kaon-", [](ExpectedMeson& m) { m.channels[4].daughters[2] = "nu_e"; })};
     }},
    // The charged pions into a muon and the other neutrino.
    {"muon-number",
     [] {
       return std::vector<ExpectedMeson>{
         Transcribed("pi+", [](ExpectedMeson& m) { m.channels[0].daughters[1] = "anti_nu_mu"; }),
         Transcribed("pi-", [](ExpectedMeson& m) { m.channels[0].daughters[1] = "nu_mu"; })};
     }},
    // pi0's Dalitz channel with muons for electrons.
    {"threshold",
     [] {
       return std::vector<ExpectedMeson>{Transcribed(
         "pi0", [](ExpectedMeson& m) { m.channels[1] = DalitzChannel(0.012, "mu-", "mu+"); })};
     }},
    {"c-parity",
     [] {
       return std::vector<ExpectedMeson>{Transcribed("pi0", [](ExpectedMeson& m) {
         m.channels[0] = PhaseSpaceChannel(0.988, {"gamma", "gamma", "gamma"});
       })};
     }},
    // eta's 3 pi0 entered as 2 pi0.
    {"parity",
     [] {
       return std::vector<ExpectedMeson>{Transcribed("eta", [](ExpectedMeson& m) {
         m.channels[1] = PhaseSpaceChannel(0.3256, {"pi0", "pi0"});
       })};
     }},
    // chi_c1, whose C allows two photons and whose spin does not.
    {"landau-yang",
     [] {
       return std::vector<ExpectedMeson>{ChiC1({PhaseSpaceChannel(0.343, {"J/psi", "gamma"}),
                                                PhaseSpaceChannel(0.001, {"gamma", "gamma"})})};
     }},
    // phi into two kaon0S, beside the kaon0L kaon0S it has.
    {"bose",
     [] {
       return std::vector<ExpectedMeson>{Phi({PhaseSpaceChannel(0.491, {"kaon+", "kaon-"}),
                                              PhaseSpaceChannel(0.339, {"kaon0L", "kaon0S"}),
                                              PhaseSpaceChannel(0.152, {"pi+", "pi-", "pi0"}),
                                              PhaseSpaceChannel(0.018, {"kaon0S", "kaon0S"})})};
     }},
    // kaon0L's K_e3 entered in one charge state, with the other's ratio.
    {"conjugate-channel",
     [] {
       return std::vector<ExpectedMeson>{Transcribed("kaon0L", [](ExpectedMeson& m) {
         m.channels[2].branchingRatio = 0.4054;
         m.channels.erase(m.channels.begin() + 3);
       })};
     }},
    // kaon+'s and kaon-'s first ratio with two digits transposed.
    {"ratio-sum-high",
     [] {
       return Both(
         "kaon+", "kaon-", [](ExpectedMeson& m) { m.channels[0].branchingRatio = 0.6535; });
     }},
    // kaon0L's measured charge asymmetry in K_e3.
    {"cp-asymmetry",
     [] {
       return std::vector<ExpectedMeson>{Transcribed("kaon0L", [](ExpectedMeson& m) {
         m.channels[2].branchingRatio = 0.2034;
         m.channels[3].branchingRatio = 0.2021;
       })};
     }},
    // f0(980) under a name that is not UTF-8 (a Latin-1 byte, as a table
    // typed in another encoding has it), with a decay channel.
    {"undecodable-name",
     [] {
       return std::vector<ExpectedMeson>{OtherMeson(
         "f_0\xff(980)", 9010221, 990, 60, 0, +1, +1, {PhaseSpaceChannel(1, {"pi+", "pi-"})})};
     }},
    // A second definition under eta's code, entered before eta: the code
    // finds it, and never eta.
    {"shared-code",
     [] {
       return std::vector<ExpectedMeson>{OtherMeson("my_eta", 221, 547.862, 1.31e-3, 0, -1, +1)};
     }},
    // The charged pions' one channel with a ratio above 1 and one below 0.
    {"ratios-out-of-range",
     [] {
       return std::vector<ExpectedMeson>{
         Transcribed("pi+", [](ExpectedMeson& m) { m.channels[0].branchingRatio = 1.5; }),
         Transcribed("pi-", [](ExpectedMeson& m) { m.channels[0].branchingRatio = -0.5; })};
     }},
    // kaon+'s pi+ pi0 with the name ZEF_PLANT_NAME for its pi0.
    {"daughter-named",
     [] {
       return std::vector<ExpectedMeson>{Transcribed(
         "kaon+", [](ExpectedMeson& m) { m.channels[1].daughters[1] = PlantedName(); })};
     }},
    // phi, with its decay list, under the name ZEF_PLANT_NAME.
    {"meson-named",
     [] {
       ExpectedMeson phi = Phi({PhaseSpaceChannel(0.491, {"kaon+", "kaon-"})});
       phi.name = PlantedName();
       for (ExpectedChannel& channel : phi.channels) channel.parent = phi.name;
       return std::vector<ExpectedMeson>{phi};
     }},
    // J/psi with a magnetic moment of 0.25 MeV/T, 250 in the toolkit's
    // internal unit (MeV ns / (e mm^2)): a moment that shows its unit.
    {"magnetic-moment",
     [] {
       return std::vector<ExpectedMeson>{
         Transcribed("J/psi", [](ExpectedMeson& m) { m.magneticMoment = 0.25; })};
     }},
    // The tau, its neutrino and the proton with their antiparticles, as a
    // host's table defines them, and the mesons' channels into them: Ds+ ->
    // tau+ nu_tau, J/psi -> p anti-p.
    {"tau-and-proton",
     [] {
       for (const HostParticle& p : TausAndProtons()) {
         NewDefinition({.name = p.name,
                        .mass = p.mass * CLHEP::MeV,
                        .width = p.width * CLHEP::MeV,
                        .charge = p.charge * CLHEP::eplus,
                        .doubledSpin = 1,
                        .parity = p.parity,
                        .doubledIsospin = p.doubledIsospin,
                        .doubledIsospin3 = p.doubledIsospin3,
                        .particleType = p.type,
                        .leptonNumber = p.leptonNumber,
                        .baryonNumber = p.baryonNumber,
                        .pdgEncoding = p.code,
                        .stable = p.stable,
                        .subType = p.subType});
       }
       return std::vector<ExpectedMeson>{
         Transcribed("Ds+",
                     [](ExpectedMeson& m) {
                       m.channels = {PhaseSpaceChannel(0.0532, {"tau+", "nu_tau"})};
                     }),
         Transcribed("Ds-",
                     [](ExpectedMeson& m) {
                       m.channels = {PhaseSpaceChannel(0.0532, {"tau-", "anti_nu_tau"})};
                     }),
         Transcribed("J/psi", [](ExpectedMeson& m) {
           m.channels = {PhaseSpaceChannel(0.0021, {"proton", "anti_proton"})};
         })};
     }},
    // kaon- under the most negative int as its code, whose negative no int
    // holds: the antiparticle's code is shown, and found nowhere.
    {"most-negative-code",
     [] {
       return std::vector<ExpectedMeson>{Transcribed(
         "kaon-", [](ExpectedMeson& m) { m.pdgEncoding = std::numeric_limits<int>::min(); })};
     }},
  };
  return plants;
}

__attribute__((constructor)) void PlantDefinitions()
{
  // NOLINTNEXTLINE(concurrency-mt-unsafe): before main, on the one thread there is
  const char* name = std::getenv("ZEF_PLANT");
  if (name == nullptr) return;
  const auto plant = Plants().find(name);
  if (plant == Plants().end()) {
    std::fprintf(stderr, "PlantedDefinitions: no plant '%s'\n", name);
    std::abort();
  }
  try {
    Enter(plant->second());
  } catch (const std::exception& error) {
    std::fprintf(stderr, "PlantedDefinitions: planting '%s' failed: %s\n", name, error.what());
    std::abort();
  }
}
}  // namespace
