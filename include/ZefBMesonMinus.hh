#ifndef ZefBMesonMinus_hh
#define ZefBMesonMinus_hh

#include "ZefmesonsExport.hh"

class ZefParticleDefinition;

// "B-": the definition found in the particle table or made there on the
// first call, then returned from theInstance by all three accessors.
class ZEFMESONS_API ZefBMesonMinus
{
 public:
  ZefBMesonMinus() = delete;

  static ZefParticleDefinition* Definition();
  static ZefParticleDefinition* BMesonMinus();
  static ZefParticleDefinition* BMesonMinusDefinition();

 private:
  static ZefParticleDefinition* theInstance;
};

#endif
