/*
 * Checks that a first construction can fail at each of its points and still be completed by a
 * retry. The sweep first runs one clean call, whose number of points and of live blocks are the
 * yardstick for what follows, then arms point 1, 2, 3 and so on. Each call runs in a forked child,
 * whose ordinary writes the parent cannot see, so its figures come back through a shared mapping.
 * After a failure the child records the instance pointers, checks the state left behind, retries,
 * compares the live blocks and last checks the whole table; the retry changes the pointers and the
 * table, so that order matters.
 */
#include "FailureSweep.hh"

#include "AllocationCounter.hh"
#include "FreshProcess.hh"
#include "InstancePointer.hh"
#include "MesonCatalogue.hh"
#include "OperationRecorder.hh"
#include "ZefDecayTable.hh"
#include "ZefMesonConstructor.hh"
#include "ZefParticleDefinition.hh"
#include "ZefParticleTable.hh"

#include <gtest/gtest.h>
#include <sys/mman.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

namespace
{
// Sizes the pointer arrays and bounds the loops over the catalogue; PrepareChild checks that the
// catalogue has as many entries.
constexpr std::size_t kMesons = 28;
constexpr std::size_t kChannels = 35;

using Pointers = std::array<ZefParticleDefinition*, kMesons>;

// What a child process hands back to the sweep, in memory shared with it.
struct ChildReport
{
  // Plain values only: the struct lives in a raw mapping, and a pointer into the child's heap
  // would mean nothing to the parent.
  ArmedCall::End end;
  std::size_t pointsReached;
  std::int64_t liveBlocks;  // left allocated by the call(s) of the scenario
};

// Index i is the meson's position in the catalogue, which the checks below also take as its
// position in the particle table. The pointers are read as data, without calling an accessor, so
// reading them constructs nothing.
Pointers ReadInstancePointers()
{
  Pointers pointers{};
  const auto& mesons = ExpectedMesons();
  for (std::size_t i = 0; i < kMesons; ++i) pointers[i] = InstancePointer(mesons[i].className);
  return pointers;
}

// Signed, so that a difference of two readings can be negative.
std::int64_t LiveBlocks() { return static_cast<std::int64_t>(AllocationCounter::Live()); }

// The state a failed first call leaves; returns the failing meson's
// position and, if the failed call had already entered that meson's
// definition into the table, that definition.
std::size_t ExpectStateAfterFailure(const Pointers& pointers, ZefParticleDefinition*& leftOver)
{
  const auto& mesons = ExpectedMesons();
  // The first null pointer marks the failing meson. If none is null, failing equals kMesons, the
  // loop below does not run and no catalogue entry is read at that index.
  const auto* const firstUnset = std::find(pointers.begin(), pointers.end(), nullptr);
  const auto failing = static_cast<std::size_t>(firstUnset - pointers.begin());
  EXPECT_LT(failing, kMesons) << "every meson is set, yet the call failed";
  for (std::size_t i = failing; i < kMesons; ++i) {
    EXPECT_EQ(pointers[i], nullptr) << mesons[i].className << " is set although "
                                    << mesons[failing].className << " before it failed";
  }

  leftOver = nullptr;
  const ZefParticleTable* table = ZefParticleTable::GetParticleTable();
  const std::size_t entries = table->entries();
  // With failing at 4, the table holds 4 definitions if meson 4 failed before it was entered, or 5
  // if it failed afterwards; entry 4 is then the left-over one.
  EXPECT_TRUE(entries == failing || entries == failing + 1)
    << "after a failure in meson " << failing << " the table holds " << entries << " definitions";
  // The smaller bound keeps the index valid in the table even when the expectation above has
  // failed, as that does not stop the function.
  for (std::size_t i = 0; i < std::min(entries, failing); ++i) {
    EXPECT_EQ(table->GetParticle(i), pointers[i]) << "table entry " << i;
  }
  if (entries == failing + 1 && failing < kMesons) {
    leftOver = table->GetParticle(failing);
    const ExpectedMeson& meson = mesons[failing];
    EXPECT_EQ(leftOver->GetParticleName(), meson.name);
    EXPECT_TRUE(meson.hasDecayTable)
      << meson.name << " has no decay table, so a definition made in its failed call "
      << "would have been its last step and stored";
    EXPECT_EQ(leftOver->GetDecayTable(), nullptr)
      << "the failed call attached a decay table to " << meson.name;
  }
  return failing;
}

// Retries ConstructParticle() and checks what it touched.
void RetryAndExpectOnlyUnfinishedTouched(std::size_t failing, bool leftOver)
{
  const auto& mesons = ExpectedMesons();
  OperationRecorder recorder;
  try {
    ZefMesonConstructor::ConstructParticle();
  } catch (const std::exception& error) {
    ADD_FAILURE() << "the retry threw: " << error.what();
    return;
  }

  // The lookups are kept in call order and with repeats, so the comparison below also catches a
  // meson looked up twice or out of turn. With failing at 25 the retry must look up the last three
  // names, get the table three times and construct three definitions, or two if one was left over.
  std::vector<std::string> lookedUp;
  for (const RecordedOperation& recorded : recorder.operations()) {
    if (recorded.operation == ZefOperation::FindParticle) lookedUp.push_back(recorded.subject);
  }
  std::vector<std::string> unfinished;
  for (std::size_t i = failing; i < kMesons; ++i) unfinished.push_back(mesons[i].name);
  EXPECT_EQ(lookedUp, unfinished) << "the retry must look up exactly the unfinished mesons";
  EXPECT_EQ(recorder.count(ZefOperation::GetParticleTable), kMesons - failing);
  EXPECT_EQ(recorder.count(ZefOperation::ConstructDefinition),
            kMesons - failing - (leftOver ? 1 : 0))
    << "the retry must construct each missing definition once, and adopt the one in the table";
  for (std::size_t i = 0; i < failing; ++i) {
    for (const RecordedOperation& recorded : recorder.operations()) {
      EXPECT_NE(recorded.subject, mesons[i].name)
        << "the retry touched the finished " << mesons[i].name << ": " << recorded;
    }
  }
}

// The particle table holds the whole catalogue, once each, in order.
void ExpectCompleteTable(const Pointers& before, std::size_t failing,
                         const ZefParticleDefinition* leftOver)
{
  // After a call that did not fail, the callers pass 0 and null, which turns off the comparisons
  // with the earlier state.
  const auto& mesons = ExpectedMesons();
  const ZefParticleTable* table = ZefParticleTable::GetParticleTable();
  // Fatal, because the loop reads the table at every index below kMesons.
  ASSERT_EQ(table->entries(), kMesons);
  const Pointers after = ReadInstancePointers();
  std::size_t channels = 0;
  for (std::size_t i = 0; i < kMesons; ++i) {
    const ExpectedMeson& meson = mesons[i];
    SCOPED_TRACE(meson.className);
    ASSERT_NE(after[i], nullptr);
    EXPECT_EQ(table->GetParticle(i), after[i]);
    EXPECT_EQ(table->FindParticle(meson.name), after[i]);
    if (i < failing) {
      EXPECT_EQ(after[i], before[i]) << "a finished meson changed its pointer";
    }
    ExpectDefinitionMatches(after[i], meson);
    if (after[i]->GetDecayTable() != nullptr) channels += after[i]->GetDecayTable()->entries();
  }
  if (leftOver != nullptr) {
    EXPECT_EQ(after[failing], leftOver)
      << "the retry must finish the definition its failed call entered, not replace it";
  }
  EXPECT_EQ(channels, kChannels);
}

void PrepareChild()
{
  // Lazily built test data must not count as the library's allocations.
  ASSERT_EQ(ExpectedMesons().size(), kMesons);
  (void)AllocationCounter::InjectedBadAlloc();
}

void CleanCall(const std::function<ArmedCall(std::size_t)>& armedCall, ChildReport& report)
{
  PrepareChild();
  const std::int64_t liveBefore = LiveBlocks();
  const ArmedCall call = armedCall(0);
  // Read straight after the call, before the checks below can allocate anything.
  report.liveBlocks = LiveBlocks() - liveBefore;
  report.pointsReached = call.pointsReached;
  report.end = call.end;
  EXPECT_EQ(call.end, ArmedCall::Completed);
  ExpectCompleteTable(Pointers{}, 0, nullptr);
}

void FailedCallAndRetry(const std::function<ArmedCall(std::size_t)>& armedCall, std::size_t k,
                        std::int64_t cleanLiveBlocks, ChildReport& report)
{
  PrepareChild();
  const std::int64_t liveBefore = LiveBlocks();
  const ArmedCall call = armedCall(k);
  report.end = call.end;
  report.pointsReached = call.pointsReached;
  if (call.end == ArmedCall::Wrong) return;
  // The armed point lies beyond the last one the call reaches: the normal end of the sweep.
  // Nothing failed, so the result must equal the clean call's.
  if (call.end == ArmedCall::Completed) {
    EXPECT_LT(call.pointsReached, k);
    EXPECT_EQ(LiveBlocks() - liveBefore, cleanLiveBlocks);
    ExpectCompleteTable(Pointers{}, 0, nullptr);
    return;
  }

  EXPECT_EQ(call.pointsReached, k) << "the failure was injected at another point than armed";
  // Taken before the retry, which fills in the missing pointers; the final check needs the old
  // values to see that finished mesons kept theirs.
  const Pointers before = ReadInstancePointers();
  ZefParticleDefinition* leftOver = nullptr;
  const std::size_t failing = ExpectStateAfterFailure(before, leftOver);
  if (call.failingMeson != ArmedCall::kUnknown) {
    EXPECT_EQ(failing, call.failingMeson) << "the unset mesons do not start at the failing one";
  }
  if (failing >= kMesons) return;
  RetryAndExpectOnlyUnfinishedTouched(failing, leftOver != nullptr);
  // The retry's recorder and name lists were freed when that function returned, so they do not
  // count as leaked blocks.
  report.liveBlocks = LiveBlocks() - liveBefore;
  EXPECT_EQ(report.liveBlocks, cleanLiveBlocks)
    << "the failed call and its retry leave another number of blocks allocated than one clean "
       "call (more: leaked)";
  ExpectCompleteTable(before, failing, leftOver);
}
}  // namespace

