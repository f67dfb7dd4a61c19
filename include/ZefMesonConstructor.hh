#ifndef ZefMesonConstructor_hh
#define ZefMesonConstructor_hh

#include "ZefmesonsExport.hh"

// Makes the library's mesons group by group, each through its own
// <Name>Definition() accessor, in a fixed order. It keeps no state and
// catches nothing: a meson already made is returned as stored, and an
// exception from one meson stops the call there and passes to the caller.
// NOLINTNEXTLINE(cppcoreguidelines-special-member-functions): stateless; copying is harmless
class ZEFMESONS_API ZefMesonConstructor
{
 public:
  ZefMesonConstructor();
  // NOLINTNEXTLINE(performance-trivially-destructible): the exported destructor is ABI
  ~ZefMesonConstructor();

  // The light, charm and bottom groups, in that order.
  static void ConstructParticle();

  // pi+, pi-, pi0, eta, eta_prime, kaon+, kaon-, kaon0, anti_kaon0, kaon0L, kaon0S.
  static void ConstructLightMesons();
  // D+, D-, D0, anti_D0, Ds+, Ds-, etac, J/psi.
  static void ConstructCharmMesons();
  // B+, B-, B0, anti_B0, Bs0, anti_Bs0, Bc+, Bc-, Upsiron.
  static void ConstructBottomMesons();
};

#endif
