// Built against an installed Zefmesons: constructs all mesons and checks
// each of the 84 accessors against the particle table's lookup by name.
// Exits 1 and says what differs on any mismatch.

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

#include <cstdio>
#include <iterator>

namespace
{
using Accessor = ZefParticleDefinition* (*)();

struct Meson
{
  const char* particleName;
  const char* accessorNames[3];
  Accessor accessors[3];
};

// One row per class: Definition(), <Name>(), <Name>Definition().
#define ZEF_MESON(name, particleName)                                        \
  Meson                                                                      \
  {                                                                          \
    particleName,                                                            \
      {"Zef" #name "::Definition()",                                         \
       "Zef" #name "::" #name "()",                                          \
       "Zef" #name "::" #name "Definition()"},                               \
    {                                                                        \
      &Zef##name::Definition, &Zef##name::name, &Zef##name::name##Definition \
    }                                                                        \
  }

const Meson kMesons[] = {
  ZEF_MESON(PionPlus, "pi+"),
  ZEF_MESON(PionMinus, "pi-"),
  ZEF_MESON(PionZero, "pi0"),
  ZEF_MESON(Eta, "eta"),
  ZEF_MESON(EtaPrime, "eta_prime"),
  ZEF_MESON(KaonPlus, "kaon+"),
  ZEF_MESON(KaonMinus, "kaon-"),
  ZEF_MESON(KaonZero, "kaon0"),
  ZEF_MESON(AntiKaonZero, "anti_kaon0"),
  ZEF_MESON(KaonZeroLong, "kaon0L"),
  ZEF_MESON(KaonZeroShort, "kaon0S"),
  ZEF_MESON(DMesonPlus, "D+"),
  ZEF_MESON(DMesonMinus, "D-"),
  ZEF_MESON(DMesonZero, "D0"),
  ZEF_MESON(AntiDMesonZero, "anti_D0"),
  ZEF_MESON(DsMesonPlus, "Ds+"),
  ZEF_MESON(DsMesonMinus, "Ds-"),
  ZEF_MESON(Etac, "etac"),
  ZEF_MESON(JPsi, "J/psi"),
  ZEF_MESON(BMesonPlus, "B+"),
  ZEF_MESON(BMesonMinus, "B-"),
  ZEF_MESON(BMesonZero, "B0"),
  ZEF_MESON(AntiBMesonZero, "anti_B0"),
  ZEF_MESON(BsMesonZero, "Bs0"),
  ZEF_MESON(AntiBsMesonZero, "anti_Bs0"),
  ZEF_MESON(BcMesonPlus, "Bc+"),
  ZEF_MESON(BcMesonMinus, "Bc-"),
  ZEF_MESON(Upsiron, "Upsiron"),
};
#undef ZEF_MESON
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
  for (const Meson& meson : kMesons) {
    const ZefParticleDefinition* const found = table->FindParticle(meson.particleName);
    if (found == nullptr) {
      std::printf("FindParticle(\"%s\") finds nothing\n", meson.particleName);
      ++failures;
      continue;
    }
    if (found->GetParticleName() != meson.particleName) {
      std::printf("FindParticle(\"%s\") returns \"%s\"\n",
                  meson.particleName,
                  found->GetParticleName().c_str());
      ++failures;
    }
    for (int i = 0; i < 3; ++i) {
      const ZefParticleDefinition* const returned = meson.accessors[i]();
      if (returned != found) {
        std::printf("%s returns %p (\"%s\"), FindParticle(\"%s\") %p\n",
                    meson.accessorNames[i],
                    static_cast<const void*>(returned),
                    returned != nullptr ? returned->GetParticleName().c_str() : "null",
                    meson.particleName,
                    static_cast<const void*>(found));
        ++failures;
      }
    }
  }

  if (failures != 0) {
    std::printf("%d mismatches\n", failures);
    return 1;
  }
  std::printf("all %zu accessors of %zu mesons agree with FindParticle\n",
              3 * std::size(kMesons),
              std::size(kMesons));
  return 0;
}
