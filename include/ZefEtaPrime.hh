#ifndef ZefEtaPrime_hh
#define ZefEtaPrime_hh

#include "ZefmesonsExport.hh"

class ZefParticleDefinition;

// "eta_prime": the definition found in the particle table or made there on the
// first call, then returned from theInstance by all three accessors.
class ZEFMESONS_API ZefEtaPrime
{
 public:
  ZefEtaPrime() = delete;

  static ZefParticleDefinition* Definition();
  static ZefParticleDefinition* EtaPrime();
  static ZefParticleDefinition* EtaPrimeDefinition();

 private:
  static ZefParticleDefinition* theInstance;
};

#endif
