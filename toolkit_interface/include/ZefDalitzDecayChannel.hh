#ifndef ZefDalitzDecayChannel_hh
#define ZefDalitzDecayChannel_hh

#include "ZefVDecayChannel.hh"

/// \file
/// The Dalitz decay channel.

/// The Dalitz decay into a photon and a lepton pair. The lepton and the
/// anti-lepton are kept as daughters 0 and 1 (two daughters).
class ZEFPARTICLES_API ZefDalitzDecayChannel : public ZefVDecayChannel
{
 public:
  /// A channel of `parentName` into the named lepton and anti-lepton.
  ZefDalitzDecayChannel(const ZefString& parentName, double branchingRatio, const ZefString& lepton,
                        const ZefString& antiLepton);

  /// ZefDecayChannelKind::Dalitz.
  ZefDecayChannelKind GetKind() const override { return ZefDecayChannelKind::Dalitz; }

  /// The lepton's name, daughter 0.
  const ZefString& GetLeptonName() const { return GetDaughterName(0); }
  /// The anti-lepton's name, daughter 1.
  const ZefString& GetAntiLeptonName() const { return GetDaughterName(1); }
};

#endif
