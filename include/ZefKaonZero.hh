#ifndef ZefKaonZero_hh
#define ZefKaonZero_hh

#include "ZefmesonsExport.hh"

class ZefParticleDefinition;

/// The meson "kaon0". Its three accessors work as every meson class's
/// do (\ref meson_classes, in ZefMesonConstructor.hh, with the threading
/// rule).
/// \ingroup meson_classes
class ZEFMESONS_API ZefKaonZero
{
 public:
  ZefKaonZero() = delete;

  /// \return the definition of "kaon0", found in the particle table or
  ///   made there on the first call, then stored; never null.
  static ZefParticleDefinition* Definition();
  /// \return Definition().
  static ZefParticleDefinition* KaonZero();
  /// \return Definition().
  static ZefParticleDefinition* KaonZeroDefinition();

 private:
  static ZefParticleDefinition* theInstance;
};

#endif
