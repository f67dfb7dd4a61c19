// The particle table's indexes: lookups by name and by PDG code find what
// entered however large the table grows and however its keys collide,
// allocate nothing, and a failed entry leaves the table as it was.

#include "AllocationCounter.hh"
#include "DefinitionRow.hh"
#include "FreshProcess.hh"
#include "ZefDecayTable.hh"
#include "ZefIndexHash.hh"
#include "ZefOperationProbe.hh"
#include "ZefParticleDefinition.hh"
#include "ZefParticleTable.hh"
#include "ZefPhaseSpaceDecayChannel.hh"

#include <gtest/gtest.h>

#include <memory>
#include <new>
#include <string>
#include <string_view>
#include <vector>

namespace
{
ZefParticleTable& Table() { return *ZefParticleTable::GetParticleTable(); }

ZefParticleDefinition* MakeParticle(const std::string& name, int pdg,
                                    ZefDecayTable* decayTable = nullptr)
{
  return NewDefinition({.name = name,
                        .mass = 1.0,
                        .parity = -1,
                        .pdgEncoding = pdg,
                        .decayTable = decayTable,
                        .subType = "test"});
}

// Names long enough to need heap storage, so that a lookup that copied its
// key would show as an allocation.
std::string NameOf(int i) { return "test particle number " + std::to_string(i); }

TEST(TableLookup, ByCodeGivesTheFirstDefinitionEnteredWithThatCode)
{
  RunInFreshProcess([] {
    ZefParticleDefinition* first = MakeParticle("first", 777);
    ZefParticleDefinition* second = MakeParticle("second", 777);
    EXPECT_EQ(Table().FindParticle(777), first);
    EXPECT_EQ(Table().FindParticle("first"), first);
    EXPECT_EQ(Table().FindParticle("second"), second);
    EXPECT_EQ(Table().entries(), 2u);
  });
}

// Several thousand definitions make both indexes grow many times; two
// definitions share each code, with codes of both signs and zero.
TEST(TableLookup, FindsEveryDefinitionAfterManyGrowthsWithoutAllocating)
{
  RunInFreshProcess([] {
    constexpr int kCount = 5000;
    std::vector<ZefParticleDefinition*> made;
    std::vector<std::string> names;
    for (int i = 0; i < kCount; ++i) {
      names.push_back(NameOf(i));
      made.push_back(MakeParticle(names.back(), i / 2 - kCount / 4));
    }
    const std::string unknownName = NameOf(kCount);

    AllocationCounter::FailAt(0);
    std::vector<std::string> wrong;
    for (std::size_t i = 0; i < made.size(); ++i) {
      if (Table().FindParticle(names[i]) != made[i]) wrong.push_back("name " + names[i]);
      const int code = static_cast<int>(i / 2) - kCount / 4;
      if (Table().FindParticle(code) != made[i - i % 2]) wrong.push_back(std::to_string(code));
    }
    const bool unknownFound = Table().FindParticle(unknownName) != nullptr ||
                              Table().FindParticle(kCount) != nullptr ||
                              Table().FindParticle(-kCount) != nullptr;
    const std::size_t allocations = AllocationCounter::SinceArmed();

    EXPECT_TRUE(wrong.empty()) << wrong.size() << " lookups wrong, the first: " << wrong.front();
    EXPECT_FALSE(unknownFound);
    EXPECT_EQ(allocations, 0u) << "lookups allocated";
    EXPECT_EQ(Table().entries(), static_cast<std::size_t>(kCount));
  });
}

// Keys whose hashes agree in their low 10 bits start their probe at the same
// slot of any index up to 1,024 slots, so they fill one run of neighbouring
// slots. 64 of them take the indexes through 16, 32, 64 and 128 slots, each
// exactly half full once: a probe that skipped slots would miss entries or
// never reach a free slot. Each lookup is checked after each entry, found
// or missed; the ctest timeout catches a probe that never ends.
TEST(TableLookup, FindsAndMissesWhenKeysCluster)
{
  RunInFreshProcess([] {
    constexpr std::size_t kCluster = 1024;
    constexpr std::size_t kCount = 64;
    std::vector<std::string> names;
    std::vector<int> codes;
    for (int i = 0; names.size() <= kCount; ++i) {
      std::string name = NameOf(i);
      if (zef::particles::NameHash(name) % kCluster == 0) names.push_back(name);
    }
    for (int code = 1; codes.size() <= kCount; ++code) {
      if (zef::particles::CodeHash(code) % kCluster == 0) codes.push_back(code);
    }
    // The last of each is never entered: it is the miss.
    const std::string missingName = names.back();
    const int missingCode = codes.back();

    std::vector<ZefParticleDefinition*> made;
    for (std::size_t n = 0; n < kCount; ++n) {
      made.push_back(MakeParticle(names[n], codes[n]));
      SCOPED_TRACE(std::to_string(n + 1) + " clustered definitions entered");
      for (std::size_t i = 0; i <= n; ++i) {
        ASSERT_EQ(Table().FindParticle(names[i]), made[i]) << "name " << names[i];
        ASSERT_EQ(Table().FindParticle(codes[i]), made[i]) << "code " << codes[i];
      }
      ASSERT_EQ(Table().FindParticle(missingName), nullptr) << "name " << missingName;
      ASSERT_EQ(Table().FindParticle(missingCode), nullptr) << "code " << missingCode;
    }
  });
}

// Names whose hashes agree whole, through the tests' build of the layer,
// which lets a test choose the name index's hash: each name finds its own
// definition, one never entered finds none, and one entered is refused
// again by name alone.
TEST(TableLookup, NamesWhoseHashesAgreeAreToldApartByTheNameItself)
{
  RunInFreshProcess([] {
    ZefOperationProbe::SetNameHash([](std::string_view) -> std::size_t { return 42; });
    const std::vector<std::string> names = {"first", "second", "third"};
    std::vector<ZefParticleDefinition*> made;
    for (std::size_t i = 0; i < names.size(); ++i) {
      made.push_back(MakeParticle(names[i], 900 + static_cast<int>(i)));
    }
    for (std::size_t i = 0; i < names.size(); ++i) {
      EXPECT_EQ(Table().FindParticle(names[i]), made[i]) << names[i];
    }
    EXPECT_EQ(Table().FindParticle("never entered"), nullptr);
    EXPECT_THROW(MakeParticle("second", 999), ZefDuplicateParticleError);
    EXPECT_EQ(Table().entries(), names.size());
    ZefOperationProbe::SetNameHash(nullptr);
  });
}

// Entering the ninth definition makes both indexes and the list grow: each
// of its allocations fails in turn, and after each failure the table is as
// it was, nothing is left allocated, and the decay table is the caller's.
TEST(TableLookup, AFailedEntryLeavesTheTableUnchanged)
{
  RunInFreshProcess([] {
    std::vector<ZefParticleDefinition*> made;
    made.reserve(8);
    for (int i = 0; i < 8; ++i) made.push_back(MakeParticle(NameOf(i), 100 + i));
    const std::string ninth = NameOf(8);
    auto decays = std::make_unique<ZefDecayTable>();
    decays->Insert(new ZefPhaseSpaceDecayChannel(ninth, 1, 1, "gamma"));

    ZefParticleDefinition* entered = nullptr;
    std::size_t failures = 0;
    for (std::size_t k = 1; entered == nullptr && k < 64; ++k) {
      const std::size_t live = AllocationCounter::Live();
      AllocationCounter::FailAt(k);
      try {
        entered = MakeParticle(ninth, 108, decays.get());
      } catch (const std::bad_alloc&) {
        ++failures;
      }
      const bool fired = AllocationCounter::Fired();
      AllocationCounter::FailAt(0);
      const std::size_t liveAfter = AllocationCounter::Live();
      if (!fired) break;
      SCOPED_TRACE("allocation " + std::to_string(k) + " failed");
      ASSERT_EQ(entered, nullptr);
      EXPECT_EQ(liveAfter, live);
      EXPECT_EQ(Table().entries(), 8u);
      EXPECT_EQ(Table().FindParticle(ninth), nullptr);
      EXPECT_EQ(Table().FindParticle(108), nullptr);
      for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(Table().FindParticle(NameOf(i)), made[static_cast<std::size_t>(i)]);
        EXPECT_EQ(Table().FindParticle(100 + i), made[static_cast<std::size_t>(i)]);
      }
      EXPECT_EQ(decays->entries(), 1u);
    }
    EXPECT_GE(failures, 3u) << "the entry did not grow both indexes and the list";
    ASSERT_NE(entered, nullptr);
    EXPECT_EQ(entered->GetDecayTable(), decays.release());
    EXPECT_EQ(Table().FindParticle(ninth), entered);
    EXPECT_EQ(Table().FindParticle(108), entered);
  });
}
}  // namespace
