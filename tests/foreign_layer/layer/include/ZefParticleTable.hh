#ifndef ZefParticleTable_hh
#define ZefParticleTable_hh

// The host's particle table: a singly linked list of the definitions in the
// order they were made, searched from the front. It counts its lookups, so
// that a program can see who looks up what.

#include "ZefString.hh"

#include <cstddef>

class ZefParticleDefinition;

class ZefParticleTable
{
 public:
  static ZefParticleTable* GetParticleTable();

  ZefParticleDefinition* FindParticle(const ZefString& name) const;

  // Readers for a checking program.
  std::size_t entries() const { return fEntries; }
  std::size_t lookups() const { return fLookups; }

  ZefParticleTable(const ZefParticleTable&) = delete;
  ZefParticleTable& operator=(const ZefParticleTable&) = delete;

 private:
  friend class ZefParticleDefinition;

  struct Node
  {
    ZefParticleDefinition* definition;
    Node* next;
  };

  ZefParticleTable() = default;
  ZefParticleDefinition* Search(const ZefString& name) const;
  void Enter(ZefParticleDefinition* definition);

  Node* fFirst = nullptr;
  Node* fLast = nullptr;
  std::size_t fEntries = 0;
  mutable std::size_t fLookups = 0;
};

#endif
