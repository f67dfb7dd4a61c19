#ifndef ZefParticleDefinition_hh
#define ZefParticleDefinition_hh

#include "ZefParticlesExport.hh"
#include "ZefString.hh"

#include <memory>

/// \file
/// The static properties of one particle.

class ZefDecayTable;

/// The static properties of one particle. Constructing a definition enters
/// it into the particle table, which keeps it for the life of the process;
/// so a definition is made with `new` and never deleted by its maker.
///
/// Units: energies (mass, width) in MeV, times in ns and charge in units
/// of the positron charge. Spin, isospin and isospin-3 are doubled; parity,
/// C-conjugation and G-parity are +1, -1, or 0 for not defined.
///
/// Ownership follows the layer's one rule: a call that takes an object
/// takes it only when it succeeds; if it throws, the object is still the
/// caller's. The definition owns its decay table.
///
/// Threads: not synchronised. Construct definitions and set their decay
/// tables on one thread; once that happens before their reads (a thread
/// start, a join, a mutex, a release store read by an acquire load), any
/// number of threads may read them.
class ZEFPARTICLES_API ZefParticleDefinition
{
 public:
  /// Enters the definition into the particle table, and takes `decayTable`
  /// (may be null) once it is in. Throws ZefDuplicateParticleError when the
  /// table already knows `name`; on that or any other exception
  /// `decayTable` stays the caller's. A second definition with a known PDG
  /// encoding enters, but ZefParticleTable::FindParticle(int) keeps finding
  /// the first.
  ZefParticleDefinition(const ZefString& name, double mass, double width, double charge,
                        int doubledSpin, int parity, int cConjugation, int doubledIsospin,
                        int doubledIsospin3, int gParity, const ZefString& particleType,
                        int leptonNumber, int baryonNumber, int pdgEncoding, bool stable,
                        double lifetime, ZefDecayTable* decayTable, bool shortLived,
                        const ZefString& subType, int antiPdgEncoding, double magneticMoment);

  /// Not copyable: the table holds each definition once.
  ZefParticleDefinition(const ZefParticleDefinition&) = delete;
  /// Not assignable.
  ZefParticleDefinition& operator=(const ZefParticleDefinition&) = delete;

  /// The name the table knows the particle by ("kaon+", "J/psi", ...).
  const ZefString& GetParticleName() const { return fName; }
  /// The mass, in MeV.
  double GetMass() const { return fMass; }
  /// The decay width, in MeV.
  double GetWidth() const { return fWidth; }
  /// The charge, in units of the positron charge.
  double GetCharge() const { return fCharge; }
  /// Twice the spin.
  int GetDoubledSpin() const { return fDoubledSpin; }
  /// The parity: +1, -1, or 0 for not defined.
  int GetParity() const { return fParity; }
  /// The C-conjugation: +1, -1, or 0 for not defined.
  int GetCConjugation() const { return fCConjugation; }
  /// Twice the isospin.
  int GetDoubledIsospin() const { return fDoubledIsospin; }
  /// Twice the isospin's third component.
  int GetDoubledIsospin3() const { return fDoubledIsospin3; }
  /// The G-parity: +1, -1, or 0 for not defined.
  int GetGParity() const { return fGParity; }
  /// The particle type, such as "meson".
  const ZefString& GetParticleType() const { return fParticleType; }
  /// The lepton number.
  int GetLeptonNumber() const { return fLeptonNumber; }
  /// The baryon number.
  int GetBaryonNumber() const { return fBaryonNumber; }
  /// The PDG Monte Carlo encoding.
  int GetPDGEncoding() const { return fPDGEncoding; }
  /// Whether the particle is stable.
  bool IsStable() const { return fStable; }
  /// The mean lifetime, in ns.
  double GetLifetime() const { return fLifetime; }
  /// The decay table, owned by the definition; null while it has none.
  ZefDecayTable* GetDecayTable() const { return fDecayTable.get(); }
  /// Whether the particle is short-lived.
  bool IsShortLived() const { return fShortLived; }
  /// The particle subtype, such as "kaon" or "pi".
  const ZefString& GetParticleSubType() const { return fSubType; }
  /// The PDG encoding of the antiparticle, 0 where the particle gives none.
  int GetAntiPDGEncoding() const { return fAntiPDGEncoding; }
  /// The magnetic moment, as given.
  double GetMagneticMoment() const { return fMagneticMoment; }

  /// Gives the definition its decay table (may be null), which it then
  /// owns; a different table it held before is released. Passing the table
  /// the definition already holds keeps it. If this throws, `decayTable`
  /// stays the caller's and the definition keeps its table.
  void SetDecayTable(ZefDecayTable* decayTable);

 private:
  // Definitions live as long as the process: only the table could end one,
  // and it never does.
  ~ZefParticleDefinition();

  ZefString fName;
  double fMass;
  double fWidth;
  double fCharge;
  int fDoubledSpin;
  int fParity;
  int fCConjugation;
  int fDoubledIsospin;
  int fDoubledIsospin3;
  int fGParity;
  ZefString fParticleType;
  int fLeptonNumber;
  int fBaryonNumber;
  int fPDGEncoding;
  bool fStable;
  double fLifetime;
  std::unique_ptr<ZefDecayTable> fDecayTable;
  bool fShortLived;
  ZefString fSubType;
  int fAntiPDGEncoding;
  double fMagneticMoment;
};

#endif
