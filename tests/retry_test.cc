// A first call that fails after entering its definition, and the retry: the
// retry gives the definition its decay table only while it still has none;
// a decay table attached meanwhile by someone else is left as it is.

#include "FreshProcess.hh"
#include "InstancePointer.hh"
#include "MesonAccessors.hh"
#include "MesonCatalogue.hh"
#include "OperationRecorder.hh"
#include "ZefDecayTable.hh"
#include "ZefParticleDefinition.hh"
#include "ZefParticleTable.hh"
#include "ZefPhaseSpaceDecayChannel.hh"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace
{
// Makes the first SetDecayTable fail, before it changes anything.
class FailFirstSetDecayTable : public OperationRecorder
{
 public:
  // Counts on a flag of its own, so the one failure belongs to this object: a second SetDecayTable
  // seen by it goes through.
  void OnOperation(ZefOperation operation, std::string_view subject) override
  {
    OperationRecorder::OnOperation(operation, subject);
    if (operation == ZefOperation::SetDecayTable && !fFailed) {
      // Set before the throw, since nothing after the throw runs.
      fFailed = true;
      throw InjectedFailure(operations().size());
    }
  }

 private:
  bool fFailed = false;
};

struct RetryCase
{
  const char* name;
  const char* className;
  const char* particleName;
  // Whether the test attaches a decay table of its own between the failed call and the retry.
  bool foreignTableMeanwhile;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// RetryCase.
void PrintTo(const RetryCase& c, std::ostream* out) { *out << c.name; }

class Retry : public ::testing::TestWithParam<RetryCase>
{};

TEST_P(Retry, CompletesOnlyWhatIsStillIncomplete)
{
  const RetryCase& c = GetParam();
  RunInFreshProcess([&] {
    const MesonAccessors& accessors = AccessorsOf(c.className);
    {
      // The block ends this recorder's life before the retry's recorder is made, so the injected
      // failure cannot reach into the retry.
      FailFirstSetDecayTable failing;
      EXPECT_THROW(accessors.definition(), InjectedFailure);
    }
    // Fetched by name from the table, because the class's own pointer is still null after the
    // failed call.
    ZefParticleDefinition* const halfMade =
      ZefParticleTable::GetParticleTable()->FindParticle(c.particleName);
    ASSERT_NE(halfMade, nullptr) << "the failed call entered no definition";
    ASSERT_EQ(halfMade->GetDecayTable(), nullptr);
    ASSERT_EQ(InstancePointer(c.className), nullptr);

    ZefDecayTable* foreign = nullptr;
    if (c.foreignTableMeanwhile) {
      foreign = new ZefDecayTable();
      // The daughter name marks this table: the checks below use it, with the address and the
      // entry count, to tell that the retry neither replaced nor extended it.
      foreign->Insert(new ZefPhaseSpaceDecayChannel(c.particleName, 0.5, 1, "foreign"));
      halfMade->SetDecayTable(foreign);
    }

    // Made after the foreign SetDecayTable above, which would otherwise be counted as the retry's.
    OperationRecorder retry;
    EXPECT_EQ(accessors.definition(), halfMade);
    EXPECT_EQ(InstancePointer(c.className), halfMade);
    EXPECT_EQ(retry.count(ZefOperation::ConstructDefinition), 0u);
    if (c.foreignTableMeanwhile) {
      // Zero constructions, not only zero attachments: the retry must not even build a table that
      // it would then have to discard.
      EXPECT_EQ(retry.count(ZefOperation::ConstructDecayTable), 0u);
      EXPECT_EQ(retry.count(ZefOperation::SetDecayTable), 0u);
      ASSERT_EQ(halfMade->GetDecayTable(), foreign) << "the foreign decay table was replaced";
      ASSERT_EQ(foreign->entries(), 1u);
      EXPECT_EQ(foreign->GetDecayChannel(0)->GetDaughterName(0), "foreign");
    } else {
      EXPECT_EQ(retry.count(ZefOperation::SetDecayTable), 1u);
      ExpectDefinitionMatches(halfMade, ExpectedMesonNamed(c.particleName));
    }
  });
}

const RetryCase kRetryCases[] = {
  {"DirectAssemblyStillIncomplete", "ZefPionZero", "pi0", false},
  {"DirectAssemblyForeignTableSurvives", "ZefPionZero", "pi0", true},
  {"BatchedAssemblyStillIncomplete", "ZefKaonPlus", "kaon+", false},
  {"BatchedAssemblyForeignTableSurvives", "ZefKaonPlus", "kaon+", true},
};

// The case name becomes part of the test name, so it must be unique and hold no spaces or
// punctuation.
INSTANTIATE_TEST_SUITE_P(HalfMadeMeson, Retry, ::testing::ValuesIn(kRetryCases),
                         [](const auto& param) { return std::string(param.param.name); });
}  // namespace
