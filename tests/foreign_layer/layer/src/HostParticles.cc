// The host's particle-management classes, in one source.

#include "ZefDalitzDecayChannel.hh"
#include "ZefDecayTable.hh"
#include "ZefKL3DecayChannel.hh"
#include "ZefParticleDefinition.hh"
#include "ZefParticleTable.hh"
#include "ZefPhaseSpaceDecayChannel.hh"
#include "ZefString.hh"
#include "ZefVDecayChannel.hh"

#include <cstring>
#include <new>
#include <stdexcept>
#include <utility>

// ---- ZefString

namespace
{
// The caller owns the result and must release it with delete[]. Size excludes the terminator:
// "pi+" has size 3 and takes 4 bytes, and size 0 still allocates one.
char* CopyOf(const char* text, std::size_t size)
{
  char* const copy = new char[size + 1];
  std::memcpy(copy, text, size);
  copy[size] = '\0';
  return copy;
}

// Gives readers that return a reference something that outlives the call.
const ZefString& EmptyString()
{
  static const ZefString empty;
  return empty;
}
}  // namespace

ZefString::ZefString() : fSize(0), fText(CopyOf("", 0)) {}

// fSize is declared before fText, so it is set first and CopyOf may read it; reordering the
// members would break this. The text must not be null, since strlen reads it.
ZefString::ZefString(const char* text) : fSize(std::strlen(text)), fText(CopyOf(text, fSize)) {}

ZefString::ZefString(const ZefString& other)
  : fSize(other.fSize), fText(CopyOf(other.fText, other.fSize))
{}

// Takes the buffer over without allocating, which is what lets it be noexcept. The source is left
// with size 0 and a null c_str(), fit to be destroyed or assigned to.
ZefString::ZefString(ZefString&& other) noexcept : fSize(other.fSize), fText(other.fText)
{
  other.fSize = 0;
  other.fText = nullptr;
}

// The by-value parameter is already the copy, so a failed allocation happens before this string
// changes. The swap hands the old buffer to the parameter, whose destructor frees it;
// self-assignment needs no test.
ZefString& ZefString::operator=(ZefString other) noexcept
{
  std::swap(fSize, other.fSize);
  std::swap(fText, other.fText);
  return *this;
}

ZefString::~ZefString() { delete[] fText; }

bool operator==(const ZefString& left, const ZefString& right)
{
  return left.fSize == right.fSize && std::memcmp(left.fText, right.fText, left.fSize) == 0;
}

bool operator==(const ZefString& left, const char* right)
{
  return std::strcmp(left.fText, right) == 0;
}

// ---- ZefParticleTable

ZefParticleTable* ZefParticleTable::GetParticleTable()
{
  // Allocated once and never deleted, so the table and its definitions outlast the destructors of
  // static objects at exit.
  static ZefParticleTable* const table = new ZefParticleTable;
  return table;
}

ZefParticleDefinition* ZefParticleTable::FindParticle(const ZefString& name) const
{
  // Counted here and not in Search, so the duplicate check made while a definition is constructed
  // does not show as a lookup.
  ++fLookups;
  return Search(name);
}

ZefParticleDefinition* ZefParticleTable::Search(const ZefString& name) const
{
  for (const Node* node = fFirst; node != nullptr; node = node->next) {
    if (node->definition->GetParticleName() == name) return node->definition;
  }
  return nullptr;
}

void ZefParticleTable::Enter(ZefParticleDefinition* definition)
{
  // Allocated before any link changes: if new throws, the list and its count stay as they were.
  Node* const node = new Node{definition, nullptr};
  if (fLast == nullptr)
    fFirst = node;
  else
    fLast->next = node;
  fLast = node;
  ++fEntries;
}

// ---- ZefParticleDefinition

ZefParticleDefinition::ZefParticleDefinition(
  const ZefString& name, double mass, double width, double charge, int doubledSpin, int parity,
  int cConjugation, int doubledIsospin, int doubledIsospin3, int gParity,
  const ZefString& particleType, int leptonNumber, int baryonNumber, int pdgEncoding, bool stable,
  double lifetime, ZefDecayTable* decayTable, bool shortLived, const ZefString& subType,
  int antiPdgEncoding, double magneticMoment)
  : fName(name)
  , fMass(mass)
  , fWidth(width)
  , fCharge(charge)
  , fDoubledSpin(doubledSpin)
  , fParity(parity)
  , fCConjugation(cConjugation)
  , fDoubledIsospin(doubledIsospin)
  , fDoubledIsospin3(doubledIsospin3)
  , fGParity(gParity)
  , fParticleType(particleType)
  , fLeptonNumber(leptonNumber)
  , fBaryonNumber(baryonNumber)
  , fPdgEncoding(pdgEncoding)
  , fStable(stable)
  , fLifetime(lifetime)
  , fDecayTable(nullptr)
  , fShortLived(shortLived)
  , fSubType(subType)
  , fAntiPdgEncoding(antiPdgEncoding)
  , fMagneticMoment(magneticMoment)
{
  ZefParticleTable* const table = ZefParticleTable::GetParticleTable();
  // This must come before Enter, because a constructor that throws destroys the members, and the
  // table would be left pointing at a dead object.
  if (table->Search(name) != nullptr)
    throw std::invalid_argument("a particle of this name is defined already");
  table->Enter(this);
  // Kept only once the definition is in the table.
  fDecayTable = decayTable;
}

