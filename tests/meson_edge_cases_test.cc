// The cases where a meson class could make too much, too little or the
// right things in the wrong order: each runs in a process of its own, and
// the operation recorder shows what the particle-management layer was asked
// to do.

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

#include <ostream>
#include <string>
#include <vector>

namespace
{
using Ops = std::vector<RecordedOperation>;

ZefParticleDefinition* Find(const std::string& name)
{
  return ZefParticleTable::GetParticleTable()->FindParticle(name);
}

const ExpectedMeson& MesonOfClass(const std::string& className)
{
  for (const ExpectedMeson& meson : ExpectedMesons()) {
    if (meson.className == className) return meson;
  }
  ADD_FAILURE() << "no meson class " << className << " in the catalogue";
  return ExpectedMesons().front();
}

std::string ParamName(const std::string& className) { return className.substr(3); }

ZefParticleDefinition* Make(const ExpectedMeson& meson)
{
  return AccessorsOf(meson.className).namedDefinition();
}

// --- One meson made alone: no partner, no daughter, no other meson -------

struct AloneCase
{
  const char* className;
  const char* companion;  // its charge partner, or a meson it names as daughter
};

void PrintTo(const AloneCase& c, std::ostream* out)
{
  *out << c.className << " without " << c.companion;
}

class MadeAlone : public ::testing::TestWithParam<AloneCase>
{};

TEST_P(MadeAlone, MakesNoPartnerNoDaughterAndNoOtherMeson)
{
  const AloneCase c = GetParam();
  RunInFreshProcess([c] {
    const ExpectedMeson& meson = MesonOfClass(c.className);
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
    const ZefParticleTable* table = ZefParticleTable::GetParticleTable();
    ASSERT_EQ(table->entries(), 1u);
    EXPECT_EQ(table->GetParticle(0), made);
    EXPECT_EQ(Find(c.companion), nullptr) << meson.name << " brought along " << c.companion;

    for (const ExpectedChannel& channel : meson.channels) {
      for (const std::string& daughter : channel.daughters) {
        if (!daughter.empty()) {
          EXPECT_EQ(Find(daughter), nullptr) << "daughter " << daughter;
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

INSTANTIATE_TEST_SUITE_P(
  ConjugatePairs, MadeAlone,
  ::testing::Values(AloneCase{"ZefKaonPlus", "kaon-"}, AloneCase{"ZefDMesonPlus", "D-"},
                    AloneCase{"ZefBMesonZero", "anti_B0"}, AloneCase{"ZefAntiDMesonZero", "D0"},
                    AloneCase{"ZefBsMesonZero", "anti_Bs0"}, AloneCase{"ZefPionMinus", "pi+"}),
  [](const auto& test) { return ParamName(test.param.className); });

INSTANTIATE_TEST_SUITE_P(MesonDaughters, MadeAlone,
                         ::testing::Values(AloneCase{"ZefEtaPrime", "eta"},
                                           AloneCase{"ZefKaonZeroLong", "pi0"}),
                         [](const auto& test) { return ParamName(test.param.className); });

// --- A definition already in the table is adopted as it is ---------------

class AdoptsKnownDefinition : public ::testing::TestWithParam<const char*>
{};

TEST_P(AdoptsKnownDefinition, ReturnsItUnchangedAndMakesNothing)
{
  const std::string className = GetParam();
  RunInFreshProcess([className] {
    const ExpectedMeson& meson = MesonOfClass(className);
    // Properties unlike the meson's own row in every field, and no decays.
    ZefParticleDefinition* const known = new ZefParticleDefinition(meson.name,
                                                                   1234.5,
                                                                   6.25,
                                                                   -2,
                                                                   4,
                                                                   +1,
                                                                   0,
                                                                   3,
                                                                   -3,
                                                                   0,
                                                                   "not a meson",
                                                                   1,
                                                                   1,
                                                                   990001,
                                                                   true,
                                                                   42.0,
                                                                   nullptr,
                                                                   true,
                                                                   "impostor",
                                                                   -990001,
                                                                   0.5);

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

INSTANTIATE_TEST_SUITE_P(WithAndWithoutDecays, AdoptsKnownDefinition,
                         ::testing::Values("ZefKaonZeroLong", "ZefEtaPrime", "ZefJPsi",
                                           "ZefUpsiron"),
                         [](const auto& test) { return ParamName(test.param); });

// --- Daughters are names only ---------------------------------------------

TEST(NeutralKaonFlavourStates, NameLongAndShortStatesTheyDoNotMake)
{
  for (const char* className : {"ZefKaonZero", "ZefAntiKaonZero"}) {
    SCOPED_TRACE(className);
    RunInFreshProcess([className] {
      ASSERT_EQ(Find("kaon0L"), nullptr);
      ASSERT_EQ(Find("kaon0S"), nullptr);
      const ZefParticleDefinition* made = AccessorsOf(className).definition();
      ASSERT_NE(made, nullptr);
      const ZefDecayTable* table = made->GetDecayTable();
      ASSERT_NE(table, nullptr);
      ASSERT_EQ(table->entries(), 2u);
      const ZefVDecayChannel* toLong = table->GetDecayChannel(0);
      const ZefVDecayChannel* toShort = table->GetDecayChannel(1);
      EXPECT_EQ(toLong->GetDaughterName(0), "kaon0L");
      EXPECT_EQ(toShort->GetDaughterName(0), "kaon0S");
      EXPECT_EQ(toLong->GetDaughter(0), nullptr);
      EXPECT_EQ(toShort->GetDaughter(0), nullptr);
      EXPECT_EQ(Find("kaon0L"), nullptr);
      EXPECT_EQ(Find("kaon0S"), nullptr);
      EXPECT_EQ(InstancePointer("ZefKaonZeroLong"), nullptr);
      EXPECT_EQ(InstancePointer("ZefKaonZeroShort"), nullptr);
    });
  }
}

// kaon- mirrors kaon+ in every channel except the third, whose daughters are
// not the mirror image of "pi+", "pi+", "pi-".
TEST(ChargedKaons, ThirdChannelKeepsItsOwnDaughterOrder)
{
  RunInFreshProcess([] {
    const auto third = [](const char* className) {
      const ZefDecayTable* table = AccessorsOf(className).definition()->GetDecayTable();
      EXPECT_NE(table, nullptr) << className;
      std::vector<std::string> names;
      if (table == nullptr || table->entries() < 3) return names;
      const ZefVDecayChannel* channel = table->GetDecayChannel(2);
      for (int k = 0; k < 4; ++k) names.push_back(channel->GetDaughterName(k));
      return names;
    };
    EXPECT_EQ(third("ZefKaonMinus"), (std::vector<std::string>{"pi-", "pi+", "pi-", ""}));
    EXPECT_EQ(third("ZefKaonPlus"), (std::vector<std::string>{"pi+", "pi+", "pi-", ""}));
  });
}

// --- Ratios are passed as listed, though they sum to less than 1 ----------

struct RatioCase
{
  const char* className;
  std::vector<double> ratios;  // in insertion order
  double sum;
};

void PrintTo(const RatioCase& c, std::ostream* out)
{
  *out << c.className << " summing to " << c.sum;
}

class UnscaledRatios : public ::testing::TestWithParam<RatioCase>
{};

TEST_P(UnscaledRatios, ReachTheTableInListOrder)
{
  const RatioCase c = GetParam();
  RunInFreshProcess([c] {
    const ZefDecayTable* table = AccessorsOf(c.className).definition()->GetDecayTable();
    ASSERT_NE(table, nullptr);
    ASSERT_EQ(table->entries(), c.ratios.size());
    for (std::size_t k = 0; k < c.ratios.size(); ++k) {
      EXPECT_EQ(table->GetDecayChannel(k)->GetBR(), c.ratios[k]) << "channel " << k + 1;
    }
    EXPECT_NEAR(table->GetSumOfBranchingRatios(), c.sum, 1e-12);
    EXPECT_LT(table->GetSumOfBranchingRatios(), 1.0);
  });
}

INSTANTIATE_TEST_SUITE_P(
  SumsBelowOne, UnscaledRatios,
  ::testing::Values(
    RatioCase{"ZefEta", {0.3942, 0.3256, 0.226, 0.0468}, 0.9926},
    RatioCase{"ZefEtaPrime", {0.437, 0.208, 0.302}, 0.947},
    RatioCase{"ZefKaonPlus", {0.6355, 0.2066, 0.0559, 0.01761, 0.0507, 0.0335}, 0.99981},
    RatioCase{"ZefKaonZeroLong", {0.1952, 0.1254, 0.2027, 0.2027, 0.1352, 0.1352}, 0.9964},
    RatioCase{"ZefKaonZeroShort", {0.692, 0.3069}, 0.9989}),
  [](const auto& test) { return ParamName(test.param.className); });

// --- The order of operations on the first call ----------------------------

ZefOperation ChannelConstruction(const std::string& kind)
{
  if (kind == "kl3") return ZefOperation::ConstructKL3Channel;
  if (kind == "dalitz") return ZefOperation::ConstructDalitzChannel;
  return ZefOperation::ConstructPhaseSpaceChannel;
}

// The eta mesons and the kaons make every channel before they insert the
// first, and attach the table after the last insertion.
class BatchedAssembly : public ::testing::TestWithParam<const char*>
{};

TEST_P(BatchedAssembly, MakesAllChannelsBeforeInsertingAny)
{
  const std::string className = GetParam();
  RunInFreshProcess([className] {
    const ExpectedMeson& meson = MesonOfClass(className);
    const std::string& name = meson.name;
    Ops expected{{ZefOperation::GetParticleTable, ""},
                 {ZefOperation::FindParticle, name},
                 {ZefOperation::ConstructDefinition, name},
                 {ZefOperation::ConstructDecayTable, ""}};
    for (const ExpectedChannel& channel : meson.channels) {
      expected.push_back({ChannelConstruction(channel.kind), name});
    }
    for (std::size_t k = 0; k < meson.channels.size(); ++k) {
      expected.push_back({ZefOperation::InsertChannel, name});
    }
    expected.push_back({ZefOperation::SetDecayTable, name});

    OperationRecorder recorder;
    AccessorsOf(className).definition();
    EXPECT_EQ(recorder.operations(), expected);
  });
}

INSTANTIATE_TEST_SUITE_P(EtaMesonsAndKaons, BatchedAssembly,
                         ::testing::Values("ZefEta", "ZefEtaPrime", "ZefKaonPlus", "ZefKaonMinus",
                                           "ZefKaonZero", "ZefAntiKaonZero", "ZefKaonZeroLong",
                                           "ZefKaonZeroShort"),
                         [](const auto& test) { return ParamName(test.param); });

// The charm and bottom mesons make their definition and nothing more.
class WithoutDecayTable : public ::testing::TestWithParam<std::string>
{};

TEST_P(WithoutDecayTable, MakesOnlyTheDefinition)
{
  const std::string className = GetParam();
  RunInFreshProcess([className] {
    const ExpectedMeson& meson = MesonOfClass(className);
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
                         [](const auto& test) { return ParamName(test.param); });

// --- The three accessors share one pointer --------------------------------

class ThreeAccessors : public ::testing::TestWithParam<std::size_t>
{};

TEST_P(ThreeAccessors, ReturnOnePointerAndLaterCallsRecordNothing)
{
  const std::size_t index = GetParam();
  RunInFreshProcess([index] {
    const MesonAccessors& a = AllMesonAccessors().at(index);
    const MesonAccessor all[] = {a.definition, a.named, a.namedDefinition};
    // Which accessor comes first varies from class to class.
    const std::size_t first = index % 3;
    ZefParticleDefinition* const made = all[first]();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(InstancePointer(a.className), made);

    OperationRecorder recorder;
    for (const MesonAccessor accessor : all) EXPECT_EQ(accessor(), made);
    for (const MesonAccessor accessor : all) EXPECT_EQ(accessor(), made);
    EXPECT_EQ(recorder.operations(), Ops{}) << "operations after the first call";
    EXPECT_EQ(ZefParticleTable::GetParticleTable()->entries(), 1u);
  });
}

INSTANTIATE_TEST_SUITE_P(EveryMeson, ThreeAccessors, ::testing::Range<std::size_t>(0, 28),
                         [](const auto& test) {
                           return ParamName(AllMesonAccessors().at(test.param).className);
                         });
}  // namespace
