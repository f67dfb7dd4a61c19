#ifndef ZefAntiKaonZero_hh
#define ZefAntiKaonZero_hh

#include "ZefmesonsExport.hh"

class ZefParticleDefinition;

/// The meson "anti_kaon0". Its three accessors work as every meson class's
/// do (\ref meson_classes, in ZefMesonConstructor.hh, with the threading
/// rule).
/// \ingroup meson_classes
class ZEFMESONS_API ZefAntiKaonZero
{
 public:
  ZefAntiKaonZero() = delete;

  /// \return the definition of "anti_kaon0", found in the particle table or
  ///   made there on the first call, then stored; never null.
  static ZefParticleDefinition* Definition();
  /// \return Definition().
  static ZefParticleDefinition* AntiKaonZero();
  /// \return Definition().
  static ZefParticleDefinition* AntiKaonZeroDefinition();

 private:
  static ZefParticleDefinition* theInstance;
};

#endif
