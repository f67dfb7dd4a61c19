#ifndef ZefMesonConstructor_hh
#define ZefMesonConstructor_hh

#include "ZefmesonsExport.hh"

/// \defgroup meson_classes Meson classes
///
/// One class per meson, ZefPionPlus to ZefUpsiron, each with three
/// class-level accessors that return the same `ZefParticleDefinition*`:
/// `Definition()`, `<Name>()` and `<Name>Definition()`, `<Name>` being the
/// class name without `Zef` (ZefKaonPlus::Definition(),
/// ZefKaonPlus::KaonPlus(), ZefKaonPlus::KaonPlusDefinition()). The first
/// call finds the definition in the particle table or makes it there; it is
/// never null, belongs to the table and lives as long as the process.
/// \ref contract "The contract" (docs/contract.md) gives what every class
/// promises: its data, finding or creating, ownership, failures and threads.

/// Makes the library's mesons group by group, each through its own
/// `<Name>Definition()` accessor, in a fixed order. It keeps no state and
/// catches nothing: a meson already made is returned as stored, and an
/// exception from one meson stops the call there and passes to the caller.
///
/// **Threads.** Call ConstructParticle() once during set-up, before the
/// threads that use the mesons start; the whole rule is
/// \ref contract_threads "the threading rule" (docs/contract.md).
// NOLINTNEXTLINE(cppcoreguidelines-special-member-functions): stateless; copying is harmless
class ZEFMESONS_API ZefMesonConstructor
{
 public:
  /// Does nothing: the operations need no object.
  ZefMesonConstructor();
  /// Does nothing.
  // NOLINTNEXTLINE(performance-trivially-destructible): the exported destructor is ABI
  ~ZefMesonConstructor();

  /// The light, charm and bottom groups, in that order: all 28 mesons.
  static void ConstructParticle();

  /// The light group: the pions, the eta mesons and the kaons, 11 mesons,
  /// each with its decay table.
  static void ConstructLightMesons();
  /// The charm group: the D and Ds mesons, etac and J/psi, 8 mesons.
  static void ConstructCharmMesons();
  /// The bottom group: the B, Bs and Bc mesons and Upsiron, 9 mesons.
  static void ConstructBottomMesons();
};

#endif
