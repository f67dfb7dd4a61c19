// Once the mesons are made on one thread, any number of threads may call
// every accessor and every operation of the meson constructor at once: they
// only read the instance pointers. Built with ThreadSanitizer, this test
// shows that no such call writes anything.

#include "MesonAccessors.hh"
#include "MesonCatalogue.hh"
#include "ZefMesonConstructor.hh"
#include "ZefParticleTable.hh"

#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <latch>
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
}  // namespace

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
