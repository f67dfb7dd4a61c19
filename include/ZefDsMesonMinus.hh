#ifndef ZefDsMesonMinus_hh
#define ZefDsMesonMinus_hh

#include "ZefmesonsExport.hh"

class ZefParticleDefinition;

// "Ds-": the definition found in the particle table or made there on the
// first call, then returned from theInstance by all three accessors.
class ZEFMESONS_API ZefDsMesonMinus
{
 public:
  ZefDsMesonMinus() = delete;

  static ZefParticleDefinition* Definition();
  static ZefParticleDefinition* DsMesonMinus();
  static ZefParticleDefinition* DsMesonMinusDefinition();

 private:
  static ZefParticleDefinition* theInstance;
};

#endif
