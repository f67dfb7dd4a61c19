#ifndef ZefPionMinus_hh
#define ZefPionMinus_hh

#include "ZefmesonsExport.hh"

class ZefParticleDefinition;

// "pi-": the definition found in the particle table or made there on the
// first call, then returned from theInstance by all three accessors.
class ZEFMESONS_API ZefPionMinus
{
 public:
  ZefPionMinus() = delete;

  static ZefParticleDefinition* Definition();
  static ZefParticleDefinition* PionMinus();
  static ZefParticleDefinition* PionMinusDefinition();

 private:
  static ZefParticleDefinition* theInstance;
};

#endif
