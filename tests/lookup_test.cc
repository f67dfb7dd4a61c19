// The particle table's indexes: lookups by name and by PDG code find what
// entered however large the table grows, allocate nothing, and a failed
// entry leaves the table as it was.

#include "AllocationCounter.hh"
#include "DefinitionRow.hh"
#include "FreshProcess.hh"
#include "ZefDecayTable.hh"
#include "ZefParticleDefinition.hh"
#include "ZefParticleTable.hh"
#include "ZefPhaseSpaceDecayChannel.hh"

#include <gtest/gtest.h>

#include <memory>
#include <new>
#include <string>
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

// Entering the ninth definition makes both indexes and the list grow: each
// of its allocations fails in turn, and after each failure the table is as
// it was, nothing is left allocated, and the decay table is the caller's.
TEST(TableLookup, AFailedEntryLeavesTheTableUnchanged)
{
  RunInFreshProcess([] {
    std::vector<ZefParticleDefinition*> made;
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
