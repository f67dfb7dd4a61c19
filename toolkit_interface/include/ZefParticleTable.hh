#ifndef ZefParticleTable_hh
#define ZefParticleTable_hh

#include "ZefParticlesExport.hh"
#include "ZefString.hh"

#include <cstddef>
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
// Both lookups take amortised constant time and never allocate; entering a
// definition takes amortised constant time. Adding definitions is not
// synchronised: make them on one thread; once no definition is being added,
// any number of threads may look particles up.
//
// Indexed access follows the layer's one bounds rule: an index outside
// 0 .. entries() - 1 throws std::out_of_range.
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

  // One slot of an open-addressing index; a null definition marks it free.
  struct NameSlot
  {
    std::size_t hash;
    ZefParticleDefinition* definition;
  };
  struct CodeSlot
  {
    int pdgEncoding;
    ZefParticleDefinition* definition;
  };

  ZefParticleTable() = default;
  ~ZefParticleTable() = default;

  // The table itself, without reporting a GetParticleTable operation.
  static ZefParticleTable& Instance();
  // Lookup by name, without reporting a FindParticle operation.
  ZefParticleDefinition* Lookup(const ZefString& name) const;
  // Enters a new definition; throws ZefDuplicateParticleError for a known
  // name. On any exception the table is unchanged.
  void Enter(ZefParticleDefinition* definition);

  // Both indexes are at most half full, with a power-of-two number of slots.
  std::vector<NameSlot> fByName;
  std::vector<CodeSlot> fByCode;
  std::size_t fCodes = 0;  // distinct PDG encodings, the entries of fByCode
  std::vector<ZefParticleDefinition*> fInOrder;
};

#endif
