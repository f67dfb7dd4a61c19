#ifndef ZefTests_FailureSweep_hh
#define ZefTests_FailureSweep_hh

// Sweeps an injected failure over every point of a first
// ZefMesonConstructor::ConstructParticle(): point 1, then 2, 3, ..., each in
// a fresh process, until a call completes before it reaches the point.
// Needs AllocationCounter.cc in the test binary, for the leak count.

#include <cstddef>
#include <functional>
#include <limits>

// How a first ConstructParticle() with one point armed ended.
struct ArmedCall
{
  enum End
  {
    Failed,     // the injected failure reached the caller, and it was checked to be unchanged
    Completed,  // the call returned without reaching the armed point
    Wrong,      // anything else; the armed call has failed the test already
  };

  End end = Wrong;
  // Points (allocations, operations) the call reached, the failing one included.
  std::size_t pointsReached = 0;
  // The position in the constructor's order of the meson that must have
  // failed, where the armed call can tell; else kUnknown.
  std::size_t failingMeson = kUnknown;

  static constexpr std::size_t kUnknown = std::numeric_limits<std::size_t>::max();
};

// Runs `armedCall(0)` (nothing armed) once in a fresh process to measure a
// clean call, then sweeps `armedCall(k)` for k = 1, 2, .... After each
// injected failure it checks, in the same process:
//  - the mesons before the failing one (in the constructor's order) are set,
//    the failing one and those after it are not, and the particle table
//    holds the finished mesons and at most the failing one's definition,
//    still without a decay table;
//  - a retry of ConstructParticle() completes, touches no finished meson,
//    and for each unfinished one gets the table and repeats the lookup;
//  - the table then holds exactly the 28 definitions of the catalogue in the
//    constructor's order, each with its full decay table (35 channels), and
//    the finished mesons kept their pointers;
//  - the failed call and the retry together leave exactly as many blocks
//    allocated as a clean call does: nothing leaked.
// Returns the number of points swept, which must equal the clean call's
// count; stops at the first point that fails the test.
std::size_t SweepFirstConstruction(const std::function<ArmedCall(std::size_t k)>& armedCall,
                                   std::size_t limit = 100000);

#endif
