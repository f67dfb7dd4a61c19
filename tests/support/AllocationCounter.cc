/*
 * Counts the program's heap blocks and can make one chosen request fail. The operator new forms
 * all lead to Allocate, which numbers the request, compares that number with the armed one and
 * then either fails or hands out a block; the operator delete forms all lead to Release. FailAt
 * turns a distance from now into an absolute request number, and SinceArmed measures from the same
 * starting point. The state is one set of process-wide atomics with relaxed ordering, which keeps
 * each counter exact but puts no order between different counters.
 */
#include "AllocationCounter.hh"

#include <atomic>
#include <cstdlib>
#include <exception>

namespace
{
std::atomic<std::size_t> attempts{0};  // every request, including the one made to fail
std::atomic<std::size_t> made{0};      // blocks handed out
std::atomic<std::size_t> released{0};  // blocks taken back
// The value of attempts at the last FailAt(), from which SinceArmed() counts.
std::atomic<std::size_t> armedBase{0};
// An absolute request number, not a distance; requests are numbered from 1, so 0 matches none.
std::atomic<std::size_t> failAtAttempt{0};  // 0: none
std::atomic<bool> fired{false};

// The one bad_alloc the armed allocation throws. It lives in an
// exception_ptr, so that rethrowing it throws this very object each time,
// and its address is known before it is ever thrown.
struct Injected
{
  std::exception_ptr exception;
  const std::bad_alloc* object;
};

Injected MakeInjected()
{
  Injected result{std::make_exception_ptr(std::bad_alloc()), nullptr};
  try {
    std::rethrow_exception(result.exception);
  } catch (const std::bad_alloc& thrown) {
    // The address outlives this handler because result.exception keeps the exception object alive.
    result.object = &thrown;
  }
  return result;
}

const Injected injected = MakeInjected();

void* Allocate(std::size_t size, std::size_t alignment, bool nothrow)
{
  // fetch_add returns the count before this request, hence the 1 added. With 10 requests made,
  // FailAt(3) arms 13; the next requests are numbered 11, 12 and 13, and the third fails.
  const std::size_t attempt = attempts.fetch_add(1, std::memory_order_relaxed) + 1;
  if (attempt == failAtAttempt.load(std::memory_order_relaxed)) {
    failAtAttempt.store(0, std::memory_order_relaxed);
    fired.store(true, std::memory_order_relaxed);
    // The nothrow forms are noexcept, so an exception leaving them would end the program.
    if (nothrow) return nullptr;
    std::rethrow_exception(injected.exception);
  }
  // malloc(0) may return null, which would be taken below for exhausted memory.
  if (size == 0) size = 1;
  void* block = nullptr;
  // The forms without an alignment pass 0 and so come here. Blocks from either branch can be given
  // to free, which is why Release needs no alignment.
  if (alignment <= __STDCPP_DEFAULT_NEW_ALIGNMENT__) {
    block = std::malloc(size);  // NOLINT(cppcoreguidelines-no-malloc): this is operator new
  } else if (posix_memalign(&block, alignment, size) != 0) {
    block = nullptr;
  }
  if (block == nullptr) {
    if (nothrow) return nullptr;
    throw std::bad_alloc();
  }
  // Counted only on success, so a failed request, injected or real, never shows in Live().
  made.fetch_add(1, std::memory_order_relaxed);
  return block;
}

void Release(void* block) noexcept
{
  // Deleting null is legal and returns no block; counting it would make Live() too small.
  if (block == nullptr) return;
  released.fetch_add(1, std::memory_order_relaxed);
  std::free(block);  // NOLINT(cppcoreguidelines-no-malloc): this is operator delete
}

std::size_t Alignment(std::align_val_t alignment) { return static_cast<std::size_t>(alignment); }
}  // namespace

std::size_t AllocationCounter::Live()
{
  return made.load(std::memory_order_relaxed) - released.load(std::memory_order_relaxed);
}

void AllocationCounter::FailAt(std::size_t n)
{
  const std::size_t now = attempts.load(std::memory_order_relaxed);
  armedBase.store(now, std::memory_order_relaxed);
  fired.store(false, std::memory_order_relaxed);
  failAtAttempt.store(n == 0 ? 0 : now + n, std::memory_order_relaxed);
}

std::size_t AllocationCounter::SinceArmed()
{
  // Includes the failing request: armed at 10 and failing at 13 gives 3.
  return attempts.load(std::memory_order_relaxed) - armedBase.load(std::memory_order_relaxed);
}

bool AllocationCounter::Fired() { return fired.load(std::memory_order_relaxed); }

const std::bad_alloc& AllocationCounter::InjectedBadAlloc() { return *injected.object; }

// The replaceable global allocation functions, every form.

void* operator new(std::size_t size) { return Allocate(size, 0, false); }
void* operator new[](std::size_t size) { return Allocate(size, 0, false); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept
{
  return Allocate(size, 0, true);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept
{
  return Allocate(size, 0, true);
}
void* operator new(std::size_t size, std::align_val_t alignment)
{
  return Allocate(size, Alignment(alignment), false);
}
void* operator new[](std::size_t size, std::align_val_t alignment)
{
  return Allocate(size, Alignment(alignment), false);
}
void* operator new(std::size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept
{
  return Allocate(size, Alignment(alignment), true);
}
void* operator new[](std::size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept
{
  return Allocate(size, Alignment(alignment), true);
}

void operator delete(void* block) noexcept { Release(block); }
void operator delete[](void* block) noexcept { Release(block); }
void operator delete(void* block, std::size_t) noexcept { Release(block); }
void operator delete[](void* block, std::size_t) noexcept { Release(block); }
void operator delete(void* block, const std::nothrow_t&) noexcept { Release(block); }
void operator delete[](void* block, const std::nothrow_t&) noexcept { Release(block); }
void operator delete(void* block, std::align_val_t) noexcept { Release(block); }
void operator delete[](void* block, std::align_val_t) noexcept { Release(block); }
void operator delete(void* block, std::size_t, std::align_val_t) noexcept { Release(block); }
void operator delete[](void* block, std::size_t, std::align_val_t) noexcept { Release(block); }
void operator delete(void* block, std::align_val_t, const std::nothrow_t&) noexcept
{
  Release(block);
}
void operator delete[](void* block, std::align_val_t, const std::nothrow_t&) noexcept
{
  Release(block);
}
