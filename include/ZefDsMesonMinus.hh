#ifndef ZefDsMesonMinus_hh
#define ZefDsMesonMinus_hh

#include "ZefmesonsExport.hh"

class ZefParticleDefinition;

/// The meson "Ds-". Its three accessors work as every meson class's
/// do (\ref meson_classes, in ZefMesonConstructor.hh, with the threading
/// rule).
/// \ingroup meson_classes
class ZEFMESONS_API ZefDsMesonMinus
{
 public:
  ZefDsMesonMinus() = delete;

  /// \return the definition of "Ds-", found in the particle table or
  ///   made there on the first call, then stored; never null.
  static ZefParticleDefinition* Definition();
  /// \return Definition().
  static ZefParticleDefinition* DsMesonMinus();
  /// \return Definition().
  static ZefParticleDefinition* DsMesonMinusDefinition();

 private:
  static ZefParticleDefinition* theInstance;
};

#endif
