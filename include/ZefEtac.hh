#ifndef ZefEtac_hh
#define ZefEtac_hh

#include "ZefmesonsExport.hh"

class ZefParticleDefinition;

/// The meson "etac". Its three accessors work as every meson class's
/// do (\ref meson_classes, in ZefMesonConstructor.hh, with the threading
/// rule).
/// \ingroup meson_classes
class ZEFMESONS_API ZefEtac
{
 public:
  ZefEtac() = delete;

  /// \return the definition of "etac", found in the particle table or
  ///   made there on the first call, then stored; never null.
  static ZefParticleDefinition* Definition();
  /// \return Definition().
  static ZefParticleDefinition* Etac();
  /// \return Definition().
  static ZefParticleDefinition* EtacDefinition();

 private:
  static ZefParticleDefinition* theInstance;
};

#endif
