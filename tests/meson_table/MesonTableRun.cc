/*
 * Starts a program as a child process with chosen streams, environment and working directory, then
 * turns its output into values a test can compare. RunWith does the spawning, waits for the child
 * and collects a Result; RunMesonTable is its short form, and Preloading and Planting only build
 * environment entries to hand to it. On the reading side, Lines rests on Split, and both double
 * checks parse through ReadDouble. Problems met here are reported as gtest expectations, so these
 * functions belong inside a running test.
 */
#include "MesonTableRun.hh"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>  // NOLINT(modernize-deprecated-headers): POSIX sigaction
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>

namespace
{
std::string ReadAll(std::FILE* file)
{
  std::string text;
  // The child writes through a duplicate of this descriptor and so moves the shared file offset;
  // without the rewind, reading would start at the end of its output.
  std::rewind(file);
  char buffer[4096];
  std::size_t n = 0;
  while ((n = std::fread(buffer, 1, sizeof buffer, file)) > 0) text.append(buffer, n);
  return text;
}

}  // namespace

Result RunWith(const Invocation& run)
{
  Result result;
  std::FILE* out = std::tmpfile();
  std::FILE* err = std::tmpfile();
  EXPECT_NE(out, nullptr);
  EXPECT_NE(err, nullptr);
  // ASSERT_NE needs a function returning void, hence the explicit return. The Result then keeps
  // exitCode -1, which no normal exit gives.
  if (out == nullptr || err == nullptr) return result;

  // argv points into these strings, so words must not change or go out of scope before the spawn.
  std::vector<std::string> words{run.program};
  words.insert(words.end(), run.args.begin(), run.args.end());
  std::vector<char*> argv;
  argv.reserve(words.size() + 1);
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);

  // -1 means no pipe was made; the close after the spawn tests for it.
  int pipeEnds[2] = {-1, -1};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  switch (run.out) {
    case Stdout::File:
      posix_spawn_file_actions_adddup2(&actions, fileno(out), STDOUT_FILENO);
      break;
    case Stdout::DevFull:
      posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/full", O_WRONLY, 0);
      break;
    case Stdout::Closed:
      // Open for reading only, where a write fails with EBADF as on a
      // closed descriptor. A descriptor left closed is taken by the first
      // file the program opens, or a library preloaded into it (a clock
      // shifter's shared memory, say), and the writes would land there.
      posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_RDONLY, 0);
      break;
    case Stdout::ClosedPipe:
      EXPECT_EQ(pipe(pipeEnds), 0);
      // With the read end closed before the spawn, the child cannot inherit it, and its writes
      // meet a pipe without a reader.
      close(pipeEnds[0]);
      posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
      posix_spawn_file_actions_addclose(&actions, pipeEnds[1]);
      break;
  }
  posix_spawn_file_actions_adddup2(&actions, fileno(err), STDERR_FILENO);
  if (!run.input.empty()) {
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, run.input.c_str(), O_RDONLY, 0);
  }
  // Open for writing only: a read fails with EBADF, and the descriptor is
  // not free for the next file opened (as with stdout above).
  if (run.closeStdin) {
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_WRONLY, 0);
  }
  // The test's environment, with each of run.environment's variables in
  // place of one of the same name.
  std::vector<std::string> environment = run.environment;
  std::vector<char*> envp;
  for (char** variable = environ; *variable != nullptr; ++variable) {
    // The name ends before the first '='; an entry without one counts as a name in full.
    const std::string_view name(*variable, std::strcspn(*variable, "="));
    const bool replaced =
      std::any_of(environment.begin(), environment.end(), [&](const std::string& given) {
        // The '=' must follow at once: a given LD_PRELOAD_X=1 starts with LD_PRELOAD but does not
        // replace it. The size test keeps the index inside the string.
        return given.starts_with(name) && given.size() > name.size() && given[name.size()] == '=';
      });
    if (!replaced) envp.push_back(*variable);
  }
  for (std::string& variable : environment) envp.push_back(variable.data());
  envp.push_back(nullptr);
  if (!run.directory.empty()) {
    // File actions run in the order they were added, so a relative run.input is opened from the
    // test's own directory before this change takes effect.
    posix_spawn_file_actions_addchdir_np(&actions, run.directory.c_str());
  }
  // An ignored signal stays ignored in the child.
  struct sigaction ignore
  {
  }, previous{};
  ignore.sa_handler = SIG_IGN;
  // The disposition belongs to the whole test process, so it is changed just around the spawn and
  // put back right after.
  if (run.ignoreSigpipe) sigaction(SIGPIPE, &ignore, &previous);
  pid_t child = 0;
  const int spawned = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), envp.data());
  if (run.ignoreSigpipe) sigaction(SIGPIPE, &previous, nullptr);
  posix_spawn_file_actions_destroy(&actions);
  if (pipeEnds[1] >= 0) close(pipeEnds[1]);
  EXPECT_EQ(spawned, 0) << "cannot start " << argv[0];
  if (spawned == 0) {
    int status = 0;
    // Waiting first means the child has finished writing before its files are read. When stdout
    // went elsewhere, result.out is empty.
    EXPECT_EQ(waitpid(child, &status, 0), child);
    if (WIFEXITED(status)) result.exitCode = WEXITSTATUS(status);
    if (WIFSIGNALED(status)) result.signal = WTERMSIG(status);
    result.out = ReadAll(out);
    result.err = ReadAll(err);
  }
  std::fclose(out);
  std::fclose(err);
  return result;
}

