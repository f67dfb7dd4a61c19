/*
 * Holds a particle definition from the particle-management layer against its hand-transcribed row
 * and reports differences through googletest. The two lookups turn a particle or class name into a
 * row; ExpectDefinitionMatches then checks the row's own values, the values common to the mesons,
 * and last the decay table, passing its channels to ExpectChannelMatches. Failures are non-fatal,
 * so one run can list several wrong fields. Only a null definition, table or channel cuts short
 * the part that would read it.
 */
#include "MesonCatalogue.hh"

#include "ZefDecayTable.hh"
#include "ZefParticleDefinition.hh"
#include "ZefVDecayChannel.hh"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstdio>
#include <vector>

namespace
{
// Seventeen significant digits tell any two different finite doubles apart, so a mismatch in the
// last bit still prints as two different numbers.
std::string Show(double value)
{
  char text[32];
  std::snprintf(text, sizeof text, "%.17g", value);
  return text;
}

// Doubles must agree in every bit: the value forms of the tables decide the
// last place, and a value rounded differently is a different value.
void ExpectSameDouble(const std::string& meson, const std::string& field, double actual,
                      double expected)
{
  // Comparing bits is stricter than ==: +0.0 and -0.0 differ here, so a neutral meson's charge
  // must be +0.0, as 0 * eplus gives.
  EXPECT_EQ(std::bit_cast<std::uint64_t>(actual), std::bit_cast<std::uint64_t>(expected))
    << meson << ": " << field << ": expected " << Show(expected) << ", got " << Show(actual);
}

// T is deduced from both arguments, which must then agree exactly; calls that pass a C string name
// std::string so that text is compared.
template <class T>
void ExpectSame(const std::string& meson, const std::string& field, const T& actual,
                const T& expected)
{
  EXPECT_EQ(actual, expected) << meson << ": " << field;
}

void ExpectChannelMatches(const std::string& meson, std::size_t index,
                          const ZefVDecayChannel* channel, const ExpectedChannel& expected)
{
  // Messages count from 1 while the index counts from 0, so index 0 is reported as "channel 1".
  const std::string where = "channel " + std::to_string(index + 1);
  if (channel == nullptr) {
    ADD_FAILURE() << meson << ": " << where << ": null channel";
    return;
  }
  ExpectSame<std::string>(
    meson, where + " kind", ZefDecayChannelKindName(channel->GetKind()), expected.kind);
  ExpectSame(meson, where + " parent", channel->GetParentName(), expected.parent);
  ExpectSameDouble(meson, where + " branchingRatio", channel->GetBR(), expected.branchingRatio);
  ExpectSame(meson,
             where + " numberOfDaughters",
             channel->GetNumberOfDaughters(),
             expected.numberOfDaughters);
  // All four slots are compared whatever the daughter count: for a two-photon channel, slots 2 and
  // 3 must read back as empty strings.
  for (int slot = 0; slot < 4; ++slot) {
    ExpectSame(meson,
               where + " daughter " + std::to_string(slot + 1),
               channel->GetDaughterName(slot),
               expected.daughters[static_cast<std::size_t>(slot)]);
  }
}
}  // namespace

const ExpectedMeson& ExpectedMesonNamed(const std::string& particleName)
{
  if (const ExpectedMeson* found = FindExpectedMeson(particleName)) return *found;
  ADD_FAILURE() << "no meson named \"" << particleName << "\" in the catalogue";
  // ADD_FAILURE does not leave the function, so a reference must still be returned; the static
  // blank row outlives the call, with empty strings, zero numbers and no decay table.
  static const ExpectedMeson none{};
  return none;
}

const ExpectedMeson& ExpectedMesonOfClass(const std::string& className)
{
  const std::vector<ExpectedMeson>& mesons = ExpectedMesons();
  const auto found = std::find_if(mesons.begin(), mesons.end(), [&](const ExpectedMeson& meson) {
    return meson.className == className;
  });
  if (found != mesons.end()) return *found;
  ADD_FAILURE() << "no meson class " << className << " in the catalogue";
  static const ExpectedMeson none{};
  return none;
}

void ExpectDefinitionMatches(const ZefParticleDefinition* definition, const ExpectedMeson& meson)
{
  const std::string& m = meson.name;
  if (definition == nullptr) {
    ADD_FAILURE() << m << ": definition is null";
    return;
  }

  // The values of the meson's own row.
  ExpectSame(m, "particleName", definition->GetParticleName(), meson.name);
  ExpectSameDouble(m, "mass", definition->GetMass(), meson.mass);
  ExpectSameDouble(m, "width", definition->GetWidth(), meson.width);
  ExpectSameDouble(m, "charge", definition->GetCharge(), meson.charge);
  ExpectSame(m, "doubledSpin", definition->GetDoubledSpin(), meson.doubledSpin);
  ExpectSame(m, "parity", definition->GetParity(), meson.parity);
  ExpectSame(m, "cConjugation", definition->GetCConjugation(), meson.cConjugation);
  ExpectSame(m, "doubledIsospin", definition->GetDoubledIsospin(), meson.doubledIsospin);
  ExpectSame(m, "doubledIsospin3", definition->GetDoubledIsospin3(), meson.doubledIsospin3);
  ExpectSame(m, "gParity", definition->GetGParity(), meson.gParity);
  ExpectSame(m, "pdgEncoding", definition->GetPDGEncoding(), meson.pdgEncoding);
  ExpectSameDouble(m, "lifetime", definition->GetLifetime(), meson.lifetime);
  ExpectSame(m, "subType", definition->GetParticleSubType(), meson.subType);
  ExpectSame(m, "antiPdgEncoding", definition->GetAntiPDGEncoding(), meson.antiPdgEncoding);

  // The values every meson passes.
  ExpectSame<std::string>(m, "particleType", definition->GetParticleType(), "meson");
  ExpectSame(m, "leptonNumber", definition->GetLeptonNumber(), 0);
  ExpectSame(m, "baryonNumber", definition->GetBaryonNumber(), 0);
  ExpectSame(m, "stable", definition->IsStable(), false);
  ExpectSame(m, "shortLived", definition->IsShortLived(), false);
  ExpectSameDouble(m, "magneticMoment", definition->GetMagneticMoment(), 0.0);

  // The decay table, channel by channel in insertion order.
  const ZefDecayTable* table = definition->GetDecayTable();
  // A meson without decays must have a null table; an empty table object fails too.
  if (!meson.hasDecayTable) {
    EXPECT_EQ(table, nullptr) << m << ": decayTable: expected none";
    return;
  }
  if (table == nullptr) {
    ADD_FAILURE() << m << ": decayTable: expected " << meson.channels.size()
                  << " channels, got no table";
    return;
  }
  ExpectSame(m, "decayTable entries", table->entries(), meson.channels.size());
  // A differing count is already reported above, so only the shared indices are read: with 3
  // entries against 4, channels 1 to 3 are compared. Matching goes by position, so one channel
  // missing at the front makes the later ones differ as well.
  const std::size_t common = std::min(table->entries(), meson.channels.size());
  for (std::size_t k = 0; k < common; ++k) {
    ExpectChannelMatches(m, k, table->GetDecayChannel(k), meson.channels[k]);
  }
}
