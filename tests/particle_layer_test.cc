// The particle-management layer on its own: the table's lookups and its
// refusal of a second definition under a known name, decay tables and
// channels, and the ownership rules on their failure paths.

#include "DefinitionRow.hh"
#include "FreshProcess.hh"
#include "OperationRecorder.hh"
#include "ZefDalitzDecayChannel.hh"
#include "ZefDecayTable.hh"
#include "ZefKL3DecayChannel.hh"
#include "ZefParticleDefinition.hh"
#include "ZefParticleTable.hh"
#include "ZefPhaseSpaceDecayChannel.hh"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace
{
// Every call goes through GetParticleTable, which an active OperationRecorder counts as an
// operation. So the failure tests use this helper only after their recorders are gone, and the
// probe test holds on to one pointer instead.
ZefParticleTable& Table() { return *ZefParticleTable::GetParticleTable(); }

// A definition with the given name, code and mass; every other value plain.
ZefParticleDefinition* MakeParticle(const std::string& name, int pdg, double mass,
                                    ZefDecayTable* decayTable = nullptr)
{
  // Fields not named here take the defaults of the row. A non-null decayTable belongs to the new
  // definition once this returns. If it throws, the table is still the caller's, which is why
  // callers that expect a throw pass the raw pointer of a unique_ptr they keep.
  return NewDefinition({.name = name,
                        .mass = mass,
                        .width = 0.5,
                        .charge = 1,
                        .parity = -1,
                        .doubledIsospin = 2,
                        .doubledIsospin3 = 2,
                        .gParity = -1,
                        .pdgEncoding = pdg,
                        .lifetime = 3.0,
                        .decayTable = decayTable,
                        .subType = "test"});
}

TEST(ParticleTable, FindsDefinitionsByNameAndCodeAndKeepsTheirOrder)
{
  // The particle table is one per process and refuses a name it already has. A fresh process lets
  // each test use "alpha" again and state exact counts such as two entries.
  RunInFreshProcess([] {
    ZefParticleDefinition* alpha = MakeParticle("alpha", 9001, 10);
    // The code is the exact negative of alpha's, so a lookup by code that ignored the sign would
    // return the wrong one of the two.
    ZefParticleDefinition* beta = MakeParticle("beta", -9001, 20);

    EXPECT_EQ(Table().FindParticle("alpha"), alpha);
    EXPECT_EQ(Table().FindParticle("beta"), beta);
    EXPECT_EQ(Table().FindParticle(9001), alpha);
    EXPECT_EQ(Table().FindParticle(-9001), beta);
    EXPECT_EQ(Table().entries(), 2u);
    // Positions follow the order of construction: alpha was made first and is at 0, beta at 1. The
    // iterators below must give the same order.
    EXPECT_EQ(Table().GetParticle(0), alpha);
    EXPECT_EQ(Table().GetParticle(1), beta);
    // The parentheses around the expected vector are needed: the preprocessor would otherwise
    // split the macro's arguments at the comma inside the braces.
    EXPECT_EQ(std::vector<ZefParticleDefinition*>(Table().begin(), Table().end()),
              (std::vector<ZefParticleDefinition*>{alpha, beta}));
  });
}

TEST(ParticleTable, UnknownNamesAndCodesGiveNull)
{
  RunInFreshProcess([] {
    MakeParticle("alpha", 9001, 10);
    // Near misses of "alpha": other case, a trailing space, a prefix. The match must be exact,
    // with no trimming or folding, and a miss gives null instead of throwing.
    for (const char* name : {"", "Alpha", "alpha ", "alph", "beta"}) {
      EXPECT_EQ(Table().FindParticle(std::string(name)), nullptr) << '"' << name << '"';
    }
    // -9001 is the negative of a known code: the table must not fall back to the particle of
    // opposite sign. 9002 is a plain neighbour, and 0 belongs to no definition here.
    for (int pdg : {0, -9001, 9002}) EXPECT_EQ(Table().FindParticle(pdg), nullptr) << pdg;
  });
}

TEST(ParticleTable, RefusesASecondDefinitionUnderAKnownName)
{
  RunInFreshProcess([] {
    ZefParticleDefinition* known = MakeParticle("alpha", 9001, 10);

    // The refused definition brings a decay table with a channel: it stays
    // the caller's, whole (a table released by the refusal would be read
    // after its release here and freed twice below).
    auto table = std::make_unique<ZefDecayTable>();
    // Insert takes over the channel, so nothing else here deletes it; the unique_ptr releases the
    // table and the channel with it.
    table->Insert(new ZefPhaseSpaceDecayChannel("alpha", 1, 2, "gamma", "gamma"));
    try {
      // Only the name collides. Code 9002 and mass 99 differ from the known 9001 and 10, so the
      // checks below can tell whether any value of the refused definition got into the table or
      // into the known one.
      MakeParticle("alpha", 9002, 99, table.get());
      ADD_FAILURE() << "a second \"alpha\" was accepted";
    } catch (const ZefDuplicateParticleError& error) {
      EXPECT_EQ(error.ParticleName(), "alpha");
      EXPECT_NE(std::string(error.what()).find("\"alpha\""), std::string::npos) << error.what();
    }
    // This must stop the test on failure, because the next line asks for channel 0, which an empty
    // table answers with an exception.
    ASSERT_EQ(table->entries(), 1u);
    EXPECT_EQ(table->GetDecayChannel(0)->GetDaughterName(0), "gamma");

    EXPECT_EQ(Table().entries(), 1u);
    EXPECT_EQ(Table().FindParticle("alpha"), known);
    EXPECT_EQ(known->GetMass(), 10);
    EXPECT_EQ(known->GetPDGEncoding(), 9001);
    EXPECT_EQ(known->GetDecayTable(), nullptr);
    // The name is refused, so the code must not be entered either: an index by code filled before
    // the name check would show up here as a hit on 9002.
    EXPECT_EQ(Table().FindParticle(9002), nullptr);
  });
}

TEST(ParticleDefinition, KeepsAllValuesAsPassed)
{
  RunInFreshProcess([] {
    // The definition made below takes this table over, so the test does not delete it.
    auto* table = new ZefDecayTable();
    // Every value unlike the others of its type, so that two swapped
    // arguments show.
    auto* definition = NewDefinition({.name = "gamma_x",
                                      .mass = 1.5,
                                      .width = 2.5,
                                      .charge = -1,
                                      .doubledSpin = 3,
                                      .parity = 1,
                                      .cConjugation = -1,
                                      .doubledIsospin = 4,
                                      .doubledIsospin3 = -2,
                                      .gParity = 2,
                                      .particleType = "lepton",
                                      .leptonNumber = 5,
                                      .baryonNumber = -6,
                                      .pdgEncoding = 77,
                                      .stable = true,
                                      .lifetime = 6.5,
                                      .decayTable = table,
                                      .shortLived = false,
                                      .subType = "sub",
                                      .antiPdgEncoding = -77,
                                      .magneticMoment = 0.25});
    // The getters are compared exactly, floating-point values included: they are to be stored, not
    // converted, so there is no rounding to allow for.
    EXPECT_EQ(definition->GetParticleName(), "gamma_x");
    EXPECT_EQ(definition->GetMass(), 1.5);
    EXPECT_EQ(definition->GetWidth(), 2.5);
    EXPECT_EQ(definition->GetCharge(), -1);
    EXPECT_EQ(definition->GetDoubledSpin(), 3);
    EXPECT_EQ(definition->GetParity(), 1);
    EXPECT_EQ(definition->GetCConjugation(), -1);
    EXPECT_EQ(definition->GetDoubledIsospin(), 4);
    EXPECT_EQ(definition->GetDoubledIsospin3(), -2);
    EXPECT_EQ(definition->GetGParity(), 2);
    EXPECT_EQ(definition->GetParticleType(), "lepton");
    EXPECT_EQ(definition->GetLeptonNumber(), 5);
    EXPECT_EQ(definition->GetBaryonNumber(), -6);
    EXPECT_EQ(definition->GetPDGEncoding(), 77);
    // A bool has only two values, so the two flags are set to opposite ones: stable true,
    // short-lived false. Swapping them would fail both this check and the one on IsShortLived.
    EXPECT_TRUE(definition->IsStable());
    EXPECT_EQ(definition->GetLifetime(), 6.5);
    EXPECT_EQ(definition->GetDecayTable(), table);
    EXPECT_FALSE(definition->IsShortLived());
    EXPECT_EQ(definition->GetParticleSubType(), "sub");
    EXPECT_EQ(definition->GetAntiPDGEncoding(), -77);
    EXPECT_EQ(definition->GetMagneticMoment(), 0.25);
  });
}

// A phase-space channel whose destruction the test can see: a decay table
// releases its channels with itself.
class WatchedChannel : public ZefPhaseSpaceDecayChannel
{
 public:
  // The flag is held by reference so that the destructor's write reaches the test's own variable,
  // which can still be read after the channel is gone.
  explicit WatchedChannel(bool& released)
    : ZefPhaseSpaceDecayChannel("alpha", 1, 2, "gamma", "gamma"), fReleased(released)
  {}
  // A copy would set the shared flag when it was destroyed itself, and report a release while the
  // original channel was still in its table.
  WatchedChannel(const WatchedChannel&) = delete;
  WatchedChannel& operator=(const WatchedChannel&) = delete;
  // The override compiles only because the base destructor is virtual, and that is also what
  // brings a delete through a base pointer here.
  ~WatchedChannel() override { fReleased = true; }

 private:
  bool& fReleased;
};

// SetDecayTable releases the table it replaces, and keeps the one it is
// given, the definition's own current table included.
TEST(ParticleDefinition, SetDecayTableReleasesTheReplacedTableAndKeepsTheGivenOne)
{
  struct Case
  {
    const char* what;
    bool sameTable;  // set the table the definition already has
  };
  const Case cases[] = {{"a new table", false}, {"its own current table", true}};
  for (const Case& c : cases) {
    RunInFreshProcess([&] {
      SCOPED_TRACE(c.what);
      bool firstReleased = false;
      auto* first = new ZefDecayTable();
      // The channel stands in for its table: first releases it on its own destruction, so
      // firstReleased tells whether the table itself was released.
      first->Insert(new WatchedChannel(firstReleased));
      ZefParticleDefinition* alpha = MakeParticle("alpha", 9001, 1, first);

      // In the second case this is the same pointer as first. A SetDecayTable that deleted the old
      // table without comparing the two would leave the definition with a released one.
      ZefDecayTable* given = c.sameTable ? alpha->GetDecayTable() : new ZefDecayTable();
      alpha->SetDecayTable(given);

      EXPECT_EQ(alpha->GetDecayTable(), given);
      // With a new table the old one must be gone, so the flag is true; with the same table it
      // must still be false.
      EXPECT_EQ(firstReleased, !c.sameTable) << "the table held before";
      // The contents are read only if the flag says the table survived. Otherwise a failing case
      // would go on to read released memory instead of just reporting the failed expectation
      // above.
      if (c.sameTable && !firstReleased) {
        ASSERT_EQ(given->entries(), 1u);
        EXPECT_EQ(given->GetDecayChannel(0)->GetDaughterName(1), "gamma");
      }
    });
  }
}

TEST(DecayTable, KeepsChannelsInInsertionOrderWithRatiosAsGiven)
{
  RunInFreshProcess([] {
    // The table is a local object and releases the four inserted channels when the lambda ends.
    ZefDecayTable table;
    const double ratios[] = {0.1, 0.6, 0.05, 0.2};  // not sorted, sum below 1
    for (double ratio : ratios) {
      table.Insert(new ZefPhaseSpaceDecayChannel("alpha", ratio, 1, "beta"));
    }
    ASSERT_EQ(table.entries(), 4u);
    for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(table.GetDecayChannel(i)->GetBR(), ratios[i]);
    // The sum 0.1 + 0.6 + 0.05 + 0.2 is rounded at each addition, so it is compared within a few
    // units in the last place, while the single ratios above must match exactly. A sum of 0.95
    // also shows that nothing is scaled up to 1.
    EXPECT_DOUBLE_EQ(table.GetSumOfBranchingRatios(), 0.95);
    // Index 4 equals the number of entries, the first one past the end.
    EXPECT_THROW(table.GetDecayChannel(4), std::out_of_range);
  });
}

TEST(DecayChannels, KeepTheirNamesAndRolesAndResolveDaughtersOnDemand)
{
  RunInFreshProcess([] {
    // The four ratios are different powers of two, so each is exact in binary and none can be
    // mistaken for another channel's.
    const ZefPhaseSpaceDecayChannel phaseSpace("alpha", 0.5, 2, "beta", "gamma");
    const ZefKL3DecayChannel kl3("alpha", 0.25, "pion", "lepton", "neutrino");
    const ZefDalitzDecayChannel dalitz("alpha", 0.125, "e-", "e+");
    const ZefPhaseSpaceDecayChannel fourBody("alpha", 0.0625, 4, "pi+", "pi-", "pi0", "gamma");

    struct Case
    {
      // The reference to the base class sends each check through the common interface, whatever
      // the channel's own type. The channels are locals of the lambda and outlive this array.
      const ZefVDecayChannel& channel;
      ZefDecayChannelKind kind;
      double ratio;
      int daughters;
      std::vector<std::string> names;
    };
    const Case cases[] = {
      {phaseSpace, ZefDecayChannelKind::PhaseSpace, 0.5, 2, {"beta", "gamma", "", ""}},
      {kl3, ZefDecayChannelKind::KL3, 0.25, 3, {"pion", "lepton", "neutrino", ""}},
      {dalitz, ZefDecayChannelKind::Dalitz, 0.125, 2, {"e-", "e+", "", ""}},
      {fourBody, ZefDecayChannelKind::PhaseSpace, 0.0625, 4, {"pi+", "pi-", "pi0", "gamma"}},
    };
    for (const Case& c : cases) {
      SCOPED_TRACE(std::to_string(c.daughters) + " daughters, " + c.names[0]);
      EXPECT_EQ(c.channel.GetKind(), c.kind);
      EXPECT_EQ(c.channel.GetParentName(), "alpha");
      EXPECT_EQ(c.channel.GetBR(), c.ratio);
      EXPECT_EQ(c.channel.GetNumberOfDaughters(), c.daughters);
      // All four slots are read, beyond the count too: a two-body channel must give an empty name
      // for slots 2 and 3.
      for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(c.channel.GetDaughterName(i), c.names[static_cast<std::size_t>(i)]) << i;
      }
    }
    EXPECT_EQ(kl3.GetPionName(), "pion");
    EXPECT_EQ(kl3.GetLeptonName(), "lepton");
    EXPECT_EQ(kl3.GetNeutrinoName(), "neutrino");
    EXPECT_EQ(dalitz.GetLeptonName(), "e-");
    EXPECT_EQ(dalitz.GetAntiLeptonName(), "e+");

    // Names only until the table knows them.
    EXPECT_EQ(phaseSpace.GetParent(), nullptr);
    EXPECT_EQ(phaseSpace.GetDaughter(0), nullptr);
    // beta is entered after the channel was built and after a lookup that gave null. Finding it
    // now shows that the name is looked up at each call and that the earlier null was not
    // remembered.
    ZefParticleDefinition* beta = MakeParticle("beta", 9002, 1);
    ZefParticleDefinition* alpha = MakeParticle("alpha", 9001, 3);
    EXPECT_EQ(phaseSpace.GetDaughter(0), beta);
    EXPECT_EQ(phaseSpace.GetDaughter(1), nullptr);  // "gamma" is still unknown
    EXPECT_EQ(phaseSpace.GetDaughter(2), nullptr);  // an empty slot names no particle
    // With a particle whose name is empty in the table, a plain lookup of the empty slot's name
    // would find it. Slot 3 must give null all the same, so the getter has to treat empty slots
    // apart.
    MakeParticle("", 9000, 1);
    EXPECT_EQ(phaseSpace.GetDaughter(3), nullptr) << "an empty slot resolved to a particle";
    EXPECT_EQ(phaseSpace.GetParent(), alpha);

    // cppcheck-suppress unusedScopedObject ; the constructor must throw
    EXPECT_THROW(ZefPhaseSpaceDecayChannel("alpha", 1, 5, "a", "b", "c", "d"), std::out_of_range);
    // cppcheck-suppress unusedScopedObject ; the constructor must throw
    EXPECT_THROW(ZefPhaseSpaceDecayChannel("alpha", 1, -1, "a"), std::out_of_range);
  });
}

