#ifndef ZefParticleDefinition_hh
#define ZefParticleDefinition_hh

// The host's particle definition. Constructing one enters it into the
// particle table; a name the table knows already is refused with
// std::invalid_argument, before anything is kept. A definition is never
// destroyed.

#include "ZefString.hh"

class ZefDecayTable;

class ZefParticleDefinition
{
 public:
  ZefParticleDefinition(const ZefString& name, double mass, double width, double charge,
                        int doubledSpin, int parity, int cConjugation, int doubledIsospin,
                        int doubledIsospin3, int gParity, const ZefString& particleType,
                        int leptonNumber, int baryonNumber, int pdgEncoding, bool stable,
                        double lifetime, ZefDecayTable* decayTable, bool shortLived,
                        const ZefString& subType, int antiPdgEncoding, double magneticMoment);

  ZefParticleDefinition(const ZefParticleDefinition&) = delete;
  ZefParticleDefinition& operator=(const ZefParticleDefinition&) = delete;

  // Keeps the table, releasing the one it had.
  void SetDecayTable(ZefDecayTable* decayTable);
  ZefDecayTable* GetDecayTable() const { return fDecayTable; }

  // Readers for a checking program.
  const ZefString& GetParticleName() const { return fName; }
  double GetPDGMass() const { return fMass; }
  double GetPDGWidth() const { return fWidth; }
  double GetPDGCharge() const { return fCharge; }
  int GetPDGiSpin() const { return fDoubledSpin; }
  int GetPDGiParity() const { return fParity; }
  int GetPDGiConjugation() const { return fCConjugation; }
  int GetPDGiIsospin() const { return fDoubledIsospin; }
  int GetPDGiIsospin3() const { return fDoubledIsospin3; }
  int GetPDGiGParity() const { return fGParity; }
  const ZefString& GetParticleType() const { return fParticleType; }
  int GetLeptonNumber() const { return fLeptonNumber; }
  int GetBaryonNumber() const { return fBaryonNumber; }
  int GetPDGEncoding() const { return fPdgEncoding; }
  bool GetPDGStable() const { return fStable; }
  double GetPDGLifeTime() const { return fLifetime; }
  bool IsShortLived() const { return fShortLived; }
  const ZefString& GetParticleSubType() const { return fSubType; }
  int GetAntiPDGEncoding() const { return fAntiPdgEncoding; }
  double GetPDGMagneticMoment() const { return fMagneticMoment; }

 private:
  // Definitions stay in the table for the life of the process.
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
  int fPdgEncoding;
  bool fStable;
  double fLifetime;
  ZefDecayTable* fDecayTable;
  bool fShortLived;
  ZefString fSubType;
  int fAntiPdgEncoding;
  double fMagneticMoment;
};

#endif
