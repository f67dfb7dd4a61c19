// Built against Zefmesons from outside the project: constructs all mesons
// and checks that each class's three accessors return one definition, the
// one the particle table knows under its name, and that the classes'
// definitions are distinct; and, built against an installed package, that
// its version header names the version the package reports
// (ZEF_PACKAGE_VERSION, from its CMake config or its pkg-config file). Exits 1 and says what
// differs on any mismatch.

#include "ZefMesonClasses.hh"
#include "ZefMesonConstructor.hh"
#include "ZefParticleDefinition.hh"
#include "ZefParticleTable.hh"
#include "ZefmesonsVersion.hh"

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <string>
#include <vector>

namespace
{
using Accessor = ZefParticleDefinition* (*)();

struct Meson
{
  const char* accessorNames[3];
  Accessor accessors[3];
};

// Definition(), <Name>(), <Name>Definition() of each class.
#define ZEF_CONSUMER_MESON(Class, Name)                                                      \
  Meson{{#Class "::Definition()", #Class "::" #Name "()", #Class "::" #Name "Definition()"}, \
        {&Class::Definition, &Class::Name, &Class::Name##Definition}},

const Meson kMesons[] = {ZEF_MESON_CLASSES(ZEF_CONSUMER_MESON)};
#undef ZEF_CONSUMER_MESON
}  // namespace

int main()
{
  ZefParticleTable* const table = ZefParticleTable::GetParticleTable();
  int failures = 0;

  // Loading the libraries makes nothing: the table starts empty.
  if (table->entries() != 0) {
    std::printf("before ConstructParticle() the particle table holds %zu definitions\n",
                table->entries());
    ++failures;
  }

  ZefMesonConstructor::ConstructParticle();

  if (table->entries() != std::size(kMesons)) {
    std::printf("after ConstructParticle() the particle table holds %zu definitions, not %zu\n",
                table->entries(),
                std::size(kMesons));
    ++failures;
  }
  std::vector<const ZefParticleDefinition*> definitions;
  for (const Meson& meson : kMesons) {
    const ZefParticleDefinition* const first = meson.accessors[0]();
    if (first == nullptr) {
      std::printf("%s returns null\n", meson.accessorNames[0]);
      ++failures;
      continue;
    }
    definitions.push_back(first);
    const ZefParticleDefinition* const found = table->FindParticle(first->GetParticleName());
    if (found != first) {
      std::printf("%s returns %p (\"%s\"), FindParticle of that name %p\n",
                  meson.accessorNames[0],
                  static_cast<const void*>(first),
                  first->GetParticleName().c_str(),
                  static_cast<const void*>(found));
      ++failures;
    }
    for (int i = 1; i < 3; ++i) {
      const ZefParticleDefinition* const returned = meson.accessors[i]();
      if (returned != first) {
        std::printf("%s returns %p, %s %p\n",
                    meson.accessorNames[i],
                    static_cast<const void*>(returned),
                    meson.accessorNames[0],
                    static_cast<const void*>(first));
        ++failures;
      }
    }
  }
#ifdef ZEF_PACKAGE_VERSION
  if (std::string(ZEFMESONS_VERSION_STRING) != ZEF_PACKAGE_VERSION) {
    std::printf("ZefmesonsVersion.hh says %s, the package %s\n",
                ZEFMESONS_VERSION_STRING,
                ZEF_PACKAGE_VERSION);
    ++failures;
  }
#endif

  std::sort(definitions.begin(), definitions.end());
  if (std::adjacent_find(definitions.begin(), definitions.end()) != definitions.end()) {
    std::printf("two meson classes return the same definition\n");
    ++failures;
  }

  if (failures != 0) {
    std::printf("%d mismatches\n", failures);
    return 1;
  }
  std::printf("libZefmesons %s: all %zu accessors of %zu mesons agree with FindParticle\n",
              ZEFMESONS_VERSION_STRING,
              3 * std::size(kMesons),
              std::size(kMesons));
  return 0;
}
