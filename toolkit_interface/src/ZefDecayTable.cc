/*
 * Owns the decay channels inserted into it and adds up their branching ratios on request.
 */
#include "ZefDecayTable.hh"

#include "ZefOperationPoint.hh"
#include "ZefVDecayChannel.hh"

#include <stdexcept>

ZefDecayTable::ZefDecayTable() { ZEF_OPERATION_STARTS(ConstructDecayTable, {}); }

ZefDecayTable::~ZefDecayTable() = default;

void ZefDecayTable::Insert(ZefVDecayChannel* channel)
{
  // Tested before the report, which already dereferences the channel. If anything here throws, the
  // caller still owns it.
  if (channel == nullptr) throw std::invalid_argument("ZefDecayTable::Insert: null channel");
  ZEF_OPERATION_STARTS(InsertChannel, channel->GetParentName());
  fChannels.emplace_back();  // may throw; nothing is taken yet
  fChannels.back().reset(channel);
}

double ZefDecayTable::GetSumOfBranchingRatios() const
{
  double sum = 0;
  for (const auto& channel : fChannels) sum += channel->GetBR();
  return sum;
}
