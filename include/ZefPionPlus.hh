#ifndef ZefPionPlus_hh
#define ZefPionPlus_hh

#include "ZefmesonsExport.hh"

class ZefParticleDefinition;

// "pi+": the definition found in the particle table or made there on the
// first call, then returned from theInstance by all three accessors.
class ZEFMESONS_API ZefPionPlus
{
 public:
  ZefPionPlus() = delete;

  static ZefParticleDefinition* Definition();
  static ZefParticleDefinition* PionPlus();
  static ZefParticleDefinition* PionPlusDefinition();

 private:
  static ZefParticleDefinition* theInstance;
};

#endif
