#ifndef ZefMesonConstructor_hh
#define ZefMesonConstructor_hh

#include "ZefmesonsExport.hh"

/// \defgroup meson_classes Meson classes
///
/// One class per meson, ZefPionPlus to ZefUpsiron, each with three
/// class-level accessors that return the same `ZefParticleDefinition*`:
/// `Definition()`, `<Name>()` and `<Name>Definition()`, `<Name>` being the
/// class name without `Zef` (ZefKaonPlus::Definition(),
/// ZefKaonPlus::KaonPlus(), ZefKaonPlus::KaonPlusDefinition()). No object of
/// a meson class is ever made.
///
/// - **Find or create.** The first call looks the particle's name ("kaon+",
///   "kaon0L", "J/psi", ...) up in the particle table. A definition found
///   there is adopted exactly as it is. Otherwise the class creates the
///   definition from its own data and, for a light meson, builds and
///   attaches its decay table. Either way the pointer is stored, and every
///   later call returns it at once without touching the table.
/// - **Never null.** A call that returns never returns null; a call that
///   fails throws instead.
/// - **Ownership.** The definition belongs to the particle table, its decay
///   table to the definition. The library never releases either; the
///   pointer stays valid for the whole process.
/// - **Failures.** An exception from the particle-management layer or from
///   the heap passes to the caller unchanged, and nothing is stored: the
///   next call starts over with the lookup. If the failed call had already
///   entered its definition into the table, the next call finds it and
///   completes its decay table while it still has none.
/// - **Threads.** First calls change the shared particle table: see
///   \ref contract_threads "the threading rule" (docs/contract.md).

/// Makes the library's mesons group by group, each through its own
/// `<Name>Definition()` accessor, in a fixed order. It keeps no state and
/// catches nothing: a meson already made is returned as stored, and an
/// exception from one meson stops the call there and passes to the caller.
///
/// **Threads.** A class's first call must happen before any call of that
/// class on another thread, through an operation that synchronises: the
/// thread is started after it, joined, or hands over through a mutex or a
/// release store read by an acquire load (a relaxed flag or a plain variable
/// is no hand-over), and no first call may overlap another first call or any
/// other use of the particle table, which first calls change. The whole rule
/// is \ref contract_threads "on the contract page" (docs/contract.md); in
/// practice, call ConstructParticle() once during set-up, before the threads
/// that use the mesons start.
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
