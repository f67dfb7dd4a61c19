/*
 * Runs a scenario in a forked child and turns the child's exit code into a test failure in the
 * parent. The code is needed because failures recorded in the child stay in its own copy of
 * GoogleTest's state. The child first checks that it is fresh, then runs the scenario, looks
 * through the new results and, if there were none, checks for leaks.
 */
#include "FreshProcess.hh"

#include "ZefParticleTable.hh"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <exception>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

#if defined(ZEF_COVERAGE)
// The coverage runtime writes its counts at exit, which _exit skips.
extern "C" void __gcov_dump();
#endif

namespace
{
enum ChildExit
{
  kPassed = 0,
  kFailed = 1,
  kNotFresh = 2,
  kLeaked = 3,
};

[[noreturn]] void RunChild(const std::function<void()>& scenario)
{
  int code = kPassed;
  // Asked after the fork, so that the question itself does not touch the library in the parent.
  if (ZefParticleTable::GetParticleTable()->entries() != 0) {
    std::fprintf(stderr, "the test process made particles before forking\n");
    code = kNotFresh;
  } else {
    // The failures of this scenario alone: the child inherits those the
    // test had before it forked.
    const ::testing::TestResult& result =
      *::testing::UnitTest::GetInstance()->current_test_info()->result();
    // With 2 results inherited and 1 added by the scenario, only index 2 is examined.
    const int before = result.total_part_count();
    try {
      scenario();
    } catch (const std::exception& error) {
      ADD_FAILURE() << "uncaught exception: " << error.what();
    } catch (...) {
      ADD_FAILURE() << "uncaught exception of unknown type";
    }
    for (int i = before; i < result.total_part_count(); ++i) {
      if (result.GetTestPartResult(i).failed()) code = kFailed;
    }
#if defined(__SANITIZE_ADDRESS__)
    if (code == kPassed && __lsan_do_recoverable_leak_check() != 0) code = kLeaked;
#endif
  }
  // _exit does not flush the stdio buffers.
  std::fflush(stdout);
  std::fflush(stderr);
#if defined(ZEF_COVERAGE)
  __gcov_dump();
#endif
  // Not exit or a return, which would run the exit handlers and static destructors inherited from
  // the test process, or its remaining tests.
  _exit(code);
}
}  // namespace

void RunInFreshProcess(const std::function<void()>& scenario)
{
  // Text still buffered at the fork would be printed by both processes.
  std::fflush(stdout);
  std::fflush(stderr);
  const pid_t child = fork();
  ASSERT_NE(child, -1) << "fork failed";
  if (child == 0) RunChild(scenario);

  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status)) << "the scenario's process died of signal " << WTERMSIG(status);
  switch (WEXITSTATUS(status)) {
    case kPassed:
      break;
    case kFailed:
      ADD_FAILURE() << "the scenario failed in its own process (see above)";
      break;
    case kNotFresh:
      ADD_FAILURE() << "the scenario's process was not fresh: this test process touched the "
                       "meson library before forking";
      break;
    case kLeaked:
      ADD_FAILURE() << "the scenario leaked memory (see the LeakSanitizer report above)";
      break;
    default:
      ADD_FAILURE() << "the scenario's process exited with code " << WEXITSTATUS(status);
  }
}