// A failing operation changes nothing, and what it was handed stays the
// caller's to release.
TEST(OperationFailures, LeaveTheLayerUnchangedAndOwnershipWithTheCaller)
{
  RunInFreshProcess([] {
    ZefParticleDefinition* alpha = MakeParticle("alpha", 9001, 1);
    ZefDecayTable table;
    auto channel = std::make_unique<ZefPhaseSpaceDecayChannel>("alpha", 1, 1, "beta");
    auto decays = std::make_unique<ZefDecayTable>();
    {
      // Operations are counted from 1, so this recorder fails the very first one. The braces end
      // its life before the next block, where a new recorder starts counting again.
      OperationRecorder failEverything(1);
      EXPECT_THROW(MakeParticle("beta", 9002, 1, decays.get()), InjectedFailure);
    }
    {
      OperationRecorder failEverything(1);
      // Only the raw pointer is passed and the unique_ptr keeps the channel. Calling release()
      // here would leak it, since a failed Insert takes nothing over.
      EXPECT_THROW(table.Insert(channel.get()), InjectedFailure);
    }
    {
      OperationRecorder failEverything(1);
      EXPECT_THROW(alpha->SetDecayTable(decays.get()), InjectedFailure);
    }
    // The state is read with no recorder alive, because Table() and the lookup by name are
    // operations themselves and would be counted or made to fail.
    EXPECT_EQ(Table().FindParticle("beta"), nullptr);
    EXPECT_EQ(Table().entries(), 1u);
    EXPECT_EQ(table.entries(), 0u);
    EXPECT_EQ(alpha->GetDecayTable(), nullptr);
    // Null is refused by an exception of its own kind, with no recorder involved, so it is the
    // layer's own check and not an injected failure.
    EXPECT_THROW(table.Insert(nullptr), std::invalid_argument);
    // The caller still owns `channel` and `decays` and releases them here; a
    // layer that had taken either would free it a second time.
  });
}

