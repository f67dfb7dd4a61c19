/*
 * Builds the table of expected meson values once and hands out read-only access to it, whole or by
 * particle name. Small helpers turn each written row into plain structs: the channel helpers make
 * a decay channel without a parent, and the row helper gathers the properties, copies the channels
 * and stamps the meson's name on them. The first request for the table runs the transcription and
 * keeps the result in a function-local static, which later requests and name lookups share.
 * References and pointers given out therefore stay valid while the program runs normally.
 */
#include "MesonData.hh"

#include <CLHEP/Units/SystemOfUnits.h>

#include <algorithm>
#include <initializer_list>

using CLHEP::eplus;
using CLHEP::GeV;
using CLHEP::keV;
using CLHEP::MeV;
using CLHEP::ns;

namespace
{
// A channel as the decay lists give it; the parent is filled in from the
// meson it belongs to.
ExpectedChannel PhaseSpace(double ratio, int count, const char* d1, const char* d2 = "",
                           const char* d3 = "", const char* d4 = "")
{
  // The count is stored as passed and not checked against the names, so a row must keep the two in
  // step. PhaseSpace(0.5, 1, "kaon0L") gives a count of 1 and the daughters {"kaon0L", "", "",
  // ""}; the default arguments fill the unused places.
  return {"", "phase_space", ratio, count, {d1, d2, d3, d4}};
}

// Takes its daughters by role, and their order is part of the expected data: pion first, then
// charged lepton, then neutrino. Swapping two names still compiles, since all three are plain
// strings, but describes a different channel.
ExpectedChannel KL3(double ratio, const char* pion, const char* lepton, const char* neutrino)
{
  // The count is fixed at 3 here, so a row cannot get it wrong; the fourth place stays empty.
  return {"", "kl3", ratio, 3, {pion, lepton, neutrino, ""}};
}

// Names just the lepton pair, in the order lepton, antilepton, as in pi0's "e-", "e+".
ExpectedChannel Dalitz(double ratio, const char* lepton, const char* antiLepton)
{
  // The count of 2 matches the two names stored, and the last two places stay empty.
  return {"", "dalitz", ratio, 2, {lepton, antiLepton, "", ""}};
}

// One property row, in the column order of the tables, followed by the
// meson's decay list (none for the heavy mesons).
ExpectedMeson Meson(const char* className, const char* group, const char* name, double mass,
                    double width, double charge, int doubledSpin, int parity, int cConjugation,
                    int doubledIsospin, int doubledIsospin3, int gParity, int pdgEncoding,
                    int antiPdgEncoding, double lifetime, const char* subType,
                    std::initializer_list<ExpectedChannel> channels = {})
{
  // Filled by position, so this list must follow the field order of ExpectedMeson. Neighbouring
  // fields of one type, such as mass and width, could be swapped without a compile error. The
  // short name drops the first three characters, "ZefPionPlus" becoming "PionPlus"; a class name
  // shorter than three would throw std::out_of_range. Whether there is a decay table follows from
  // the channel list: a row that omits it gets false and an empty vector. The closing 0.0 is the
  // magnetic moment, which no row sets.
  ExpectedMeson meson{className,
                      std::string(className).substr(3),
                      group,
                      name,
                      mass,
                      width,
                      charge,
                      doubledSpin,
                      parity,
                      cConjugation,
                      doubledIsospin,
                      doubledIsospin3,
                      gParity,
                      pdgEncoding,
                      antiPdgEncoding,
                      lifetime,
                      subType,
                      channels.size() != 0,
                      channels,
                      0.0};
  // Works on the meson's own copies, because the elements of an initializer_list are const. After
  // it, pi+'s channel has "pi+" as its parent; for a meson without channels the loop does nothing.
  for (ExpectedChannel& channel : meson.channels) channel.parent = name;
  return meson;
}

// The order of the rows is data too, since callers get them in this order. Spin and isospin are
// doubled to stay whole numbers: J/psi's 2 under 2J means spin 1. The unit factors bring values to
// the library's internal units, so 1.3 * keV is stored as 0.0013, in MeV. Keep the products as
// written: folding one by hand may change its last bit, which matters to an exact comparison.
// Branching ratios are not rescaled; eta's four add up to 0.9926, not 1.
std::vector<ExpectedMeson> Transcribe()
{
  // clang-format off
  return {
    //    class                 group     particle      mass              width              charge       2J   P   C  2I  2I3   G    PDG  anti   lifetime         sub-type
    // Light mesons.
    Meson("ZefPionPlus",        "light",  "pi+",        0.1395701 * GeV,  2.5284e-14 * MeV,  +1 * eplus,   0, -1,  0,  2,  +2, -1,   211,    0,  26.033 * ns,     "pi", {
            PhaseSpace(1, 2, "mu+", "nu_mu")}),
    Meson("ZefPionMinus",       "light",  "pi-",        0.1395701 * GeV,  2.5284e-14 * MeV,  -1 * eplus,   0, -1,  0,  2,  -2, -1,  -211,    0,  26.033 * ns,     "pi", {
            PhaseSpace(1, 2, "mu-", "anti_nu_mu")}),
    Meson("ZefPionZero",        "light",  "pi0",        0.1349766 * GeV,  7.8e-06 * MeV,      0 * eplus,   0, -1, +1,  2,   0, -1,   111,  111,  8.4e-08 * ns,    "pi", {
            PhaseSpace(0.988, 2, "gamma", "gamma"),
            Dalitz(0.012, "e-", "e+")}),
    Meson("ZefEta",             "light",  "eta",        0.547853 * GeV,   1.3 * keV,          0 * eplus,   0, -1, +1,  0,   0, +1,   221,  221,  0,               "eta", {
            PhaseSpace(0.3942, 2, "gamma", "gamma"),
            PhaseSpace(0.3256, 3, "pi0", "pi0", "pi0"),
            PhaseSpace(0.226,  3, "pi0", "pi+", "pi-"),
            PhaseSpace(0.0468, 3, "gamma", "pi+", "pi-")}),
    Meson("ZefEtaPrime",        "light",  "eta_prime",  0.95778 * GeV,    0.199 * MeV,        0 * eplus,   0, -1, +1,  0,   0, +1,   331,  331,  0,               "eta_prime", {
            PhaseSpace(0.437, 3, "eta", "pi+", "pi-"),
            PhaseSpace(0.208, 3, "eta", "pi0", "pi0"),
            PhaseSpace(0.302, 2, "rho0", "gamma")}),
    Meson("ZefKaonPlus",        "light",  "kaon+",      0.493677 * GeV,   5.317e-14 * MeV,   +1 * eplus,   0, -1,  0,  1,  +1,  0,   321,    0,  12.38 * ns,      "kaon", {
            PhaseSpace(0.6355,  2, "mu+", "nu_mu"),
            PhaseSpace(0.2066,  2, "pi+", "pi0"),
            PhaseSpace(0.0559,  3, "pi+", "pi+", "pi-"),
            PhaseSpace(0.01761, 3, "pi+", "pi0", "pi0"),
            KL3(0.0507, "pi0", "e+", "nu_e"),
            KL3(0.0335, "pi0", "mu+", "nu_mu")}),
    Meson("ZefKaonMinus",       "light",  "kaon-",      0.493677 * GeV,   5.317e-14 * MeV,   -1 * eplus,   0, -1,  0,  1,  -1,  0,  -321,    0,  12.38 * ns,      "kaon", {
            PhaseSpace(0.6355,  2, "mu-", "anti_nu_mu"),
            PhaseSpace(0.2066,  2, "pi-", "pi0"),
            PhaseSpace(0.0559,  3, "pi-", "pi+", "pi-"),
            PhaseSpace(0.01761, 3, "pi-", "pi0", "pi0"),
            KL3(0.0507, "pi0", "e-", "anti_nu_e"),
            KL3(0.0335, "pi0", "mu-", "anti_nu_mu")}),
    Meson("ZefKaonZero",        "light",  "kaon0",      0.497614 * GeV,   0,                  0 * eplus,   0, -1,  0,  1,  -1,  0,   311,    0,  0,               "kaon", {
            PhaseSpace(0.5, 1, "kaon0L"),
            PhaseSpace(0.5, 1, "kaon0S")}),
    Meson("ZefAntiKaonZero",    "light",  "anti_kaon0", 0.497614 * GeV,   0,                  0 * eplus,   0, -1,  0,  1,  +1,  0,  -311,    0,  0,               "kaon", {
            PhaseSpace(0.5, 1, "kaon0L"),
            PhaseSpace(0.5, 1, "kaon0S")}),
    Meson("ZefKaonZeroLong",    "light",  "kaon0L",     0.497614 * GeV,   1.287e-14 * MeV,    0 * eplus,   0, -1,  0,  1,   0,  0,   130,  130,  51.16 * ns,      "kaon", {
            PhaseSpace(0.1952, 3, "pi0", "pi0", "pi0"),
            PhaseSpace(0.1254, 3, "pi0", "pi+", "pi-"),
            KL3(0.2027, "pi-", "e+", "nu_e"),
            KL3(0.2027, "pi+", "e-", "anti_nu_e"),
            KL3(0.1352, "pi-", "mu+", "nu_mu"),
            KL3(0.1352, "pi+", "mu-", "anti_nu_mu")}),
    Meson("ZefKaonZeroShort",   "light",  "kaon0S",     0.497614 * GeV,   7.352e-12 * MeV,    0 * eplus,   0, -1,  0,  1,   0,  0,   310,  310,  0.08958 * ns,    "kaon", {
            PhaseSpace(0.692,  2, "pi+", "pi-"),
            PhaseSpace(0.3069, 2, "pi0", "pi0")}),

    // Charm mesons: no decay tables.
    Meson("ZefDMesonPlus",      "charm",  "D+",         1.86957 * GeV,    6.33e-10 * MeV,    +1 * eplus,   0, -1,  0,  1,  +1,  0,   411,    0,  0.00104 * ns,    "D"),
    Meson("ZefDMesonMinus",     "charm",  "D-",         1.86957 * GeV,    6.33e-10 * MeV,    -1 * eplus,   0, -1,  0,  1,  -1,  0,  -411,    0,  0.00104 * ns,    "D"),
    Meson("ZefDMesonZero",      "charm",  "D0",         1.8648 * GeV,     1.605e-09 * MeV,    0 * eplus,   0, -1,  0,  1,  -1,  0,   421,    0,  0.0004101 * ns,  "D"),
    Meson("ZefAntiDMesonZero",  "charm",  "anti_D0",    1.8648 * GeV,     1.605e-09 * MeV,    0 * eplus,   0, -1,  0,  1,  +1,  0,  -421,    0,  0.0004101 * ns,  "D"),
    Meson("ZefDsMesonPlus",     "charm",  "Ds+",        1.96845 * GeV,    1.317e-09 * MeV,   +1 * eplus,   0, -1,  0,  0,   0,  0,   431,    0,  0.0005 * ns,     "Ds"),
    Meson("ZefDsMesonMinus",    "charm",  "Ds-",        1.96845 * GeV,    1.317e-09 * MeV,   -1 * eplus,   0, -1,  0,  0,   0,  0,  -431,    0,  0.0005 * ns,     "Ds"),
    Meson("ZefEtac",            "charm",  "etac",       2.9803 * GeV,     28.6 * MeV,         0 * eplus,   0, -1, +1,  0,   0, +1,   441,  441,  0,               "etac"),
    Meson("ZefJPsi",            "charm",  "J/psi",      3.096916 * GeV,   0.0929 * MeV,       0 * eplus,   2, -1, -1,  0,   0, -1,   443,  443,  0,               "J/psi"),

    // Bottom mesons: no decay tables.
    Meson("ZefBMesonPlus",      "bottom", "B+",         5.27917 * GeV,    4.011e-10 * MeV,   +1 * eplus,   0, -1,  0,  1,  +1,  0,   521,    0,  0.001641 * ns,   "B"),
    Meson("ZefBMesonMinus",     "bottom", "B-",         5.27917 * GeV,    4.011e-10 * MeV,   -1 * eplus,   0, -1,  0,  1,  -1,  0,  -521,    0,  0.001641 * ns,   "B"),
    Meson("ZefBMesonZero",      "bottom", "B0",         5.2795 * GeV,     4.333e-10 * MeV,    0 * eplus,   0, -1,  0,  1,  -1,  0,   511,    0,  0.001519 * ns,   "B"),
    Meson("ZefAntiBMesonZero",  "bottom", "anti_B0",    5.2795 * GeV,     4.333e-10 * MeV,    0 * eplus,   0, -1,  0,  1,  +1,  0,  -511,    0,  0.001519 * ns,   "B"),
    Meson("ZefBsMesonZero",     "bottom", "Bs0",        5.3663 * GeV,     4.47e-10 * MeV,     0 * eplus,   0, -1,  0,  0,   0,  0,   531,    0,  0.001472 * ns,   "Bs"),
    Meson("ZefAntiBsMesonZero", "bottom", "anti_Bs0",   5.3663 * GeV,     4.47e-10 * MeV,     0 * eplus,   0, -1,  0,  0,   0,  0,  -531,    0,  0.001472 * ns,   "Bs"),
    Meson("ZefBcMesonPlus",     "bottom", "Bc+",        6.277 * GeV,      1.45e-09 * MeV,    +1 * eplus,   0, -1,  0,  0,   0,  0,   541,    0,  0.000453 * ns,   "Bc"),
    Meson("ZefBcMesonMinus",    "bottom", "Bc-",        6.277 * GeV,      1.45e-09 * MeV,    -1 * eplus,   0, -1,  0,  0,   0,  0,  -541,    0,  0.000453 * ns,   "Bc"),
    Meson("ZefUpsiron",         "bottom", "Upsiron",    9.4603 * GeV,     54.02 * keV,        0 * eplus,   2, -1, -1,  0,   0, -1,   553,  553,  0,               "Upsiron"),
  };
  // clang-format on
}
}  // namespace

// Returns a reference to the one shared table, so callers need not copy it.
const std::vector<ExpectedMeson>& ExpectedMesons()
{
  // Initialised on the first call rather than at program start, so code that runs before main,
  // such as another static's initialiser, still finds the table filled. The language makes
  // concurrent first calls wait for a single initialisation, and if that throws, the next call
  // tries again.
  static const std::vector<ExpectedMeson> mesons = Transcribe();
  return mesons;
}

// Searches row by row from the front and returns a pointer into the shared table, which the caller
// must not delete. An unknown name gives null, so check the result before using it.
const ExpectedMeson* FindExpectedMeson(const std::string& particleName)
{
  const std::vector<ExpectedMeson>& mesons = ExpectedMesons();
  const auto found = std::find_if(mesons.begin(), mesons.end(), [&](const ExpectedMeson& meson) {
    // The match is exact, including case and sign: "kaon+" is found, while "K+" is not.
    return meson.name == particleName;
  });
  // The end test has to come first, because dereferencing the end iterator is undefined; &* then
  // turns the iterator into a plain pointer.
  return found == mesons.end() ? nullptr : &*found;
}
