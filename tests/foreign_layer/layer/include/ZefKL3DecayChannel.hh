/*
 * A decay channel fixed at three daughters: pion, lepton and neutrino, in slots 0 to 2.
 */
#ifndef ZefKL3DecayChannel_hh
#define ZefKL3DecayChannel_hh

#include "ZefVDecayChannel.hh"

class ZefKL3DecayChannel : public ZefVDecayChannel
{
 public:
  ZefKL3DecayChannel(const ZefString& parent, double ratio, const ZefString& pion,
                     const ZefString& lepton, const ZefString& neutrino);
};

#endif
