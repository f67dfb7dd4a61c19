#include "ZefDalitzDecayChannel.hh"

#include "ZefOperationProbe.hh"

ZefDalitzDecayChannel::ZefDalitzDecayChannel(const ZefString& parentName, double branchingRatio,
                                             const ZefString& lepton, const ZefString& antiLepton)
  : ZefVDecayChannel(parentName, branchingRatio, 2, {lepton, antiLepton, "", ""})
{
  ZefOperationProbe::Report(ZefOperation::ConstructDalitzChannel, parentName);
}
