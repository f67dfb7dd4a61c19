#ifndef ZefDsMesonPlus_hh
#define ZefDsMesonPlus_hh

#include "ZefmesonsExport.hh"

class ZefParticleDefinition;

// "Ds+": the definition found in the particle table or made there on the
// first call, then returned from theInstance by all three accessors.
class ZEFMESONS_API ZefDsMesonPlus
{
 public:
  ZefDsMesonPlus() = delete;

  static ZefParticleDefinition* Definition();
  static ZefParticleDefinition* DsMesonPlus();
  static ZefParticleDefinition* DsMesonPlusDefinition();

 private:
  static ZefParticleDefinition* theInstance;
};

#endif
