#ifndef ZefEtaPrime_hh
#define ZefEtaPrime_hh

#include "ZefmesonsExport.hh"

class ZefParticleDefinition;

/// The meson "eta_prime". Its three accessors work as every meson class's
/// do (\ref meson_classes, in ZefMesonConstructor.hh, with the threading
/// rule).
/// \ingroup meson_classes
class ZEFMESONS_API ZefEtaPrime
{
 public:
  ZefEtaPrime() = delete;

  /// \return the definition of "eta_prime", found in the particle table or
  ///   made there on the first call, then stored; never null.
  static ZefParticleDefinition* Definition();
  /// \return Definition().
  static ZefParticleDefinition* EtaPrime();
  /// \return Definition().
  static ZefParticleDefinition* EtaPrimeDefinition();

 private:
  static ZefParticleDefinition* theInstance;
};

#endif
