#ifndef ZefBcMesonMinus_hh
#define ZefBcMesonMinus_hh

#include "ZefmesonsExport.hh"

class ZefParticleDefinition;

// "Bc-": the definition found in the particle table or made there on the
// first call, then returned from theInstance by all three accessors.
class ZEFMESONS_API ZefBcMesonMinus
{
 public:
  ZefBcMesonMinus() = delete;

  static ZefParticleDefinition* Definition();
  static ZefParticleDefinition* BcMesonMinus();
  static ZefParticleDefinition* BcMesonMinusDefinition();

 private:
  static ZefParticleDefinition* theInstance;
};

#endif
