#ifndef ZefPionZero_hh
#define ZefPionZero_hh

#include "ZefmesonsExport.hh"

class ZefParticleDefinition;

/// The meson "pi0". Its three accessors work as every meson class's
/// do (\ref meson_classes, in ZefMesonConstructor.hh, with the threading
/// rule).
/// \ingroup meson_classes
class ZEFMESONS_API ZefPionZero
{
 public:
  ZefPionZero() = delete;

  /// \return the definition of "pi0", found in the particle table or
  ///   made there on the first call, then stored; never null.
  static ZefParticleDefinition* Definition();
  /// \return Definition().
  static ZefParticleDefinition* PionZero();
  /// \return Definition().
  static ZefParticleDefinition* PionZeroDefinition();

 private:
  static ZefParticleDefinition* theInstance;
};

#endif
