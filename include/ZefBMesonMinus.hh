#ifndef ZefBMesonMinus_hh
#define ZefBMesonMinus_hh

#include "ZefmesonsExport.hh"

class ZefParticleDefinition;

/// The meson "B-". Its three accessors work as every meson class's
/// do (\ref meson_classes, in ZefMesonConstructor.hh, with the threading
/// rule).
/// \ingroup meson_classes
class ZEFMESONS_API ZefBMesonMinus
{
 public:
  ZefBMesonMinus() = delete;

  /// \return the definition of "B-", found in the particle table or
  ///   made there on the first call, then stored; never null.
  static ZefParticleDefinition* Definition();
  /// \return Definition().
  static ZefParticleDefinition* BMesonMinus();
  /// \return Definition().
  static ZefParticleDefinition* BMesonMinusDefinition();

 private:
  static ZefParticleDefinition* theInstance;
};

#endif
