#ifndef ZefBcMesonPlus_hh
#define ZefBcMesonPlus_hh

#include "ZefmesonsExport.hh"

class ZefParticleDefinition;

// "Bc+": the definition found in the particle table or made there on the
// first call, then returned from theInstance by all three accessors.
class ZEFMESONS_API ZefBcMesonPlus
{
 public:
  ZefBcMesonPlus() = delete;

  static ZefParticleDefinition* Definition();
  static ZefParticleDefinition* BcMesonPlus();
  static ZefParticleDefinition* BcMesonPlusDefinition();

 private:
  static ZefParticleDefinition* theInstance;
};

#endif
