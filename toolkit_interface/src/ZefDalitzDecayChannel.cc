/*
 * Builds a channel with a fixed count of 2 daughters, reporting the operation only after the base
 * class is constructed.
 */
#include "ZefDalitzDecayChannel.hh"

#include "ZefOperationPoint.hh"

ZefDalitzDecayChannel::ZefDalitzDecayChannel(const ZefString& parentName, double branchingRatio,
                                             const ZefString& lepton, const ZefString& antiLepton)
  : ZefVDecayChannel(parentName, branchingRatio, 2, {lepton, antiLepton, "", ""})
{
  ZEF_OPERATION_STARTS(ConstructDalitzChannel, parentName);
}
