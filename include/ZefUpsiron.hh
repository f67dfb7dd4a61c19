#ifndef ZefUpsiron_hh
#define ZefUpsiron_hh

#include "ZefmesonsExport.hh"

class ZefParticleDefinition;

/// The meson "Upsiron". Its three accessors work as every meson class's
/// do (\ref meson_classes, in ZefMesonConstructor.hh, with the threading
/// rule).
/// \ingroup meson_classes
class ZEFMESONS_API ZefUpsiron
{
 public:
  ZefUpsiron() = delete;

  /// \return the definition of "Upsiron", found in the particle table or
  ///   made there on the first call, then stored; never null.
  static ZefParticleDefinition* Definition();
  /// \return Definition().
  static ZefParticleDefinition* Upsiron();
  /// \return Definition().
  static ZefParticleDefinition* UpsironDefinition();

 private:
  static ZefParticleDefinition* theInstance;
};

#endif
