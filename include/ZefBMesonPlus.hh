#ifndef ZefBMesonPlus_hh
#define ZefBMesonPlus_hh

#include "ZefmesonsExport.hh"

class ZefParticleDefinition;

/// The meson "B+". Its three accessors work as every meson class's
/// do (\ref meson_classes, in ZefMesonConstructor.hh, with the threading
/// rule).
/// \ingroup meson_classes
class ZEFMESONS_API ZefBMesonPlus
{
 public:
  ZefBMesonPlus() = delete;

  /// \return the definition of "B+", found in the particle table or
  ///   made there on the first call, then stored; never null.
  static ZefParticleDefinition* Definition();
  /// \return Definition().
  static ZefParticleDefinition* BMesonPlus();
  /// \return Definition().
  static ZefParticleDefinition* BMesonPlusDefinition();

 private:
  static ZefParticleDefinition* theInstance;
};

#endif
