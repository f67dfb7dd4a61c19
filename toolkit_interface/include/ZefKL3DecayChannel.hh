#ifndef ZefKL3DecayChannel_hh
#define ZefKL3DecayChannel_hh

#include "ZefVDecayChannel.hh"

/// \file
/// The semileptonic kaon decay channel.

/// The semileptonic kaon decay into a pion, a charged lepton and a
/// neutrino, kept in that order as daughters 0, 1 and 2 (three daughters).
class ZEFPARTICLES_API ZefKL3DecayChannel : public ZefVDecayChannel
{
 public:
  /// A channel of `parentName` into the three named daughters.
  ZefKL3DecayChannel(const ZefString& parentName, double branchingRatio, const ZefString& pion,
                     const ZefString& lepton, const ZefString& neutrino);

  /// ZefDecayChannelKind::KL3.
  ZefDecayChannelKind GetKind() const override { return ZefDecayChannelKind::KL3; }

  /// The pion's name, daughter 0.
  const ZefString& GetPionName() const { return GetDaughterName(0); }
  /// The charged lepton's name, daughter 1.
  const ZefString& GetLeptonName() const { return GetDaughterName(1); }
  /// The neutrino's name, daughter 2.
  const ZefString& GetNeutrinoName() const { return GetDaughterName(2); }
};

#endif
