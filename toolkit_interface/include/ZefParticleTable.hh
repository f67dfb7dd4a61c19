#ifndef ZefParticleTable_hh
#define ZefParticleTable_hh

#include "ZefParticlesExport.hh"
#include "ZefString.hh"

#include <cstddef>
#include <functional>
#include <map>
#include <stdexcept>
#include <vector>

class ZefParticleDefinition;

// Thrown when a definition is constructed under a name the table already
// knows. The known definition stays as it was.
class ZEFPARTICLES_API ZefDuplicateParticleError : public std::logic_error
{
 public:
  explicit ZefDuplicateParticleError(const ZefString& particleName);
  const ZefString& ParticleName() const { return fParticleName; }

 private:
  ZefString fParticleName;
};

// The process-wide particle table. Every ZefParticleDefinition enters it
// when it is constructed, and the table keeps it for the life of the process.
//
// Lookups never allocate. Adding definitions is not synchronised: make them
// on one thread; once no definition is being added, any number of threads
// may look particles up.
class ZEFPARTICLES_API ZefParticleTable
{
 public:
  using const_iterator = std::vector<ZefParticleDefinition*>::const_iterator;

  // The table, created on first use and never destroyed, so definitions stay
  // valid in every other module's exit code too.
  static ZefParticleTable* GetParticleTable();

  // The definition known under `name`, or null.
  ZefParticleDefinition* FindParticle(const ZefString& name) const;
  // The first definition entered with this PDG encoding, or null.
  ZefParticleDefinition* FindParticle(int pdgEncoding) const;

  // Number of definitions, and the definitions in the order they entered.
  std::size_t entries() const { return fInOrder.size(); }
  ZefParticleDefinition* GetParticle(std::size_t index) const { return fInOrder.at(index); }
  const_iterator begin() const { return fInOrder.begin(); }
  const_iterator end() const { return fInOrder.end(); }

  ZefParticleTable(const ZefParticleTable&) = delete;
  ZefParticleTable& operator=(const ZefParticleTable&) = delete;

 private:
  friend class ZefParticleDefinition;
  friend class ZefVDecayChannel;

  ZefParticleTable() = default;
  ~ZefParticleTable() = default;

  // The table itself, without reporting a GetParticleTable operation.
  static ZefParticleTable& Instance();
  // Lookup by name, without reporting a FindParticle operation.
  ZefParticleDefinition* Lookup(const ZefString& name) const;
  // Enters a new definition; throws ZefDuplicateParticleError for a known
  // name. On any exception the table is unchanged.
  void Enter(ZefParticleDefinition* definition);

  std::map<ZefString, ZefParticleDefinition*, std::less<>> fByName;
  std::vector<ZefParticleDefinition*> fInOrder;
};

#endif