std::size_t SweepFirstConstruction(const std::function<ArmedCall(std::size_t k)>& armedCall,
                                   std::size_t limit)
{
  void* shared =
    // cppcheck-suppress invalidFunctionArg ; an anonymous mapping takes the descriptor -1
    mmap(nullptr, sizeof(ChildReport), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
  // Not ASSERT_NE, which can only be used in a function returning void.
  EXPECT_NE(shared, MAP_FAILED);
  if (shared == MAP_FAILED) return 0;
  auto* report = static_cast<ChildReport*>(shared);

  *report = {ArmedCall::Wrong, 0, 0};
  // The report is preset to Wrong before each child, so one that dies early cannot pass for a
  // completed call.
  RunInFreshProcess([&] { CleanCall(armedCall, *report); });
  // Copied out, because the mapping is used again for each later child.
  const ChildReport clean = *report;
  std::size_t swept = 0;
  if (!::testing::Test::HasFailure()) {
    // If the clean call reaches 3 points, k = 1, 2 and 3 fail and leave swept at 3; k = 4
    // completes and ends the loop before swept is changed, so it equals the clean count.
    for (std::size_t k = 1;; ++k) {
      if (k > limit) {
        ADD_FAILURE() << "no call completed within " << limit << " points";
        break;
      }
      *report = {ArmedCall::Wrong, 0, 0};
      RunInFreshProcess([&] { FailedCallAndRetry(armedCall, k, clean.liveBlocks, *report); });
      // HasFailure stays true once set, so going on would report each later point as failed too.
      if (::testing::Test::HasFailure()) {
        ADD_FAILURE() << "the sweep stopped at point " << k << " of " << clean.pointsReached;
        swept = k;
        break;
      }
      if (report->end == ArmedCall::Completed) break;
      swept = k;
    }
    EXPECT_EQ(swept, clean.pointsReached) << "a clean call reaches another number of points";
  }
  munmap(shared, sizeof(ChildReport));
  return swept;
}
