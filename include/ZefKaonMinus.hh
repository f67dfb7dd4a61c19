#ifndef ZefKaonMinus_hh
#define ZefKaonMinus_hh

#include "ZefmesonsExport.hh"

class ZefParticleDefinition;

// "kaon-": the definition found in the particle table or made there on the
// first call, then returned from theInstance by all three accessors.
class ZEFMESONS_API ZefKaonMinus
{
 public:
  ZefKaonMinus() = delete;

  static ZefParticleDefinition* Definition();
  static ZefParticleDefinition* KaonMinus();
  static ZefParticleDefinition* KaonMinusDefinition();

 private:
  static ZefParticleDefinition* theInstance;
};

#endif
