#ifndef ZefAntiBsMesonZero_hh
#define ZefAntiBsMesonZero_hh

#include "ZefmesonsExport.hh"

class ZefParticleDefinition;

/// The meson "anti_Bs0". Its three accessors work as every meson class's
/// do (\ref meson_classes, in ZefMesonConstructor.hh, with the threading
/// rule).
/// \ingroup meson_classes
class ZEFMESONS_API ZefAntiBsMesonZero
{
 public:
  ZefAntiBsMesonZero() = delete;

  /// \return the definition of "anti_Bs0", found in the particle table or
  ///   made there on the first call, then stored; never null.
  static ZefParticleDefinition* Definition();
  /// \return Definition().
  static ZefParticleDefinition* AntiBsMesonZero();
  /// \return Definition().
  static ZefParticleDefinition* AntiBsMesonZeroDefinition();

 private:
  static ZefParticleDefinition* theInstance;
};

#endif
