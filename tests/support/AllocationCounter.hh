#ifndef ZefTests_AllocationCounter_hh
#define ZefTests_AllocationCounter_hh

// A test binary that links AllocationCounter.cc replaces every form of the
// global operator new and delete (plain, array, nothrow, sized, aligned) with
// versions that count the blocks they hand out and take back, and that can
// make one chosen allocation throw. Meant for single-threaded tests.

#include <cstddef>
#include <new>

namespace AllocationCounter
{
// Blocks handed out and not yet released, over the whole process.
std::size_t Live();

// Makes the n-th allocation from now (counted from 1) throw
// InjectedBadAlloc(); the allocations after it succeed again. 0 disarms.
void FailAt(std::size_t n);

// Allocations made since the last FailAt().
std::size_t SinceArmed();

// Whether the armed allocation has been reached and thrown.
bool Fired();

// The std::bad_alloc object the armed allocation throws: the same object
// every time, so a handler can tell by its address that what it caught is
// the very exception the allocator threw.
const std::bad_alloc& InjectedBadAlloc();
}  // namespace AllocationCounter

#endif
