#ifndef ZefDecayTable_hh
#define ZefDecayTable_hh

#include "ZefParticlesExport.hh"

#include <cstddef>
#include <memory>
#include <vector>

class ZefVDecayChannel;

// The decay channels of one particle, kept in insertion order exactly as
// given: nothing is sorted and no branching ratio is rescaled. An index
// outside 0 .. entries() - 1 throws std::out_of_range.
class ZEFPARTICLES_API ZefDecayTable
{
 public:
  ZefDecayTable();
  ~ZefDecayTable();

  ZefDecayTable(const ZefDecayTable&) = delete;
  ZefDecayTable& operator=(const ZefDecayTable&) = delete;

  // Appends `channel`, which the table then owns. If this throws, the table
  // is unchanged and `channel` stays the caller's.
  void Insert(ZefVDecayChannel* channel);

  std::size_t entries() const { return fChannels.size(); }
  // The channel at `index`, counted from 0 in insertion order; throws
  // std::out_of_range beyond entries() - 1.
  ZefVDecayChannel* GetDecayChannel(std::size_t index) const { return fChannels.at(index).get(); }
  double GetSumOfBranchingRatios() const;

 private:
  std::vector<std::unique_ptr<ZefVDecayChannel>> fChannels;
};

#endif
