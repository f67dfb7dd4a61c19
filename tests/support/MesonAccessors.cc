#include "MesonAccessors.hh"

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
#include "ZefPionMinus.hh"
#include "ZefPionPlus.hh"
#include "ZefPionZero.hh"
#include "ZefUpsiron.hh"

#include <gtest/gtest.h>

#include <algorithm>

// The three accessors of `Class`, whose name without "Zef" is `Name`.
#define ZEF_ACCESSORS(Class, Name) \
  MesonAccessors { #Class, &Class::Definition, &Class::Name, &Class::Name##Definition }

const std::vector<MesonAccessors>& AllMesonAccessors()
{
  static const std::vector<MesonAccessors> accessors = {
    ZEF_ACCESSORS(ZefPionPlus, PionPlus),
    ZEF_ACCESSORS(ZefPionMinus, PionMinus),
    ZEF_ACCESSORS(ZefPionZero, PionZero),
    ZEF_ACCESSORS(ZefEta, Eta),
    ZEF_ACCESSORS(ZefEtaPrime, EtaPrime),
    ZEF_ACCESSORS(ZefKaonPlus, KaonPlus),
    ZEF_ACCESSORS(ZefKaonMinus, KaonMinus),
    ZEF_ACCESSORS(ZefKaonZero, KaonZero),
    ZEF_ACCESSORS(ZefAntiKaonZero, AntiKaonZero),
    ZEF_ACCESSORS(ZefKaonZeroLong, KaonZeroLong),
    ZEF_ACCESSORS(ZefKaonZeroShort, KaonZeroShort),
    ZEF_ACCESSORS(ZefDMesonPlus, DMesonPlus),
    ZEF_ACCESSORS(ZefDMesonMinus, DMesonMinus),
    ZEF_ACCESSORS(ZefDMesonZero, DMesonZero),
    ZEF_ACCESSORS(ZefAntiDMesonZero, AntiDMesonZero),
    ZEF_ACCESSORS(ZefDsMesonPlus, DsMesonPlus),
    ZEF_ACCESSORS(ZefDsMesonMinus, DsMesonMinus),
    ZEF_ACCESSORS(ZefEtac, Etac),
    ZEF_ACCESSORS(ZefJPsi, JPsi),
    ZEF_ACCESSORS(ZefBMesonPlus, BMesonPlus),
    ZEF_ACCESSORS(ZefBMesonMinus, BMesonMinus),
    ZEF_ACCESSORS(ZefBMesonZero, BMesonZero),
    ZEF_ACCESSORS(ZefAntiBMesonZero, AntiBMesonZero),
    ZEF_ACCESSORS(ZefBsMesonZero, BsMesonZero),
    ZEF_ACCESSORS(ZefAntiBsMesonZero, AntiBsMesonZero),
    ZEF_ACCESSORS(ZefBcMesonPlus, BcMesonPlus),
    ZEF_ACCESSORS(ZefBcMesonMinus, BcMesonMinus),
    ZEF_ACCESSORS(ZefUpsiron, Upsiron),
  };
  return accessors;
}

const MesonAccessors& AccessorsOf(const std::string& className)
{
  const std::vector<MesonAccessors>& all = AllMesonAccessors();
  const auto found = std::find_if(all.begin(), all.end(), [&](const MesonAccessors& accessors) {
    return accessors.className == className;
  });
  if (found != all.end()) return *found;
  ADD_FAILURE() << "no meson class " << className;
  static const MesonAccessors none{className, nullptr, nullptr, nullptr};
  return none;
}
