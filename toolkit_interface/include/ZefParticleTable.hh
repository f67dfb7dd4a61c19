#ifndef ZefParticleTable_hh
#define ZefParticleTable_hh

#include "ZefParticlesExport.hh"
#include "ZefString.hh"

#include <cstddef>
#include <stdexcept>
#include <vector>

/// \file
/// The process-wide particle table, and the error of a second definition
/// under a known name.

class ZefParticleDefinition;

/// Thrown when a definition is constructed under a name the table already
/// knows. The known definition stays as it was; the refused one never
/// enters the table, and its decay table stays the caller's.
class ZEFPARTICLES_API ZefDuplicateParticleError : public std::logic_error
{
 public:
  /// An error naming `particleName` in its message (`what()`).
  explicit ZefDuplicateParticleError(const ZefString& particleName);
  /// The name the table already knew.
  const ZefString& ParticleName() const { return fParticleName; }

 private:
  ZefString fParticleName;
};

/// The process-wide particle table. Every ZefParticleDefinition enters it
/// when it is constructed, and the table keeps it for the life of the
/// process: the table owns its definitions, and every pointer it returns
/// stays valid until the process ends.
///
/// Both lookups take amortised constant time and never allocate; entering a
/// definition takes amortised constant time.
///
/// Threads: adding definitions is not synchronised. Make them on one thread;
/// once the last addition happens before their lookups (a thread start, a
/// join, a mutex, a release store read by an acquire load), any number of
/// threads may look particles up.
///
/// Indexed access follows the layer's one bounds rule: an index outside
/// 0 .. entries() - 1 throws std::out_of_range.
class ZEFPARTICLES_API ZefParticleTable
{
 public:
  /// Iterates over the definitions in the order they entered.
  using const_iterator = std::vector<ZefParticleDefinition*>::const_iterator;

  /// The table, created on first use and never destroyed, so definitions
  /// stay valid in every other module's exit code too. Never null.
  static ZefParticleTable* GetParticleTable();

  /// The definition known under `name`, or null for an unknown name.
  ZefParticleDefinition* FindParticle(const ZefString& name) const;
  /// The first definition entered with this PDG encoding, or null.
  ZefParticleDefinition* FindParticle(int pdgEncoding) const;

  /// The number of definitions in the table.
  std::size_t entries() const { return fInOrder.size(); }
  /// The definition that entered `index`-th, counted from 0; never null.
  /// Throws std::out_of_range for an index of entries() or more.
  ZefParticleDefinition* GetParticle(std::size_t index) const { return fInOrder.at(index); }
  /// The first definition in the order they entered.
  const_iterator begin() const { return fInOrder.begin(); }
  /// Past the last definition.
  const_iterator end() const { return fInOrder.end(); }

  /// Not copyable: there is one table.
  ZefParticleTable(const ZefParticleTable&) = delete;
  /// Not assignable: there is one table.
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
