#ifndef ZefVDecayChannel_hh
#define ZefVDecayChannel_hh

#include "ZefParticlesExport.hh"
#include "ZefString.hh"

#include <array>

class ZefParticleDefinition;

enum class ZefDecayChannelKind
{
  PhaseSpace,
  KL3,
  Dalitz,
};

// The kind's name as tables and files write it: "phase_space", "kl3" or
// "dalitz".
ZEFPARTICLES_API const char* ZefDecayChannelKindName(ZefDecayChannelKind kind);

// One decay channel: a parent, a branching ratio and the daughters, all
// named by particle name. Daughters need not exist when the channel is made;
// they are resolved through the particle table when asked for.
//
// Every channel has four daughter slots, 0 to 3, whatever its daughter
// count; the slots beyond the count hold "". Both indexed getters take a slot
// and throw std::out_of_range for any index outside 0 to 3.
class ZEFPARTICLES_API ZefVDecayChannel
{
 public:
  virtual ~ZefVDecayChannel();

  ZefVDecayChannel(const ZefVDecayChannel&) = delete;
  ZefVDecayChannel& operator=(const ZefVDecayChannel&) = delete;

  virtual ZefDecayChannelKind GetKind() const = 0;

  const ZefString& GetParentName() const { return fParentName; }
  double GetBR() const { return fBR; }

  // The number of daughter names the channel was made with, and the name in
  // slot `index` (0 to 3) in constructor-argument order.
  int GetNumberOfDaughters() const { return fNumberOfDaughters; }
  const ZefString& GetDaughterName(int index) const;

  // The parent's and the slot's daughter's definition, or null while the
  // table does not know the name; an empty slot names no particle (null).
  ZefParticleDefinition* GetParent() const;
  ZefParticleDefinition* GetDaughter(int index) const;

 protected:
  static constexpr int kMaxDaughters = 4;

  // Throws std::out_of_range unless 0 <= numberOfDaughters <= 4.
  ZefVDecayChannel(const ZefString& parentName, double branchingRatio, int numberOfDaughters,
                   const std::array<ZefString, kMaxDaughters>& daughterNames);

 private:
  ZefString fParentName;
  double fBR;
  int fNumberOfDaughters;
  std::array<ZefString, kMaxDaughters> fDaughterNames;
};

#endif