ZefParticleDefinition::~ZefParticleDefinition() { delete fDecayTable; }

void ZefParticleDefinition::SetDecayTable(ZefDecayTable* decayTable)
{
  // Without this test, setting the table already held would delete it and then keep the dangling
  // pointer.
  if (decayTable == fDecayTable) return;
  delete fDecayTable;
  fDecayTable = decayTable;
}

// ---- ZefDecayTable

ZefDecayTable::~ZefDecayTable()
{
  while (fFirst != nullptr) {
    // Read before the node is deleted, since the link goes with it.
    Node* const next = fFirst->next;
    delete fFirst->channel;
    delete fFirst;
    fFirst = next;
  }
}

namespace
{
// Shared by all decay tables, so the countdown runs across their Inserts together. With 2, the
// first Insert lowers it to 1 and succeeds; the second reaches 0 and throws, which also disarms
// it.
std::size_t insertsUntilFailure = 0;
}  // namespace

void ZefDecayTable::FailInsertAt(std::size_t n) { insertsUntilFailure = n; }

// The walk holds the address of the link to rewrite, so the front needs no special case. With
// ratios 0.6, 0.3 and 0.1, a new 0.3 lands between 0.3 and 0.1, and a new 0.7 replaces fFirst.
void ZefDecayTable::Insert(ZefVDecayChannel* channel)
{
  // After every channel of a ratio at least as large: decreasing, stable.
  Node** link = &fFirst;
  while (*link != nullptr && (*link)->channel->GetBR() >= channel->GetBR()) link = &(*link)->next;
  // The node is allocated before the channel is kept: if that throws, the
  // channel is untouched and still the caller's.
  if (insertsUntilFailure != 0 && --insertsUntilFailure == 0) throw std::bad_alloc();
  *link = new Node{channel, *link};
  ++fEntries;
}

ZefVDecayChannel* ZefDecayTable::GetDecayChannel(std::size_t index) const
{
  const Node* node = fFirst;
  // Stops at the end of the list or when index reaches 0, so an index past the end leaves node
  // null.
  for (; node != nullptr && index > 0; --index) node = node->next;
  return node != nullptr ? node->channel : nullptr;
}

// ---- the decay channels

ZefVDecayChannel::ZefVDecayChannel(const ZefString& parent, double ratio, int daughterCount,
                                   const ZefString& first, const ZefString& second,
                                   const ZefString& third, const ZefString& fourth)
  : fParent(parent)
  , fRatio(ratio)
  , fDaughterCount(daughterCount)
  , fDaughters{first, second, third, fourth}
{}

const ZefString& ZefVDecayChannel::GetDaughterName(int slot) const
{
  // The bound is the array's size, not fDaughterCount: a slot from the count up to 3 returns
  // whatever name was stored there.
  return slot >= 0 && slot < 4 ? fDaughters[slot] : EmptyString();
}

ZefPhaseSpaceDecayChannel::ZefPhaseSpaceDecayChannel(const ZefString& parent, double ratio,
                                                     int daughterCount, const ZefString& first,
                                                     const ZefString& second,
                                                     const ZefString& third,
                                                     const ZefString& fourth)
  : ZefVDecayChannel(parent, ratio, daughterCount, first, second, third, fourth)
{}

// The base takes four names, so the unused last slot is filled with an empty one.
ZefKL3DecayChannel::ZefKL3DecayChannel(const ZefString& parent, double ratio, const ZefString& pion,
                                       const ZefString& lepton, const ZefString& neutrino)
  : ZefVDecayChannel(parent, ratio, 3, pion, lepton, neutrino, "")
{}

ZefDalitzDecayChannel::ZefDalitzDecayChannel(const ZefString& parent, double ratio,
                                             const ZefString& lepton, const ZefString& antiLepton)
  : ZefVDecayChannel(parent, ratio, 2, lepton, antiLepton, "", "")
{}
