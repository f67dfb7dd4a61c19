// The cases where a meson class could make too much, too little or the
// right things in the wrong order: each runs in a process of its own, and
// the operation recorder shows what the particle-management layer was asked
// to do. Every expected value comes from the meson catalogue; the tables
// below only choose the classes, and a case's name says what it catches.

#include "DefinitionRow.hh"
#include "FreshProcess.hh"
#include "InstancePointer.hh"
#include "MesonAccessors.hh"
#include "MesonCatalogue.hh"
#include "OperationRecorder.hh"
#include "ZefDecayTable.hh"
#include "ZefParticleDefinition.hh"
#include "ZefParticleTable.hh"
#include "ZefVDecayChannel.hh"

#include <gtest/gtest.h>

#include <cstddef>
#include <ostream>
#include <set>
#include <string>
#include <vector>

namespace
{
using Ops = std::vector<RecordedOperation>;

ZefParticleDefinition* Find(const std::string& name)
{
  return ZefParticleTable::GetParticleTable()->FindParticle(name);
}

std::string ShortName(const std::string& className) { return className.substr(3); }

ZefParticleDefinition* Make(const ExpectedMeson& meson)
{
  return AccessorsOf(meson.className).namedDefinition();
}

// --- One meson made alone: no partner, no daughter, no other meson -------

struct AloneCase
{
  const char* className;
  const char* companion;  // the class of its charge partner, or of a meson it names as daughter
};

void PrintTo(const AloneCase& c, std::ostream* out)
{
  *out << c.className << " without " << c.companion;
}

std::string AloneCaseName(const ::testing::TestParamInfo<AloneCase>& test)
{
  return ShortName(test.param.className) + "_Without" + ShortName(test.param.companion);
}

class MadeAlone : public ::testing::TestWithParam<AloneCase>
{};

// The meson is made whole, its channels point back to it, and their
// daughters stay names: nothing else enters the table or is set.
TEST_P(MadeAlone, MakesNoPartnerNoDaughterAndNoOtherMeson)
{
  const AloneCase c = GetParam();
  RunInFreshProcess([c] {
    const ExpectedMeson& meson = ExpectedMesonOfClass(c.className);
    const ExpectedMeson& companion = ExpectedMesonOfClass(c.companion);
    OperationRecorder recorder;
    ZefParticleDefinition* const made = Make(meson);
    EXPECT_EQ(recorder.count(ZefOperation::ConstructDefinition), 1u);
    for (const RecordedOperation& op : recorder.operations()) {
      if (op.operation == ZefOperation::ConstructDefinition) {
        EXPECT_EQ(op.subject, meson.name);
      }
    }
    recorder.clear();

    ASSERT_NE(made, nullptr);
    ExpectDefinitionMatches(made, meson);
    const ZefParticleTable* table = ZefParticleTable::GetParticleTable();
    ASSERT_EQ(table->entries(), 1u);
    EXPECT_EQ(table->GetParticle(0), made);
    EXPECT_EQ(Find(companion.name), nullptr) << meson.name << " brought along " << companion.name;

    if (const ZefDecayTable* decays = made->GetDecayTable()) {
      for (std::size_t k = 0; k < decays->entries(); ++k) {
        const ZefVDecayChannel* channel = decays->GetDecayChannel(k);
        EXPECT_EQ(channel->GetParent(), made) << "channel " << k + 1 << " parent";
        for (int slot = 0; slot < channel->GetNumberOfDaughters(); ++slot) {
          EXPECT_EQ(channel->GetDaughter(slot), nullptr)
            << "channel " << k + 1 << " daughter " << channel->GetDaughterName(slot) << " was made";
        }
      }
    }
    for (const ExpectedMeson& other : ExpectedMesons()) {
      if (other.className == meson.className) continue;
      EXPECT_EQ(InstancePointer(other.className), nullptr) << other.className << " was set";
      EXPECT_EQ(Find(other.name), nullptr) << other.name << " was made";
    }
  });
}

INSTANTIATE_TEST_SUITE_P(ConjugatePairs, MadeAlone,
                         ::testing::Values(AloneCase{"ZefPionPlus", "ZefPionMinus"},
                                           AloneCase{"ZefPionMinus", "ZefPionPlus"},
                                           AloneCase{"ZefKaonPlus", "ZefKaonMinus"},
                                           AloneCase{"ZefDMesonPlus", "ZefDMesonMinus"},
                                           AloneCase{"ZefAntiDMesonZero", "ZefDMesonZero"},
                                           AloneCase{"ZefBMesonZero", "ZefAntiBMesonZero"},
                                           AloneCase{"ZefBsMesonZero", "ZefAntiBsMesonZero"}),
                         AloneCaseName);

// Mesons whose decays name other mesons: the flavour-state kaons name the
// long and short states, eta_prime names eta, kaon0L names pi0.
INSTANTIATE_TEST_SUITE_P(MesonDaughters, MadeAlone,
                         ::testing::Values(AloneCase{"ZefKaonZero", "ZefKaonZeroLong"},
                                           AloneCase{"ZefAntiKaonZero", "ZefKaonZeroShort"},
                                           AloneCase{"ZefEtaPrime", "ZefEta"},
                                           AloneCase{"ZefKaonZeroLong", "ZefPionZero"}),
                         AloneCaseName);

// --- A definition already in the table is adopted as it is ---------------

struct AdoptionCase
{
  const char* className;
  const char* path;  // the way the class makes a meson it does not find
};

void PrintTo(const AdoptionCase& c, std::ostream* out) { *out << c.className << ", " << c.path; }

class AdoptsKnownDefinition : public ::testing::TestWithParam<AdoptionCase>
{};

TEST_P(AdoptsKnownDefinition, ReturnsItUnchangedAndMakesNothing)
{
  const std::string className = GetParam().className;
  RunInFreshProcess([className] {
    const ExpectedMeson& meson = ExpectedMesonOfClass(className);
    // Properties unlike the meson's own row in every field, and no decays.
    ZefParticleDefinition* const known = NewDefinition({.name = meson.name,
                                                        .mass = 1234.5,
                                                        .width = 6.25,
                                                        .charge = -2,
                                                        .doubledSpin = 4,
                                                        .parity = +1,
                                                        .cConjugation = 0,
                                                        .doubledIsospin = 3,
                                                        .doubledIsospin3 = -3,
                                                        .gParity = 0,
                                                        .particleType = "not a meson",
                                                        .leptonNumber = 1,
                                                        .baryonNumber = 1,
                                                        .pdgEncoding = 990001,
                                                        .stable = true,
                                                        .lifetime = 42.0,
                                                        .decayTable = nullptr,
                                                        .shortLived = true,
                                                        .subType = "impostor",
                                                        .antiPdgEncoding = -990001,
                                                        .magneticMoment = 0.5});

    OperationRecorder recorder;
    ZefParticleDefinition* const returned = Make(meson);
    EXPECT_EQ(
      recorder.operations(),
      (Ops{{ZefOperation::GetParticleTable, ""}, {ZefOperation::FindParticle, meson.name}}));
    recorder.clear();
    EXPECT_EQ(returned, known);
    EXPECT_EQ(InstancePointer(className), known);

    // A later call neither looks again nor makes anything.
    EXPECT_EQ(AccessorsOf(className).definition(), known);
    EXPECT_EQ(recorder.operations(), Ops{});

    EXPECT_EQ(ZefParticleTable::GetParticleTable()->entries(), 1u);
    EXPECT_EQ(known->GetDecayTable(), nullptr);
    EXPECT_EQ(known->GetMass(), 1234.5);
    EXPECT_EQ(known->GetWidth(), 6.25);
    EXPECT_EQ(known->GetCharge(), -2.0);
    EXPECT_EQ(known->GetDoubledSpin(), 4);
    EXPECT_EQ(known->GetParticleType(), "not a meson");
    EXPECT_EQ(known->GetPDGEncoding(), 990001);
    EXPECT_EQ(known->GetLifetime(), 42.0);
    EXPECT_TRUE(known->IsStable());
    EXPECT_EQ(known->GetParticleSubType(), "impostor");
    EXPECT_EQ(known->GetAntiPDGEncoding(), -990001);
  });
}

INSTANTIATE_TEST_SUITE_P(
  WithAndWithoutDecays, AdoptsKnownDefinition,
  ::testing::Values(AdoptionCase{"ZefPionZero", "DirectAssemblyAttachesNothing"},
                    AdoptionCase{"ZefKaonZeroLong", "BatchedAssemblyAttachesNothing"},
                    AdoptionCase{"ZefEtaPrime", "BatchedAssemblyAttachesNothing"},
                    AdoptionCase{"ZefJPsi", "WithoutDecaysChangesNothing"},
                    AdoptionCase{"ZefUpsiron", "WithoutDecaysChangesNothing"}),
  [](const auto& test) { return ShortName(test.param.className) + "_" + test.param.path; });

// --- Ratios are passed as listed, though they sum to less than 1 ----------

double SumOfRatios(const ExpectedMeson& meson)
{
  double sum = 0;
  for (const ExpectedChannel& channel : meson.channels) sum += channel.branchingRatio;
  return sum;
}

// The mesons whose listed ratios fall short of 1: a library that rescaled
// them would show it there.
std::vector<std::string> ClassesSummingBelowOne()
{
  std::vector<std::string> classes;
  for (const ExpectedMeson& meson : ExpectedMesons()) {
    if (meson.hasDecayTable && SumOfRatios(meson) < 1 - 1e-9) classes.push_back(meson.className);
  }
  return classes;
}

class UnscaledRatios : public ::testing::TestWithParam<std::string>
{};

TEST_P(UnscaledRatios, ReachTheTableInListOrder)
{
  const std::string className = GetParam();
  RunInFreshProcess([className] {
    const ExpectedMeson& meson = ExpectedMesonOfClass(className);
    const ZefDecayTable* table = Make(meson)->GetDecayTable();
    ASSERT_NE(table, nullptr);
    ASSERT_EQ(table->entries(), meson.channels.size());
    for (std::size_t k = 0; k < meson.channels.size(); ++k) {
      EXPECT_EQ(table->GetDecayChannel(k)->GetBR(), meson.channels[k].branchingRatio)
        << meson.name << ": channel " << k + 1;
    }
    EXPECT_NEAR(table->GetSumOfBranchingRatios(), SumOfRatios(meson), 1e-12) << meson.name;
    EXPECT_LT(table->GetSumOfBranchingRatios(), 1.0) << meson.name;
  });
}

INSTANTIATE_TEST_SUITE_P(SumsBelowOne, UnscaledRatios,
                         ::testing::ValuesIn(ClassesSummingBelowOne()),
                         [](const auto& test) { return ShortName(test.param); });

// --- The order of operations on the first call ----------------------------

ZefOperation ChannelConstruction(const std::string& kind)
{
  if (kind == "kl3") return ZefOperation::ConstructKL3Channel;
  if (kind == "dalitz") return ZefOperation::ConstructDalitzChannel;
  return ZefOperation::ConstructPhaseSpaceChannel;
}

// The pions insert each channel as soon as it is made; every other meson
// with decays makes all its channels before it inserts the first. Both
// attach the table after the last insertion.
const std::set<std::string> kDirectAssembly = {"ZefPionPlus", "ZefPionMinus", "ZefPionZero"};

class AssemblyOrder : public ::testing::TestWithParam<std::string>
{};

TEST_P(AssemblyOrder, FollowsTheMesonsOwnOrder)
{
  const std::string className = GetParam();
  RunInFreshProcess([className] {
    const ExpectedMeson& meson = ExpectedMesonOfClass(className);
    const std::string& name = meson.name;
    Ops expected{{ZefOperation::GetParticleTable, ""},
                 {ZefOperation::FindParticle, name},
                 {ZefOperation::ConstructDefinition, name},
                 {ZefOperation::ConstructDecayTable, ""}};
    if (kDirectAssembly.contains(className)) {
      for (const ExpectedChannel& channel : meson.channels) {
        expected.push_back({ChannelConstruction(channel.kind), name});
        expected.push_back({ZefOperation::InsertChannel, name});
      }
    } else {
      for (const ExpectedChannel& channel : meson.channels) {
        expected.push_back({ChannelConstruction(channel.kind), name});
      }
      for (std::size_t k = 0; k < meson.channels.size(); ++k) {
        expected.push_back({ZefOperation::InsertChannel, name});
      }
    }
    expected.push_back({ZefOperation::SetDecayTable, name});

    OperationRecorder recorder;
    const ZefParticleDefinition* made = AccessorsOf(className).definition();
    EXPECT_EQ(recorder.operations(), expected);
    ExpectDefinitionMatches(made, meson);
  });
}

std::vector<std::string> ClassesWithDecayTable()
{
  std::vector<std::string> classes;
  for (const ExpectedMeson& meson : ExpectedMesons()) {
    if (meson.hasDecayTable) classes.push_back(meson.className);
  }
  return classes;
}

INSTANTIATE_TEST_SUITE_P(LightMesons, AssemblyOrder, ::testing::ValuesIn(ClassesWithDecayTable()),
                         [](const auto& test) {
                           return ShortName(test.param) +
                                  (kDirectAssembly.count(test.param) != 0
                                     ? "_DirectOrderInsertsBeforeNextChannelIsMade"
                                     : "_BatchedOrderMakesAllChannelsBeforeInsertingAny");
                         });

// The charm and bottom mesons make their definition and nothing more.
class WithoutDecayTable : public ::testing::TestWithParam<std::string>
{};

TEST_P(WithoutDecayTable, MakesOnlyTheDefinition)
{
  const std::string className = GetParam();
  RunInFreshProcess([className] {
    const ExpectedMeson& meson = ExpectedMesonOfClass(className);
    OperationRecorder recorder;
    const ZefParticleDefinition* made = AccessorsOf(className).definition();
    EXPECT_EQ(recorder.operations(),
              (Ops{{ZefOperation::GetParticleTable, ""},
                   {ZefOperation::FindParticle, meson.name},
                   {ZefOperation::ConstructDefinition, meson.name}}));
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->GetDecayTable(), nullptr);
  });
}

