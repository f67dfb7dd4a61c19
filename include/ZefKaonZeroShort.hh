#ifndef ZefKaonZeroShort_hh
#define ZefKaonZeroShort_hh

#include "ZefmesonsExport.hh"

class ZefParticleDefinition;

// "kaon0S": the definition found in the particle table or made there on the
// first call, then returned from theInstance by all three accessors.
class ZEFMESONS_API ZefKaonZeroShort
{
 public:
  ZefKaonZeroShort() = delete;

  static ZefParticleDefinition* Definition();
  static ZefParticleDefinition* KaonZeroShort();
  static ZefParticleDefinition* KaonZeroShortDefinition();

 private:
  static ZefParticleDefinition* theInstance;
};

#endif
