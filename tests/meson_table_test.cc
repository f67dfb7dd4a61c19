// The meson-table program as its users run it: both CSV forms read back
// against the meson data, one group alone, the readable table, the command
// line and its exit statuses, failed writes, the comparison with the Particle
// Data Group's tables, and the manual page against the help.

#include "MesonData.hh"

#include <CLHEP/Units/PhysicalConstants.h>
#include <CLHEP/Units/SystemOfUnits.h>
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
#include <fstream>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#if !defined(MESON_TABLE_PATH) || !defined(MESON_TABLE_DATA_DIR) ||                             \
  !defined(MESON_TABLE_MANPAGE) || !defined(MESON_TABLE_README) ||                              \
  !defined(ZEF_PROJECT_VERSION) || !defined(ZEF_DOT_PATH) || !defined(ZEF_FAILING_CLOSE_DIR) || \
  !defined(ZEF_FAILING_CLOSE_NAME)
#error \
  "MESON_TABLE_PATH, MESON_TABLE_DATA_DIR, MESON_TABLE_MANPAGE, MESON_TABLE_README, ZEF_PROJECT_VERSION, ZEF_DOT_PATH and ZEF_FAILING_CLOSE_DIR/_NAME must be defined"
#endif

namespace
{
// Where the program's standard output goes.
enum class Stdout
{
  File,        // a file the test reads back
  DevFull,     // every write fails: no space left
  Closed,      // not open at all
  ClosedPipe,  // a pipe whose reader has gone
};

struct Invocation
{
  std::vector<std::string> args;
  Stdout out = Stdout::File;
  bool ignoreSigpipe = false;
  std::string directory = {};  // to run in; empty: the test's own
  std::string input = {};      // file on stdin; empty: the test's own stdin
  bool closeStdin = false;
  std::vector<std::string> environment = {};  // NAME=VALUE beyond the test's own
  std::string program = MESON_TABLE_PATH;
};

struct Result
{
  int exitCode = -1;  // -1 when a signal ended it
  int signal = 0;
  std::string out;
  std::string err;
};

std::string ReadAll(std::FILE* file)
{
  std::string text;
  std::rewind(file);
  char buffer[4096];
  std::size_t n = 0;
  while ((n = std::fread(buffer, 1, sizeof buffer, file)) > 0) text.append(buffer, n);
  return text;
}

// Runs meson-table; stdout and stderr go to files of their own, so neither
// can block the other.
Result RunWith(const Invocation& run)
{
  Result result;
  std::FILE* out = std::tmpfile();
  std::FILE* err = std::tmpfile();
  EXPECT_NE(out, nullptr);
  EXPECT_NE(err, nullptr);
  if (out == nullptr || err == nullptr) return result;

  std::vector<std::string> words{run.program};
  words.insert(words.end(), run.args.begin(), run.args.end());
  std::vector<char*> argv;
  argv.reserve(words.size() + 1);
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);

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
      posix_spawn_file_actions_addclose(&actions, STDOUT_FILENO);
      break;
    case Stdout::ClosedPipe:
      EXPECT_EQ(pipe(pipeEnds), 0);
      close(pipeEnds[0]);
      posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
      posix_spawn_file_actions_addclose(&actions, pipeEnds[1]);
      break;
  }
  posix_spawn_file_actions_adddup2(&actions, fileno(err), STDERR_FILENO);
  if (!run.input.empty()) {
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, run.input.c_str(), O_RDONLY, 0);
  }
  if (run.closeStdin) posix_spawn_file_actions_addclose(&actions, STDIN_FILENO);
  // The test's environment, with each of run.environment's variables in
  // place of one of the same name.
  std::vector<std::string> environment = run.environment;
  std::vector<char*> envp;
  for (char** variable = environ; *variable != nullptr; ++variable) {
    const std::string_view name(*variable, std::strcspn(*variable, "="));
    const bool replaced =
      std::any_of(environment.begin(), environment.end(), [&](const std::string& given) {
        return given.starts_with(name) && given.size() > name.size() && given[name.size()] == '=';
      });
    if (!replaced) envp.push_back(*variable);
  }
  for (std::string& variable : environment) envp.push_back(variable.data());
  envp.push_back(nullptr);
  if (!run.directory.empty()) {
    posix_spawn_file_actions_addchdir_np(&actions, run.directory.c_str());
  }
  // An ignored signal stays ignored in the child.
  struct sigaction ignore
  {
  }, previous{};
  ignore.sa_handler = SIG_IGN;
  if (run.ignoreSigpipe) sigaction(SIGPIPE, &ignore, &previous);
  pid_t child = 0;
  const int spawned = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), envp.data());
  if (run.ignoreSigpipe) sigaction(SIGPIPE, &previous, nullptr);
  posix_spawn_file_actions_destroy(&actions);
  if (pipeEnds[1] >= 0) close(pipeEnds[1]);
  EXPECT_EQ(spawned, 0) << "cannot start " << argv[0];
  if (spawned == 0) {
    int status = 0;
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

// Expects a run that ended normally with `exitCode`.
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
    parts.push_back(text.substr(start, end - start));
    if (end == std::string::npos) return parts;
    start = end + 1;
  }
}

// The lines of `text`, which must end in a line break.
std::vector<std::string> Lines(const std::string& text)
{
  EXPECT_TRUE(!text.empty() && text.back() == '\n') << "output does not end in a line break";
  std::vector<std::string> lines = Split(text, '\n');
  if (!lines.empty() && lines.back().empty()) lines.pop_back();
  return lines;
}

std::optional<double> ReadDouble(const std::string& field)
{
  errno = 0;
  char* end = nullptr;
  const double value = std::strtod(field.c_str(), &end);
  if (field.empty() || *end != '\0' || errno != 0) return std::nullopt;
  return value;
}

// Expects `field` to read back (whole) as exactly the double `expected`.
void ExpectExactDouble(const std::string& field, double expected, const std::string& what)
{
  const std::optional<double> value = ReadDouble(field);
  ASSERT_TRUE(value) << what << ": '" << field << "' is not a number";
  EXPECT_EQ(std::bit_cast<std::uint64_t>(*value), std::bit_cast<std::uint64_t>(expected))
    << what << ": '" << field << "' reads back as " << *value << ", expected " << expected;
}

// Expects `field` to be a number within rounding of `expected`.
void ExpectCloseDouble(const std::string& field, double expected, const std::string& what)
{
  const std::optional<double> value = ReadDouble(field);
  ASSERT_TRUE(value) << what << ": '" << field << "' is not a number";
  EXPECT_NEAR(*value, expected, 1e-9 * std::max(1.0, std::abs(expected))) << what;
}

// A CSV output without quoted fields: its header and rows, by name.
struct Csv
{
  std::vector<std::string> header;
  std::vector<std::vector<std::string>> rows;

  explicit Csv(const std::string& text)
  {
    const std::vector<std::string> lines = Lines(text);
    if (lines.empty()) return;
    header = Split(lines[0], ',');
    for (std::size_t i = 1; i < lines.size(); ++i) {
      rows.push_back(Split(lines[i], ','));
      EXPECT_EQ(rows.back().size(), header.size()) << lines[i];
      rows.back().resize(header.size());
    }
  }

  std::vector<std::string> FirstColumn() const
  {
    std::vector<std::string> names;
    for (const std::vector<std::string>& row : rows) names.push_back(row[0]);
    return names;
  }

  // The row whose first field is `key`; fails the test if there is none.
  const std::vector<std::string>* Row(const std::string& key) const
  {
    for (const std::vector<std::string>& row : rows) {
      if (row[0] == key) return &row;
    }
    ADD_FAILURE() << "no row " << key;
    return nullptr;
  }

  std::string Field(const std::vector<std::string>& row, const std::string& column) const
  {
    const auto at = std::find(header.begin(), header.end(), column);
    if (at == header.end()) {
      ADD_FAILURE() << "no column " << column;
      return {};
    }
    return row[static_cast<std::size_t>(at - header.begin())];
  }
};

