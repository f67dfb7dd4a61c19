#ifndef ZefEta_hh
#define ZefEta_hh

#include "ZefmesonsExport.hh"

class ZefParticleDefinition;

/// The meson "eta". Its three accessors work as every meson class's
/// do (\ref meson_classes, in ZefMesonConstructor.hh, with the threading
/// rule).
/// \ingroup meson_classes
class ZEFMESONS_API ZefEta
{
 public:
  ZefEta() = delete;

  /// \return the definition of "eta", found in the particle table or
  ///   made there on the first call, then stored; never null.
  static ZefParticleDefinition* Definition();
  /// \return Definition().
  static ZefParticleDefinition* Eta();
  /// \return Definition().
  static ZefParticleDefinition* EtaDefinition();

 private:
  static ZefParticleDefinition* theInstance;
};

#endif
