#ifndef ZefJPsi_hh
#define ZefJPsi_hh

#include "ZefmesonsExport.hh"

class ZefParticleDefinition;

/// The meson "J/psi". Its three accessors work as every meson class's
/// do (\ref meson_classes, in ZefMesonConstructor.hh, with the threading
/// rule).
/// \ingroup meson_classes
class ZEFMESONS_API ZefJPsi
{
 public:
  ZefJPsi() = delete;

  /// \return the definition of "J/psi", found in the particle table or
  ///   made there on the first call, then stored; never null.
  static ZefParticleDefinition* Definition();
  /// \return Definition().
  static ZefParticleDefinition* JPsi();
  /// \return Definition().
  static ZefParticleDefinition* JPsiDefinition();

 private:
  static ZefParticleDefinition* theInstance;
};

#endif
