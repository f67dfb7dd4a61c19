/*
 * A decay channel whose caller states the daughter count, which is stored beside the four names
 * without being compared with them.
 */
#ifndef ZefPhaseSpaceDecayChannel_hh
#define ZefPhaseSpaceDecayChannel_hh

#include "ZefVDecayChannel.hh"

class ZefPhaseSpaceDecayChannel : public ZefVDecayChannel
{
 public:
  ZefPhaseSpaceDecayChannel(const ZefString& parent, double ratio, int daughterCount,
                            const ZefString& first, const ZefString& second, const ZefString& third,
                            const ZefString& fourth);
};

#endif