std::vector<std::string> ExpectedNames(const std::string& group = "")
{
  std::vector<std::string> names;
  for (const ExpectedMeson& m : ExpectedMesons()) {
    if (group.empty() || m.group == group) names.push_back(m.name);
  }
  return names;
}

const std::string kDataDir = MESON_TABLE_DATA_DIR;
const std::string kEdition2024 = kDataDir + "/mass_width_2024.txt";
const std::string kEdition2025 = kDataDir + "/mass_width_2025.txt";

constexpr const char* kMesonHeader =
  "name,mass_MeV,width_MeV,charge,2J,P,C,2I,2I3,G,type,lepton,baryon,pdg,stable,lifetime_ns,"
  "short_lived,subtype,anti_pdg,magnetic_moment,channels";
constexpr const char* kChannelHeader = "parent,index,kind,br,daughters,d1,d2,d3,d4";
constexpr const char* kComparisonHeader =
  "name,pdg,mass_MeV,pdg_mass_MeV,pdg_mass_err_MeV,mass_pull,width_MeV,pdg_width_MeV,"
  "pdg_width_err_MeV,width_pull,lifetime_ns,pdg_lifetime_ns,charge_agrees,beyond_three_errors";

TEST(MesonTableCsv, ListsEveryMesonWithItsExactValues)
{
  const Result run = RunMesonTable({"--csv"});
  ExpectExit(run, 0);
  EXPECT_EQ(run.err, "");
  const std::vector<std::string> lines = Lines(run.out);
  const std::vector<ExpectedMeson>& mesons = ExpectedMesons();
  ASSERT_EQ(lines.size(), 1 + mesons.size()) << run.out;
  EXPECT_EQ(lines[0], kMesonHeader);

  for (std::size_t i = 0; i < mesons.size(); ++i) {
    const ExpectedMeson& m = mesons[i];
    SCOPED_TRACE(m.name);
    const std::vector<std::string> f = Split(lines[i + 1], ',');
    ASSERT_EQ(f.size(), 21u) << lines[i + 1];
    EXPECT_EQ(f[0], m.name);
    ExpectExactDouble(f[1], m.mass, "mass_MeV");
    ExpectExactDouble(f[2], m.width, "width_MeV");
    ExpectExactDouble(f[3], m.charge, "charge");
    EXPECT_EQ(f[4], std::to_string(m.doubledSpin));
    EXPECT_EQ(f[5], std::to_string(m.parity));
    EXPECT_EQ(f[6], std::to_string(m.cConjugation));
    EXPECT_EQ(f[7], std::to_string(m.doubledIsospin));
    EXPECT_EQ(f[8], std::to_string(m.doubledIsospin3));
    EXPECT_EQ(f[9], std::to_string(m.gParity));
    EXPECT_EQ(f[10], "meson");
    EXPECT_EQ(f[11], "0");  // lepton number
    EXPECT_EQ(f[12], "0");  // baryon number
    EXPECT_EQ(f[13], std::to_string(m.pdgEncoding));
    EXPECT_EQ(f[14], "0");  // stable
    ExpectExactDouble(f[15], m.lifetime, "lifetime_ns");
    EXPECT_EQ(f[16], "0");  // short-lived
    EXPECT_EQ(f[17], m.subType);
    EXPECT_EQ(f[18], std::to_string(m.antiPdgEncoding));
    ExpectExactDouble(f[19], 0.0, "magnetic_moment");
    EXPECT_EQ(f[20], m.hasDecayTable ? std::to_string(m.channels.size()) : "none");
  }
}

// Reading back exactly is not enough: a double is written in its shortest
// such form. Where the unit form moves the last place, that form is long.
TEST(MesonTableCsv, WritesEachDoubleInItsShortestExactForm)
{
  struct Case
  {
    const char* form;
    const char* row;  // first field
    const char* column;
    const char* text;
  };
  const Case cases[] = {
    {"--csv", "pi+", "lifetime_ns", "26.033"},
    {"--csv", "kaon0S", "lifetime_ns", "0.08958"},
    {"--csv", "eta", "mass_MeV", "547.8530000000001"},     // 0.547853 * GeV
    {"--csv", "J/psi", "mass_MeV", "3096.9159999999997"},  // 3.096916 * GeV
    {"--channels-csv", "pi0", "br", "0.988"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.form) + " " + c.row + " " + c.column);
    const Result run = RunMesonTable({c.form});
    ExpectExit(run, 0);
    const Csv csv(run.out);
    if (const std::vector<std::string>* row = csv.Row(c.row)) {
      EXPECT_EQ(csv.Field(*row, c.column), c.text);
    }
  }
}

TEST(MesonTableCsv, ListsEveryChannelInTableOrder)
{
  const Result run = RunMesonTable({"--channels-csv"});
  ExpectExit(run, 0);
  EXPECT_EQ(run.err, "");
  const std::vector<std::string> lines = Lines(run.out);
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines[0], kChannelHeader);

  std::size_t row = 1;
  for (const ExpectedMeson& m : ExpectedMesons()) {
    for (std::size_t i = 0; i < m.channels.size(); ++i, ++row) {
      const ExpectedChannel& c = m.channels[i];
      SCOPED_TRACE(m.name + " channel " + std::to_string(i + 1));
      ASSERT_LT(row, lines.size()) << "too few channel rows";
      const std::vector<std::string> f = Split(lines[row], ',');
      ASSERT_EQ(f.size(), 9u) << lines[row];
      EXPECT_EQ(f[0], c.parent);
      EXPECT_EQ(f[1], std::to_string(i + 1));
      EXPECT_EQ(f[2], c.kind);
      ExpectExactDouble(f[3], c.branchingRatio, "br");
      EXPECT_EQ(f[4], std::to_string(c.numberOfDaughters));
      for (std::size_t d = 0; d < 4; ++d) EXPECT_EQ(f[5 + d], c.daughters[d]) << "d" << d + 1;
    }
  }
  EXPECT_EQ(row, 36u) << "the 28 mesons have 35 channels";
  EXPECT_EQ(lines.size(), row) << "more channel rows than expected";
}

// Each group made alone through its own operation: the table then holds
// that group and nothing else.
TEST(MesonTableCsv, AGroupAloneListsExactlyItsMembers)
{
  for (const char* group : {"light", "charm", "bottom"}) {
    SCOPED_TRACE(group);
    const Result run = RunMesonTable({"--group", group, "--csv"});
    ExpectExit(run, 0);
    const Csv csv(run.out);
    EXPECT_EQ(csv.header, Split(kMesonHeader, ','));
    EXPECT_EQ(csv.FirstColumn(), ExpectedNames(group));
  }
}

// The readable table: one line per meson in the constructor's order, each
// followed by one indented line per channel (one line when it has none).
TEST(MesonTableReadable, ListsEachMesonFollowedByItsChannels)
{
  const Result run = RunMesonTable({});
  ExpectExit(run, 0);
  EXPECT_EQ(run.err, "");
  const std::vector<std::string> lines = Lines(run.out);
  ASSERT_FALSE(lines.empty());

  std::vector<std::string> listed;
  std::vector<std::size_t> indented;
  for (std::size_t i = 1; i < lines.size(); ++i) {
    if (lines[i].starts_with("    ")) {
      ASSERT_FALSE(indented.empty()) << "a channel line before the first meson";
      ++indented.back();
    } else {
      listed.push_back(Split(lines[i], ' ')[0]);
      indented.push_back(0);
    }
  }
  std::vector<std::size_t> expectedIndented;
  for (const ExpectedMeson& m : ExpectedMesons()) {
    expectedIndented.push_back(m.hasDecayTable ? m.channels.size() : 1);
  }
  EXPECT_EQ(listed, ExpectedNames());
  EXPECT_EQ(indented, expectedIndented);
}

