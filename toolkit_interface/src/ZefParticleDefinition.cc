/*
 * Stores a particle's properties, then enters the finished object in the particle table, which
 * reads its name and code back through the getters. The decay table passes into the definition's
 * ownership last, so if the name is a duplicate and the constructor throws, the caller still owns
 * it.
 */
#include "ZefParticleDefinition.hh"

#include "ZefDecayTable.hh"
#include "ZefOperationPoint.hh"
#include "ZefParticleTable.hh"

ZefParticleDefinition::ZefParticleDefinition(
  const ZefString& name, double mass, double width, double charge, int doubledSpin, int parity,
  int cConjugation, int doubledIsospin, int doubledIsospin3, int gParity,
  const ZefString& particleType, int leptonNumber, int baryonNumber, int pdgEncoding, bool stable,
  double lifetime, ZefDecayTable* decayTable, bool shortLived, const ZefString& subType,
  int antiPdgEncoding, double magneticMoment)
  : fName(name)
  , fMass(mass)
  , fWidth(width)
  , fCharge(charge)
  , fDoubledSpin(doubledSpin)
  , fParity(parity)
  , fCConjugation(cConjugation)
  , fDoubledIsospin(doubledIsospin)
  , fDoubledIsospin3(doubledIsospin3)
  , fGParity(gParity)
  , fParticleType(particleType)
  , fLeptonNumber(leptonNumber)
  , fBaryonNumber(baryonNumber)
  , fPDGEncoding(pdgEncoding)
  , fStable(stable)
  , fLifetime(lifetime)
  , fShortLived(shortLived)
  , fSubType(subType)
  , fAntiPDGEncoding(antiPdgEncoding)
  , fMagneticMoment(magneticMoment)
{
  ZEF_OPERATION_STARTS(ConstructDefinition, fName);
  // Last, so that a definition is in the table only once it is complete;
  // the decay table is taken only then, as nothing can fail any more.
  ZefParticleTable::Instance().Enter(this);
  fDecayTable.reset(decayTable);
}

// Defaulted here, where ZefDecayTable is a complete type, as deleting the owned table requires.
ZefParticleDefinition::~ZefParticleDefinition() = default;

void ZefParticleDefinition::SetDecayTable(ZefDecayTable* decayTable)
{
  ZEF_OPERATION_STARTS(SetDecayTable, fName);
  // Resetting to the table already held would delete it and leave a dangling pointer. A different
  // table, or null, deletes the old one.
  if (decayTable != fDecayTable.get()) fDecayTable.reset(decayTable);
}
