// Every operation of the particle-management layer that a first
// ZefMesonConstructor::ConstructParticle() performs is made to fail in turn,
// with an exception that is no bad_alloc, so that "passes unchanged" is
// really tested.

#include "FailureSweep.hh"
#include "OperationRecorder.hh"
#include "ZefMesonConstructor.hh"

#include <gtest/gtest.h>

#include <cstdio>
#include <typeinfo>

namespace
{
ArmedCall ConstructWithOperationFailing(std::size_t k)
{
  OperationRecorder recorder(k);
  try {
    ZefMesonConstructor::ConstructParticle();
  } catch (const InjectedFailure& failure) {
    EXPECT_EQ(typeid(failure), typeid(InjectedFailure));
    EXPECT_EQ(failure.atOperation, k) << "the caller got another failure than the one injected";
    EXPECT_EQ(recorder.operations().size(), k);
    // Every meson's first call starts by getting the table, so the failing
    // meson is the one of the last GetParticleTable.
    const std::size_t started = recorder.count(ZefOperation::GetParticleTable);
    EXPECT_GT(started, 0u);
    return {ArmedCall::Failed, recorder.operations().size(), started - 1};
  } catch (const std::exception& other) {
    ADD_FAILURE() << "operation " << k << " failed, and the caller got " << typeid(other).name()
                  << ": " << other.what();
    return {};
  }
  const std::size_t reached = recorder.operations().size();
  if (k != 0 && reached >= k) {
    ADD_FAILURE() << "operation " << k << " failed, yet the call returned normally";
    return {};
  }
  return {ArmedCall::Completed, reached, ArmedCall::kUnknown};
}
}  // namespace

TEST(OperationSweep, EveryFailedOperationPassesUnchangedAndTheRetryMendsAll)
{
  const std::size_t swept = SweepFirstConstruction(ConstructWithOperationFailing);
  EXPECT_GT(swept, 0u);
  std::printf("swept %zu operations\n", swept);
  RecordProperty("operations", static_cast<int>(swept));
}