// A usage error is one line naming the fault and one pointing to the help,
// on stderr, with status 2 and nothing on stdout. What the user typed is
// echoed with its unprintable characters escaped.
TEST(MesonTableCommandLine, AUsageErrorIsOneLineAndAPointerToTheHelp)
{
  struct Case
  {
    std::vector<std::string> args;
    const char* message;
  };
  const std::vector<Case> cases = {
    {{"--bogus"}, "unrecognized option '--bogus'"},
    {{"--bogus=1"}, "unrecognized option '--bogus=1'"},
    {{"-x"}, "invalid option -- 'x'"},
    {{"-xh"}, "invalid option -- 'x'"},  // options act in order
    {{"-\001"}, "invalid option -- '\\001'"},
    {{"--c"},
     "option '--c' is ambiguous; possibilities: '--csv' '--channels-csv' '--compare-pdg' "
     "'--check'"},
    {{"--csv=yes"}, "option '--csv' doesn't allow an argument"},
    {{"--he=yes"}, "option '--help' doesn't allow an argument"},
    {{"--version=1"}, "option '--version' doesn't allow an argument"},
    {{"--group"}, "option '--group' requires an argument"},
    {{"--gr"}, "option '--group' requires an argument"},
    {{"-g"}, "option requires an argument -- 'g'"},
    {{"--compare-pdg"}, "option '--compare-pdg' requires an argument"},
    {{"--group", "strange"},
     "invalid argument 'strange' for '--group' (valid: 'light', 'charm', 'bottom')"},
    {{"--group="}, "invalid argument '' for '--group' (valid: 'light', 'charm', 'bottom')"},
    {{"-g", "\033[31m"},
     "invalid argument '\\033[31m' for '--group' (valid: 'light', 'charm', 'bottom')"},
    {{"--bo\tg\\us'"}, "unrecognized option '--bo\\tg\\\\us\\''"},
    // One rule for every option given again: the same argument counts once,
    // another is an error.
    {{"--group", "light", "--group", "charm"},
     "--group given twice with different arguments: 'light' and 'charm'"},
    {{"--group=charm", "-gbottom"},
     "--group given twice with different arguments: 'charm' and 'bottom'"},
    {{"--compare-pdg", "a", "--compare-pdg=b"},
     "--compare-pdg given twice with different arguments: 'a' and 'b'"},
    {{"--csv", "--channels-csv"}, "--csv and --channels-csv exclude each other"},
    {{"--check", "--dot"}, "--check and --dot exclude each other"},
    {{"--dot", "--csv"}, "--dot and --csv exclude each other"},
    {{"--compare-pdg", kEdition2025, "--channels-csv"},
     "--compare-pdg and --channels-csv exclude each other"},
    {{"--check", "--compare-pdg", kEdition2025}, "--compare-pdg and --check exclude each other"},
    {{"--compare-pdg", kEdition2025, "--dot"}, "--compare-pdg and --dot exclude each other"},
  };

  for (const Case& c : cases) {
    std::string trace = "meson-table";
    for (const std::string& arg : c.args) trace += " " + arg;
    SCOPED_TRACE(trace);
    const Result run = RunMesonTable(c.args);
    ExpectExit(run, 2);
    EXPECT_EQ(run.err, std::string("meson-table: ") + c.message + "\nTry 'meson-table --help'.\n");
    EXPECT_EQ(run.out, "");
  }
}

// What GNU tools accept: an option's argument in the same word or the next,
// a long option shortened to a prefix of it alone, "--" ending the options,
// and --help acting where it stands.
TEST(MesonTableCommandLine, TakesOptionsTheWayGnuToolsDo)
{
  struct Case
  {
    std::vector<std::string> args;
    std::vector<std::string> sameAs;
  };
  const std::vector<Case> cases = {
    {{"--group=charm", "--csv"}, {"--group", "charm", "--csv"}},
    {{"--gr", "charm", "--cs"}, {"--group", "charm", "--csv"}},
    {{"-g", "charm", "--csv"}, {"--group", "charm", "--csv"}},
    {{"-gcharm", "--csv"}, {"--group", "charm", "--csv"}},
    {{"--cha"}, {"--channels-csv"}},
    {{"--che"}, {"--check"}},
    {{"--d"}, {"--dot"}},
    {{"--csv", "--"}, {"--csv"}},
    {{"--csv", "--csv"}, {"--csv"}},
    {{"--group", "light", "-glight", "--csv"}, {"--group", "light", "--csv"}},
    {{"kaon+", "--csv", "pi0"}, {"--csv", "kaon+", "pi0"}},  // options among the operands
    {{"--csv", "--", "-321"}, {"--csv", "kaon-"}},
    {{"--compare-pdg=" + kEdition2025, "--csv"}, {"--csv", "--compare-pdg", kEdition2025}},
    {{"--compare-pdg=" + kEdition2025, "--compare-pdg", kEdition2025},
     {"--compare-pdg", kEdition2025}},
    {{"--compare-pdg=-", "--csv"}, {"--csv", "--compare-pdg", kEdition2025}},  // from stdin
    {{"--help", "--bogus"}, {"--help"}},
    {{"--he"}, {"--help"}},
    {{"-h"}, {"--help"}},
    {{"-hV"}, {"--help"}},  // a cluster, acting in order
    {{"-Vh"}, {"--version"}},
    {{"-V"}, {"--version"}},
    {{"--vers"}, {"--version"}},
  };

  for (const Case& c : cases) {
    std::string trace = "meson-table";
    for (const std::string& arg : c.args) trace += " " + arg;
    SCOPED_TRACE(trace);
    const Result run = RunWith({.args = c.args, .input = kEdition2025});
    const Result reference = RunMesonTable(c.sameAs);
    ExpectExit(run, 0);
    ExpectExit(reference, 0);
    EXPECT_FALSE(run.out.empty());
    EXPECT_EQ(run.out, reference.out);
    EXPECT_EQ(run.err, "");
  }
}

TEST(MesonTableCommandLine, HelpAndVersionGoToStdout)
{
  const Result help = RunMesonTable({"--help"});
  ExpectExit(help, 0);
  EXPECT_EQ(help.err, "");
  EXPECT_TRUE(help.out.starts_with("Usage: meson-table [OPTION]... [MESON]...\n")) << help.out;
  for (const char* status : {"\n 0  ", "\n 1  ", "\n 2  ", "\n 3  ", "\n 4  "}) {
    EXPECT_NE(help.out.find(status), std::string::npos) << "exit status" << status;
  }

  // The version comes from the installed header, which the build generates
  // from the project's version.
  const Result version = RunMesonTable({"--version"});
  ExpectExit(version, 0);
  EXPECT_EQ(version.err, "");
  // The licence as GNU tools state theirs.
  EXPECT_EQ(version.out,
            "meson-table (libZefmesons) " ZEF_PROJECT_VERSION
            "\n"
            "libZefmesons " ZEF_PROJECT_VERSION
            "\n"
            "Copyright (C) 2026 libZefmesons developers.\n"
            "License Apache-2.0: Apache License, Version 2.0 "
            "<https://www.apache.org/licenses/LICENSE-2.0>.\n"
            "This is free software: you are free to change and redistribute it.\n"
            "There is NO WARRANTY, to the extent permitted by law.\n");
}

const std::vector<std::vector<std::string>> kEveryOutput = {
  {},
  {"kaon+"},
  {"--csv"},
  {"--channels-csv"},
  {"--check"},
  {"--dot"},
  {"--help"},
  {"--version"},
  {"--compare-pdg", kEdition2025},
  {"--compare-pdg", kEdition2025, "--csv"},
};

// A write that fails is reported, with a status of its own, for every form
// of output.
TEST(MesonTableOutput, AFailedWriteIsReportedWithItsOwnStatus)
{
  struct Target
  {
    Stdout out;
    const char* reason;
  };
  for (const Target target : {Target{Stdout::DevFull, "No space left on device"},
                              Target{Stdout::Closed, "Bad file descriptor"}}) {
    for (const std::vector<std::string>& args : kEveryOutput) {
      std::string trace = std::string("to ") + target.reason + ": meson-table";
      for (const std::string& arg : args) trace += " " + arg;
      SCOPED_TRACE(trace);
      const Result run = RunWith({.args = args, .out = target.out});
      ExpectExit(run, 3);
      EXPECT_EQ(run.err, std::string("meson-table: write error: ") + target.reason + "\n");
    }
  }
}

