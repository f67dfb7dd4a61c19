/*
 * Expected mesons are plain values here: rows are copied from the transcription or built from
 * constants, altered by the caller, then turned into particle definitions. Group picks and orders
 * the rows, and Enter takes each one through MakeDecayTable and MakeChannel before filling a
 * DefinitionRow for NewDefinition. Up to that point a change touches only the caller's copy. Decay
 * channels and tables are held by unique_ptr while they are built, then handed on as raw pointers.
 */
#include "Planting.hh"

#include "DefinitionRow.hh"
#include "ZefDalitzDecayChannel.hh"
#include "ZefDecayTable.hh"
#include "ZefKL3DecayChannel.hh"
#include "ZefPhaseSpaceDecayChannel.hh"

#include <CLHEP/Units/SystemOfUnits.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <utility>

ExpectedMeson Transcribed(const std::string& name,
                          const std::function<void(ExpectedMeson&)>& change)
{
  const ExpectedMeson* found = FindExpectedMeson(name);
  if (found == nullptr) throw std::invalid_argument("the transcription has no meson " + name);
  // The copy keeps the transcription as it was, so a change planted for one test cannot reach
  // another.
  ExpectedMeson meson = *found;
  // The default `change` is an empty std::function, and calling that would throw
  // std::bad_function_call.
  if (change) change(meson);
  return meson;
}

std::vector<ExpectedMeson> Group(const std::string& group,
                                 const std::vector<ExpectedMeson>& changed)
{
  std::vector<ExpectedMeson> mesons;
  const auto isChanged = [&](const std::string& name) {
    return std::any_of(
      changed.begin(), changed.end(), [&](const ExpectedMeson& m) { return m.name == name; });
  };
  // Membership goes by the transcribed row's group, not by the group written in the changed row.
  // With group "charm", a changed meson transcribed as "light" goes in here, and the loop below
  // passes over it. With an empty group, only names the transcription lacks go in here.
  for (const ExpectedMeson& m : changed) {
    const ExpectedMeson* transcribed = FindExpectedMeson(m.name);
    if (transcribed == nullptr || (!group.empty() && transcribed->group != group)) {
      mesons.push_back(m);
    }
  }
  for (const ExpectedMeson& m : ExpectedMesons()) {
    if (!group.empty() && m.group != group) continue;
    if (!isChanged(m.name)) {
      mesons.push_back(m);
      continue;
    }
    // Changed rows take the place of the transcribed one, so the transcription's order holds. Two
    // changed rows of one name both go in, in the order given.
    for (const ExpectedMeson& c : changed) {
      if (c.name == m.name) mesons.push_back(c);
    }
  }
  return mesons;
}

const std::vector<HostParticle>& TausAndProtons()
{
  // The mass decides width and stability: a massless lepton gets width 0 and is stable. The code's
  // parity decides the subtype, for antiparticles too: -15 % 2 is -1, hence "tau", and -16 % 2 is
  // 0, hence "nu_tau". The width is 2.267E-12 GeV times 1000.
  const auto lepton = [](const char* name, int code, double mass, double charge, int number) {
    return HostParticle{.name = name,
                        .code = code,
                        .mass = mass,
                        .width = mass > 0 ? 2.267e-9 : 0,
                        .charge = charge,
                        .parity = 0,
                        .doubledIsospin = 0,
                        .doubledIsospin3 = 0,
                        .type = "lepton",
                        .leptonNumber = number,
                        .baryonNumber = 0,
                        .subType = code % 2 == 0 ? "nu_tau" : "tau",
                        .stable = mass == 0};
  };
  // `number` serves as both baryon number and doubled I3: +1 gives the proton I3 = +1/2, -1 the
  // antiproton -1/2.
  const auto nucleon = [](const char* name, int code, double charge, int parity, int number) {
    return HostParticle{.name = name,
                        .code = code,
                        .mass = 938.27208816,
                        .width = 0,
                        .charge = charge,
                        .parity = parity,
                        .doubledIsospin = 1,
                        .doubledIsospin3 = number,
                        .type = "baryon",
                        .leptonNumber = 0,
                        .baryonNumber = number,
                        .subType = "nucleon",
                        .stable = true};
  };
  // Built once, on the first call, so the returned reference stays valid for later callers. The
  // name pointers refer to string literals, which live as long as the program.
  static const std::vector<HostParticle> particles = {
    lepton("tau-", 15, 1776.93, -1, +1),
    lepton("tau+", -15, 1776.93, +1, -1),
    lepton("nu_tau", 16, 0, 0, +1),
    lepton("anti_nu_tau", -16, 0, 0, -1),
    nucleon("proton", 2212, +1, +1, +1),
    nucleon("anti_proton", -2212, -1, -1, -1),
  };
  return particles;
}

