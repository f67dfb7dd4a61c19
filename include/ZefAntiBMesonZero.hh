#ifndef ZefAntiBMesonZero_hh
#define ZefAntiBMesonZero_hh

#include "ZefmesonsExport.hh"

class ZefParticleDefinition;

// "anti_B0": the definition found in the particle table or made there on the
// first call, then returned from theInstance by all three accessors.
class ZEFMESONS_API ZefAntiBMesonZero
{
 public:
  ZefAntiBMesonZero() = delete;

  static ZefParticleDefinition* Definition();
  static ZefParticleDefinition* AntiBMesonZero();
  static ZefParticleDefinition* AntiBMesonZeroDefinition();

 private:
  static ZefParticleDefinition* theInstance;
};

#endif
