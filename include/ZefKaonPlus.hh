#ifndef ZefKaonPlus_hh
#define ZefKaonPlus_hh

#include "ZefmesonsExport.hh"

class ZefParticleDefinition;

/// The meson "kaon+". Its three accessors work as every meson class's
/// do (\ref meson_classes, in ZefMesonConstructor.hh, with the threading
/// rule).
/// \ingroup meson_classes
class ZEFMESONS_API ZefKaonPlus
{
 public:
  ZefKaonPlus() = delete;

  /// \return the definition of "kaon+", found in the particle table or
  ///   made there on the first call, then stored; never null.
  static ZefParticleDefinition* Definition();
  /// \return Definition().
  static ZefParticleDefinition* KaonPlus();
  /// \return Definition().
  static ZefParticleDefinition* KaonPlusDefinition();

 private:
  static ZefParticleDefinition* theInstance;
};

#endif
