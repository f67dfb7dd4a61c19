#ifndef ZefAntiBsMesonZero_hh
#define ZefAntiBsMesonZero_hh

#include "ZefmesonsExport.hh"

class ZefParticleDefinition;

// "anti_Bs0": the definition found in the particle table or made there on the
// first call, then returned from theInstance by all three accessors.
class ZEFMESONS_API ZefAntiBsMesonZero
{
 public:
  ZefAntiBsMesonZero() = delete;

  static ZefParticleDefinition* Definition();
  static ZefParticleDefinition* AntiBsMesonZero();
  static ZefParticleDefinition* AntiBsMesonZeroDefinition();

 private:
  static ZefParticleDefinition* theInstance;
};

#endif
