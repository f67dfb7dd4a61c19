#ifndef ZefDMesonMinus_hh
#define ZefDMesonMinus_hh

#include "ZefmesonsExport.hh"

class ZefParticleDefinition;

/// The meson "D-". Its three accessors work as every meson class's
/// do (\ref meson_classes, in ZefMesonConstructor.hh, with the threading
/// rule).
/// \ingroup meson_classes
class ZEFMESONS_API ZefDMesonMinus
{
 public:
  ZefDMesonMinus() = delete;

  /// \return the definition of "D-", found in the particle table or
  ///   made there on the first call, then stored; never null.
  static ZefParticleDefinition* Definition();
  /// \return Definition().
  static ZefParticleDefinition* DMesonMinus();
  /// \return Definition().
  static ZefParticleDefinition* DMesonMinusDefinition();

 private:
  static ZefParticleDefinition* theInstance;
};

#endif