Result RunMesonTable(const std::vector<std::string>& args) { return RunWith({.args = args}); }

std::vector<std::string> Preloading(const std::string& path, std::vector<std::string> more)
{
  // NOLINTNEXTLINE(concurrency-mt-unsafe): the tests run on one thread
  const char* const asanOptions = std::getenv("ASAN_OPTIONS");
  std::string asan = "ASAN_OPTIONS=verify_asan_link_order=0";
  // RunWith replaces a variable of the same name, so the test's own options are carried over:
  // detect_leaks=0 becomes verify_asan_link_order=0:detect_leaks=0.
  if (asanOptions != nullptr && *asanOptions != '\0') asan += std::string(":") + asanOptions;
  // By name from its directory: LD_PRELOAD splits its list at blanks, which
  // the build's path may hold.
  const std::size_t slash = path.rfind('/');
  // The path needs a directory part: "/a b/libx.so" gives LD_PRELOAD=libx.so and
  // LD_LIBRARY_PATH=/a b.
  more.push_back("LD_PRELOAD=" + path.substr(slash + 1));
  more.push_back("LD_LIBRARY_PATH=" + path.substr(0, slash));
  more.push_back(asan);
  return more;
}

std::vector<std::string> Planting(const std::string& plant)
{
  if (plant.empty()) return {};
  return Preloading(ZEF_PLANTED_DEFINITIONS_PATH, {"ZEF_PLANT=" + plant});
}

std::string CommandLine(const std::vector<std::string>& args)
{
  std::string line = "meson-table";
  for (const std::string& arg : args) line += " " + arg;
  return line;
}

void ExpectExit(const Result& result, int exitCode)
{
  EXPECT_EQ(result.signal, 0) << "meson-table died of signal " << result.signal;
  EXPECT_EQ(result.exitCode, exitCode) << result.err;
}

std::vector<std::string> Split(const std::string& text, char separator)
{
  std::vector<std::string> parts;
  std::string::size_type start = 0;
  for (;;) {
    const std::string::size_type end = text.find(separator, start);
    // At the last part end is npos, and substr cuts the oversized length to what is left. "a,,b"
    // gives "a", "" and "b"; an empty text gives one empty part.
    parts.push_back(text.substr(start, end - start));
    if (end == std::string::npos) return parts;
    start = end + 1;
  }
}

std::vector<std::string> Lines(const std::string& text)
{
  EXPECT_TRUE(!text.empty() && text.back() == '\n') << "output does not end in a line break";
  std::vector<std::string> lines = Split(text, '\n');
  // Splitting "a\n" leaves an empty part after the break, which is no line. One part is dropped at
  // most, so blank lines before it are kept.
  if (!lines.empty() && lines.back().empty()) lines.pop_back();
  return lines;
}

std::optional<double> ReadDouble(const std::string& field)
{
  errno = 0;
  char* end = nullptr;
  const double value = std::strtod(field.c_str(), &end);
  // strtod stops at the first character it cannot use, so "1.5x" is refused. An empty field also
  // ends at '\0' and needs its own test; errno catches overflow.
  if (field.empty() || *end != '\0' || errno != 0) return std::nullopt;
  return value;
}

void ExpectExactDouble(const std::string& field, double expected, const std::string& what)
{
  const std::optional<double> value = ReadDouble(field);
  ASSERT_TRUE(value) << what << ": '" << field << "' is not a number";
  // Comparing bits tells -0.0 from 0.0, which == would not.
  EXPECT_EQ(std::bit_cast<std::uint64_t>(*value), std::bit_cast<std::uint64_t>(expected))
    << what << ": '" << field << "' reads back as " << *value << ", expected " << expected;
}

void ExpectCloseDouble(const std::string& field, double expected, const std::string& what)
{
  const std::optional<double> value = ReadDouble(field);
  ASSERT_TRUE(value) << what << ": '" << field << "' is not a number";
  // The bound is relative above 1 and absolute below: 2e-6 for an expected 2000, 1e-9 for 0.5.
  EXPECT_NEAR(*value, expected, 1e-9 * std::max(1.0, std::abs(expected))) << what;
}

std::vector<std::string> ExpectedNames(const std::string& group)
{
  std::vector<std::string> names;
  for (const ExpectedMeson& m : ExpectedMesons()) {
    if (group.empty() || m.group == group) names.push_back(m.name);
  }
  return names;
}
