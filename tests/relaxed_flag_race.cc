// A first call handed over through a relaxed flag, which the threading rule
// (docs/contract.md#threads) says is no hand-over: the reader may see the
// flag set and still read kaon+'s stored pointer before the first call's
// write. Built with ThreadSanitizer, this program must be reported for a
// data race on ZefKaonPlus::theInstance; the test that runs it expects that
// report, so the rule's exclusion is shown to matter, not merely cautious.

#include "ZefKaonPlus.hh"

#include <atomic>
#include <cstdio>
#include <thread>

int main()
{
  std::atomic<bool> made{false};
  // Started before the first call, so that starting it hands nothing over.
  std::thread reader([&made] {
    while (!made.load(std::memory_order_relaxed)) std::this_thread::yield();
    std::printf("%p\n", static_cast<void*>(ZefKaonPlus::Definition()));
  });
  ZefKaonPlus::Definition();
  made.store(true, std::memory_order_relaxed);
  reader.join();
  return 0;
}