std::vector<std::string> ClassesWithoutDecayTable()
{
  std::vector<std::string> classes;
  for (const ExpectedMeson& meson : ExpectedMesons()) {
    if (!meson.hasDecayTable) classes.push_back(meson.className);
  }
  return classes;
}

INSTANTIATE_TEST_SUITE_P(HeavyMesons, WithoutDecayTable,
                         ::testing::ValuesIn(ClassesWithoutDecayTable()),
                         [](const auto& test) { return ShortName(test.param); });

// --- The three accessors share one pointer --------------------------------

struct FirstCall
{
  std::size_t index;  // into AllMesonAccessors()
  std::size_t first;  // 0: Definition(), 1: <Name>(), 2: <Name>Definition()
};

void PrintTo(const FirstCall& c, std::ostream* out)
{
  *out << AllMesonAccessors().at(c.index).className << " accessor " << c.first << " first";
}

// Which accessor comes first varies from class to class; pi+ is made with
// each of the three first, so every way into one class is shown to make the
// definition exactly once.
std::vector<FirstCall> FirstCalls()
{
  std::vector<FirstCall> calls;
  const std::vector<MesonAccessors>& all = AllMesonAccessors();
  for (std::size_t index = 0; index < all.size(); ++index) {
    calls.push_back({index, index % 3});
    if (all[index].className == "ZefPionPlus") {
      calls.push_back({index, (index + 1) % 3});
      calls.push_back({index, (index + 2) % 3});
    }
  }
  return calls;
}

