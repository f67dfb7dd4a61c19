#ifndef ZefVDecayChannel_hh
#define ZefVDecayChannel_hh

#include "ZefParticlesExport.hh"
#include "ZefString.hh"

#include <array>

/// \file
/// The base of the decay channels, and the names of their kinds.

class ZefParticleDefinition;

/// The kind of a decay channel, one per channel class.
enum class ZefDecayChannelKind
{
  PhaseSpace,  ///< ZefPhaseSpaceDecayChannel
  KL3,         ///< ZefKL3DecayChannel
  Dalitz,      ///< ZefDalitzDecayChannel
};

/// The kind's name as tables and files write it: "phase_space", "kl3" or
/// "dalitz" ("unknown" for a value outside the enumeration). Never null; a
/// string literal, valid for the whole process.
ZEFPARTICLES_API const char* ZefDecayChannelKindName(ZefDecayChannelKind kind);

/// One decay channel: a parent, a branching ratio and the daughters, all
/// named by particle name. Daughters need not exist when the channel is
/// made; they are resolved through the particle table when asked for.
///
/// Every channel has four daughter slots, 0 to 3, whatever its daughter
/// count; the slots beyond the count hold "". Both indexed getters take a
/// slot and throw std::out_of_range for any index outside 0 to 3.
///
/// Ownership: a channel made with `new` is its maker's until
/// ZefDecayTable::Insert takes it. Threads: a channel never changes once
/// made; any number of threads may read it.
class ZEFPARTICLES_API ZefVDecayChannel
{
 public:
  /// Public and virtual: the owner of a channel deletes it through this base.
  virtual ~ZefVDecayChannel();

  /// Not copyable.
  ZefVDecayChannel(const ZefVDecayChannel&) = delete;
  /// Not assignable.
  ZefVDecayChannel& operator=(const ZefVDecayChannel&) = delete;

  /// Which of the channel classes this is.
  virtual ZefDecayChannelKind GetKind() const = 0;

  /// The parent particle's name, as given.
  const ZefString& GetParentName() const { return fParentName; }
  /// The branching ratio, as given (a fraction, not rescaled).
  double GetBR() const { return fBR; }

  /// The number of daughter names the channel was made with, 0 to 4.
  int GetNumberOfDaughters() const { return fNumberOfDaughters; }
  /// The name in slot `index` (0 to 3), in constructor-argument order; ""
  /// beyond the daughter count. Throws std::out_of_range outside 0 to 3.
  const ZefString& GetDaughterName(int index) const;

  /// The parent's definition, or null while the table does not know its
  /// name.
  ZefParticleDefinition* GetParent() const;
  /// The definition of the daughter in slot `index` (0 to 3), or null while
  /// the table does not know its name; an empty slot names no particle
  /// (null). Throws std::out_of_range outside 0 to 3.
  ZefParticleDefinition* GetDaughter(int index) const;

 protected:
  /// The number of daughter slots of every channel.
  static constexpr int kMaxDaughters = 4;

  /// Keeps the names and the ratio as given. Throws std::out_of_range
  /// unless 0 <= numberOfDaughters <= 4.
  ZefVDecayChannel(const ZefString& parentName, double branchingRatio, int numberOfDaughters,
                   const std::array<ZefString, kMaxDaughters>& daughterNames);

 private:
  ZefString fParentName;
  double fBR;
  int fNumberOfDaughters;
  std::array<ZefString, kMaxDaughters> fDaughterNames;
};

#endif