// A reader that has gone ends the program without a word: by SIGPIPE as
// usual, or, where SIGPIPE is ignored, with the write-error status.
TEST(MesonTableOutput, AReaderThatHasGoneEndsItQuietly)
{
  for (const std::vector<std::string>& args : kEveryOutput) {
    std::string trace = "meson-table";
    for (const std::string& arg : args) trace += " " + arg;
    SCOPED_TRACE(trace);

    const Result killed = RunWith({.args = args, .out = Stdout::ClosedPipe});
    EXPECT_EQ(killed.signal, SIGPIPE);
    EXPECT_EQ(killed.err, "");

    const Result ignored =
      RunWith({.args = args, .out = Stdout::ClosedPipe, .ignoreSigpipe = true});
    ExpectExit(ignored, 3);
    EXPECT_EQ(ignored.err, "");
  }
}

// A failing close() loses what the system had not yet written: reported
// as a write error, for the program's own output and for --help alike.
TEST(MesonTableOutput, AFailedCloseIsAWriteError)
{
  for (const std::vector<std::string>& args :
       std::vector<std::vector<std::string>>{{"--csv"}, {"--help"}}) {
    SCOPED_TRACE(args[0]);
    // An instrumented program wants its sanitizer runtime first; the
    // preloaded library comes first here, and needs none.
    const char* const asanOptions = std::getenv("ASAN_OPTIONS");
    std::string asan = "ASAN_OPTIONS=verify_asan_link_order=0";
    if (asanOptions != nullptr && *asanOptions != '\0') asan += std::string(":") + asanOptions;
    // Preloaded by name from its directory: LD_PRELOAD splits at blanks.
    const Result run = RunWith(
      {.args = args,
       .environment = {
         "LD_PRELOAD=" ZEF_FAILING_CLOSE_NAME, "LD_LIBRARY_PATH=" ZEF_FAILING_CLOSE_DIR, asan}});
    ExpectExit(run, 3);
    EXPECT_EQ(run.err, "meson-table: write error: Input/output error\n");
  }
}

// Mesons named on the command line.

// One record of the readable form: its name line, then "  label  value"
// lines, then its channel lines.
struct Record
{
  std::string name;
  std::vector<std::pair<std::string, std::string>> fields;
  std::vector<std::string> channels;

  std::string Value(const std::string& label) const
  {
    for (const auto& [l, v] : fields) {
      if (l == label) return v;
    }
    ADD_FAILURE() << name << " has no field " << label;
    return {};
  }
};

std::vector<Record> Records(const std::string& text)
{
  std::vector<Record> records;
  bool newRecord = true;
  for (const std::string& line : Lines(text)) {
    if (line.empty()) {
      newRecord = true;
    } else if (newRecord) {
      records.push_back({line, {}, {}});
      newRecord = false;
    } else if (line.starts_with("    ")) {
      records.back().channels.push_back(line.substr(4));
    } else if (line != "  channels") {
      const std::string label = line.substr(2, 17);
      records.back().fields.emplace_back(label.substr(0, label.find_last_not_of(' ') + 1),
                                         line.substr(20));
    }
  }
  return records;
}

// A value with its unit, "493.677 MeV", within rounding of `expected`.
void ExpectValue(const std::string& shown, double expected, const std::string& unit,
                 const std::string& what)
{
  ASSERT_TRUE(shown.ends_with(" " + unit)) << what << ": " << shown;
  const std::optional<double> value = ReadDouble(shown.substr(0, shown.size() - unit.size() - 1));
  ASSERT_TRUE(value) << what << ": " << shown;
  EXPECT_NEAR(*value, expected, 1e-9 * std::abs(expected)) << what;
}

std::string SignedText(int value)
{
  std::string text = value > 0 ? "+" : "";
  text += std::to_string(value);
  return text;
}

// Each meson's whole record, in the constructor's order of its properties,
// with units, then its channels.
TEST(MesonTableOperands, ShowEachMesonsWholeRecord)
{
  std::vector<std::string> args;
  for (const ExpectedMeson& m : ExpectedMesons()) args.push_back(m.name);
  const Result run = RunMesonTable(args);
  ExpectExit(run, 0);
  EXPECT_EQ(run.err, "");
  const std::vector<Record> records = Records(run.out);
  ASSERT_EQ(records.size(), ExpectedMesons().size());
  const std::vector<std::string> labels = {"name",
                                           "mass",
                                           "width",
                                           "charge",
                                           "2J",
                                           "parity",
                                           "C-conjugation",
                                           "2I",
                                           "2I3",
                                           "G-parity",
                                           "type",
                                           "lepton number",
                                           "baryon number",
                                           "PDG code",
                                           "stable",
                                           "lifetime",
                                           "decay table",
                                           "short-lived",
                                           "sub-type",
                                           "anti PDG code",
                                           "magnetic moment"};
  for (std::size_t i = 0; i < records.size(); ++i) {
    const ExpectedMeson& m = ExpectedMesons()[i];
    const Record& r = records[i];
    SCOPED_TRACE(m.name);
    EXPECT_EQ(r.name, m.name);
    std::vector<std::string> shownLabels;
    for (const auto& field : r.fields) shownLabels.push_back(field.first);
    EXPECT_EQ(shownLabels, labels) << "the 21 properties of the constructor, in its order";
    EXPECT_EQ(r.Value("name"), m.name);
    ExpectValue(r.Value("mass"), m.mass / CLHEP::MeV, "MeV", "mass");
    ExpectValue(r.Value("width"), m.width / CLHEP::MeV, "MeV", "width");
    EXPECT_EQ(r.Value("charge"), SignedText(static_cast<int>(m.charge)) + " e");
    EXPECT_EQ(r.Value("2J"), std::to_string(m.doubledSpin));
    EXPECT_EQ(r.Value("parity"), SignedText(m.parity));
    EXPECT_EQ(r.Value("C-conjugation"), SignedText(m.cConjugation));
    EXPECT_EQ(r.Value("2I"), std::to_string(m.doubledIsospin));
    EXPECT_EQ(r.Value("2I3"), SignedText(m.doubledIsospin3));
    EXPECT_EQ(r.Value("G-parity"), SignedText(m.gParity));
    EXPECT_EQ(r.Value("type"), "meson");
    EXPECT_EQ(r.Value("lepton number"), "0");
    EXPECT_EQ(r.Value("baryon number"), "0");
    EXPECT_EQ(r.Value("PDG code"), std::to_string(m.pdgEncoding));
    EXPECT_EQ(r.Value("stable"), "no");
    if (m.lifetime == 0) {
      EXPECT_EQ(r.Value("lifetime"), "not set (0)");
    } else {
      ExpectValue(r.Value("lifetime"), m.lifetime / CLHEP::ns, "ns", "lifetime");
    }
    const std::size_t n = m.channels.size();
    EXPECT_EQ(r.Value("decay table"),
              m.hasDecayTable ? std::to_string(n) + (n == 1 ? " channel" : " channels") : "none");
    EXPECT_EQ(r.Value("short-lived"), "no");
    EXPECT_EQ(r.Value("sub-type"), m.subType);
    EXPECT_TRUE(r.Value("anti PDG code").starts_with(std::to_string(m.antiPdgEncoding)))
      << r.Value("anti PDG code");
    EXPECT_EQ(r.Value("magnetic moment"), "0 MeV/T");
    ASSERT_EQ(r.channels.size(), n);
    for (std::size_t c = 0; c < n; ++c) {
      const ExpectedChannel& e = m.channels[c];
      std::istringstream words(r.channels[c]);
      std::string number, kind, ratio, arrow, daughter;
      words >> number >> kind >> ratio >> arrow;
      EXPECT_EQ(number, std::to_string(c + 1));
      EXPECT_EQ(kind, e.kind);
      ExpectCloseDouble(ratio, e.branchingRatio, "channel " + number + " ratio");
      EXPECT_EQ(arrow, "->");
      for (int d = 0; d < e.numberOfDaughters; ++d) {
        words >> daughter;
        EXPECT_EQ(daughter, e.daughters[static_cast<std::size_t>(d)]) << "channel " << number;
      }
    }
  }
}

