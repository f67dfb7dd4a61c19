#ifndef ZefDsMesonPlus_hh
#define ZefDsMesonPlus_hh

#include "ZefmesonsExport.hh"

class ZefParticleDefinition;

// "Ds+": the definition found in the particle table or made there on the
// first call, then returned from theInstance by all three accessors.
// The accessors never return null, and the pointer stays valid for the
// whole process. Threads: a first call of any meson touches the shared
// particle table, so make all first calls on one thread (say, through
// ZefMesonConstructor during set-up); afterwards any thread may call them.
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
