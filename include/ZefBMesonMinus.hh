#ifndef ZefBMesonMinus_hh
#define ZefBMesonMinus_hh

#include "ZefmesonsExport.hh"

class ZefParticleDefinition;

// "B-": the definition found in the particle table or made there on the
// first call, then returned from theInstance by all three accessors.
// The accessors never return null, and the pointer stays valid for the
// whole process. Threads: a first call of any meson touches the shared
// particle table, so make all first calls on one thread (say, through
// ZefMesonConstructor during set-up); afterwards any thread may call them.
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