// A code names the same meson as its name; the operands choose the rows
// of every form, in their order; one not in the table is reported and the
// rest still shown.
TEST(MesonTableOperands, ChooseTheRowsOfEveryForm)
{
  struct Case
  {
    std::vector<std::string> args;
    std::vector<std::string> sameAs;       // empty: no comparison
    std::vector<std::string> firstColumn;  // of the CSV forms' rows; empty: not CSV
    int status;
    std::string err;
  };
  const std::vector<Case> cases = {
    {{"321"}, {"kaon+"}, {}, 0, ""},
    {{"--", "-321"}, {"kaon-"}, {}, 0, ""},
    {{"+211", "anti_B0"}, {"pi+", "anti_B0"}, {}, 0, ""},
    {{"--csv", "J/psi", "pi0", "J/psi"}, {}, {"J/psi", "pi0", "J/psi"}, 0, ""},
    {{"--channels-csv", "pi0", "pi+"}, {}, {"pi0", "pi0", "pi+"}, 0, ""},
    {{"--csv", "--compare-pdg", kEdition2025, "443", "anti_D0"}, {}, {"J/psi", "anti_D0"}, 0, ""},
    {{"--csv", "--group", "charm", "kaon+", "D+"},
     {},
     {"D+"},
     4,
     "meson-table: no meson 'kaon+'\n"},  // kaon+ is not made
    {{"kaon+", "nonesuch", "99999999999", "0", "\033[31m", "--", "-211"},
     {"kaon+", "pi-"},
     {},
     4,
     "meson-table: no meson 'nonesuch'\n"
     "meson-table: no meson '99999999999'\n"
     "meson-table: no meson '0'\n"
     "meson-table: no meson '\\033[31m'\n"},
  };
  for (const Case& c : cases) {
    std::string trace = "meson-table";
    for (const std::string& arg : c.args) trace += " " + arg;
    SCOPED_TRACE(trace);
    const Result run = RunMesonTable(c.args);
    ExpectExit(run, c.status);
    EXPECT_EQ(run.err, c.err);
    if (!c.sameAs.empty()) {
      const Result reference = RunMesonTable(c.sameAs);
      ExpectExit(reference, 0);
      EXPECT_EQ(run.out, reference.out);
    }
    if (!c.firstColumn.empty()) {
      EXPECT_EQ(Csv(run.out).FirstColumn(), c.firstColumn);
    }
  }
}

// The checks on the library's own tables: every meson with a decay table,
// its channels and their sum, and no violation.
TEST(MesonTableCheck, TheLibrarysTablesPass)
{
  std::vector<std::string> expected;
  std::size_t channels = 0;
  std::size_t mesons = 0;
  for (const ExpectedMeson& m : ExpectedMesons()) {
    if (!m.hasDecayTable) continue;
    double sum = 0;
    for (const ExpectedChannel& c : m.channels) sum += c.branchingRatio;
    char text[64];
    std::snprintf(text, sizeof text, "%.10g", sum);
    const std::size_t n = m.channels.size();
    expected.push_back(m.name + ": " + std::to_string(n) + (n == 1 ? " channel" : " channels") +
                       ", ratios add up to " + text);
    channels += n;
    ++mesons;
  }
  EXPECT_EQ(channels, 35U);
  EXPECT_EQ(mesons, 11U);
  expected.emplace_back("checked 35 channels of 11 mesons: 0 violations");

  const Result run = RunMesonTable({"--check"});
  ExpectExit(run, 0);
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(Lines(run.out), expected);

  // One meson alone: its antiparticle is not among those checked.
  const Result one = RunMesonTable({"--check", "kaon+"});
  ExpectExit(one, 0);
  EXPECT_EQ(Lines(one.out),
            (std::vector<std::string>{expected[5], "checked 6 channels of 1 meson: 0 violations"}));
  // Mesons without decay tables: only their widths and lifetimes.
  const Result charm = RunMesonTable({"--check", "--group=charm"});
  ExpectExit(charm, 0);
  EXPECT_EQ(charm.out, "checked 0 channels of 0 mesons: 0 violations\n");
}

