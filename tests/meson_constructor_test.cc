// ZefMesonConstructor: which mesons each operation makes and in what order,
// that a meson already made is never made again, and how a failure inside
// one member stops the call and is completed by the next one.

#include "FreshProcess.hh"
#include "InstancePointer.hh"
#include "MesonCatalogue.hh"
#include "OperationRecorder.hh"
#include "ZefAntiBMesonZero.hh"
#include "ZefAntiBsMesonZero.hh"
#include "ZefAntiDMesonZero.hh"
#include "ZefAntiKaonZero.hh"
#include "ZefBMesonMinus.hh"
#include "ZefBMesonPlus.hh"
#include "ZefBMesonZero.hh"
#include "ZefBcMesonMinus.hh"
#include "ZefBcMesonPlus.hh"
#include "ZefBsMesonZero.hh"
#include "ZefDMesonMinus.hh"
#include "ZefDMesonPlus.hh"
#include "ZefDMesonZero.hh"
#include "ZefDecayTable.hh"
#include "ZefDsMesonMinus.hh"
#include "ZefDsMesonPlus.hh"
#include "ZefEta.hh"
#include "ZefEtaPrime.hh"
#include "ZefEtac.hh"
#include "ZefJPsi.hh"
#include "ZefKaonMinus.hh"
#include "ZefKaonPlus.hh"
#include "ZefKaonZero.hh"
#include "ZefKaonZeroLong.hh"
#include "ZefKaonZeroShort.hh"
#include "ZefMesonConstructor.hh"
#include "ZefParticleDefinition.hh"
#include "ZefParticleTable.hh"
#include "ZefPionMinus.hh"
#include "ZefPionPlus.hh"
#include "ZefPionZero.hh"
#include "ZefUpsiron.hh"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

// The constructor is a stateless entry point: no data, nothing virtual.
static_assert(std::is_empty_v<ZefMesonConstructor>);
static_assert(!std::is_polymorphic_v<ZefMesonConstructor>);
static_assert(!std::has_virtual_destructor_v<ZefMesonConstructor>);

