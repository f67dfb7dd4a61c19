#include "ZefMesonConstructor.hh"

// The meson classes by group, generated from the build's one list of them.
#include "ZefMesonClasses.hh"

// One member of a group made: its <Name>Definition(), the result discarded.
#define ZEF_MAKE_MESON(Class, Name) Class::Name##Definition();

ZefMesonConstructor::ZefMesonConstructor() = default;

ZefMesonConstructor::~ZefMesonConstructor() = default;

void ZefMesonConstructor::ConstructParticle()
{
  ConstructLightMesons();
  ConstructCharmMesons();
  ConstructBottomMesons();
}

void ZefMesonConstructor::ConstructLightMesons() { ZEF_LIGHT_MESONS(ZEF_MAKE_MESON) }

void ZefMesonConstructor::ConstructCharmMesons() { ZEF_CHARM_MESONS(ZEF_MAKE_MESON) }

void ZefMesonConstructor::ConstructBottomMesons() { ZEF_BOTTOM_MESONS(ZEF_MAKE_MESON) }
