#ifndef ZefPhaseSpaceDecayChannel_hh
#define ZefPhaseSpaceDecayChannel_hh

#include "ZefVDecayChannel.hh"

// A decay into up to four daughters distributed by phase space. All four
// slots are kept as given; the slots beyond the daughter count are "".
class ZEFPARTICLES_API ZefPhaseSpaceDecayChannel : public ZefVDecayChannel
{
 public:
  ZefPhaseSpaceDecayChannel(const ZefString& parentName, double branchingRatio,
                            int numberOfDaughters, const ZefString& daughter1,
                            const ZefString& daughter2 = "", const ZefString& daughter3 = "",
                            const ZefString& daughter4 = "");

  ZefDecayChannelKind GetKind() const override { return ZefDecayChannelKind::PhaseSpace; }
};

#endif
