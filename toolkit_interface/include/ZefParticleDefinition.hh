#ifndef ZefParticleDefinition_hh
#define ZefParticleDefinition_hh

#include "ZefParticlesExport.hh"
#include "ZefString.hh"

#include <memory>

class ZefDecayTable;

// The static properties of one particle. Constructing a definition enters it
// into the particle table, which keeps it for the life of the process; so a
// definition is made with `new` and never deleted by its maker.
//
// Energies are in MeV, times in ns and charge in units of the positron
// charge. Spin, isospin and isospin-3 are doubled; parity, C-conjugation and
// G-parity are +1, -1 or 0 for not defined.
//
// Ownership follows the layer's one rule: a call that takes an object takes
// it only when it succeeds; if it throws, the object is still the caller's.
class ZEFPARTICLES_API ZefParticleDefinition
{
 public:
  // Enters the definition into the particle table, and takes `decayTable`
  // (may be null) once it is in. Throws ZefDuplicateParticleError when the
  // table already knows `name`; on that or any other exception `decayTable`
  // stays the caller's.
  ZefParticleDefinition(const ZefString& name, double mass, double width, double charge,
                        int doubledSpin, int parity, int cConjugation, int doubledIsospin,
                        int doubledIsospin3, int gParity, const ZefString& particleType,
                        int leptonNumber, int baryonNumber, int pdgEncoding, bool stable,
                        double lifetime, ZefDecayTable* decayTable, bool shortLived,
                        const ZefString& subType, int antiPdgEncoding, double magneticMoment);

  ZefParticleDefinition(const ZefParticleDefinition&) = delete;
  ZefParticleDefinition& operator=(const ZefParticleDefinition&) = delete;

  const ZefString& GetParticleName() const { return fName; }
  double GetMass() const { return fMass; }
  double GetWidth() const { return fWidth; }
  double GetCharge() const { return fCharge; }
  int GetDoubledSpin() const { return fDoubledSpin; }
  int GetParity() const { return fParity; }
  int GetCConjugation() const { return fCConjugation; }
  int GetDoubledIsospin() const { return fDoubledIsospin; }
  int GetDoubledIsospin3() const { return fDoubledIsospin3; }
  int GetGParity() const { return fGParity; }
  const ZefString& GetParticleType() const { return fParticleType; }
  int GetLeptonNumber() const { return fLeptonNumber; }
  int GetBaryonNumber() const { return fBaryonNumber; }
  int GetPDGEncoding() const { return fPDGEncoding; }
  bool IsStable() const { return fStable; }
  double GetLifetime() const { return fLifetime; }
  ZefDecayTable* GetDecayTable() const { return fDecayTable.get(); }
  bool IsShortLived() const { return fShortLived; }
  const ZefString& GetParticleSubType() const { return fSubType; }
  int GetAntiPDGEncoding() const { return fAntiPDGEncoding; }
  double GetMagneticMoment() const { return fMagneticMoment; }

  // Gives the definition its decay table, which it then owns; a table it
  // held before is released. If this throws, `decayTable` stays the caller's.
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
