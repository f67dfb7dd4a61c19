#ifndef ZefTests_DefinitionRow_hh
#define ZefTests_DefinitionRow_hh

// The one place the tests spell out the particle definition's 21-argument
// constructor: a test names the fields it cares about,
//
//   NewDefinition({.name = "pi-", .mass = 1.0, .pdgEncoding = -211});
//
// and the others keep the values below, those every meson passes where a
// meson passes one. Header-only and written against the layer's documented
// interface alone, so that a program built against another layer can use it.

#include "ZefParticleDefinition.hh"
#include "ZefString.hh"

class ZefDecayTable;

// Every constructor argument of a particle definition, in argument order.
struct DefinitionRow
{
  ZefString name;
  double mass = 0;
  double width = 0;
  double charge = 0;
  int doubledSpin = 0;
  int parity = 0;
  int cConjugation = 0;
  int doubledIsospin = 0;
  int doubledIsospin3 = 0;
  int gParity = 0;
  ZefString particleType = "meson";
  int leptonNumber = 0;
  int baryonNumber = 0;
  int pdgEncoding = 0;
  bool stable = false;
  double lifetime = 0;
  ZefDecayTable* decayTable = nullptr;  // the definition's once constructed
  bool shortLived = false;
  ZefString subType;
  int antiPdgEncoding = 0;
  double magneticMoment = 0;
};

// A new definition made from `row`, with `new` as the layer requires; the
// layer keeps it.
inline ZefParticleDefinition* NewDefinition(const DefinitionRow& row)
{
  return new ZefParticleDefinition(row.name,
                                   row.mass,
                                   row.width,
                                   row.charge,
                                   row.doubledSpin,
                                   row.parity,
                                   row.cConjugation,
                                   row.doubledIsospin,
                                   row.doubledIsospin3,
                                   row.gParity,
                                   row.particleType,
                                   row.leptonNumber,
                                   row.baryonNumber,
                                   row.pdgEncoding,
                                   row.stable,
                                   row.lifetime,
                                   row.decayTable,
                                   row.shortLived,
                                   row.subType,
                                   row.antiPdgEncoding,
                                   row.magneticMoment);
}

#endif