// The decay graph: every particle once, every channel once, an edge from
// each parent to its channels and from each channel to the daughter in
// each slot; and Graphviz draws it without a word.
TEST(MesonTableDot, DrawsEveryChannelAndDaughterSlot)
{
  struct Case
  {
    std::vector<std::string> args;
    std::vector<std::string> parents;
  };
  const std::vector<Case> cases = {
    {{"--dot"}, ExpectedNames()},
    {{"--dot", "--group=light"}, ExpectedNames("light")},
    {{"--dot", "kaon+", "pi0"}, {"kaon+", "pi0"}},
  };
  for (const Case& c : cases) {
    std::string trace = "meson-table";
    for (const std::string& arg : c.args) trace += " " + arg;
    SCOPED_TRACE(trace);
    std::set<std::string> particles;
    std::size_t channels = 0;
    std::multiset<std::string> edges;
    for (const std::string& parent : c.parents) {
      particles.insert(parent);
      const ExpectedMeson& m = *FindExpectedMeson(parent);
      for (std::size_t i = 0; i < m.channels.size(); ++i) {
        ++channels;
        std::string node = "c:";
        node += parent;
        node += ":";
        node += std::to_string(i + 1);
        std::string fromParent = "p:";
        fromParent += parent;
        fromParent += " -> ";
        edges.insert(fromParent + node);
        for (int d = 0; d < m.channels[i].numberOfDaughters; ++d) {
          const std::string& daughter = m.channels[i].daughters[static_cast<std::size_t>(d)];
          particles.insert(daughter);
          std::string toDaughter = node;
          toDaughter += " -> p:";
          edges.insert(toDaughter + daughter);
        }
      }
    }

    const Result run = RunMesonTable(c.args);
    ExpectExit(run, 0);
    EXPECT_EQ(run.err, "");
    std::set<std::string> shownParticles;
    std::size_t shownChannels = 0;
    std::multiset<std::string> shownEdges;
    const std::regex node(R"re(^ +"(p|c):([^"]*)" \[.*)re");
    const std::regex edge(R"re(^  "([^"]*)" -> "([^"]*)"[ ;].*)re");
    for (const std::string& line : Lines(run.out)) {
      std::smatch match;
      if (std::regex_match(line, match, edge)) {
        shownEdges.insert(match[1].str() + " -> " + match[2].str());
      } else if (std::regex_match(line, match, node)) {
        if (match[1] == "p") {
          EXPECT_TRUE(shownParticles.insert(match[2]).second) << "twice: " << match[2];
        } else {
          ++shownChannels;
        }
      }
    }
    EXPECT_EQ(shownParticles, particles);
    EXPECT_EQ(shownChannels, channels);
    EXPECT_EQ(shownEdges, edges);

    // dot draws it, and has nothing to say about it.
    char directory[] = "/tmp/meson_table_dot.XXXXXX";
    ASSERT_NE(mkdtemp(directory), nullptr);
    const std::string source = std::string(directory) + "/decays.dot";
    const std::string picture = std::string(directory) + "/decays.png";
    std::ofstream(source) << run.out;
    const Result drawn =
      RunWith({.args = {"-Tpng", "-o", picture, source}, .program = ZEF_DOT_PATH});
    ExpectExit(drawn, 0);
    EXPECT_EQ(drawn.err, "") << "dot: " << ZEF_DOT_PATH << " (Debian's graphviz)";
    std::ifstream png(picture, std::ios::binary);
    std::string signature(8, '\0');
    png.read(signature.data(), 8);
    EXPECT_EQ(signature, "\x89PNG\r\n\x1a\n") << "no PNG written";
    std::remove(source.c_str());
    std::remove(picture.c_str());
    rmdir(directory);
  }
}

// The comparison with the Particle Data Group's tables.

// The 2025 edition's lines of the mesons' codes, transcribed by hand from
// tests/data/mass_width_2025.txt: the GeV the file writes, written as MeV
// (the decimal point moved by three places), with what one unit in the last
// digit written is worth; charge in e for the listed (positive) code.
struct PdgLine
{
  int code = 0;
  double mass = 0, massPlus = 0, massMinus = 0, massDigit = 0;
  std::optional<double> width, widthPlus, widthMinus, widthDigit;
  int charge = 0;
};

// clang-format off
const PdgLine kEdition2025Lines[] = {
  // code  mass         +err     -err     digit  width        +err      -err     digit    charge
  {211,    139.57039,   0.00018, 0.00018, 1e-5,  2.5284e-14,  5.0e-18,  5.0e-18, 1e-18,  +1},
  {111,    134.9768,    0.0005,  0.0005,  1e-4,  7.81e-06,    1.2e-07,  1.2e-07, 1e-8,    0},
  {221,    547.862,     0.017,   0.017,   1e-3,  1.31e-03,    5.0e-05,  5.0e-05, 1e-5,    0},
  {331,    957.78,      0.06,    0.06,    1e-2,  0.188,       0.006,    0.006,   1e-3,    0},
  {321,    493.677,     0.015,   0.015,   1e-3,  5.317e-14,   9.0e-17,  9.0e-17, 1e-17,  +1},
  {311,    497.611,     0.013,   0.013,   1e-3,  {},          {},       {},      {},      0},
  {310,    497.611,     0.013,   0.013,   1e-3,  7.3508e-12,  2.9e-15,  2.9e-15, 1e-16,   0},
  {130,    497.611,     0.013,   0.013,   1e-3,  1.287e-14,   5.0e-17,  5.0e-17, 1e-17,   0},
  {411,    1869.66,     0.05,    0.05,    1e-2,  6.370e-10,   2.9e-12,  2.9e-12, 1e-13,  +1},
  {421,    1864.84,     0.05,    0.05,    1e-2,  1.604e-09,   4.0e-12,  4.0e-12, 1e-12,   0},
  {431,    1968.35,     0.07,    0.07,    1e-2,  1.313e-09,   6.0e-12,  6.0e-12, 1e-12,  +1},
  {441,    2984.1,      0.4,     0.4,     1e-1,  30.5,        0.5,      0.5,     1e-1,    0},
  {443,    3096.900,    0.006,   0.006,   1e-3,  0.0926,      0.0017,   0.0017,  1e-4,    0},
  {521,    5279.41,     0.07,    0.07,    1e-2,  4.018e-10,   1.0e-12,  1.0e-12, 1e-13,  +1},
  {511,    5279.72,     0.08,    0.08,    1e-2,  4.339e-10,   1.1e-12,  1.1e-12, 1e-13,   0},
  {531,    5366.93,     0.10,    0.10,    1e-2,  4.342e-10,   1.7e-12,  1.7e-12, 1e-13,   0},
  {541,    6274.47,     0.32,    0.32,    1e-2,  1.291e-09,   2.3e-11,  2.3e-11, 1e-12,  +1},
  {553,    9460.40,     0.10,    0.10,    1e-2,  5.40e-02,    1.3e-03,  1.3e-03, 1e-4,    0},
};
// clang-format on

const PdgLine& Edition2025Line(int code)
{
  for (const PdgLine& line : kEdition2025Lines) {
    if (line.code == std::abs(code)) return line;
  }
  ADD_FAILURE() << "no transcribed line for code " << code;
  return kEdition2025Lines[0];
}

// The difference, 0 where it is less than half a unit in the file's last
// digit (the two agree as far as the file says).
double Difference(double ours, double pdg, double digit)
{
  const double difference = ours - pdg;
  return std::abs(difference) < digit / 2 ? 0 : difference;
}

// The file's error on the side of the difference: + for a zero one.
double ErrorOnItsSide(double difference, double plus, double minus)
{
  return difference >= 0 ? plus : minus;
}

double Pull(double ours, double pdg, double plus, double minus, double digit)
{
  const double difference = Difference(ours, pdg, digit);
  return difference / ErrorOnItsSide(difference, plus, minus);
}

double LifetimeFromWidth(double widthInMeV)
{
  return CLHEP::hbar_Planck / (widthInMeV * CLHEP::MeV) / CLHEP::ns;
}

// Every meson against its line of the 2025 edition, field by field; the
// charge of a negative code is the opposite of the listed one.
TEST(MesonTableComparePdg, ComparesEveryMesonWithThe2025Edition)
{
  const Result run = RunMesonTable({"--compare-pdg", kEdition2025, "--csv"});
  ExpectExit(run, 0);
  EXPECT_EQ(run.err, "");
  const Csv csv(run.out);
  EXPECT_EQ(csv.header, Split(kComparisonHeader, ','));
  ASSERT_EQ(csv.FirstColumn(), ExpectedNames());

  for (std::size_t i = 0; i < csv.rows.size(); ++i) {
    const ExpectedMeson& m = ExpectedMesons()[i];
    const std::vector<std::string>& f = csv.rows[i];
    SCOPED_TRACE(m.name);
    const PdgLine& pdg = Edition2025Line(m.pdgEncoding);
    EXPECT_EQ(f[1], std::to_string(m.pdgEncoding));

    ExpectExactDouble(f[2], m.mass / CLHEP::MeV, "mass_MeV");
    ExpectExactDouble(f[3], pdg.mass, "pdg_mass_MeV");
    const double massDifference = Difference(m.mass / CLHEP::MeV, pdg.mass, pdg.massDigit);
    const double massError = ErrorOnItsSide(massDifference, pdg.massPlus, pdg.massMinus);
    ExpectExactDouble(f[4], massError, "pdg_mass_err_MeV");
    ExpectCloseDouble(f[5], massDifference / massError, "mass_pull");
    bool beyond = std::abs(massDifference / massError) > 3;

    ExpectExactDouble(f[6], m.width / CLHEP::MeV, "width_MeV");
    if (pdg.width) {
      ExpectExactDouble(f[7], *pdg.width, "pdg_width_MeV");
      const double difference = Difference(m.width / CLHEP::MeV, *pdg.width, *pdg.widthDigit);
      const double error = ErrorOnItsSide(difference, *pdg.widthPlus, *pdg.widthMinus);
      ExpectExactDouble(f[8], error, "pdg_width_err_MeV");
      ExpectCloseDouble(f[9], difference / error, "width_pull");
      ExpectCloseDouble(f[11], LifetimeFromWidth(*pdg.width), "pdg_lifetime_ns");
      beyond = beyond || std::abs(difference / error) > 3;
    } else {
      EXPECT_EQ(f[7] + f[8] + f[9] + f[11], "") << "the file gives no width";
    }
    if (m.lifetime == 0) {
      EXPECT_EQ(f[10], "") << "lifetime_ns: the meson sets none";
    } else {
      ExpectExactDouble(f[10], m.lifetime / CLHEP::ns, "lifetime_ns");
    }
    EXPECT_EQ(f[12], "1") << "charge";
    EXPECT_EQ(f[13], beyond ? "1" : "0") << "beyond_three_errors";
  }
}

// The readable form shows every meson in both sections, and its last line
// counts those more than three errors away in mass or width.
TEST(MesonTableComparePdg, ReadableFormCountsTheMesonsFarOff)
{
  std::string farOff;
  int count = 0;
  for (const ExpectedMeson& m : ExpectedMesons()) {
    const PdgLine& pdg = Edition2025Line(m.pdgEncoding);
    bool far = std::abs(Pull(m.mass, pdg.mass, pdg.massPlus, pdg.massMinus, pdg.massDigit)) > 3;
    if (pdg.width) {
      far = far || std::abs(Pull(
                     m.width, *pdg.width, *pdg.widthPlus, *pdg.widthMinus, *pdg.widthDigit)) > 3;
    }
    if (!far) continue;
    ++count;
    farOff += " " + m.name;
  }

  const Result run = RunMesonTable({"--compare-pdg", kEdition2025});
  ExpectExit(run, 0);
  EXPECT_EQ(run.err, "");
  const std::vector<std::string> lines = Lines(run.out);
  ASSERT_FALSE(lines.empty());
  EXPECT_NE(lines.front().find("MASSES, WIDTHS, AND MC ID NUMBERS FROM 2025 EDITION OF RPP"),
            std::string::npos)
    << lines.front();
  EXPECT_EQ(lines.back(),
            std::to_string(count) +
              " of 28 mesons lie more than 3 errors from the file in mass or width:" + farOff +
              "; 0 differ in charge");
  for (const std::string& name : ExpectedNames()) {
    const auto rows = std::count_if(lines.begin(), lines.end(), [&](const std::string& line) {
      return line.starts_with(name + " ");
    });
    EXPECT_EQ(rows, 2) << name << ": one row for its mass, one for its width";
  }
}

// Each edition read as it is, with --group: the bottom mesons alone, and the
// Bs width, which the two editions give differently.
TEST(MesonTableComparePdg, ReadsEachEditionAsItStandsWithAGroup)
{
  struct Case
  {
    std::string file;
    double bsWidth, bsWidthError;  // MeV, from the files' 531 lines
  };
  const Case cases[] = {{kEdition2024, 4.330e-10, 1.4e-12}, {kEdition2025, 4.342e-10, 1.7e-12}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    const Result run = RunMesonTable({"--group=bottom", "--compare-pdg", c.file, "--csv"});
    ExpectExit(run, 0);
    const Csv csv(run.out);
    EXPECT_EQ(csv.FirstColumn(), ExpectedNames("bottom"));
    for (const char* name : {"Bs0", "anti_Bs0"}) {
      const std::vector<std::string>* row = csv.Row(name);
      if (row == nullptr) continue;
      const double ours = FindExpectedMeson(name)->width;
      ExpectExactDouble(csv.Field(*row, "pdg_width_MeV"), c.bsWidth, name);
      ExpectExactDouble(csv.Field(*row, "pdg_width_err_MeV"), c.bsWidthError, name);
      ExpectCloseDouble(csv.Field(*row, "width_pull"), (ours - c.bsWidth) / c.bsWidthError, name);
    }
  }
}

// tests/data/pdg-fixture.txt holds four lines, made for these cases: pi
// (mass 0.139 GeV, errors +0.0001 -0.001, no width, charge +); D0 and D+ on
// one line (1.870 GeV, +0.001 -0.0002, width 0 with zero errors, "0,+");
// Ds+ with our own mass and width but charge 0; etac with our mass, zero
// errors, and a width without errors.
TEST(MesonTableComparePdg, HandMadeCases)
{
  // Values from tests/data/pdg-fixture.txt, in MeV; the error is the one on
  // the side of the difference, + where the difference rounds away (is less
  // than half a unit in the file's last digit).
  struct Case
  {
    const char* name = nullptr;
    std::optional<double> pdgMass, massError, massPull;
    std::optional<double> pdgWidth, widthError, widthPull;
    const char* chargeAgrees = nullptr;
    const char* beyond = nullptr;
  };
  const double piPull = (139.5701 - 139) / 0.1;  // above: the + error
  const double d0Pull = (1864.8 - 1870) / 0.2;   // below: the - error
  const Case cases[] = {
    {"pi+", 139, 0.1, piPull, {}, {}, {}, "1", "1"},
    {"pi-", 139, 0.1, piPull, {}, {}, {}, "1", "1"},    // charge -: the opposite of the file's +
    {"D0", 1870, 0.2, d0Pull, 0, 0, 0, "1", "1"},       // the first code's charge; a zero error, a
    {"anti_D0", 1870, 0.2, d0Pull, 0, 0, 0, "1", "1"},  // difference that rounds away: pull 0
    {"D+", 1870, 1, 0, 0, 0, 0, "1", "0"},  // 1869.57 rounds to 1870: the + error, pull 0
    {"D-", 1870, 1, 0, 0, 0, 0, "1", "0"},  // the second code's charge
    {"Ds+", 1968.45, 0.07, 0, 1.317e-09, 6e-12, 0, "0", "0"},
    {"Ds-", 1968.45, 0.07, 0, 1.317e-09, 6e-12, 0, "0", "0"},
    {"etac", 2980, 0, {}, 28.6, {}, {}, "1", "0"},  // 0.3 off a zero error: no pull
    {"kaon+", {}, {}, {}, {}, {}, {}, "", "0"},     // not in the file
    {"J/psi", {}, {}, {}, {}, {}, {}, "", "0"},
  };
  const Result run = RunMesonTable({"--compare-pdg", kDataDir + "/pdg-fixture.txt", "--csv"});
  ExpectExit(run, 0);
  const Csv csv(run.out);
  EXPECT_EQ(csv.FirstColumn(), ExpectedNames());

  const auto expectField = [&](const std::vector<std::string>& row,
                               const std::string& column,
                               std::optional<double>
                                 expected) {
    const std::string field = csv.Field(row, column);
    if (expected) {
      ExpectCloseDouble(field, *expected, column);
    } else {
      EXPECT_EQ(field, "") << column;
    }
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<std::string>* row = csv.Row(c.name);
    if (row == nullptr) continue;
    expectField(*row, "pdg_mass_MeV", c.pdgMass);
    expectField(*row, "pdg_mass_err_MeV", c.massError);
    expectField(*row, "mass_pull", c.massPull);
    expectField(*row, "pdg_width_MeV", c.pdgWidth);
    expectField(*row, "pdg_width_err_MeV", c.widthError);
    expectField(*row, "width_pull", c.widthPull);
    const std::string lifetime = csv.Field(*row, "pdg_lifetime_ns");
    if (c.pdgWidth && *c.pdgWidth > 0) {
      ExpectCloseDouble(lifetime, LifetimeFromWidth(*c.pdgWidth), "pdg_lifetime_ns");
    } else {
      EXPECT_EQ(lifetime, "") << "no lifetime without a non-zero width";
    }
    EXPECT_EQ(csv.Field(*row, "charge_agrees"), c.chargeAgrees);
    EXPECT_EQ(csv.Field(*row, "beyond_three_errors"), c.beyond);
  }

  // The readable form says so where a code is absent; marks each row
  // beyond three errors and each charge that differs, and counts and names
  // both at the end; shows a lifetime the meson does not set as such.
  const Result readable = RunMesonTable({"--compare-pdg", kDataDir + "/pdg-fixture.txt"});
  ExpectExit(readable, 0);
  const std::vector<std::string> lines = Lines(readable.out);
  ASSERT_FALSE(lines.empty());
  const auto rowsOf = [&](const std::string& name) {
    std::vector<std::string> rows;
    for (const std::string& line : lines) {
      if (line.starts_with(name + " ")) rows.push_back(line);
    }
    EXPECT_EQ(rows.size(), 2U) << name << ": a mass row and a width row";
    rows.resize(2);
    return rows;
  };
  for (const char* absent : {"kaon+", "J/psi"}) {
    for (const std::string& row : rowsOf(absent)) {
      EXPECT_TRUE(row.ends_with("not in file")) << row;
    }
  }
  struct Marks
  {
    const char* name;
    const char* massRowEnd;
    const char* widthRowEnd;
  };
  const Marks marks[] = {
    {"pi+", "agrees   BEYOND 3 ERRORS", " 26.033           -"},   // no width in the file
    {"D0", "agrees   BEYOND 3 ERRORS", "0.0004101           -"},  // a zero width: no lifetime
    {"D+", "agrees", "0.00104           -"},
    {"Ds+", "DIFFERS", "0.0005 0.000499781"},
    {"etac", "agrees", "not set 2.30144e-14"},  // the meson sets no lifetime
  };
  for (const Marks& m : marks) {
    SCOPED_TRACE(m.name);
    const std::vector<std::string> rows = rowsOf(m.name);
    EXPECT_TRUE(rows[0].ends_with(m.massRowEnd)) << rows[0];
    EXPECT_TRUE(rows[1].ends_with(m.widthRowEnd)) << rows[1];
  }
  EXPECT_EQ(lines.back(),
            "4 of 28 mesons lie more than 3 errors from the file in mass or width: pi+ pi- D0 "
            "anti_D0; 2 differ in charge: Ds+ Ds-");
}

// Values far beyond any meson's (pulls of 1e306, a lifetime of 1e284 ns, a
// mass of 1e253 MeV) keep the readable form's columns: in each section,
// every row's pull ends where the heading's "pull" does, and its lifetimes
// where the heading's two lifetime columns do.
TEST(MesonTableComparePdg, TheReadableFormKeepsItsColumnsForAnyValue)
{
  const Result run = RunMesonTable({"--compare-pdg", kDataDir + "/pdg-extremes.txt"});
  ExpectExit(run, 0);
  const std::vector<std::string> lines = Lines(run.out);
  std::vector<std::size_t> ends;  // where the current section's columns end
  std::size_t rows = 0;
  for (const std::string& line : lines) {
    if (line.starts_with("name ")) {
      ends = {line.find(" pull") + 5};
      if (line.find("lifetime/ns") != std::string::npos) {
        ends.push_back(line.find("lifetime/ns") + 11);
        ends.push_back(line.rfind("file") + 4);
      }
      continue;
    }
    if (line.empty()) ends.clear();  // a section ends at a blank line
    if (ends.empty() || line.ends_with("not in file")) continue;
    SCOPED_TRACE(line);
    ++rows;
    for (const std::size_t end : ends) {
      ASSERT_GE(line.size(), end);
      EXPECT_NE(line[end - 1], ' ') << "a column ends in column " << end;
      EXPECT_TRUE(line.size() == end || line[end] == ' ') << "a column ends in column " << end;
    }
  }
  EXPECT_EQ(rows, 10U) << "pi+, pi-, eta, kaon+ and kaon-, a mass and a width row each";
}

TEST(MesonTableComparePdg, BadInputIsAnErrorBeforeAnyOutput)
{
  struct Case
  {
    std::string file;  // relative to the data directory
    std::string message;
  };
  const std::vector<Case> cases = {
    {"missing.txt", "missing.txt: No such file or directory"},
    {"bad", "bad: Is a directory"},
    {"bad/\033[31m", "'bad/\\033[31m': No such file or directory"},
    {"", "'': No such file or directory"},
    {"bad/no-data.txt",
     "bad/no-data.txt: no particle data: every line is blank or begins with '*'"},
    {"bad/short-line.txt",
     "bad/short-line.txt:5: line is too short: 60 columns, the layout has 128"},
    {"bad/shifted-columns.txt", "bad/shifted-columns.txt:4: column 61 is not blank"},
    {"bad/mass-not-a-number.txt",
     "bad/mass-not-a-number.txt:4: mass '1.39570O9E-01' in columns 34-51 is not a number"},
    {"bad/width-error-not-a-number.txt",
     "bad/width-error-not-a-number.txt:5: width error '+1.2E-1x' in columns 90-97 is not a "
     "number"},
    {"bad/code-not-a-number.txt",
     "bad/code-not-a-number.txt:4: particle code '21l1' in columns 1-8 is not a number"},
    {"bad/negative-error.txt",
     "bad/negative-error.txt:4: positive mass error in columns 53-60 is negative"},
    {"bad/charge-not-a-charge.txt",
     "bad/charge-not-a-charge.txt:4: charge state '?' is not a charge"},
    {"bad/charge-count.txt", "bad/charge-count.txt:4: 1 charge state '+' for 2 particle codes"},
    {"bad/duplicate-code.txt",
     "bad/duplicate-code.txt:6: particle code 211 is given again (first on line 4)"},
    {"bad/control-character.txt",
     "bad/control-character.txt:4: character '\\033' in column 110 is not printable"},
  };
  for (const Case& c : cases) {
    for (const char* form : {"--csv", "--group=light"}) {
      SCOPED_TRACE(c.file + " " + form);
      const Result run = RunWith({.args = {"--compare-pdg", c.file, form}, .directory = kDataDir});
      ExpectExit(run, 2);
      EXPECT_EQ(run.err, "meson-table: " + c.message + "\n");
      EXPECT_EQ(run.out, "");
    }
  }

  // A standard input that is not there fails as a whole: no line to blame.
  const Result closed = RunWith({.args = {"--compare-pdg", "-"}, .closeStdin = true});
  ExpectExit(closed, 2);
  EXPECT_EQ(closed.err, "meson-table: -: read error: Bad file descriptor\n");
  EXPECT_EQ(closed.out, "");
}

// The manual page's options and exit statuses are those of --help, and it
// points to what it builds on.
TEST(MesonTableManual, DescribesTheOptionsAndStatusesOfTheHelp)
{
  std::ifstream manual(MESON_TABLE_MANPAGE);
  ASSERT_TRUE(manual) << "cannot read " << MESON_TABLE_MANPAGE;
  std::set<std::string> manOptions, manStatuses, sections;
  std::string section, line, previous;
  const std::regex longOption(R"(\\-\\-([a-z]+(?:\\-[a-z]+)*))");
  const std::regex status(R"(^\.B ([0-9]+)$)");
  while (std::getline(manual, line)) {
    if (line.starts_with(".SH ")) {
      section = line.substr(4);
      sections.insert(section);
    }
    std::smatch match;
    if (previous == ".TP" && section == "OPTIONS" && std::regex_search(line, match, longOption)) {
      manOptions.insert("--" + std::regex_replace(match[1].str(), std::regex(R"(\\-)"), "-"));
    }
    if (previous == ".TP" && section == "EXIT STATUS" && std::regex_match(line, match, status)) {
      manStatuses.insert(match[1]);
    }
    previous = line;
  }

  const Result help = RunMesonTable({"--help"});
  ExpectExit(help, 0);
  std::set<std::string> helpOptions, helpStatuses;
  for (const std::string& helpLine : Lines(help.out)) {
    std::smatch match;
    if (std::regex_match(helpLine, match, std::regex(R"(^ +(?:-[A-Za-z], )?(--[a-z-]+)[= ].*)"))) {
      helpOptions.insert(match[1]);
    }
    if (std::regex_match(helpLine, match, std::regex(R"(^ ([0-9]+)  .*)"))) {
      helpStatuses.insert(match[1]);
    }
  }
  EXPECT_EQ(helpOptions,
            (std::set<std::string>{"--group",
                                   "--csv",
                                   "--channels-csv",
                                   "--compare-pdg",
                                   "--check",
                                   "--dot",
                                   "--help",
                                   "--version"}));
  EXPECT_EQ(manOptions, helpOptions);
  EXPECT_EQ(helpStatuses, (std::set<std::string>{"0", "1", "2", "3", "4"}));
  EXPECT_EQ(manStatuses, helpStatuses);
  for (const char* wanted : {"SYNOPSIS", "OPTIONS", "EXIT STATUS", "SEE ALSO"}) {
    EXPECT_EQ(sections.count(wanted), 1U) << "the page has no section " << wanted;
  }
}

// The README shows the help as the program prints it, whole.
TEST(MesonTableManual, TheReadmeShowsTheHelpAsItIs)
{
  std::ifstream readme(MESON_TABLE_README);
  ASSERT_TRUE(readme) << "cannot read " << MESON_TABLE_README;
  // The indented block that begins with the usage line, to the first line
  // that is neither indented nor empty; without its indent and the empty
  // lines it ends with.
  std::string shown, line;
  bool inBlock = false;
  while (std::getline(readme, line)) {
    if (!inBlock && line == "    Usage: meson-table [OPTION]... [MESON]...") inBlock = true;
    if (!inBlock) continue;
    if (!line.empty() && !line.starts_with("    ")) break;
    shown += (line.empty() ? line : line.substr(4)) + "\n";
  }
  while (shown.ends_with("\n\n")) shown.pop_back();
  const Result help = RunMesonTable({"--help"});
  ExpectExit(help, 0);
  EXPECT_EQ(shown, help.out) << "README.md's copy of the help differs from --help";
}
}  // namespace
