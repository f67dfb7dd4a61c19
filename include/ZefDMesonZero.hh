#ifndef ZefDMesonZero_hh
#define ZefDMesonZero_hh

#include "ZefmesonsExport.hh"

class ZefParticleDefinition;

/// The meson "D0". Its three accessors work as every meson class's
/// do (\ref meson_classes, in ZefMesonConstructor.hh, with the threading
/// rule).
/// \ingroup meson_classes
class ZEFMESONS_API ZefDMesonZero
{
 public:
  ZefDMesonZero() = delete;

  /// \return the definition of "D0", found in the particle table or
  ///   made there on the first call, then stored; never null.
  static ZefParticleDefinition* Definition();
  /// \return Definition().
  static ZefParticleDefinition* DMesonZero();
  /// \return Definition().
  static ZefParticleDefinition* DMesonZeroDefinition();

 private:
  static ZefParticleDefinition* theInstance;
};

#endif
