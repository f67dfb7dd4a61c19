// Preloaded into a program (LD_PRELOAD), this close() closes the standard
// output as asked and then reports that it failed, as a close does that
// finds a write lost (a full disk on a network file system): the program's
// handling of that failure can be tested.

#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>

extern "C" __attribute__((visibility("default"))) int close(int descriptor)
{
  const long result = syscall(SYS_close, descriptor);
  if (result == 0 && descriptor == STDOUT_FILENO) {
    errno = EIO;
    return -1;
  }
  return static_cast<int>(result);
}