namespace
{
using Accessor = ZefParticleDefinition* (*)();
using Op = ZefOperation;

// One member of a constructor group: the class, the particle name it makes
// its definition under, and its three accessors.
struct Member
{
  const char* className;
  const char* particle;
  Accessor definition;       // Definition()
  Accessor named;            // <Name>()
  Accessor namedDefinition;  // <Name>Definition(), the one the constructor calls
};

// clang-format off
#define ZEF_MEMBER(Name, particle) \
  {"Zef" #Name, particle, &Zef##Name::Definition, &Zef##Name::Name, &Zef##Name::Name##Definition}
// clang-format on

// The groups in calling order.
const Member kLight[] = {
  ZEF_MEMBER(PionPlus, "pi+"),
  ZEF_MEMBER(PionMinus, "pi-"),
  ZEF_MEMBER(PionZero, "pi0"),
  ZEF_MEMBER(Eta, "eta"),
  ZEF_MEMBER(EtaPrime, "eta_prime"),
  ZEF_MEMBER(KaonPlus, "kaon+"),
  ZEF_MEMBER(KaonMinus, "kaon-"),
  ZEF_MEMBER(KaonZero, "kaon0"),
  ZEF_MEMBER(AntiKaonZero, "anti_kaon0"),
  ZEF_MEMBER(KaonZeroLong, "kaon0L"),
  ZEF_MEMBER(KaonZeroShort, "kaon0S"),
};

const Member kCharm[] = {
  ZEF_MEMBER(DMesonPlus, "D+"),
  ZEF_MEMBER(DMesonMinus, "D-"),
  ZEF_MEMBER(DMesonZero, "D0"),
  ZEF_MEMBER(AntiDMesonZero, "anti_D0"),
  ZEF_MEMBER(DsMesonPlus, "Ds+"),
  ZEF_MEMBER(DsMesonMinus, "Ds-"),
  ZEF_MEMBER(Etac, "etac"),
  ZEF_MEMBER(JPsi, "J/psi"),
};

const Member kBottom[] = {
  ZEF_MEMBER(BMesonPlus, "B+"),
  ZEF_MEMBER(BMesonMinus, "B-"),
  ZEF_MEMBER(BMesonZero, "B0"),
  ZEF_MEMBER(AntiBMesonZero, "anti_B0"),
  ZEF_MEMBER(BsMesonZero, "Bs0"),
  ZEF_MEMBER(AntiBsMesonZero, "anti_Bs0"),
  ZEF_MEMBER(BcMesonPlus, "Bc+"),
  ZEF_MEMBER(BcMesonMinus, "Bc-"),
  ZEF_MEMBER(Upsiron, "Upsiron"),
};

#undef ZEF_MEMBER

// Light, charm and bottom, in the order ConstructParticle() calls them.
std::vector<Member> AllMembers()
{
  std::vector<Member> all(std::begin(kLight), std::end(kLight));
  all.insert(all.end(), std::begin(kCharm), std::end(kCharm));
  all.insert(all.end(), std::begin(kBottom), std::end(kBottom));
  return all;
}

std::vector<std::string> Particles(std::span<const Member> members)
{
  std::vector<std::string> names;
  for (const Member& m : members) names.emplace_back(m.particle);
  return names;
}

// The subjects of the recorded operations of one kind, in recorded order.
std::vector<std::string> Subjects(const OperationRecorder& recorder, ZefOperation operation)
{
  std::vector<std::string> subjects;
  for (const RecordedOperation& r : recorder.operations()) {
    if (r.operation == operation) subjects.push_back(r.subject);
  }
  return subjects;
}

ZefParticleTable& Table() { return *ZefParticleTable::GetParticleTable(); }

// Every member is set, its three accessors return the one pointer the table
// finds under its name, and the 28 pointers are distinct.
void ExpectAllSet()
{
  std::set<const ZefParticleDefinition*> distinct;
  for (const Member& m : AllMembers()) {
    SCOPED_TRACE(m.className);
    ZefParticleDefinition* found = Table().FindParticle(m.particle);
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(InstancePointer(m.className), found);
    EXPECT_EQ(m.namedDefinition(), found);
    EXPECT_EQ(m.named(), found);
    EXPECT_EQ(m.definition(), found);
    distinct.insert(found);
  }
  EXPECT_EQ(distinct.size(), 28u);
  EXPECT_EQ(Table().entries(), 28u);
}

// The hand-written groups agree with the meson catalogue on membership and
// order, so a slip in either shows here.
TEST(MesonConstructorGroups, AgreeWithTheCatalogue)
{
  const std::vector<ExpectedMeson>& mesons = ExpectedMesons();
  const std::vector<Member> all = AllMembers();
  ASSERT_EQ(mesons.size(), all.size());
  for (std::size_t i = 0; i < all.size(); ++i) {
    EXPECT_EQ(mesons[i].className, all[i].className);
    EXPECT_EQ(mesons[i].name, all[i].particle);
    const char* group = i < std::size(kLight)                       ? "light"
                        : i < std::size(kLight) + std::size(kCharm) ? "charm"
                                                                    : "bottom";
    EXPECT_EQ(mesons[i].group, group) << all[i].particle;
  }
}

TEST(MesonConstructor, OneCallMakesAllMesonsGroupByGroup)
{
  RunInFreshProcess([] {
    OperationRecorder recorder;
    ZefMesonConstructor::ConstructParticle();
    const std::vector<std::string> order = Particles(AllMembers());
    EXPECT_EQ(Subjects(recorder, Op::FindParticle), order);
    EXPECT_EQ(Subjects(recorder, Op::ConstructDefinition), order);

    recorder.clear();
    for (const Member& m : AllMembers()) {
      m.namedDefinition();
      m.named();
      m.definition();
    }
    EXPECT_TRUE(recorder.operations().empty()) << "an accessor of a set meson touched the table";
    ExpectAllSet();
    for (const Member& m : AllMembers()) {
      ExpectDefinitionMatches(Table().FindParticle(m.particle), ExpectedMesonNamed(m.particle));
    }
  });
}

TEST(MesonConstructor, ASecondCallMakesNothingAndTouchesNoTable)
{
  RunInFreshProcess([] {
    ZefMesonConstructor::ConstructParticle();
    std::vector<ZefParticleDefinition*> before;
    for (const Member& m : AllMembers()) before.push_back(InstancePointer(m.className));

    OperationRecorder recorder;
    ZefMesonConstructor::ConstructParticle();
    EXPECT_TRUE(recorder.operations().empty())
      << "first of " << recorder.operations().size() << ": " << recorder.operations().front();

    std::vector<ZefParticleDefinition*> after;
    for (const Member& m : AllMembers()) after.push_back(InstancePointer(m.className));
    EXPECT_EQ(after, before);
    EXPECT_EQ(Table().entries(), 28u);
  });
}

// A group operation alone makes its own members in order and nothing else;
// a later ConstructParticle() makes the rest and leaves that group alone.
TEST(MesonConstructor, AGroupAloneMakesExactlyItsMembers)
{
  struct Case
  {
    const char* group;
    void (*construct)();
    std::span<const Member> members;
  };
  const Case cases[] = {
    {"light", &ZefMesonConstructor::ConstructLightMesons, kLight},
    {"charm", &ZefMesonConstructor::ConstructCharmMesons, kCharm},
    {"bottom", &ZefMesonConstructor::ConstructBottomMesons, kBottom},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.group);
    RunInFreshProcess([&] {
      const std::vector<std::string> own = Particles(c.members);
      std::vector<std::string> others;
      for (const Member& m : AllMembers()) {
        if (std::find(own.begin(), own.end(), m.particle) == own.end()) {
          others.emplace_back(m.particle);
          EXPECT_EQ(InstancePointer(m.className), nullptr);
        }
      }

      OperationRecorder recorder;
      c.construct();
      EXPECT_EQ(Subjects(recorder, Op::ConstructDefinition), own);
      EXPECT_EQ(Table().entries(), own.size());
      for (const Member& m : AllMembers()) {
        const bool isOwn = std::find(own.begin(), own.end(), m.particle) != own.end();
        EXPECT_EQ(InstancePointer(m.className) != nullptr, isOwn) << m.className;
      }

      recorder.clear();
      ZefMesonConstructor::ConstructParticle();
      EXPECT_EQ(Subjects(recorder, Op::FindParticle), others);
      EXPECT_EQ(Subjects(recorder, Op::ConstructDefinition), others);
      ExpectAllSet();
    });
  }
}

// A meson an application asked for through one of its own accessors is
// returned as stored: the constructor neither looks it up nor makes it.
TEST(MesonConstructor, DoesNotRemakeAMesonAskedForBefore)
{
  struct Case
  {
    const char* call;
    const char* particle;
    Accessor accessor;
  };
  const Case cases[] = {
    {"ZefKaonPlus::KaonPlus()", "kaon+", &ZefKaonPlus::KaonPlus},
    {"ZefJPsi::Definition()", "J/psi", &ZefJPsi::Definition},
    {"ZefBcMesonMinus::BcMesonMinus()", "Bc-", &ZefBcMesonMinus::BcMesonMinus},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.call);
    RunInFreshProcess([&] {
      ZefParticleDefinition* early = c.accessor();
      ASSERT_NE(early, nullptr);

      OperationRecorder recorder;
      ZefMesonConstructor::ConstructParticle();
      std::vector<std::string> rest = Particles(AllMembers());
      std::erase(rest, c.particle);
      EXPECT_EQ(Subjects(recorder, Op::FindParticle), rest);
      EXPECT_EQ(Subjects(recorder, Op::ConstructDefinition), rest);
      EXPECT_EQ(Table().FindParticle(c.particle), early);
      ExpectAllSet();
    });
  }
}

