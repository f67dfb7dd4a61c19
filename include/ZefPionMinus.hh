#ifndef ZefPionMinus_hh
#define ZefPionMinus_hh

#include "ZefmesonsExport.hh"

class ZefParticleDefinition;

/// The meson "pi-". Its three accessors work as every meson class's
/// do (\ref meson_classes, in ZefMesonConstructor.hh, with the threading
/// rule).
/// \ingroup meson_classes
class ZEFMESONS_API ZefPionMinus
{
 public:
  ZefPionMinus() = delete;

  /// \return the definition of "pi-", found in the particle table or
  ///   made there on the first call, then stored; never null.
  static ZefParticleDefinition* Definition();
  /// \return Definition().
  static ZefParticleDefinition* PionMinus();
  /// \return Definition().
  static ZefParticleDefinition* PionMinusDefinition();

 private:
  static ZefParticleDefinition* theInstance;
};

#endif
