#ifndef ZefTests_FieldSpellings_hh
#define ZefTests_FieldSpellings_hh

// The spellings of the library's mesons that physicists type, each with the
// meson the field means by it, transcribed from the field's usage: the PDG
// tables' and the decay files' names, and the names typed in Greek (as
// UTF-8). The lookup's tests and meson-table's operands' tests both read
// them, each beside cases of its own.

#include <vector>

struct FieldSpelling
{
  const char* spelling;
  const char* meson;  // the particle table's name; null in a case of a word that names none
};

inline const std::vector<FieldSpelling>& FieldSpellings()
{
  static const std::vector<FieldSpelling> spellings = {
    {"K+", "kaon+"},
    {"K-", "kaon-"},
    {"K0", "kaon0"},
    {"anti-K0", "anti_kaon0"},
    {"K(S)0", "kaon0S"},
    {"K(L)0", "kaon0L"},
    {"K_S0", "kaon0S"},
    {"K_L0", "kaon0L"},
    {"eta'", "eta_prime"},
    {"eta'(958)", "eta_prime"},
    {"D(s)+", "Ds+"},
    {"D_s-", "Ds-"},
    {"anti-D0", "anti_D0"},
    {"eta(c)(1S)", "etac"},
    {"eta_c", "etac"},
    {"J/psi(1S)", "J/psi"},
    {"B(s)0", "Bs0"},
    {"anti-B_s0", "anti_Bs0"},
    {"anti-B0", "anti_B0"},
    {"B(c)+", "Bc+"},
    {"B_c-", "Bc-"},
    {"Upsilon(1S)", "Upsiron"},
    // Typed in Greek.
    {"π+", "pi+"},
    {"η", "eta"},
    {"η′", "eta_prime"},
    {"J/ψ", "J/psi"},
    {"Υ(1S)", "Upsiron"},
  };
  return spellings;
}

#endif
