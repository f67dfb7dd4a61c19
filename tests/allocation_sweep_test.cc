// Every heap allocation of a first ZefMesonConstructor::ConstructParticle()
// is made to fail in turn; the bad_alloc must reach the caller unchanged and
// leave nothing behind that a retry cannot mend.

#include "AllocationCounter.hh"
#include "FailureSweep.hh"
#include "ZefMesonConstructor.hh"

#include <gtest/gtest.h>

#include <cstdio>
#include <new>
#include <typeinfo>

namespace
{
// Runs one construction with allocation k set to fail and reports how it ended. An outcome that
// breaks the contract adds a test failure and returns an empty ArmedCall.
ArmedCall ConstructWithAllocationFailing(std::size_t k)
{
  AllocationCounter::FailAt(k);
  try {
    ZefMesonConstructor::ConstructParticle();
  } catch (const std::bad_alloc& failure) {
    // Both readings are taken and the failure disarmed before the first EXPECT, because gtest's
    // own messages can allocate.
    const std::size_t reached = AllocationCounter::SinceArmed();
    const bool fired = AllocationCounter::Fired();
    AllocationCounter::FailAt(0);
    EXPECT_TRUE(fired) << "a bad_alloc reached the caller, but not the injected one";
    // Comparing addresses shows that the very object thrown arrived, not a copy or a new
    // bad_alloc.
    EXPECT_EQ(&failure, &AllocationCounter::InjectedBadAlloc())
      << "the caller got another bad_alloc object than the allocator threw";
    EXPECT_EQ(typeid(failure), typeid(std::bad_alloc));
    return {ArmedCall::Failed, reached, ArmedCall::kUnknown};
  } catch (const std::exception& other) {
    AllocationCounter::FailAt(0);
    ADD_FAILURE() << "allocation " << k << " failed, and the caller got " << typeid(other).name()
                  << ": " << other.what();
    return {};
  }
  const std::size_t reached = AllocationCounter::SinceArmed();
  const bool fired = AllocationCounter::Fired();
  AllocationCounter::FailAt(0);
  // A failure that fired without an exception here was swallowed on the way.
  if (fired) {
    ADD_FAILURE() << "allocation " << k << " failed, yet the call returned normally";
    return {};
  }
  // Nothing fired, so k lies past the last allocation of the call.
  return {ArmedCall::Completed, reached, ArmedCall::kUnknown};
}
}  // namespace

TEST(AllocationSweep, EveryFailedAllocationPassesUnchangedAndTheRetryMendsAll)
{
  const std::size_t swept = SweepFirstConstruction(ConstructWithAllocationFailing);
  // Guards against a sweep that injected nothing and so proved nothing.
  EXPECT_GT(swept, 0u);
  std::printf("swept %zu allocation points\n", swept);
  RecordProperty("allocation_points", static_cast<int>(swept));
}
