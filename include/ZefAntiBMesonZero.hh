#ifndef ZefAntiBMesonZero_hh
#define ZefAntiBMesonZero_hh

#include "ZefmesonsExport.hh"

class ZefParticleDefinition;

/// The meson "anti_B0". Its three accessors work as every meson class's
/// do (\ref meson_classes, in ZefMesonConstructor.hh, with the threading
/// rule).
/// \ingroup meson_classes
class ZEFMESONS_API ZefAntiBMesonZero
{
 public:
  ZefAntiBMesonZero() = delete;

  /// \return the definition of "anti_B0", found in the particle table or
  ///   made there on the first call, then stored; never null.
  static ZefParticleDefinition* Definition();
  /// \return Definition().
  static ZefParticleDefinition* AntiBMesonZero();
  /// \return Definition().
  static ZefParticleDefinition* AntiBMesonZeroDefinition();

 private:
  static ZefParticleDefinition* theInstance;
};

#endif
