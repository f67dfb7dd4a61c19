#ifndef ZefPionZero_hh
#define ZefPionZero_hh

#include "ZefmesonsExport.hh"

class ZefParticleDefinition;

// "pi0": the definition found in the particle table or made there on the
// first call, then returned from theInstance by all three accessors.
class ZEFMESONS_API ZefPionZero
{
 public:
  ZefPionZero() = delete;

  static ZefParticleDefinition* Definition();
  static ZefParticleDefinition* PionZero();
  static ZefParticleDefinition* PionZeroDefinition();

 private:
  static ZefParticleDefinition* theInstance;
};

#endif
