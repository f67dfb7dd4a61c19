#ifndef ZefDecayTable_hh
#define ZefDecayTable_hh

// The host's decay table: a singly linked list of channels kept by
// decreasing branching ratio; channels of equal ratio stay in the order
// they were inserted. Insert keeps the channel only when it returns: if it
// throws, the channel is still the caller's.

#include <cstddef>

class ZefVDecayChannel;

class ZefDecayTable
{
 public:
  ZefDecayTable() = default;
  ~ZefDecayTable();

  ZefDecayTable(const ZefDecayTable&) = delete;
  ZefDecayTable& operator=(const ZefDecayTable&) = delete;

  void Insert(ZefVDecayChannel* channel);

  // For a checking program: the n-th Insert from now (counted from 1; 0:
  // none) throws std::bad_alloc, as an allocation failure inside it would.
  static void FailInsertAt(std::size_t n);

  // Readers for a checking program; GetDecayChannel is null past the end.
  std::size_t entries() const { return fEntries; }
  ZefVDecayChannel* GetDecayChannel(std::size_t index) const;

 private:
  struct Node
  {
    ZefVDecayChannel* channel;
    Node* next;
  };

  Node* fFirst = nullptr;
  std::size_t fEntries = 0;
};

#endif
