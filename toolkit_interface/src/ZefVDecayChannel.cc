/*
 * Stores a decay channel's parent and daughters as names and resolves them to definitions in the
 * particle table at each call. A channel can therefore be built before its particles are entered;
 * until then the lookups give null.
 */
#include "ZefVDecayChannel.hh"

#include "ZefParticleTable.hh"

#include <stdexcept>

const char* ZefDecayChannelKindName(ZefDecayChannelKind kind)
{
  switch (kind) {
    case ZefDecayChannelKind::PhaseSpace:
      return "phase_space";
    case ZefDecayChannelKind::KL3:
      return "kl3";
    case ZefDecayChannelKind::Dalitz:
      return "dalitz";
  }
  return "unknown";
}

ZefVDecayChannel::ZefVDecayChannel(const ZefString& parentName, double branchingRatio,
                                   int numberOfDaughters,
                                   const std::array<ZefString, kMaxDaughters>& daughterNames)
  : fParentName(parentName)
  , fBR(branchingRatio)
  , fNumberOfDaughters(numberOfDaughters)
  , fDaughterNames(daughterNames)
{
  if (numberOfDaughters < 0 || numberOfDaughters > kMaxDaughters) {
    throw std::out_of_range("decay channel of " + parentName + ": " +
                            std::to_string(numberOfDaughters) + " daughters (0 to 4 allowed)");
  }
}

ZefVDecayChannel::~ZefVDecayChannel() = default;

const ZefString& ZefVDecayChannel::GetDaughterName(int index) const
{
  // The bound is the array's capacity, not fNumberOfDaughters: index 3 of a two-daughter channel
  // returns the name stored in that slot, while index 4 throws.
  if (index < 0 || index >= kMaxDaughters) {
    throw std::out_of_range("decay channel daughter index " + std::to_string(index));
  }
  return fDaughterNames[static_cast<std::size_t>(index)];
}

ZefParticleDefinition* ZefVDecayChannel::GetParent() const
{
  // Lookup, unlike FindParticle, reports nothing to the operation probe.
  return ZefParticleTable::Instance().Lookup(fParentName);
}

ZefParticleDefinition* ZefVDecayChannel::GetDaughter(int index) const
{
  const ZefString& name = GetDaughterName(index);
  return name.empty() ? nullptr : ZefParticleTable::Instance().Lookup(name);
}
