// The meson-table program as its users run it: both CSV forms read back
// against the meson data, one group alone, the readable table, and the exit
// codes of its command line.

#include "MesonCatalogue.hh"

#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <bit>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#ifndef MESON_TABLE_PATH
#error "MESON_TABLE_PATH must name the meson-table program"
#endif

namespace
{
struct Result
{
  int exitCode = -1;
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

// Runs meson-table with `args`; stdout and stderr go to files of their own,
// so neither can block the other.
Result RunMesonTable(const std::vector<std::string>& args)
{
  Result result;
  std::FILE* out = std::tmpfile();
  std::FILE* err = std::tmpfile();
  EXPECT_NE(out, nullptr);
  EXPECT_NE(err, nullptr);
  if (out == nullptr || err == nullptr) return result;

  std::vector<std::string> words{MESON_TABLE_PATH};
  words.insert(words.end(), args.begin(), args.end());
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, fileno(out), STDOUT_FILENO);
  posix_spawn_file_actions_adddup2(&actions, fileno(err), STDERR_FILENO);
  pid_t child = 0;
  const int spawned = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  EXPECT_EQ(spawned, 0) << "cannot start " << argv[0];
  if (spawned == 0) {
    int status = 0;
    EXPECT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status)) << "meson-table died of signal " << WTERMSIG(status);
    if (WIFEXITED(status)) result.exitCode = WEXITSTATUS(status);
    result.out = ReadAll(out);
    result.err = ReadAll(err);
  }
  std::fclose(out);
  std::fclose(err);
  return result;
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

// Expects `field` to read back (whole) as exactly the double `expected`.
void ExpectExactDouble(const std::string& field, double expected, const std::string& what)
{
  errno = 0;
  char* end = nullptr;
  const double value = std::strtod(field.c_str(), &end);
  EXPECT_TRUE(!field.empty() && *end == '\0' && errno == 0)
    << what << ": '" << field << "' is not a number";
  EXPECT_EQ(std::bit_cast<std::uint64_t>(value), std::bit_cast<std::uint64_t>(expected))
    << what << ": '" << field << "' reads back as " << value << ", expected " << expected;
}

constexpr const char* kMesonHeader =
  "name,mass_MeV,width_MeV,charge,2J,P,C,2I,2I3,G,type,lepton,baryon,pdg,stable,lifetime_ns,"
  "short_lived,subtype,anti_pdg,magnetic_moment,channels";
constexpr const char* kChannelHeader = "parent,index,kind,br,daughters,d1,d2,d3,d4";

TEST(MesonTableCsv, ListsEveryMesonWithItsExactValues)
{
  const Result run = RunMesonTable({"--csv"});
  ASSERT_EQ(run.exitCode, 0) << run.err;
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

TEST(MesonTableCsv, ListsEveryChannelInTableOrder)
{
  const Result run = RunMesonTable({"--channels-csv"});
  ASSERT_EQ(run.exitCode, 0) << run.err;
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
    std::vector<std::string> expected;
    for (const ExpectedMeson& m : ExpectedMesons()) {
      if (m.group == group) expected.push_back(m.name);
    }

    const Result run = RunMesonTable({"--group", group, "--csv"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const std::vector<std::string> lines = Lines(run.out);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines[0], kMesonHeader);
    std::vector<std::string> listed;
    for (std::size_t i = 1; i < lines.size(); ++i) listed.push_back(Split(lines[i], ',')[0]);
    EXPECT_EQ(listed, expected);
  }
  EXPECT_EQ(RunMesonTable({"--group=charm", "--csv"}).out,
            RunMesonTable({"--group", "charm", "--csv"}).out);
}

// The readable table: one line per meson in the constructor's order, each
// followed by one indented line per channel (one line when it has none).
TEST(MesonTableReadable, ListsEachMesonFollowedByItsChannels)
{
  const Result run = RunMesonTable({});
  ASSERT_EQ(run.exitCode, 0) << run.err;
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
  std::vector<std::string> expectedNames;
  std::vector<std::size_t> expectedIndented;
  for (const ExpectedMeson& m : ExpectedMesons()) {
    expectedNames.push_back(m.name);
    expectedIndented.push_back(m.hasDecayTable ? m.channels.size() : 1);
  }
  EXPECT_EQ(listed, expectedNames);
  EXPECT_EQ(indented, expectedIndented);
}

TEST(MesonTableCommandLine, ExitsWithTheDocumentedCodes)
{
  struct Case
  {
    std::vector<std::string> args;
    int exitCode;
    const char* mentions;  // what the message must name, besides the usage
  };
  const std::vector<Case> cases = {
    {{"--help"}, 0, "--channels-csv"},
    {{"--bogus"}, 2, "--bogus"},
    {{"--group", "strange"}, 2, "strange"},
    {{"--group=strange"}, 2, "strange"},
    {{"--group"}, 2, "--group"},
    {{"--csv", "--channels-csv"}, 2, "--csv"},
    {{"pi+"}, 2, "pi+"},
  };
  for (const Case& c : cases) {
    std::string trace = "meson-table";
    for (const std::string& arg : c.args) trace += " " + arg;
    SCOPED_TRACE(trace);
    const Result run = RunMesonTable(c.args);
    EXPECT_EQ(run.exitCode, c.exitCode);
    // Help goes to stdout; a usage error to stderr, with nothing on stdout.
    const std::string& message = c.exitCode == 0 ? run.out : run.err;
    const std::string& silent = c.exitCode == 0 ? run.err : run.out;
    EXPECT_NE(message.find("Usage: meson-table"), std::string::npos) << message;
    EXPECT_NE(message.find(c.mentions), std::string::npos) << message;
    EXPECT_EQ(silent, "");
  }
}
}  // namespace
