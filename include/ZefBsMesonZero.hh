#ifndef ZefBsMesonZero_hh
#define ZefBsMesonZero_hh

#include "ZefmesonsExport.hh"

class ZefParticleDefinition;

// "Bs0": the definition found in the particle table or made there on the
// first call, then returned from theInstance by all three accessors.
class ZEFMESONS_API ZefBsMesonZero
{
 public:
  ZefBsMesonZero() = delete;

  static ZefParticleDefinition* Definition();
  static ZefParticleDefinition* BsMesonZero();
  static ZefParticleDefinition* BsMesonZeroDefinition();

 private:
  static ZefParticleDefinition* theInstance;
};

#endif
