#ifndef ZefDMesonPlus_hh
#define ZefDMesonPlus_hh

#include "ZefmesonsExport.hh"

class ZefParticleDefinition;

// "D+": the definition found in the particle table or made there on the
// first call, then returned from theInstance by all three accessors.
class ZEFMESONS_API ZefDMesonPlus
{
 public:
  ZefDMesonPlus() = delete;

  static ZefParticleDefinition* Definition();
  static ZefParticleDefinition* DMesonPlus();
  static ZefParticleDefinition* DMesonPlusDefinition();

 private:
  static ZefParticleDefinition* theInstance;
};

#endif
