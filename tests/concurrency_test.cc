// The threading rule (docs/contract.md#threads), under ThreadSanitizer:
// each hand-over it names makes a class's first call happen before the
// calls of that class on other threads, each shown on a meson whose first
// call it hands over, in a process of its own; and once the mesons are made,
// any number of threads may call every accessor and every operation of the
// meson constructor at once, since they only read the stored pointers.
// relaxed_flag_race.cc shows that a relaxed flag is no hand-over.

#include "FreshProcess.hh"
#include "MesonAccessors.hh"
#include "MesonCatalogue.hh"
#include "ZefMesonConstructor.hh"
#include "ZefParticleTable.hh"

#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <cstddef>
#include <functional>
#include <latch>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace
{
constexpr std::size_t kThreads = 8;
constexpr int kRounds = 200;

// What one thread saw that it should not have.
struct ThreadResult
{
  std::size_t mismatches = 0;
  std::string first;
};

constexpr std::size_t kReaders = 4;

// What a thread does once the first call has been handed over to it: all
// three accessors, then the whole definition they return, read field by
// field against the expected data, decay table included; only then `made`,
// what the first call returned, so that a hand-over that fails shows first
// in the library's own state.
void ReadAfterHandover(const MesonAccessors& meson, const ZefParticleDefinition* const& made)
{
  const std::array<const ZefParticleDefinition*, 3> got{
    meson.definition(), meson.named(), meson.namedDefinition()};
  ExpectDefinitionMatches(got[0], ExpectedMesonOfClass(meson.className));
  for (const ZefParticleDefinition* definition : got) {
    EXPECT_EQ(definition, made) << meson.className;
  }
}

// One documented hand-over: `run` makes the meson's first call, `first`,
// which calls the accessor `firstCall`, and hands it over to threads other
// than the one that made it, each of which then runs `read`.
struct Handover
{
  const char* name;
  const char* mesonClass;
  MesonAccessor MesonAccessors::*firstCall;
  std::function<void(const std::function<void()>& first, const std::function<void()>& read)> run;
};

const std::vector<Handover>& Handovers()
{
  static const std::vector<Handover> handovers{
    {"the thread is started after the first call",
     "ZefEta",
     &MesonAccessors::definition,
     [](const std::function<void()>& first, const std::function<void()>& read) {
       first();
       std::vector<std::thread> readers;
       for (std::size_t r = 0; r < kReaders; ++r) readers.emplace_back(read);
       for (std::thread& reader : readers) reader.join();
     }},
    {"the first call's thread is joined",
     "ZefKaonZeroLong",
     &MesonAccessors::named,
     [](const std::function<void()>& first, const std::function<void()>& read) {
       std::thread(first).join();
       read();
     }},
    {"a mutex",
     "ZefJPsi",
     &MesonAccessors::namedDefinition,
     [](const std::function<void()>& first, const std::function<void()>& read) {
       std::mutex mutex;
       bool made = false;
       std::vector<std::thread> readers;
       for (std::size_t r = 0; r < kReaders; ++r) {
         readers.emplace_back([&] {
           for (;;) {
             {
               const std::lock_guard<std::mutex> lock(mutex);
               if (made) break;
             }
             std::this_thread::yield();
           }
           read();
         });
       }
       first();
       {
         const std::lock_guard<std::mutex> lock(mutex);
         made = true;
       }
       for (std::thread& reader : readers) reader.join();
     }},
    {"a release store read by an acquire load",
     "ZefKaonPlus",
     &MesonAccessors::definition,
     [](const std::function<void()>& first, const std::function<void()>& read) {
       std::atomic<bool> made{false};
       std::vector<std::thread> readers;
       for (std::size_t r = 0; r < kReaders; ++r) {
         readers.emplace_back([&] {
           while (!made.load(std::memory_order_acquire)) std::this_thread::yield();
           read();
         });
       }
       first();
       made.store(true, std::memory_order_release);
       for (std::thread& reader : readers) reader.join();
     }},
  };
  return handovers;
}
}  // namespace

// Each runs in a fresh process, so its meson's first call is the one it
// hands over; the readers start before that call where the hand-over is not
// the start itself.
TEST(Concurrency, EachDocumentedHandoverPassesTheFirstCallOn)
{
  for (const Handover& handover : Handovers()) {
    SCOPED_TRACE(std::string(handover.mesonClass) + ", handed over by " + handover.name);
    RunInFreshProcess([&handover] {
      const MesonAccessors& meson = AccessorsOf(handover.mesonClass);
      // Written by the first call's thread before the hand-over, read after.
      const ZefParticleDefinition* made = nullptr;
      const MesonAccessor firstCall = meson.*handover.firstCall;
      handover.run([&made, firstCall] { made = firstCall(); },
                   [&meson, &made] { ReadAfterHandover(meson, made); });
    });
  }
}

TEST(Concurrency, AfterConstructionEveryAccessorAndOperationOnlyReads)
{
  const auto& mesons = ExpectedMesons();
  const auto& accessors = AllMesonAccessors();
  ASSERT_EQ(accessors.size(), mesons.size());

  ZefMesonConstructor::ConstructParticle();
  const ZefParticleTable* table = ZefParticleTable::GetParticleTable();
  std::vector<ZefParticleDefinition*> made;
  std::vector<std::array<MesonAccessor, 3>> calls;
  for (std::size_t i = 0; i < mesons.size(); ++i) {
    ASSERT_EQ(accessors[i].className, mesons[i].className);
    ZefParticleDefinition* definition = table->FindParticle(mesons[i].name);
    ASSERT_NE(definition, nullptr) << mesons[i].name;
    made.push_back(definition);
    calls.push_back({accessors[i].definition, accessors[i].named, accessors[i].namedDefinition});
  }
  const std::size_t entries = table->entries();

  std::latch start(kThreads);
  std::vector<ThreadResult> results(kThreads);
  std::vector<std::thread> threads;
  for (std::size_t t = 0; t < kThreads; ++t) {
    threads.emplace_back([&, t] {
      ThreadResult& result = results[t];
      start.arrive_and_wait();
      for (int round = 0; round < kRounds; ++round) {
        // Half the threads walk the classes backwards, so that different
        // classes are read at the same moment too.
        for (std::size_t n = 0; n < made.size(); ++n) {
          const std::size_t i = t % 2 == 0 ? n : made.size() - 1 - n;
          for (std::size_t a = 0; a < calls[i].size(); ++a) {
            ZefParticleDefinition* got = calls[i][a]();
            if (got != made[i] && result.mismatches++ == 0) {
              std::ostringstream what;
              what << mesons[i].className << " accessor " << a << " returned " << got
                   << " instead of " << made[i] << " in round " << round;
              result.first = what.str();
            }
          }
        }
        ZefMesonConstructor::ConstructParticle();
        ZefMesonConstructor::ConstructLightMesons();
        ZefMesonConstructor::ConstructCharmMesons();
        ZefMesonConstructor::ConstructBottomMesons();
      }
    });
  }
  for (std::thread& thread : threads) thread.join();

  for (std::size_t t = 0; t < kThreads; ++t) {
    EXPECT_EQ(results[t].mismatches, 0u) << "thread " << t << ": " << results[t].first;
  }
  // cppcheck-suppress knownConditionTrueFalse ; what the threads must not have changed
  EXPECT_EQ(table->entries(), entries) << "a call after construction made a definition";
}
