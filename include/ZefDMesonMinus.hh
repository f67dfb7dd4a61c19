#ifndef ZefDMesonMinus_hh
#define ZefDMesonMinus_hh

#include "ZefmesonsExport.hh"

class ZefParticleDefinition;

// "D-": the definition found in the particle table or made there on the
// first call, then returned from theInstance by all three accessors.
class ZEFMESONS_API ZefDMesonMinus
{
 public:
  ZefDMesonMinus() = delete;

  static ZefParticleDefinition* Definition();
  static ZefParticleDefinition* DMesonMinus();
  static ZefParticleDefinition* DMesonMinusDefinition();

 private:
  static ZefParticleDefinition* theInstance;
};

#endif
