/*
 * A decay channel fixed at two daughters, the lepton in slot 0 and the antilepton in slot 1.
 */
#ifndef ZefDalitzDecayChannel_hh
#define ZefDalitzDecayChannel_hh

#include "ZefVDecayChannel.hh"

class ZefDalitzDecayChannel : public ZefVDecayChannel
{
 public:
  ZefDalitzDecayChannel(const ZefString& parent, double ratio, const ZefString& lepton,
                        const ZefString& antiLepton);
};

#endif
