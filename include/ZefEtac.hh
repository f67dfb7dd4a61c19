#ifndef ZefEtac_hh
#define ZefEtac_hh

#include "ZefmesonsExport.hh"

class ZefParticleDefinition;

// "etac": the definition found in the particle table or made there on the
// first call, then returned from theInstance by all three accessors.
class ZEFMESONS_API ZefEtac
{
 public:
  ZefEtac() = delete;

  static ZefParticleDefinition* Definition();
  static ZefParticleDefinition* Etac();
  static ZefParticleDefinition* EtacDefinition();

 private:
  static ZefParticleDefinition* theInstance;
};

#endif
