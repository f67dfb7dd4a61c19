/*
 * Builds a channel with a fixed count of 3 daughters, in the order pion, lepton, neutrino, then
 * reports the operation.
 */
#include "ZefKL3DecayChannel.hh"

#include "ZefOperationPoint.hh"

ZefKL3DecayChannel::ZefKL3DecayChannel(const ZefString& parentName, double branchingRatio,
                                       const ZefString& pion, const ZefString& lepton,
                                       const ZefString& neutrino)
  : ZefVDecayChannel(parentName, branchingRatio, 3, {pion, lepton, neutrino, ""})
{
  ZEF_OPERATION_STARTS(ConstructKL3Channel, parentName);
}
