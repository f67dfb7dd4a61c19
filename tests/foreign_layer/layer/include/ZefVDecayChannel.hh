#ifndef ZefVDecayChannel_hh
#define ZefVDecayChannel_hh

// The host's decay channel: a parent name, a branching ratio and up to four
// daughter names, kept as given.

#include "ZefString.hh"

class ZefVDecayChannel
{
 public:
  virtual ~ZefVDecayChannel() = default;

  ZefVDecayChannel(const ZefVDecayChannel&) = delete;
  ZefVDecayChannel& operator=(const ZefVDecayChannel&) = delete;

  // Readers for a checking program; a slot past the last is "".
  const ZefString& GetParentName() const { return fParent; }
  double GetBR() const { return fRatio; }
  int GetNumberOfDaughters() const { return fDaughterCount; }
  const ZefString& GetDaughterName(int slot) const;

 protected:
  ZefVDecayChannel(const ZefString& parent, double ratio, int daughterCount, const ZefString& first,
                   const ZefString& second, const ZefString& third, const ZefString& fourth);

 private:
  ZefString fParent;
  double fRatio;
  int fDaughterCount;
  ZefString fDaughters[4];
};

#endif
