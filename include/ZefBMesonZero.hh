#ifndef ZefBMesonZero_hh
#define ZefBMesonZero_hh

#include "ZefmesonsExport.hh"

class ZefParticleDefinition;

// "B0": the definition found in the particle table or made there on the
// first call, then returned from theInstance by all three accessors.
class ZEFMESONS_API ZefBMesonZero
{
 public:
  ZefBMesonZero() = delete;

  static ZefParticleDefinition* Definition();
  static ZefParticleDefinition* BMesonZero();
  static ZefParticleDefinition* BMesonZeroDefinition();

 private:
  static ZefParticleDefinition* theInstance;
};

#endif
