/*
 * Holds two process-wide atomic pointers, an observer and a name-hash function, that can be
 * swapped while the program runs. Each setter exchanges its pointer and returns the old one, so a
 * caller can put it back afterwards. Reports are forwarded synchronously to whichever observer is
 * installed, and neither pointer is owned here.
 */
#include "ZefOperationProbe.hh"

#include <atomic>

namespace
{
// Constant-initialised: the probe costs nothing at load.
constinit std::atomic<ZefOperationObserver*> installedObserver{nullptr};
constinit std::atomic<ZefOperationProbe::NameHash> installedNameHash{nullptr};
}  // namespace

ZefOperationObserver::~ZefOperationObserver() = default;

const char* ZefOperationName(ZefOperation operation)
{
  switch (operation) {
    case ZefOperation::GetParticleTable:
      return "GetParticleTable";
    case ZefOperation::FindParticle:
      return "FindParticle";
    case ZefOperation::ConstructDefinition:
      return "ConstructDefinition";
    case ZefOperation::ConstructDecayTable:
      return "ConstructDecayTable";
    case ZefOperation::ConstructPhaseSpaceChannel:
      return "ConstructPhaseSpaceChannel";
    case ZefOperation::ConstructKL3Channel:
      return "ConstructKL3Channel";
    case ZefOperation::ConstructDalitzChannel:
      return "ConstructDalitzChannel";
    case ZefOperation::InsertChannel:
      return "InsertChannel";
    case ZefOperation::SetDecayTable:
      return "SetDecayTable";
  }
  // Reached only by a value outside the enumerators; without a default label, compilers can warn
  // when a new enumerator lacks a case.
  return "unknown operation";
}

ZefOperationObserver* ZefOperationProbe::SetObserver(ZefOperationObserver* observer)
{
  return installedObserver.exchange(observer, std::memory_order_acq_rel);
}

void ZefOperationProbe::Report(ZefOperation operation, std::string_view subject)
{
  // One load serves both test and call, so a concurrent swap to null cannot slip between them.
  // Whatever the observer throws passes to the caller.
  if (ZefOperationObserver* observer = installedObserver.load(std::memory_order_acquire)) {
    observer->OnOperation(operation, subject);
  }
}

ZefOperationProbe::NameHash ZefOperationProbe::SetNameHash(NameHash hash)
{
  return installedNameHash.exchange(hash, std::memory_order_acq_rel);
}

ZefOperationProbe::NameHash ZefOperationProbe::InstalledNameHash()
{
  return installedNameHash.load(std::memory_order_acquire);
}
