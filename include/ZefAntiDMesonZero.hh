#ifndef ZefAntiDMesonZero_hh
#define ZefAntiDMesonZero_hh

#include "ZefmesonsExport.hh"

class ZefParticleDefinition;

// "anti_D0": the definition found in the particle table or made there on the
// first call, then returned from theInstance by all three accessors.
class ZEFMESONS_API ZefAntiDMesonZero
{
 public:
  ZefAntiDMesonZero() = delete;

  static ZefParticleDefinition* Definition();
  static ZefParticleDefinition* AntiDMesonZero();
  static ZefParticleDefinition* AntiDMesonZeroDefinition();

 private:
  static ZefParticleDefinition* theInstance;
};

#endif
