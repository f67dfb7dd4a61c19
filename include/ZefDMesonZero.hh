#ifndef ZefDMesonZero_hh
#define ZefDMesonZero_hh

#include "ZefmesonsExport.hh"

class ZefParticleDefinition;

// "D0": the definition found in the particle table or made there on the
// first call, then returned from theInstance by all three accessors.
class ZEFMESONS_API ZefDMesonZero
{
 public:
  ZefDMesonZero() = delete;

  static ZefParticleDefinition* Definition();
  static ZefParticleDefinition* DMesonZero();
  static ZefParticleDefinition* DMesonZeroDefinition();

 private:
  static ZefParticleDefinition* theInstance;
};

#endif
