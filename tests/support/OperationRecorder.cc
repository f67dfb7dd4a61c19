/*
 * Logs operations reported by the probe and can make a chosen one throw.
 */
#include "OperationRecorder.hh"

#include <algorithm>

InjectedFailure::InjectedFailure(std::size_t n)
  : std::runtime_error("failure injected at operation " + std::to_string(n)), atOperation(n)
{}

std::ostream& operator<<(std::ostream& out, const RecordedOperation& recorded)
{
  return out << ZefOperationName(recorded.operation) << "(" << recorded.subject << ")";
}

OperationRecorder::OperationRecorder(std::size_t failAt)
  : fFailAt(failAt), fPrevious(ZefOperationProbe::SetObserver(this))
{}

// Putting the previous observer back lets recorders nest, provided they are destroyed in reverse
// order.
OperationRecorder::~OperationRecorder() { ZefOperationProbe::SetObserver(fPrevious); }

void OperationRecorder::OnOperation(ZefOperation operation, std::string_view subject)
{
  ++fSeen;
  fOperations.push_back({operation, std::string(subject)});
  // The entry is logged first, so the failing operation is also on record.
  if (fSeen == fFailAt) throw InjectedFailure(fSeen);
}

std::size_t OperationRecorder::count(ZefOperation operation) const
{
  return static_cast<std::size_t>(
    std::count_if(fOperations.begin(), fOperations.end(), [operation](const RecordedOperation& r) {
      return r.operation == operation;
    }));
}

// After 5 operations, FailAt(2) picks the 7th; clear() does not reset fSeen.
void OperationRecorder::FailAt(std::size_t n) { fFailAt = n == 0 ? 0 : fSeen + n; }
