#ifndef ZefBsMesonZero_hh
#define ZefBsMesonZero_hh

#include "ZefmesonsExport.hh"

class ZefParticleDefinition;

/// The meson "Bs0". Its three accessors work as every meson class's
/// do (\ref meson_classes, in ZefMesonConstructor.hh, with the threading
/// rule).
/// \ingroup meson_classes
class ZEFMESONS_API ZefBsMesonZero
{
 public:
  ZefBsMesonZero() = delete;

  /// \return the definition of "Bs0", found in the particle table or
  ///   made there on the first call, then stored; never null.
  static ZefParticleDefinition* Definition();
  /// \return Definition().
  static ZefParticleDefinition* BsMesonZero();
  /// \return Definition().
  static ZefParticleDefinition* BsMesonZeroDefinition();

 private:
  static ZefParticleDefinition* theInstance;
};

#endif
