#include "ZefMesonConstructor.hh"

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

ZefMesonConstructor::ZefMesonConstructor() = default;

ZefMesonConstructor::~ZefMesonConstructor() = default;

void ZefMesonConstructor::ConstructParticle()
{
  ConstructLightMesons();
  ConstructCharmMesons();
  ConstructBottomMesons();
}

void ZefMesonConstructor::ConstructLightMesons()
{
  ZefPionPlus::PionPlusDefinition();
  ZefPionMinus::PionMinusDefinition();
  ZefPionZero::PionZeroDefinition();
  ZefEta::EtaDefinition();
  ZefEtaPrime::EtaPrimeDefinition();
  ZefKaonPlus::KaonPlusDefinition();
  ZefKaonMinus::KaonMinusDefinition();
  ZefKaonZero::KaonZeroDefinition();
  ZefAntiKaonZero::AntiKaonZeroDefinition();
  ZefKaonZeroLong::KaonZeroLongDefinition();
  ZefKaonZeroShort::KaonZeroShortDefinition();
}

void ZefMesonConstructor::ConstructCharmMesons()
{
  ZefDMesonPlus::DMesonPlusDefinition();
  ZefDMesonMinus::DMesonMinusDefinition();
  ZefDMesonZero::DMesonZeroDefinition();
  ZefAntiDMesonZero::AntiDMesonZeroDefinition();
  ZefDsMesonPlus::DsMesonPlusDefinition();
  ZefDsMesonMinus::DsMesonMinusDefinition();
  ZefEtac::EtacDefinition();
  ZefJPsi::JPsiDefinition();
}

void ZefMesonConstructor::ConstructBottomMesons()
{
  ZefBMesonPlus::BMesonPlusDefinition();
  ZefBMesonMinus::BMesonMinusDefinition();
  ZefBMesonZero::BMesonZeroDefinition();
  ZefAntiBMesonZero::AntiBMesonZeroDefinition();
  ZefBsMesonZero::BsMesonZeroDefinition();
  ZefAntiBsMesonZero::AntiBsMesonZeroDefinition();
  ZefBcMesonPlus::BcMesonPlusDefinition();
  ZefBcMesonMinus::BcMesonMinusDefinition();
  ZefUpsiron::UpsironDefinition();
}
