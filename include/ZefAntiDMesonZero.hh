#ifndef ZefAntiDMesonZero_hh
#define ZefAntiDMesonZero_hh

#include "ZefmesonsExport.hh"

class ZefParticleDefinition;

/// The meson "anti_D0". Its three accessors work as every meson class's
/// do (\ref meson_classes, in ZefMesonConstructor.hh, with the threading
/// rule).
/// \ingroup meson_classes
class ZEFMESONS_API ZefAntiDMesonZero
{
 public:
  ZefAntiDMesonZero() = delete;

  /// \return the definition of "anti_D0", found in the particle table or
  ///   made there on the first call, then stored; never null.
  static ZefParticleDefinition* Definition();
  /// \return Definition().
  static ZefParticleDefinition* AntiDMesonZero();
  /// \return Definition().
  static ZefParticleDefinition* AntiDMesonZeroDefinition();

 private:
  static ZefParticleDefinition* theInstance;
};

#endif