std::string FirstCallName(const ::testing::TestParamInfo<FirstCall>& test)
{
  const std::string name = ShortName(AllMesonAccessors().at(test.param.index).className);
  const char* const accessor[] = {"Definition", "", "Definition"};
  return name + "_" + (test.param.first == 0 ? "" : name) + accessor[test.param.first] +
         "FirstMakesItOnce";
}

class ThreeAccessors : public ::testing::TestWithParam<FirstCall>
{};

TEST_P(ThreeAccessors, ReturnOnePointerAndLaterCallsRecordNothing)
{
  const FirstCall c = GetParam();
  RunInFreshProcess([c] {
    const MesonAccessors& a = AllMesonAccessors().at(c.index);
    const ExpectedMeson& meson = ExpectedMesonOfClass(a.className);
    const MesonAccessor all[] = {a.definition, a.named, a.namedDefinition};
    EXPECT_EQ(InstancePointer(a.className), nullptr);

    OperationRecorder recorder;
    ZefParticleDefinition* const made = all[c.first]();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(recorder.count(ZefOperation::ConstructDefinition), 1u);
    EXPECT_EQ(InstancePointer(a.className), made);
    EXPECT_EQ(Find(meson.name), made);

    recorder.clear();
    for (const MesonAccessor accessor : all) EXPECT_EQ(accessor(), made);
    for (const MesonAccessor accessor : all) EXPECT_EQ(accessor(), made);
    EXPECT_EQ(recorder.operations(), Ops{}) << "operations after the first call";
    EXPECT_EQ(ZefParticleTable::GetParticleTable()->entries(), 1u);
  });
}

INSTANTIATE_TEST_SUITE_P(EveryMeson, ThreeAccessors, ::testing::ValuesIn(FirstCalls()),
                         FirstCallName);
}  // namespace
