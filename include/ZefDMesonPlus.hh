#ifndef ZefDMesonPlus_hh
#define ZefDMesonPlus_hh

#include "ZefmesonsExport.hh"

class ZefParticleDefinition;

/// The meson "D+". Its three accessors work as every meson class's
/// do (\ref meson_classes, in ZefMesonConstructor.hh, with the threading
/// rule).
/// \ingroup meson_classes
class ZEFMESONS_API ZefDMesonPlus
{
 public:
  ZefDMesonPlus() = delete;

  /// \return the definition of "D+", found in the particle table or
  ///   made there on the first call, then stored; never null.
  static ZefParticleDefinition* Definition();
  /// \return Definition().
  static ZefParticleDefinition* DMesonPlus();
  /// \return Definition().
  static ZefParticleDefinition* DMesonPlusDefinition();

 private:
  static ZefParticleDefinition* theInstance;
};

#endif
