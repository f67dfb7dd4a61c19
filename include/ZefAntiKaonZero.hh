#ifndef ZefAntiKaonZero_hh
#define ZefAntiKaonZero_hh

#include "ZefmesonsExport.hh"

class ZefParticleDefinition;

// "anti_kaon0": the definition found in the particle table or made there on the
// first call, then returned from theInstance by all three accessors.
class ZEFMESONS_API ZefAntiKaonZero
{
 public:
  ZefAntiKaonZero() = delete;

  static ZefParticleDefinition* Definition();
  static ZefParticleDefinition* AntiKaonZero();
  static ZefParticleDefinition* AntiKaonZeroDefinition();

 private:
  static ZefParticleDefinition* theInstance;
};

#endif