ExpectedMeson OtherMeson(const std::string& name, int code, double massMeV, double widthMeV,
                         int doubledSpin, int parity, int cParity,
                         std::vector<ExpectedChannel> channels)
{
  ExpectedMeson meson{};
  meson.group = "other";
  meson.name = name;
  meson.mass = massMeV * CLHEP::MeV;
  meson.width = widthMeV * CLHEP::MeV;
  meson.charge = 0;
  meson.doubledSpin = doubledSpin;
  meson.parity = parity;
  meson.cConjugation = cParity;
  meson.doubledIsospin = 0;
  meson.doubledIsospin3 = 0;
  meson.gParity = cParity;  // C (-1)^I, with I = 0
  meson.pdgEncoding = code;
  // A self-conjugate meson is its own antiparticle, so both codes are the same.
  meson.antiPdgEncoding = code;
  meson.lifetime = 0;
  meson.subType = name;
  // This must be read before the move below, which may leave `channels` empty.
  meson.hasDecayTable = !channels.empty();
  meson.channels = std::move(channels);
  // The channel builders leave the parent blank, because they don't know which meson will hold the
  // channel.
  for (ExpectedChannel& channel : meson.channels) channel.parent = name;
  return meson;
}

// The 2025 mass and width table's lines (GeV there, MeV here):
//   333 1.019460E+00 4.249E-03 phi(1020); 10441 3.41471E+00 1.09E-02
//   chi(c0)(1P); 20443 3.51067E+00 8.4E-04 chi(c1)(1P); 10443 3.52537E+00
//   7.8E-04 h(c)(1P); 445 3.55617E+00 1.97E-03 chi(c2)(1P).
ExpectedMeson Phi(std::vector<ExpectedChannel> channels)
{
  // Spin is passed doubled, so 2 is J = 1, and with both parities -1 this is a 1-- state.
  return OtherMeson("phi", 333, 1019.460, 4.249, 2, -1, -1, std::move(channels));
}

ExpectedMeson ChiC0(std::vector<ExpectedChannel> channels)
{
  return OtherMeson("chi_c0", 10441, 3414.71, 10.9, 0, +1, +1, std::move(channels));
}

ExpectedMeson ChiC1(std::vector<ExpectedChannel> channels)
{
  return OtherMeson("chi_c1", 20443, 3510.67, 0.84, 2, +1, +1, std::move(channels));
}

ExpectedMeson Hc(std::vector<ExpectedChannel> channels)
{
  return OtherMeson("h_c", 10443, 3525.37, 0.78, 2, +1, -1, std::move(channels));
}

ExpectedMeson ChiC2(std::vector<ExpectedChannel> channels)
{
  // Doubled spin 4 is J = 2, which makes this 2++.
  return OtherMeson("chi_c2", 445, 3556.17, 1.97, 4, +1, +1, std::move(channels));
}

ExpectedChannel PhaseSpaceChannel(double ratio, std::vector<std::string> daughters)
{
  // The count is that of the whole list, while the array holds four names. Five daughters give a
  // count of 5 and the first four names; two leave the last two places empty. The std::min below
  // keeps the copy inside the array.
  ExpectedChannel channel{"", "phase_space", ratio, static_cast<int>(daughters.size()), {}};
  std::copy(
    daughters.begin(),
    daughters.begin() + static_cast<std::ptrdiff_t>(std::min<std::size_t>(daughters.size(), 4)),
    channel.daughters.begin());
  return channel;
}

