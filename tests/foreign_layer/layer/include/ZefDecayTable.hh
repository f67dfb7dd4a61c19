#ifndef ZefDecayTable_hh
#define ZefDecayTable_hh

// The host's decay table: a singly linked list of channels kept by
// decreasing branching ratio; channels of equal ratio stay in the order
// they were inserted.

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
