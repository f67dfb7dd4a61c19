#ifndef ZefTests_FreshProcess_hh
#define ZefTests_FreshProcess_hh

#include <functional>

// Runs `scenario` in a child process forked from a test process that has not
// touched the meson library, so every instance pointer is still null and the
// particle table is empty however the tests are started. The child's
// assertion failures, uncaught exceptions and (under LeakSanitizer) leaks
// fail the calling test.
void RunInFreshProcess(const std::function<void()>& scenario);

#endif
