#include "ZefParticleTable.hh"

#include "ZefOperationProbe.hh"
#include "ZefParticleDefinition.hh"

ZefDuplicateParticleError::ZefDuplicateParticleError(const ZefString& particleName)
  : std::logic_error("particle table already holds a definition named \"" + particleName + "\"")
  , fParticleName(particleName)
{}

ZefParticleTable& ZefParticleTable::Instance()
{
  // Made on first use and deliberately never destroyed.
  static ZefParticleTable* const table = new ZefParticleTable();
  return *table;
}

ZefParticleTable* ZefParticleTable::GetParticleTable()
{
  ZefOperationProbe::Report(ZefOperation::GetParticleTable, {});
  return &Instance();
}

ZefParticleDefinition* ZefParticleTable::FindParticle(const ZefString& name) const
{
  ZefOperationProbe::Report(ZefOperation::FindParticle, name);
  return Lookup(name);
}

ZefParticleDefinition* ZefParticleTable::FindParticle(int pdgEncoding) const
{
  for (ZefParticleDefinition* definition : fInOrder) {
    if (definition->GetPDGEncoding() == pdgEncoding) return definition;
  }
  return nullptr;
}

ZefParticleDefinition* ZefParticleTable::Lookup(const ZefString& name) const
{
  const auto found = fByName.find(name);
  return found == fByName.end() ? nullptr : found->second;
}

void ZefParticleTable::Enter(ZefParticleDefinition* definition)
{
  const auto [entry, isNew] = fByName.try_emplace(definition->GetParticleName(), definition);
  if (!isNew) throw ZefDuplicateParticleError(definition->GetParticleName());
  try {
    fInOrder.push_back(definition);
  } catch (...) {
    fByName.erase(entry);
    throw;
  }
}
