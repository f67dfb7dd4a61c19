#ifndef ZefKaonMinus_hh
#define ZefKaonMinus_hh

#include "ZefmesonsExport.hh"

class ZefParticleDefinition;

/// The meson "kaon-". Its three accessors work as every meson class's
/// do (\ref meson_classes, in ZefMesonConstructor.hh, with the threading
/// rule).
/// \ingroup meson_classes
class ZEFMESONS_API ZefKaonMinus
{
 public:
  ZefKaonMinus() = delete;

  /// \return the definition of "kaon-", found in the particle table or
  ///   made there on the first call, then stored; never null.
  static ZefParticleDefinition* Definition();
  /// \return Definition().
  static ZefParticleDefinition* KaonMinus();
  /// \return Definition().
  static ZefParticleDefinition* KaonMinusDefinition();

 private:
  static ZefParticleDefinition* theInstance;
};

#endif
