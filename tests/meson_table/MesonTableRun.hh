#ifndef ZefTests_MesonTableRun_hh
#define ZefTests_MesonTableRun_hh

// meson-table run as its users run it, and its outputs read back: what the
// tests of each of its forms share.

#include "MesonData.hh"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#if !defined(MESON_TABLE_PATH) || !defined(MESON_TABLE_DATA_DIR)
#error "MESON_TABLE_PATH and MESON_TABLE_DATA_DIR must be defined"
#endif

// Where the program's standard output goes.
enum class Stdout
{
  File,        // a file the test reads back
  DevFull,     // every write fails: no space left
  Closed,      // no descriptor to write to: every write fails as bad
  ClosedPipe,  // a pipe whose reader has gone
};

struct Invocation
{
  std::vector<std::string> args;
  Stdout out = Stdout::File;
  bool ignoreSigpipe = false;
  std::string directory = {};                 // to run in; empty: the test's own
  std::string input = {};                     // file on stdin; empty: the test's own stdin
  bool closeStdin = false;                    // no descriptor to read from: every read fails as bad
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

// Runs meson-table; stdout and stderr go to files of their own, so neither
// can block the other.
Result RunWith(const Invocation& run);
Result RunMesonTable(const std::vector<std::string>& args);

// The environment that preloads the module at `path` (LD_PRELOAD) into
// meson-table, beside `more` (NAME=VALUE). An instrumented program wants its
// sanitizer runtime first; the preloaded module comes first here, and finds
// the runtime the program brings.
std::vector<std::string> Preloading(const std::string& path, std::vector<std::string> more = {});
// The environment that plants `plant` (ZEF_PLANT=plant) by preloading the
// planted definitions; none for "", which leaves the library's own.
std::vector<std::string> Planting(const std::string& plant);

// The command line as a user types it, "meson-table ARG...", for a trace.
std::string CommandLine(const std::vector<std::string>& args);

// Expects a run that ended normally with `exitCode`.
void ExpectExit(const Result& result, int exitCode);

std::vector<std::string> Split(const std::string& text, char separator);
// The lines of `text`, which must end in a line break.
std::vector<std::string> Lines(const std::string& text);

std::optional<double> ReadDouble(const std::string& field);
// Expects `field` to read back (whole) as exactly the double `expected`.
void ExpectExactDouble(const std::string& field, double expected, const std::string& what);
// Expects `field` to be a number within rounding of `expected`.
void ExpectCloseDouble(const std::string& field, double expected, const std::string& what);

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

// The names of the expected mesons, of one group or all, in the
// constructor's order.
std::vector<std::string> ExpectedNames(const std::string& group = "");

inline const std::string kDataDir = MESON_TABLE_DATA_DIR;
inline const std::string kEdition2024 = kDataDir + "/mass_width_2024.txt";
inline const std::string kEdition2025 = kDataDir + "/mass_width_2025.txt";

constexpr const char* kMesonHeader =
  "name,mass_MeV,width_MeV,charge,2J,P,C,2I,2I3,G,type,lepton,baryon,pdg,stable,lifetime_ns,"
  "short_lived,subtype,anti_pdg,magnetic_moment,channels";
constexpr const char* kChannelHeader = "parent,index,kind,br,daughters,d1,d2,d3,d4";
constexpr const char* kComparisonHeader =
  "name,pdg,mass_MeV,pdg_mass_MeV,pdg_mass_err_MeV,mass_pull,width_MeV,pdg_width_MeV,"
  "pdg_width_err_MeV,width_pull,lifetime_ns,pdg_lifetime_ns,charge_agrees,beyond_three_errors,"
  "mass_beyond_three_errors,width_beyond_three_errors";

#endif
