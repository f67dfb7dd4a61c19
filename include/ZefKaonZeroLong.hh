#ifndef ZefKaonZeroLong_hh
#define ZefKaonZeroLong_hh

#include "ZefmesonsExport.hh"

class ZefParticleDefinition;

/// The meson "kaon0L". Its three accessors work as every meson class's
/// do (\ref meson_classes, in ZefMesonConstructor.hh, with the threading
/// rule).
/// \ingroup meson_classes
class ZEFMESONS_API ZefKaonZeroLong
{
 public:
  ZefKaonZeroLong() = delete;

  /// \return the definition of "kaon0L", found in the particle table or
  ///   made there on the first call, then stored; never null.
  static ZefParticleDefinition* Definition();
  /// \return Definition().
  static ZefParticleDefinition* KaonZeroLong();
  /// \return Definition().
  static ZefParticleDefinition* KaonZeroLongDefinition();

 private:
  static ZefParticleDefinition* theInstance;
};

#endif
