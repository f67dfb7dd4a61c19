// How a meson class finds or creates its definition, shown on the pions and
// one kaon: the shared pointer, the order of the layer's operations, the
// adoption of a known definition, and a first call that fails at any step.

#include "FreshProcess.hh"
#include "InstancePointer.hh"
#include "OperationRecorder.hh"
#include "ZefDecayTable.hh"
#include "ZefKaonZeroShort.hh"
#include "ZefParticleDefinition.hh"
#include "ZefParticleTable.hh"
#include "ZefPionMinus.hh"
#include "ZefPionPlus.hh"
#include "ZefPionZero.hh"
#include "ZefVDecayChannel.hh"

#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <string>
#include <vector>

namespace
{
using Accessor = ZefParticleDefinition* (*)();
using Op = ZefOperation;

ZefParticleTable& Table() { return *ZefParticleTable::GetParticleTable(); }

// The three accessors of "pi+" called in every order share one pointer, and
// only the first call does anything.
TEST(MesonPattern, ThreeAccessorsReturnOnePointerAndOnlyTheFirstCallWorks)
{
  const std::vector<std::vector<Accessor>> orders = {
    {&ZefPionPlus::Definition, &ZefPionPlus::PionPlus, &ZefPionPlus::PionPlusDefinition},
    {&ZefPionPlus::PionPlus, &ZefPionPlus::PionPlusDefinition, &ZefPionPlus::Definition},
    {&ZefPionPlus::PionPlusDefinition, &ZefPionPlus::Definition, &ZefPionPlus::PionPlus},
  };
  for (std::size_t order = 0; order < orders.size(); ++order) {
    SCOPED_TRACE("order " + std::to_string(order));
    RunInFreshProcess([&] {
      EXPECT_EQ(InstancePointer("ZefPionPlus"), nullptr);
      OperationRecorder recorder;
      ZefParticleDefinition* first = orders[order][0]();
      ASSERT_NE(first, nullptr);
      EXPECT_EQ(recorder.count(Op::ConstructDefinition), 1u);
      recorder.clear();
      for (Accessor accessor : orders[order]) EXPECT_EQ(accessor(), first);
      EXPECT_TRUE(recorder.operations().empty()) << "a later call touched the layer";
      EXPECT_EQ(InstancePointer("ZefPionPlus"), first);
      EXPECT_EQ(Table().FindParticle("pi+"), first);
    });
  }
}

TEST(MesonPattern, PionZeroIsMadeInTheDirectOrder)
{
  RunInFreshProcess([] {
    OperationRecorder recorder;
    ZefParticleDefinition* pi0 = ZefPionZero::PionZeroDefinition();
    const std::vector<RecordedOperation> expected = {
      {Op::GetParticleTable, ""},
      {Op::FindParticle, "pi0"},
      {Op::ConstructDefinition, "pi0"},
      {Op::ConstructDecayTable, ""},
      {Op::ConstructPhaseSpaceChannel, "pi0"},
      {Op::InsertChannel, "pi0"},
      {Op::ConstructDalitzChannel, "pi0"},
      {Op::InsertChannel, "pi0"},
      {Op::SetDecayTable, "pi0"},
    };
    EXPECT_EQ(recorder.operations(), expected);

    const ZefDecayTable* table = pi0->GetDecayTable();
    ASSERT_NE(table, nullptr);
    ASSERT_EQ(table->entries(), 2u);
    EXPECT_EQ(table->GetDecayChannel(0)->GetKind(), ZefDecayChannelKind::PhaseSpace);
    EXPECT_EQ(table->GetDecayChannel(0)->GetBR(), 0.988);
    EXPECT_EQ(table->GetDecayChannel(1)->GetKind(), ZefDecayChannelKind::Dalitz);
    EXPECT_EQ(table->GetDecayChannel(1)->GetBR(), 0.012);
  });
}

// A definition the table already knows is adopted exactly as it is, even
// when it has other properties and no decay table.
TEST(MesonPattern, AKnownDefinitionIsAdoptedUnchanged)
{
  RunInFreshProcess([] {
    auto* known = new ZefParticleDefinition(
      "pi0", 1.0, 0, 0, 0, 0, 0, 0, 0, 0, "other", 0, 0, 7, true, 0, nullptr, false, "other", 0, 0);
    OperationRecorder recorder;
    EXPECT_EQ(ZefPionZero::Definition(), known);
    const std::vector<RecordedOperation> expected = {
      {Op::GetParticleTable, ""},
      {Op::FindParticle, "pi0"},
    };
    EXPECT_EQ(recorder.operations(), expected);
    EXPECT_EQ(known->GetDecayTable(), nullptr);
    EXPECT_EQ(known->GetMass(), 1.0);
    EXPECT_EQ(known->GetPDGEncoding(), 7);
    EXPECT_EQ(InstancePointer("ZefPionZero"), known);
    EXPECT_EQ(Table().entries(), 1u);
  });
}

TEST(MesonPattern, APionIsMadeAloneWithItsDaughtersAsNamesOnly)
{
  RunInFreshProcess([] {
    ZefParticleDefinition* piPlus = ZefPionPlus::PionPlus();
    EXPECT_EQ(Table().entries(), 1u);
    EXPECT_EQ(InstancePointer("ZefPionMinus"), nullptr);
    EXPECT_EQ(InstancePointer("ZefPionZero"), nullptr);
    const ZefVDecayChannel* channel = piPlus->GetDecayTable()->GetDecayChannel(0);
    EXPECT_EQ(channel->GetDaughterName(0), "mu+");
    EXPECT_EQ(channel->GetDaughter(0), nullptr);
    EXPECT_EQ(channel->GetDaughter(1), nullptr);
    EXPECT_EQ(channel->GetParent(), piPlus);
  });
}

struct FirstCallFailure
{
  const char* what;
  const char* mesonClass;
  const char* particle;
  Accessor accessor;
  std::size_t failAt;   // operation of the first call that throws, from 1
  bool definitionMade;  // the failed call had already entered its definition
  std::size_t channels;
};

void PrintTo(const FirstCallFailure& c, std::ostream* out) { *out << c.what; }

class FirstCallFails : public ::testing::TestWithParam<FirstCallFailure>
{};

// A first call that throws at any step: the exception reaches the caller as
// it was thrown, the meson stays unset, the next call starts over with the
// lookup, and the retry leaves the meson with its whole decay table even
// when the failed call had already entered the definition into the table.
TEST_P(FirstCallFails, PassesTheExceptionAndTheRetryCompletesTheMeson)
{
  const FirstCallFailure& c = GetParam();
  RunInFreshProcess([&] {
    {
      OperationRecorder recorder(c.failAt);
      try {
        c.accessor();
        ADD_FAILURE() << "the first call did not throw";
      } catch (const InjectedFailure& failure) {
        EXPECT_EQ(failure.atOperation, c.failAt);
      }
    }
    EXPECT_EQ(InstancePointer(c.mesonClass), nullptr);
    EXPECT_EQ(Table().FindParticle(c.particle) != nullptr, c.definitionMade);

    OperationRecorder recorder;
    ZefParticleDefinition* retried = c.accessor();
    ASSERT_NE(retried, nullptr);
    ASSERT_GE(recorder.operations().size(), 2u);
    EXPECT_EQ(recorder.operations()[0], (RecordedOperation{Op::GetParticleTable, ""}));
    EXPECT_EQ(recorder.operations()[1], (RecordedOperation{Op::FindParticle, c.particle}));
    EXPECT_EQ(recorder.count(Op::ConstructDefinition), c.definitionMade ? 0u : 1u);

    EXPECT_EQ(InstancePointer(c.mesonClass), retried);
    EXPECT_EQ(Table().FindParticle(c.particle), retried);
    EXPECT_EQ(Table().entries(), 1u);
    ASSERT_NE(retried->GetDecayTable(), nullptr);
    EXPECT_EQ(retried->GetDecayTable()->entries(), c.channels);
  });
}

// pi0 (direct: table, phase space, insert, Dalitz, insert, attach) and
// kaon0S (batched: table, both channels, both inserts, attach).
INSTANTIATE_TEST_SUITE_P(
  EveryStep, FirstCallFails,
  ::testing::Values(
    FirstCallFailure{"pi0 table access", "ZefPionZero", "pi0", &ZefPionZero::PionZero, 1, false, 2},
    FirstCallFailure{"pi0 lookup", "ZefPionZero", "pi0", &ZefPionZero::PionZero, 2, false, 2},
    FirstCallFailure{"pi0 definition", "ZefPionZero", "pi0", &ZefPionZero::PionZero, 3, false, 2},
    FirstCallFailure{"pi0 decay table", "ZefPionZero", "pi0", &ZefPionZero::PionZero, 4, true, 2},
    FirstCallFailure{
      "pi0 phase-space channel", "ZefPionZero", "pi0", &ZefPionZero::PionZero, 5, true, 2},
    FirstCallFailure{"pi0 first insert", "ZefPionZero", "pi0", &ZefPionZero::PionZero, 6, true, 2},
    FirstCallFailure{
      "pi0 Dalitz channel", "ZefPionZero", "pi0", &ZefPionZero::PionZero, 7, true, 2},
    FirstCallFailure{"pi0 second insert", "ZefPionZero", "pi0", &ZefPionZero::PionZero, 8, true, 2},
    FirstCallFailure{"pi0 attach", "ZefPionZero", "pi0", &ZefPionZero::PionZero, 9, true, 2},
    FirstCallFailure{"kaon0S second channel",
                     "ZefKaonZeroShort",
                     "kaon0S",
                     &ZefKaonZeroShort::KaonZeroShort,
                     6,
                     true,
                     2},
    FirstCallFailure{"kaon0S second insert",
                     "ZefKaonZeroShort",
                     "kaon0S",
                     &ZefKaonZeroShort::KaonZeroShort,
                     8,
                     true,
                     2},
    FirstCallFailure{
      "kaon0S attach", "ZefKaonZeroShort", "kaon0S", &ZefKaonZeroShort::KaonZeroShort, 9, true, 2}),
  [](const ::testing::TestParamInfo<FirstCallFailure>& instance) {
    std::string name = instance.param.what;
    for (char& ch : name) {
      if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
    }
    return name;
  });

// The retry finishes only what this library made: a definition someone else
// entered without a decay table keeps having none.
TEST(MesonPattern, TheRetryFinishesOnlyItsOwnDefinition)
{
  RunInFreshProcess([] {
    {
      OperationRecorder recorder(3);  // the definition constructor throws
      EXPECT_THROW(ZefPionMinus::PionMinus(), InjectedFailure);
    }
    auto* other = new ZefParticleDefinition("pi-",
                                            1.0,
                                            0,
                                            -1,
                                            0,
                                            0,
                                            0,
                                            0,
                                            0,
                                            0,
                                            "meson",
                                            0,
                                            0,
                                            -211,
                                            false,
                                            0,
                                            nullptr,
                                            false,
                                            "pi",
                                            0,
                                            0);
    EXPECT_EQ(ZefPionMinus::PionMinus(), other);
    EXPECT_EQ(other->GetDecayTable(), nullptr);
  });
}
}  // namespace
