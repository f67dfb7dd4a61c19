#ifndef ZefBMesonPlus_hh
#define ZefBMesonPlus_hh

#include "ZefmesonsExport.hh"

class ZefParticleDefinition;

// "B+": the definition found in the particle table or made there on the
// first call, then returned from theInstance by all three accessors.
class ZEFMESONS_API ZefBMesonPlus
{
 public:
  ZefBMesonPlus() = delete;

  static ZefParticleDefinition* Definition();
  static ZefParticleDefinition* BMesonPlus();
  static ZefParticleDefinition* BMesonPlusDefinition();

 private:
  static ZefParticleDefinition* theInstance;
};

#endif
