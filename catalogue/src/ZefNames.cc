#include "ZefNames.hh"

namespace zef::catalogue
{
namespace
{
constexpr std::array<const char*, 2> None = {nullptr, nullptr};

std::array<const char*, 2> Pdg(const char* withCharge, const char* without = nullptr)
{
  return {withCharge, without};
}
}  // namespace

const std::vector<Names>& MesonNames()
{
  // The PDG names are those of the 2024 and 2025 mass and width tables
  // (tests/data), which list each particle under its positive code with its
  // charge states: "K" with "+" is K+. An antiparticle takes the conjugate
  // charge (K-); a neutral antiparticle, which those tables write with a
  // bar, is written with "anti-" (anti-K0). The decay-file names follow that
  // format's convention: "anti-" for an antiparticle whose name does not
  // carry its charge, an underscore before a subscript (K_L0, D_s+, eta_c).
  // The comment is the particle-table name, for the reader.
  // clang-format off
  static const std::vector<Names> names = {
    // code  PDG tables' names                       decay file    HTML label                                     LaTeX                 typed
    { 211, Pdg("pi+"),                               "pi+",       "&pi;<SUP>+</SUP>",                            R"(\pi^{+})",         "π+"},  // pi+
    {-211, Pdg("pi-"),                               "pi-",       "&pi;<SUP>&minus;</SUP>",                      R"(\pi^{-})",         "π-"},  // pi-
    { 111, Pdg("pi0"),                               "pi0",       "&pi;<SUP>0</SUP>",                            R"(\pi^{0})",         "π0"},  // pi0
    { 221, Pdg("eta0"),                              "eta",       "&eta;",                                       R"(\eta)",            "η"},  // eta
    { 331, Pdg("eta'(958)0", "eta'(958)"),           "eta'",      "&eta;&prime;",                                R"(\eta^{\prime})",   "η′"},  // eta_prime
    { 321, Pdg("K+"),                                "K+",        "K<SUP>+</SUP>",                               R"(K^{+})",           nullptr},  // kaon+
    {-321, Pdg("K-"),                                "K-",        "K<SUP>&minus;</SUP>",                         R"(K^{-})",           nullptr},  // kaon-
    { 311, Pdg("K0"),                                "K0",        "K<SUP>0</SUP>",                               R"(K^{0})",           nullptr},  // kaon0
    {-311, Pdg("anti-K0"),                           "anti-K0",   "<O>K</O><SUP>0</SUP>",                        R"(\bar{K}^{0})",     nullptr},  // anti_kaon0
    { 130, Pdg("K(L)0"),                             "K_L0",      "K<SUP>0</SUP><SUB>L</SUB>",                   R"(K_{L}^{0})",       nullptr},  // kaon0L
    { 310, Pdg("K(S)0"),                             "K_S0",      "K<SUP>0</SUP><SUB>S</SUB>",                   R"(K_{S}^{0})",       nullptr},  // kaon0S
    { 411, Pdg("D+"),                                "D+",        "D<SUP>+</SUP>",                               R"(D^{+})",           nullptr},  // D+
    {-411, Pdg("D-"),                                "D-",        "D<SUP>&minus;</SUP>",                         R"(D^{-})",           nullptr},  // D-
    { 421, Pdg("D0"),                                "D0",        "D<SUP>0</SUP>",                               R"(D^{0})",           nullptr},  // D0
    {-421, Pdg("anti-D0"),                           "anti-D0",   "<O>D</O><SUP>0</SUP>",                        R"(\bar{D}^{0})",     nullptr},  // anti_D0
    { 431, Pdg("D(s)+"),                             "D_s+",      "D<SUB>s</SUB><SUP>+</SUP>",                   R"(D_{s}^{+})",       nullptr},  // Ds+
    {-431, Pdg("D(s)-"),                             "D_s-",      "D<SUB>s</SUB><SUP>&minus;</SUP>",             R"(D_{s}^{-})",       nullptr},  // Ds-
    { 441, Pdg("eta(c)(1S)0", "eta(c)(1S)"),         "eta_c",     "&eta;<SUB>c</SUB>",                           R"(\eta_{c})",        nullptr},  // etac
    { 443, Pdg("J/psi(1S)0", "J/psi(1S)"),           "J/psi",     "J/&psi;",                                     R"(J/\psi)",          "J/ψ"},  // J/psi
    { 521, Pdg("B+"),                                "B+",        "B<SUP>+</SUP>",                               R"(B^{+})",           nullptr},  // B+
    {-521, Pdg("B-"),                                "B-",        "B<SUP>&minus;</SUP>",                         R"(B^{-})",           nullptr},  // B-
    { 511, Pdg("B0"),                                "B0",        "B<SUP>0</SUP>",                               R"(B^{0})",           nullptr},  // B0
    {-511, Pdg("anti-B0"),                           "anti-B0",   "<O>B</O><SUP>0</SUP>",                        R"(\bar{B}^{0})",     nullptr},  // anti_B0
    { 531, Pdg("B(s)0"),                             "B_s0",      "B<SUB>s</SUB><SUP>0</SUP>",                   R"(B_{s}^{0})",       nullptr},  // Bs0
    {-531, Pdg("anti-B(s)0"),                        "anti-B_s0", "<O>B</O><SUB>s</SUB><SUP>0</SUP>",            R"(\bar{B}_{s}^{0})", nullptr},  // anti_Bs0
    { 541, Pdg("B(c)+"),                             "B_c+",      "B<SUB>c</SUB><SUP>+</SUP>",                   R"(B_{c}^{+})",       nullptr},  // Bc+
    {-541, Pdg("B(c)-"),                             "B_c-",      "B<SUB>c</SUB><SUP>&minus;</SUP>",             R"(B_{c}^{-})",       nullptr},  // Bc-
    { 553, Pdg("Upsilon(1S)0", "Upsilon(1S)"),       "Upsilon",   "&#978;(1S)",                                  R"(\Upsilon(1S))",    "Υ(1S)"},  // Upsiron
  };
  // clang-format on
  return names;
}

const std::vector<Names>& OtherParticleNames()
{
  // clang-format off
  static const std::vector<Names> names = {
    // code       decay file    HTML label                    LaTeX                typed
    {  22, None, "gamma",      "&gamma;",                    R"(\gamma)",          nullptr},
    {  11, None, "e-",         "e<SUP>&minus;</SUP>",        R"(e^{-})",           nullptr},
    { -11, None, "e+",         "e<SUP>+</SUP>",              R"(e^{+})",           nullptr},
    {  13, None, "mu-",        "&mu;<SUP>&minus;</SUP>",     R"(\mu^{-})",         nullptr},
    { -13, None, "mu+",        "&mu;<SUP>+</SUP>",           R"(\mu^{+})",         nullptr},
    {  12, None, "nu_e",       "&nu;<SUB>e</SUB>",           R"(\nu_{e})",         nullptr},
    { -12, None, "anti-nu_e",  "<O>&nu;</O><SUB>e</SUB>",    R"(\bar{\nu}_{e})",   nullptr},
    {  14, None, "nu_mu",      "&nu;<SUB>&mu;</SUB>",        R"(\nu_{\mu})",       nullptr},
    { -14, None, "anti-nu_mu", "<O>&nu;</O><SUB>&mu;</SUB>", R"(\bar{\nu}_{\mu})", nullptr},
    { 113, None, "rho0",       "&rho;<SUP>0</SUP>",          R"(\rho^{0})",        nullptr},
  };
  // clang-format on
  return names;
}

const Names* NamesOf(int code)
{
  for (const std::vector<Names>* rows : {&MesonNames(), &OtherParticleNames()}) {
    for (const Names& row : *rows) {
      if (row.code == code) return &row;
    }
  }
  return nullptr;
}
}  // namespace zef::catalogue
