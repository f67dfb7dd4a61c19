#ifndef ZefKaonZeroLong_hh
#define ZefKaonZeroLong_hh

#include "ZefmesonsExport.hh"

class ZefParticleDefinition;

// "kaon0L": the definition found in the particle table or made there on the
// first call, then returned from theInstance by all three accessors.
class ZEFMESONS_API ZefKaonZeroLong
{
 public:
  ZefKaonZeroLong() = delete;

  static ZefParticleDefinition* Definition();
  static ZefParticleDefinition* KaonZeroLong();
  static ZefParticleDefinition* KaonZeroLongDefinition();

 private:
  static ZefParticleDefinition* theInstance;
};

#endif
