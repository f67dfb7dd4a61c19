// Built against Zefmesons from outside the project, from what an install
// (or the source tree, as a subproject) provides and nothing else: constructs
// all mesons and checks that each class's three accessors return one
// definition, the one the particle table knows under its name, and that the
// classes' definitions are distinct; and, built against an installed
// package, that its version header names the version the package reports
// (ZEF_PACKAGE_VERSION, from its CMake config or its pkg-config file). Exits
// 1 and says what differs on any mismatch.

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
#define ZEF_CONSUMER_MESON(Class, Name)                                                  \
  Meson                                                                                  \
  {                                                                                      \
    {#Class "::Definition()", #Class "::" #Name "()", #Class "::" #Name "Definition()"}, \
    {                                                                                    \
      &Class::Definition, &Class::Name, &Class::Name##Definition                         \
    }                                                                                    \
  }

// Every class an application can name from the installed headers, in the
// meson constructor's order (light, charm, bottom): written out here, as an
// application would, so that a header missing from the install fails the
// build and a class the constructor leaves out shows as a count mismatch.
const Meson kMesons[] = {
  ZEF_CONSUMER_MESON(ZefPionPlus, PionPlus),
  ZEF_CONSUMER_MESON(ZefPionMinus, PionMinus),
  ZEF_CONSUMER_MESON(ZefPionZero, PionZero),
  ZEF_CONSUMER_MESON(ZefEta, Eta),
  ZEF_CONSUMER_MESON(ZefEtaPrime, EtaPrime),
  ZEF_CONSUMER_MESON(ZefKaonPlus, KaonPlus),
  ZEF_CONSUMER_MESON(ZefKaonMinus, KaonMinus),
  ZEF_CONSUMER_MESON(ZefKaonZero, KaonZero),
  ZEF_CONSUMER_MESON(ZefAntiKaonZero, AntiKaonZero),
  ZEF_CONSUMER_MESON(ZefKaonZeroLong, KaonZeroLong),
  ZEF_CONSUMER_MESON(ZefKaonZeroShort, KaonZeroShort),
  ZEF_CONSUMER_MESON(ZefDMesonPlus, DMesonPlus),
  ZEF_CONSUMER_MESON(ZefDMesonMinus, DMesonMinus),
  ZEF_CONSUMER_MESON(ZefDMesonZero, DMesonZero),
  ZEF_CONSUMER_MESON(ZefAntiDMesonZero, AntiDMesonZero),
  ZEF_CONSUMER_MESON(ZefDsMesonPlus, DsMesonPlus),
  ZEF_CONSUMER_MESON(ZefDsMesonMinus, DsMesonMinus),
  ZEF_CONSUMER_MESON(ZefEtac, Etac),
  ZEF_CONSUMER_MESON(ZefJPsi, JPsi),
  ZEF_CONSUMER_MESON(ZefBMesonPlus, BMesonPlus),
  ZEF_CONSUMER_MESON(ZefBMesonMinus, BMesonMinus),
  ZEF_CONSUMER_MESON(ZefBMesonZero, BMesonZero),
  ZEF_CONSUMER_MESON(ZefAntiBMesonZero, AntiBMesonZero),
  ZEF_CONSUMER_MESON(ZefBsMesonZero, BsMesonZero),
  ZEF_CONSUMER_MESON(ZefAntiBsMesonZero, AntiBsMesonZero),
  ZEF_CONSUMER_MESON(ZefBcMesonPlus, BcMesonPlus),
  ZEF_CONSUMER_MESON(ZefBcMesonMinus, BcMesonMinus),
  ZEF_CONSUMER_MESON(ZefUpsiron, Upsiron),
};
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
