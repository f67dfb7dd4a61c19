// How a meson class completes its definition after a first call that fails
// at any step of the particle-management layer: the exception reaches the
// caller, and the next call finishes what is still unfinished.

#include "DefinitionRow.hh"
#include "FreshProcess.hh"
#include "InstancePointer.hh"
#include "MesonAccessors.hh"
#include "MesonCatalogue.hh"
#include "OperationRecorder.hh"
#include "ZefDecayTable.hh"
#include "ZefParticleDefinition.hh"
#include "ZefParticleTable.hh"
#include "ZefPionMinus.hh"

#include <gtest/gtest.h>

#include <cctype>
#include <cstddef>
#include <ostream>
#include <string>

namespace
{
using Op = ZefOperation;

ZefParticleTable& Table() { return *ZefParticleTable::GetParticleTable(); }

struct FirstCallFailure
{
  const char* what;
  const char* mesonClass;
  std::size_t failAt;   // operation of the first call that throws, from 1
  bool definitionMade;  // the failed call had already entered its definition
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
    const ExpectedMeson& meson = ExpectedMesonOfClass(c.mesonClass);
    const MesonAccessor accessor = AccessorsOf(c.mesonClass).named;
    {
      OperationRecorder recorder(c.failAt);
      try {
        accessor();
        ADD_FAILURE() << "the first call did not throw";
      } catch (const InjectedFailure& failure) {
        EXPECT_EQ(failure.atOperation, c.failAt);
      }
    }
    EXPECT_EQ(InstancePointer(c.mesonClass), nullptr);
    EXPECT_EQ(Table().FindParticle(meson.name) != nullptr, c.definitionMade);

    OperationRecorder recorder;
    ZefParticleDefinition* retried = accessor();
    ASSERT_NE(retried, nullptr);
    ASSERT_GE(recorder.operations().size(), 2u);
    EXPECT_EQ(recorder.operations()[0], (RecordedOperation{Op::GetParticleTable, ""}));
    EXPECT_EQ(recorder.operations()[1], (RecordedOperation{Op::FindParticle, meson.name}));
    EXPECT_EQ(recorder.count(Op::ConstructDefinition), c.definitionMade ? 0u : 1u);

    EXPECT_EQ(InstancePointer(c.mesonClass), retried);
    EXPECT_EQ(Table().FindParticle(meson.name), retried);
    EXPECT_EQ(Table().entries(), 1u);
    ASSERT_NE(retried->GetDecayTable(), nullptr);
    ExpectDefinitionMatches(retried, meson);
  });
}

// pi0 (direct: table, phase space, insert, Dalitz, insert, attach) and
// kaon0S (batched: table, both channels, both inserts, attach).
INSTANTIATE_TEST_SUITE_P(
  EveryStep, FirstCallFails,
  ::testing::Values(FirstCallFailure{"pi0 table access", "ZefPionZero", 1, false},
                    FirstCallFailure{"pi0 lookup", "ZefPionZero", 2, false},
                    FirstCallFailure{"pi0 definition", "ZefPionZero", 3, false},
                    FirstCallFailure{"pi0 decay table", "ZefPionZero", 4, true},
                    FirstCallFailure{"pi0 phase-space channel", "ZefPionZero", 5, true},
                    FirstCallFailure{"pi0 first insert", "ZefPionZero", 6, true},
                    FirstCallFailure{"pi0 Dalitz channel", "ZefPionZero", 7, true},
                    FirstCallFailure{"pi0 second insert", "ZefPionZero", 8, true},
                    FirstCallFailure{"pi0 attach", "ZefPionZero", 9, true},
                    FirstCallFailure{"kaon0S second channel", "ZefKaonZeroShort", 6, true},
                    FirstCallFailure{"kaon0S second insert", "ZefKaonZeroShort", 8, true},
                    FirstCallFailure{"kaon0S attach", "ZefKaonZeroShort", 9, true}),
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
    auto* other = NewDefinition(
      {.name = "pi-", .mass = 1.0, .charge = -1, .pdgEncoding = -211, .subType = "pi"});
    EXPECT_EQ(ZefPionMinus::PionMinus(), other);
    EXPECT_EQ(other->GetDecayTable(), nullptr);
  });
}
}  // namespace