// One bounds rule for every indexed getter: an index outside its range
// throws std::out_of_range; a channel always has its four daughter slots.
TEST(IndexedGetters, ThrowOutOfRangeOutsideTheirBoundsAndOnlyThere)
{
  RunInFreshProcess([] {
    MakeParticle("alpha", 9001, 1);
    ZefDecayTable decays;
    // A Dalitz channel has two daughters, so index 3 lies past its count but inside its four
    // slots. That is the case in which a bound on the count and a bound on the slots give
    // different answers.
    decays.Insert(new ZefDalitzDecayChannel("alpha", 1, "e-", "e+"));
    const ZefVDecayChannel& channel = *decays.GetDecayChannel(0);

    struct Case
    {
      const char* call;
      // Each call is stored and run only in the loop below, where the exception can be checked.
      // The lambdas refer to decays and channel, which live until the end of the test.
      std::function<void()> get;
      bool throws;
    };
    const Case cases[] = {
      {"GetParticle(0)", [] { Table().GetParticle(0); }, false},
      {"GetParticle(entries)", [] { Table().GetParticle(1); }, true},
      {"GetDecayChannel(0)", [&] { decays.GetDecayChannel(0); }, false},
      {"GetDecayChannel(entries)", [&] { decays.GetDecayChannel(1); }, true},
      {"GetDaughterName(3) beyond the count", [&] { channel.GetDaughterName(3); }, false},
      {"GetDaughterName(-1)", [&] { channel.GetDaughterName(-1); }, true},
      {"GetDaughterName(4)", [&] { channel.GetDaughterName(4); }, true},
      {"GetDaughter(3) beyond the count", [&] { channel.GetDaughter(3); }, false},
      {"GetDaughter(-1)", [&] { channel.GetDaughter(-1); }, true},
      {"GetDaughter(4)", [&] { channel.GetDaughter(4); }, true},
    };
    for (const Case& c : cases) {
      if (c.throws) {
        EXPECT_THROW(c.get(), std::out_of_range) << c.call;
      } else {
        EXPECT_NO_THROW(c.get()) << c.call;
      }
    }
    // The table above shows only that slot 3 does not throw; this adds what it gives, null.
    EXPECT_EQ(channel.GetDaughter(3), nullptr);
  });
}

