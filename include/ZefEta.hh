#ifndef ZefEta_hh
#define ZefEta_hh

#include "ZefmesonsExport.hh"

class ZefParticleDefinition;

// "eta": the definition found in the particle table or made there on the
// first call, then returned from theInstance by all three accessors.
class ZEFMESONS_API ZefEta
{
 public:
  ZefEta() = delete;

  static ZefParticleDefinition* Definition();
  static ZefParticleDefinition* Eta();
  static ZefParticleDefinition* EtaDefinition();

 private:
  static ZefParticleDefinition* theInstance;
};

#endif
