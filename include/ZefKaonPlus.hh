#ifndef ZefKaonPlus_hh
#define ZefKaonPlus_hh

#include "ZefmesonsExport.hh"

class ZefParticleDefinition;

// "kaon+": the definition found in the particle table or made there on the
// first call, then returned from theInstance by all three accessors.
class ZEFMESONS_API ZefKaonPlus
{
 public:
  ZefKaonPlus() = delete;

  static ZefParticleDefinition* Definition();
  static ZefParticleDefinition* KaonPlus();
  static ZefParticleDefinition* KaonPlusDefinition();

 private:
  static ZefParticleDefinition* theInstance;
};

#endif
