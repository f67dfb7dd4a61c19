#ifndef ZefUpsiron_hh
#define ZefUpsiron_hh

#include "ZefmesonsExport.hh"

class ZefParticleDefinition;

// "Upsiron": the definition found in the particle table or made there on the
// first call, then returned from theInstance by all three accessors.
class ZEFMESONS_API ZefUpsiron
{
 public:
  ZefUpsiron() = delete;

  static ZefParticleDefinition* Definition();
  static ZefParticleDefinition* Upsiron();
  static ZefParticleDefinition* UpsironDefinition();

 private:
  static ZefParticleDefinition* theInstance;
};

#endif
