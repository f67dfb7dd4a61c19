/*
 * Builds a channel whose daughter count comes from the caller, along with four daughter names. The
 * base constructor checks the count first, so a count outside 0 to 4 throws before the operation
 * is reported.
 */
#include "ZefPhaseSpaceDecayChannel.hh"

#include "ZefOperationPoint.hh"

ZefPhaseSpaceDecayChannel::ZefPhaseSpaceDecayChannel(const ZefString& parentName,
                                                     double branchingRatio, int numberOfDaughters,
                                                     const ZefString& daughter1,
                                                     const ZefString& daughter2,
                                                     const ZefString& daughter3,
                                                     const ZefString& daughter4)
  : ZefVDecayChannel(parentName, branchingRatio, numberOfDaughters,
                     {daughter1, daughter2, daughter3, daughter4})
{
  ZEF_OPERATION_STARTS(ConstructPhaseSpaceChannel, parentName);
}