TEST(OperationProbe, ReportsEachOperationWithItsSubject)
{
  RunInFreshProcess([] {
    // Built without a number, the recorder notes the operations and lets them all through.
    OperationRecorder recorder;
    // Fetched once and kept, since the expected list has a single GetParticleTable at its head.
    ZefParticleTable* table = ZefParticleTable::GetParticleTable();
    table->FindParticle("alpha");
    ZefParticleDefinition* alpha = MakeParticle("alpha", 9001, 1);
    auto* decays = new ZefDecayTable();
    decays->Insert(new ZefPhaseSpaceDecayChannel("alpha", 0.5, 1, "beta"));
    decays->Insert(new ZefKL3DecayChannel("alpha", 0.25, "pi0", "e+", "nu_e"));
    decays->Insert(new ZefDalitzDecayChannel("alpha", 0.25, "e-", "e+"));
    alpha->SetDecayTable(decays);
    // Lookups the layer makes for itself are not operations of a caller.
    decays->GetDecayChannel(0)->GetDaughter(0);
    // A lookup by code adds no record, unlike the lookup by name at the start: the expected list
    // ends with SetDecayTable.
    table->FindParticle(9001);

    // The subject is the name an operation concerns: for a channel and its insertion the parent's,
    // for SetDecayTable the definition's. Getting the particle table and making a decay table have
    // none. Each channel is constructed before it is inserted, hence the pairs.
    const std::vector<RecordedOperation> expected = {
      {ZefOperation::GetParticleTable, ""},
      {ZefOperation::FindParticle, "alpha"},
      {ZefOperation::ConstructDefinition, "alpha"},
      {ZefOperation::ConstructDecayTable, ""},
      {ZefOperation::ConstructPhaseSpaceChannel, "alpha"},
      {ZefOperation::InsertChannel, "alpha"},
      {ZefOperation::ConstructKL3Channel, "alpha"},
      {ZefOperation::InsertChannel, "alpha"},
      {ZefOperation::ConstructDalitzChannel, "alpha"},
      {ZefOperation::InsertChannel, "alpha"},
      {ZefOperation::SetDecayTable, "alpha"},
    };
    EXPECT_EQ(recorder.operations(), expected);
  });
}
}  // namespace
