// libZefmesons as a host process sees it: loaded with dlopen into a process
// that has the particle-management library but was not linked against the
// meson library, and reached only through its exported names.

#include "InstancePointer.hh"
#include "MesonCatalogue.hh"
#include "ZefMesonClasses.hh"
#include "ZefParticleDefinition.hh"
#include "ZefParticleTable.hh"

#include <dlfcn.h>
#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <iterator>
#include <string>
#include <vector>

namespace
{
using Accessor = ZefParticleDefinition* (*)();
using Operation = void (*)();
using ObjectOperation = void (*)(void*);  // a constructor or destructor variant

// The exported names of each meson class, from the build's list of them:
// only their spelling is used here, nothing is linked.
struct ExportedClass
{
  const char* className;  // "ZefKaonZeroLong"
  const char* name;       // "KaonZeroLong", as in <Name>() and <Name>Definition()
};

#define ZEF_EXPORTED_CLASS(Class, Name) ExportedClass{#Class, #Name},
constexpr ExportedClass kClasses[] = {ZEF_MESON_CLASSES(ZEF_EXPORTED_CLASS)};
#undef ZEF_EXPORTED_CLASS

constexpr std::size_t kMesons = std::size(kClasses);

// What the host resolves of one meson class.
struct ResolvedMeson
{
  ZefParticleDefinition** theInstance = nullptr;
  std::array<Accessor, 3> accessors{};  // Definition(), <Name>(), <Name>Definition()
};

class LoadedLibrary : public ::testing::Test
{
 protected:
  void TearDown() override
  {
    if (fHandle != nullptr) {
      EXPECT_EQ(dlclose(fHandle), 0) << dlerror();
    }
  }

  void* Resolve(const std::string& symbol)
  {
    void* address = dlsym(fHandle, symbol.c_str());
    EXPECT_NE(address, nullptr) << "libZefmesons does not export " << symbol;
    return address;
  }

  // The exported function `symbol`, as a pointer of type Function.
  template <typename Function>
  Function ResolveAs(const std::string& symbol)
  {
    // NOLINTNEXTLINE(cppcoreguidelines-pro-type-reinterpret-cast): dlsym returns void*
    return reinterpret_cast<Function>(Resolve(symbol));
  }

  template <typename Function>
  Function ResolveFunction(const std::string& className, const std::string& member)
  {
    return ResolveAs<Function>(MangledMemberName(className, member, true));
  }

  void* fHandle = nullptr;
};
}  // namespace

TEST_F(LoadedLibrary, EveryExportedNameResolvesAndTheConstructorMakesWhatTheAccessorsReturn)
{
  ZefParticleTable* table = ZefParticleTable::GetParticleTable();
  // cppcheck-suppress leakReturnValNotUsed ; RTLD_NOLOAD: a handle here is the failure reported
  ASSERT_EQ(dlopen(ZEFMESONS_LIBRARY_PATH, RTLD_NOW | RTLD_NOLOAD), nullptr)
    << "the test process must not have loaded libZefmesons before it opens it";
  ASSERT_EQ(table->entries(), 0u);

  fHandle = dlopen(ZEFMESONS_LIBRARY_PATH, RTLD_NOW | RTLD_LOCAL);
  ASSERT_NE(fHandle, nullptr) << dlerror();

  const std::vector<ExpectedMeson>& catalogue = ExpectedMesons();
  ASSERT_EQ(catalogue.size(), kMesons) << "the catalogue and the class list differ in length";
  std::vector<ResolvedMeson> mesons(kMesons);
  for (std::size_t i = 0; i < kMesons; ++i) {
    const std::string className = kClasses[i].className;
    const std::string name = kClasses[i].name;
    mesons[i].theInstance = static_cast<ZefParticleDefinition**>(
      Resolve(MangledMemberName(className, "theInstance", false)));
    mesons[i].accessors = {ResolveFunction<Accessor>(className, "Definition"),
                           ResolveFunction<Accessor>(className, name),
                           ResolveFunction<Accessor>(className, name + "Definition")};
  }
  const std::string constructorClass = "ZefMesonConstructor";
  const auto constructParticle = ResolveFunction<Operation>(constructorClass, "ConstructParticle");
  const std::array<Operation, 3> groups = {
    ResolveFunction<Operation>(constructorClass, "ConstructLightMesons"),
    ResolveFunction<Operation>(constructorClass, "ConstructCharmMesons"),
    ResolveFunction<Operation>(constructorClass, "ConstructBottomMesons"),
  };
  const std::string objectSymbol =
    "_ZN" + std::to_string(constructorClass.size()) + constructorClass;
  const auto completeConstructor = ResolveAs<ObjectOperation>(objectSymbol + "C1Ev");
  const auto baseConstructor = ResolveAs<ObjectOperation>(objectSymbol + "C2Ev");
  const auto completeDestructor = ResolveAs<ObjectOperation>(objectSymbol + "D1Ev");
  const auto baseDestructor = ResolveAs<ObjectOperation>(objectSymbol + "D2Ev");
  ASSERT_FALSE(HasFailure());

  // Loading ran no code that made anything.
  for (std::size_t i = 0; i < kMesons; ++i) {
    EXPECT_EQ(*mesons[i].theInstance, nullptr) << kClasses[i].className << " is set at load";
  }
  EXPECT_EQ(table->entries(), 0u) << "loading the library made definitions";

  // Making and destroying a constructor object makes no meson.
  alignas(std::max_align_t) unsigned char object[16] = {};
  completeConstructor(object);
  completeDestructor(object);
  baseConstructor(object);
  baseDestructor(object);
  EXPECT_EQ(table->entries(), 0u) << "a constructor object made definitions";

  constructParticle();

  ASSERT_EQ(table->entries(), kMesons);
  std::vector<ZefParticleDefinition*> made(kMesons);
  for (std::size_t i = 0; i < kMesons; ++i) {
    const ExpectedMeson& meson = ExpectedMesonOfClass(kClasses[i].className);
    SCOPED_TRACE(meson.className);
    made[i] = *mesons[i].theInstance;
    ASSERT_NE(made[i], nullptr);
    EXPECT_EQ(table->FindParticle(meson.name), made[i]);
    for (const Accessor accessor : mesons[i].accessors) EXPECT_EQ(accessor(), made[i]);
    ExpectDefinitionMatches(made[i], meson);
  }
  for (std::size_t k = 0; k < kMesons; ++k) {
    EXPECT_EQ(table->GetParticle(k)->GetParticleName(), catalogue[k].name)
      << "definition " << k + 1 << " made out of the constructor's order";
  }

  // The group operations after that find every meson made.
  for (const Operation group : groups) group();
  EXPECT_EQ(table->entries(), kMesons);
  for (std::size_t i = 0; i < kMesons; ++i) {
    EXPECT_EQ(*mesons[i].theInstance, made[i]) << kClasses[i].className;
  }

  // Unloading releases nothing: the definitions and their decay tables stay
  // with the table, whole.
  ASSERT_EQ(dlclose(fHandle), 0) << dlerror();
  fHandle = nullptr;
  ASSERT_EQ(table->entries(), kMesons);
  for (std::size_t i = 0; i < kMesons; ++i) {
    const ExpectedMeson& meson = ExpectedMesonOfClass(kClasses[i].className);
    ASSERT_EQ(table->FindParticle(meson.name), made[i]) << meson.className;
    ExpectDefinitionMatches(made[i], meson);
  }
}
