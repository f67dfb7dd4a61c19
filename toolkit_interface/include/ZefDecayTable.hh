#ifndef ZefDecayTable_hh
#define ZefDecayTable_hh

#include "ZefParticlesExport.hh"

#include <cstddef>
#include <memory>
#include <vector>

/// \file
/// The decay table of one particle.

class ZefVDecayChannel;

/// The decay channels of one particle, kept in insertion order exactly as
/// given: nothing is sorted and no branching ratio is rescaled. The table
/// owns its channels and releases them with itself; a definition that was
/// given the table owns it in turn (ZefParticleDefinition::SetDecayTable).
/// An index outside 0 .. entries() - 1 throws std::out_of_range.
///
/// Threads: not synchronised; once its last change happens before their
/// reads (a thread start, a join, a mutex, a release store read by an
/// acquire load), any number of threads may read it.
class ZEFPARTICLES_API ZefDecayTable
{
 public:
  /// An empty table, which belongs to its maker until a definition takes it.
  ZefDecayTable();
  /// Releases the table's channels.
  ~ZefDecayTable();

  /// Not copyable: the table owns its channels.
  ZefDecayTable(const ZefDecayTable&) = delete;
  /// Not assignable: the table owns its channels.
  ZefDecayTable& operator=(const ZefDecayTable&) = delete;

  /// Appends `channel`, which the table then owns. Throws
  /// std::invalid_argument for null. If this throws, the table is unchanged
  /// and `channel` stays the caller's.
  void Insert(ZefVDecayChannel* channel);

  /// The number of channels.
  std::size_t entries() const { return fChannels.size(); }
  /// The channel at `index`, counted from 0 in insertion order; never null,
  /// owned by the table. Throws std::out_of_range beyond entries() - 1.
  ZefVDecayChannel* GetDecayChannel(std::size_t index) const { return fChannels.at(index).get(); }
  /// The sum of the channels' branching ratios, as given (0 for no channel).
  double GetSumOfBranchingRatios() const;

 private:
  std::vector<std::unique_ptr<ZefVDecayChannel>> fChannels;
};

#endif
