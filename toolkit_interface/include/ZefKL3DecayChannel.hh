#ifndef ZefKL3DecayChannel_hh
#define ZefKL3DecayChannel_hh

#include "ZefVDecayChannel.hh"

// The semileptonic kaon decay into a pion, a charged lepton and a neutrino,
// kept in that order as daughters 0, 1 and 2.
class ZEFPARTICLES_API ZefKL3DecayChannel : public ZefVDecayChannel
{
 public:
  ZefKL3DecayChannel(const ZefString& parentName, double branchingRatio, const ZefString& pion,
                     const ZefString& lepton, const ZefString& neutrino);

  ZefDecayChannelKind GetKind() const override { return ZefDecayChannelKind::KL3; }

  const ZefString& GetPionName() const { return GetDaughterName(0); }
  const ZefString& GetLeptonName() const { return GetDaughterName(1); }
  const ZefString& GetNeutrinoName() const { return GetDaughterName(2); }
};

#endif
