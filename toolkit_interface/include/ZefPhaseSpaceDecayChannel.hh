#ifndef ZefPhaseSpaceDecayChannel_hh
#define ZefPhaseSpaceDecayChannel_hh

#include "ZefVDecayChannel.hh"

/// \file
/// The phase-space decay channel.

/// A decay into up to four daughters distributed by phase space. All four
/// slots are kept as given; the slots beyond the daughter count are "".
class ZEFPARTICLES_API ZefPhaseSpaceDecayChannel : public ZefVDecayChannel
{
 public:
  /// A channel of `parentName` with `numberOfDaughters` (0 to 4) daughters,
  /// named in slots 0 to 3; pass "" for the slots beyond the count. Throws
  /// std::out_of_range for a count outside 0 to 4.
  ZefPhaseSpaceDecayChannel(const ZefString& parentName, double branchingRatio,
                            int numberOfDaughters, const ZefString& daughter1,
                            const ZefString& daughter2 = "", const ZefString& daughter3 = "",
                            const ZefString& daughter4 = "");

  /// ZefDecayChannelKind::PhaseSpace.
  ZefDecayChannelKind GetKind() const override { return ZefDecayChannelKind::PhaseSpace; }
};

#endif
