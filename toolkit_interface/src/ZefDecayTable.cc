#include "ZefDecayTable.hh"

#include "ZefOperationProbe.hh"
#include "ZefVDecayChannel.hh"

#include <stdexcept>

ZefDecayTable::ZefDecayTable() { ZefOperationProbe::Report(ZefOperation::ConstructDecayTable, {}); }

ZefDecayTable::~ZefDecayTable() = default;

void ZefDecayTable::Insert(ZefVDecayChannel* channel)
{
  if (channel == nullptr) throw std::invalid_argument("ZefDecayTable::Insert: null channel");
  ZefOperationProbe::Report(ZefOperation::InsertChannel, channel->GetParentName());
  fChannels.emplace_back();  // may throw; nothing is taken yet
  fChannels.back().reset(channel);
}

double ZefDecayTable::GetSumOfBranchingRatios() const
{
  double sum = 0;
  for (const auto& channel : fChannels) sum += channel->GetBR();
  return sum;
}
