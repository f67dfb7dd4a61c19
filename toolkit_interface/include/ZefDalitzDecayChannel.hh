#ifndef ZefDalitzDecayChannel_hh
#define ZefDalitzDecayChannel_hh

#include "ZefVDecayChannel.hh"

// The Dalitz decay into a photon and a lepton pair. The lepton and the
// anti-lepton are kept as daughters 0 and 1.
class ZEFPARTICLES_API ZefDalitzDecayChannel : public ZefVDecayChannel
{
 public:
  ZefDalitzDecayChannel(const ZefString& parentName, double branchingRatio, const ZefString& lepton,
                        const ZefString& antiLepton);

  ZefDecayChannelKind GetKind() const override { return ZefDecayChannelKind::Dalitz; }

  const ZefString& GetLeptonName() const { return GetDaughterName(0); }
  const ZefString& GetAntiLeptonName() const { return GetDaughterName(1); }
};

#endif