TEST(MesonConstructor, AnObjectMakesNothingAndTheOperationsNeedNone)
{
  RunInFreshProcess([] {
    {
      OperationRecorder recorder;
      {
        const ZefMesonConstructor onTheStack;
      }
      delete new ZefMesonConstructor;
      EXPECT_TRUE(recorder.operations().empty());
    }
    EXPECT_EQ(Table().entries(), 0u);
    for (const Member& m : AllMembers()) EXPECT_EQ(InstancePointer(m.className), nullptr);

    // No object is alive now.
    ZefMesonConstructor::ConstructParticle();
    ExpectAllSet();
  });
}

// Records like OperationRecorder, and throws InjectedFailure at the first
// operation of one kind with one subject.
class FailingRecorder : public OperationRecorder
{
 public:
  FailingRecorder(ZefOperation operation, std::string subject)
    : fOperation(operation), fSubject(std::move(subject))
  {}

  void OnOperation(ZefOperation operation, std::string_view subject) override
  {
    OperationRecorder::OnOperation(operation, subject);
    if (!fFired && operation == fOperation && subject == fSubject) {
      fFired = true;
      throw InjectedFailure(operations().size());
    }
  }

 private:
  ZefOperation fOperation;
  std::string fSubject;
  bool fFired = false;
};

