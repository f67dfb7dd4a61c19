#ifndef ZefKaonZero_hh
#define ZefKaonZero_hh

#include "ZefmesonsExport.hh"

class ZefParticleDefinition;

// "kaon0": the definition found in the particle table or made there on the
// first call, then returned from theInstance by all three accessors.
class ZEFMESONS_API ZefKaonZero
{
 public:
  ZefKaonZero() = delete;

  static ZefParticleDefinition* Definition();
  static ZefParticleDefinition* KaonZero();
  static ZefParticleDefinition* KaonZeroDefinition();

 private:
  static ZefParticleDefinition* theInstance;
};

#endif
