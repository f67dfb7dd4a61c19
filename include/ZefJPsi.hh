#ifndef ZefJPsi_hh
#define ZefJPsi_hh

#include "ZefmesonsExport.hh"

class ZefParticleDefinition;

// "J/psi": the definition found in the particle table or made there on the
// first call, then returned from theInstance by all three accessors.
class ZEFMESONS_API ZefJPsi
{
 public:
  ZefJPsi() = delete;

  static ZefParticleDefinition* Definition();
  static ZefParticleDefinition* JPsi();
  static ZefParticleDefinition* JPsiDefinition();

 private:
  static ZefParticleDefinition* theInstance;
};

#endif
