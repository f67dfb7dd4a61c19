#ifndef ZefKaonZeroShort_hh
#define ZefKaonZeroShort_hh

#include "ZefmesonsExport.hh"

class ZefParticleDefinition;

/// The meson "kaon0S". Its three accessors work as every meson class's
/// do (\ref meson_classes, in ZefMesonConstructor.hh, with the threading
/// rule).
/// \ingroup meson_classes
class ZEFMESONS_API ZefKaonZeroShort
{
 public:
  ZefKaonZeroShort() = delete;

  /// \return the definition of "kaon0S", found in the particle table or
  ///   made there on the first call, then stored; never null.
  static ZefParticleDefinition* Definition();
  /// \return Definition().
  static ZefParticleDefinition* KaonZeroShort();
  /// \return Definition().
  static ZefParticleDefinition* KaonZeroShortDefinition();

 private:
  static ZefParticleDefinition* theInstance;
};

#endif