struct MemberFailure
{
  const char* what;
  ZefOperation operation;
  const char* particle;  // the failing member
  bool definitionMade;   // its definition entered the table before the throw
};

void PrintTo(const MemberFailure& c, std::ostream* out) { *out << c.what; }

class ConstructParticleFails : public ::testing::TestWithParam<MemberFailure>
{};

// An exception inside one member's first call leaves ConstructParticle() as
// it was thrown and stops it there: the members before stay set, the failing
// one and all after it are untouched. The next ConstructParticle() finishes
// the failed meson with its whole decay table and makes the rest, each once.
TEST_P(ConstructParticleFails, StopsAtTheFailureAndTheNextCallCompletes)
{
  const MemberFailure& c = GetParam();
  RunInFreshProcess([&] {
    const std::vector<Member> all = AllMembers();
    const std::vector<std::string> order = Particles(all);
    const auto failing =
      static_cast<std::size_t>(std::find(order.begin(), order.end(), c.particle) - order.begin());
    ASSERT_LT(failing, all.size());

    {
      FailingRecorder recorder(c.operation, c.particle);
      try {
        ZefMesonConstructor::ConstructParticle();
        ADD_FAILURE() << "ConstructParticle() did not throw";
      } catch (const InjectedFailure& failure) {
        // The very exception thrown, and nothing ran after it.
        EXPECT_EQ(failure.atOperation, recorder.operations().size());
        EXPECT_EQ(recorder.operations().back(), (RecordedOperation{c.operation, c.particle}));
      }
    }

    for (std::size_t i = 0; i < all.size(); ++i) {
      SCOPED_TRACE(all[i].className);
      ZefParticleDefinition* instance = InstancePointer(all[i].className);
      if (i < failing) {
        EXPECT_NE(instance, nullptr);
        EXPECT_EQ(instance, Table().FindParticle(all[i].particle));
      } else {
        EXPECT_EQ(instance, nullptr);
        const bool inTable = i == failing && c.definitionMade;
        EXPECT_EQ(Table().FindParticle(all[i].particle) != nullptr, inTable);
      }
    }

    OperationRecorder recorder;
    ASSERT_NO_THROW(ZefMesonConstructor::ConstructParticle());
    // The finished members return at once; the lookups start at the failed one.
    const std::vector<std::string> retried(order.begin() + static_cast<std::ptrdiff_t>(failing),
                                           order.end());
    EXPECT_EQ(Subjects(recorder, Op::FindParticle), retried);
    ExpectAllSet();
    const ExpectedMeson& expected = ExpectedMesonNamed(c.particle);
    ZefParticleDefinition* completed = Table().FindParticle(c.particle);
    ExpectDefinitionMatches(completed, expected);
    if (expected.hasDecayTable) {
      ASSERT_NE(completed->GetDecayTable(), nullptr);
      EXPECT_EQ(completed->GetDecayTable()->entries(), expected.channels.size());
    }
  });
}

INSTANTIATE_TEST_SUITE_P(
  InOneMember, ConstructParticleFails,
  ::testing::Values(MemberFailure{"pi0_Dalitz_channel", Op::ConstructDalitzChannel, "pi0", true},
                    MemberFailure{
                      "kaon0L_first_KL3_channel", Op::ConstructKL3Channel, "kaon0L", true},
                    MemberFailure{"kaon0S_attach", Op::SetDecayTable, "kaon0S", true},
                    MemberFailure{"D0_definition", Op::ConstructDefinition, "D0", false},
                    MemberFailure{"B_plus_lookup", Op::FindParticle, "B+", false}),
  [](const ::testing::TestParamInfo<MemberFailure>& instance) { return instance.param.what; });
}  // namespace
