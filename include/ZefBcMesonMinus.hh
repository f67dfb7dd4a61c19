#ifndef ZefBcMesonMinus_hh
#define ZefBcMesonMinus_hh

#include "ZefmesonsExport.hh"

class ZefParticleDefinition;

/// The meson "Bc-". Its three accessors work as every meson class's
/// do (\ref meson_classes, in ZefMesonConstructor.hh, with the threading
/// rule).
/// \ingroup meson_classes
class ZEFMESONS_API ZefBcMesonMinus
{
 public:
  ZefBcMesonMinus() = delete;

  /// \return the definition of "Bc-", found in the particle table or
  ///   made there on the first call, then stored; never null.
  static ZefParticleDefinition* Definition();
  /// \return Definition().
  static ZefParticleDefinition* BcMesonMinus();
  /// \return Definition().
  static ZefParticleDefinition* BcMesonMinusDefinition();

 private:
  static ZefParticleDefinition* theInstance;
};

#endif
