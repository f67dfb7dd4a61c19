// ZefMesonConstructor: which mesons each operation makes and in what order,
// that a meson already made is never made again, and how a failure inside
// one member stops the call and is completed by the next one.

#include "FreshProcess.hh"
#include "InstancePointer.hh"
#include "MesonAccessors.hh"
#include "MesonCatalogue.hh"
#include "OperationRecorder.hh"
#include "ZefDecayTable.hh"
#include "ZefMesonConstructor.hh"
#include "ZefParticleDefinition.hh"
#include "ZefParticleTable.hh"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <set>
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
using Op = ZefOperation;

// One member of a constructor group: its expected row (class, particle
// name, group) and its three accessors.
struct Member
{
  std::string className;
  std::string particle;
  const MesonAccessors* accessors;
};

// The members of `group` ("light", "charm", "bottom"), or of every group
// when it is empty, in the catalogue's order, which is the order the
// constructor calls them in.
std::vector<Member> MembersOf(const std::string& group = "")
{
  std::vector<Member> members;
  for (const ExpectedMeson& meson : ExpectedMesons()) {
    if (group.empty() || meson.group == group) {
      members.push_back({meson.className, meson.name, &AccessorsOf(meson.className)});
    }
  }
  return members;
}

std::vector<Member> AllMembers() { return MembersOf(); }

std::vector<std::string> Particles(const std::vector<Member>& members)
{
  std::vector<std::string> names;
  names.reserve(members.size());
  for (const Member& m : members) names.push_back(m.particle);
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
// finds under its name, and the pointers are distinct.
void ExpectAllSet()
{
  std::set<const ZefParticleDefinition*> distinct;
  for (const Member& m : AllMembers()) {
    SCOPED_TRACE(m.className);
    ZefParticleDefinition* found = Table().FindParticle(m.particle);
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(InstancePointer(m.className), found);
    EXPECT_EQ(m.accessors->namedDefinition(), found);
    EXPECT_EQ(m.accessors->named(), found);
    EXPECT_EQ(m.accessors->definition(), found);
    distinct.insert(found);
  }
  EXPECT_EQ(distinct.size(), ExpectedMesons().size());
  EXPECT_EQ(Table().entries(), ExpectedMesons().size());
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
      m.accessors->namedDefinition();
      m.accessors->named();
      m.accessors->definition();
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
    EXPECT_EQ(Table().entries(), ExpectedMesons().size());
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
  };
  const Case cases[] = {
    {"light", &ZefMesonConstructor::ConstructLightMesons},
    {"charm", &ZefMesonConstructor::ConstructCharmMesons},
    {"bottom", &ZefMesonConstructor::ConstructBottomMesons},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.group);
    RunInFreshProcess([&] {
      const std::vector<std::string> own = Particles(MembersOf(c.group));
      ASSERT_FALSE(own.empty()) << "no " << c.group << " mesons in the catalogue";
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

// The build's one list of meson classes, which the constructor's groups and
// every test's list of accessors come from, holds the catalogue's classes in
// the catalogue's order, each in its catalogue group.
TEST(MesonClassList, HoldsTheCataloguesClassesInOrderWithTheirGroups)
{
  const std::vector<MesonAccessors>& listed = AllMesonAccessors();
  const std::vector<ExpectedMeson>& expected = ExpectedMesons();
  ASSERT_EQ(listed.size(), expected.size());
  for (std::size_t k = 0; k < expected.size(); ++k) {
    SCOPED_TRACE("position " + std::to_string(k + 1) + ", " + expected[k].name);
    EXPECT_EQ(listed[k].className, expected[k].className);
    EXPECT_EQ(listed[k].group, expected[k].group) << listed[k].className;
  }
}

// A meson an application asked for through one of its own accessors is
// returned as stored: the constructor neither looks it up nor makes it.
TEST(MesonConstructor, DoesNotRemakeAMesonAskedForBefore)
{
  struct Case
  {
    const char* className;
    MesonAccessor MesonAccessors::*accessor;  // the application's call
  };
  const Case cases[] = {
    {"ZefKaonPlus", &MesonAccessors::named},
    {"ZefJPsi", &MesonAccessors::definition},
    {"ZefBcMesonMinus", &MesonAccessors::named},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.className);
    RunInFreshProcess([&] {
      const std::string& particle = ExpectedMesonOfClass(c.className).name;
      ZefParticleDefinition* early = (AccessorsOf(c.className).*c.accessor)();
      ASSERT_NE(early, nullptr);

      OperationRecorder recorder;
      ZefMesonConstructor::ConstructParticle();
      std::vector<std::string> rest = Particles(AllMembers());
      std::erase(rest, particle);
      EXPECT_EQ(Subjects(recorder, Op::FindParticle), rest);
      EXPECT_EQ(Subjects(recorder, Op::ConstructDefinition), rest);
      EXPECT_EQ(Table().FindParticle(particle), early);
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
  const char* className;  // the failing member
  bool definitionMade;    // its definition entered the table before the throw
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
    const ExpectedMeson& expected = ExpectedMesonOfClass(c.className);
    const std::vector<Member> all = AllMembers();
    const std::vector<std::string> order = Particles(all);
    const auto failing = static_cast<std::size_t>(
      std::find(order.begin(), order.end(), expected.name) - order.begin());
    ASSERT_LT(failing, all.size());

    {
      FailingRecorder recorder(c.operation, expected.name);
      try {
        ZefMesonConstructor::ConstructParticle();
        ADD_FAILURE() << "ConstructParticle() did not throw";
      } catch (const InjectedFailure& failure) {
        // The very exception thrown, and nothing ran after it.
        EXPECT_EQ(failure.atOperation, recorder.operations().size());
        EXPECT_EQ(recorder.operations().back(), (RecordedOperation{c.operation, expected.name}));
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
    ZefParticleDefinition* completed = Table().FindParticle(expected.name);
    ExpectDefinitionMatches(completed, expected);
    if (expected.hasDecayTable) {
      ASSERT_NE(completed->GetDecayTable(), nullptr);
      EXPECT_EQ(completed->GetDecayTable()->entries(), expected.channels.size());
    }
  });
}

INSTANTIATE_TEST_SUITE_P(
  InOneMember, ConstructParticleFails,
  ::testing::Values(
    MemberFailure{"pi0_Dalitz_channel", Op::ConstructDalitzChannel, "ZefPionZero", true},
    MemberFailure{"kaon0L_first_KL3_channel", Op::ConstructKL3Channel, "ZefKaonZeroLong", true},
    MemberFailure{"kaon0S_attach", Op::SetDecayTable, "ZefKaonZeroShort", true},
    MemberFailure{"D0_definition", Op::ConstructDefinition, "ZefDMesonZero", false},
    MemberFailure{"B_plus_lookup", Op::FindParticle, "ZefBMesonPlus", false}),
  [](const ::testing::TestParamInfo<MemberFailure>& instance) { return instance.param.what; });
}  // namespace
