#ifndef ZefBMesonZero_hh
#define ZefBMesonZero_hh

#include "ZefmesonsExport.hh"

class ZefParticleDefinition;

/// The meson "B0". Its three accessors work as every meson class's
/// do (\ref meson_classes, in ZefMesonConstructor.hh, with the threading
/// rule).
/// \ingroup meson_classes
class ZEFMESONS_API ZefBMesonZero
{
 public:
  ZefBMesonZero() = delete;

  /// \return the definition of "B0", found in the particle table or
  ///   made there on the first call, then stored; never null.
  static ZefParticleDefinition* Definition();
  /// \return Definition().
  static ZefParticleDefinition* BMesonZero();
  /// \return Definition().
  static ZefParticleDefinition* BMesonZeroDefinition();

 private:
  static ZefParticleDefinition* theInstance;
};

#endif