ExpectedChannel KL3Channel(double ratio, const std::string& pion, const std::string& lepton,
                           const std::string& neutrino)
{
  return {"", "kl3", ratio, 3, {pion, lepton, neutrino, ""}};
}

ExpectedChannel DalitzChannel(double ratio, const std::string& lepton,
                              const std::string& antiLepton)
{
  // The count is 2 because the photon is not listed as a daughter.
  return {"", "dalitz", ratio, 2, {lepton, antiLepton, "", ""}};
}

namespace
{
// `kind` selects the class, and any text other than "kl3" or "dalitz" gives a phase space channel.
// Only that last form passes numberOfDaughters on, so changing the count of a kl3 or dalitz row
// has no effect here. The parent comes from the argument, not from the row's own field.
std::unique_ptr<ZefVDecayChannel> MakeChannel(const std::string& parent, const ExpectedChannel& c)
{
  const std::array<std::string, 4>& d = c.daughters;
  if (c.kind == "kl3") {
    return std::make_unique<ZefKL3DecayChannel>(parent, c.branchingRatio, d[0], d[1], d[2]);
  }
  if (c.kind == "dalitz") {
    return std::make_unique<ZefDalitzDecayChannel>(parent, c.branchingRatio, d[0], d[1]);
  }
  return std::make_unique<ZefPhaseSpaceDecayChannel>(
    parent, c.branchingRatio, c.numberOfDaughters, d[0], d[1], d[2], d[3]);
}
}  // namespace

// The channel list alone decides whether a table is made; hasDecayTable is not consulted.
std::unique_ptr<ZefDecayTable> MakeDecayTable(const ExpectedMeson& meson)
{
  std::unique_ptr<ZefDecayTable> table;
  if (!meson.channels.empty()) {
    table = std::make_unique<ZefDecayTable>();
    for (const ExpectedChannel& c : meson.channels) {
      std::unique_ptr<ZefVDecayChannel> channel = MakeChannel(meson.name, c);
      // The unique_ptr still owns the channel during Insert, so an exception there would free it.
      // The release afterwards leaves it to the table.
      table->Insert(channel.get());
      static_cast<void>(channel.release());
    }
  }
  return table;
}

const ZefParticleDefinition* Enter(const ExpectedMeson& meson)
{
  std::unique_ptr<ZefDecayTable> table = MakeDecayTable(meson);
  DefinitionRow row;
  row.name = meson.name;
  row.mass = meson.mass;
  row.width = meson.width;
  row.charge = meson.charge;
  row.doubledSpin = meson.doubledSpin;
  row.parity = meson.parity;
  row.cConjugation = meson.cConjugation;
  row.doubledIsospin = meson.doubledIsospin;
  row.doubledIsospin3 = meson.doubledIsospin3;
  row.gParity = meson.gParity;
  row.pdgEncoding = meson.pdgEncoding;
  row.lifetime = meson.lifetime;
  // From here on the row carries the table as a raw pointer, and nothing in this function frees
  // it.
  row.decayTable = table.release();
  row.subType = meson.subType;
  row.antiPdgEncoding = meson.antiPdgEncoding;
  // The row's moment is a plain number in MeV per tesla, and this factor brings it into CLHEP's
  // internal units.
  row.magneticMoment = meson.magneticMoment * (CLHEP::MeV / CLHEP::tesla);
  return NewDefinition(row);
}

std::vector<const ZefParticleDefinition*> Enter(const std::vector<ExpectedMeson>& mesons)
{
  std::vector<const ZefParticleDefinition*> entered;
  entered.reserve(mesons.size());
  // Entry follows the vector's order, so result i belongs to mesons[i].
  for (const ExpectedMeson& m : mesons) entered.push_back(Enter(m));
  return entered;
}
