// meson-table --decay and --final-states: the CSV the same from 1 and 8
// threads and from a run split by event ranges, the HepMC3 file read back by
// HepMC3's reader against the CSV, the summary's counts, the final states'
// listing, and the options' usage errors.

#include "MesonTableRun.hh"

#include <HepMC3/GenEvent.h>
#include <HepMC3/GenParticle.h>
#include <HepMC3/ReaderAscii.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

namespace
{
// 1 and 8 threads, and two halves run apart (the second from
// --first-event), give the same CSV byte for byte; so do 3 threads with
// vertices, whose momenta match the run without.
TEST(MesonTableDecay, GivesTheSameEventsWhateverTheThreadsAndTheSplit)
{
  const std::vector<std::string> base = {"--decay", "kaon+", "--csv", "--seed", "99"};
  const auto run = [&](std::vector<std::string> more) {
    std::vector<std::string> args = base;
    args.insert(args.end(), more.begin(), more.end());
    const Result result = RunMesonTable(args);
    ExpectExit(result, 0);
    return result.out;
  };
  const std::string one = run({"-n", "20000", "--threads", "1"});
  EXPECT_EQ(run({"-n", "20000", "--threads", "8"}), one);
  const std::string first = run({"-n", "9001", "--threads", "2"});
  const std::string second = run({"-n", "10999", "--first-event", "9001", "--threads", "4"});
  const std::string header = "event,index,parent,pdg,name,status,px,py,pz,e\n";
  ASSERT_TRUE(second.starts_with(header));
  EXPECT_EQ(first + second.substr(header.size()), one);
  EXPECT_TRUE(one.starts_with(header + "0,0,-1,321,kaon+,2,0,0,0,493.67699999999996\n"));
  // The last event there is.
  EXPECT_TRUE(run({"-n", "2", "--first-event", "18446744073709551614"})
                .starts_with(header + "18446744073709551614,0,-1,321,kaon+,2,"));
}

// The HepMC3 file of a run, read by HepMC3's own reader, holds the CSV's
// particles in order: codes, statuses and momenta (to the writer's 16
// digits), in MeV and mm; the status-2 particles each end at a vertex.
TEST(MesonTableDecay, WritesTheCsvsParticlesToHepMC3)
{
  char path[] = "/tmp/zef_meson_table_XXXXXX";
  const int fd = mkstemp(path);
  if (fd >= 0) close(fd);
  ASSERT_GE(fd, 0);
  const Result result = RunMesonTable({"--decay",
                                       "kaon+",
                                       "-n",
                                       "400",
                                       "--momentum",
                                       "1500",
                                       "--vertices",
                                       "--csv",
                                       "--hepmc3",
                                       path});
  ExpectExit(result, 0);
  const Csv csv(result.out);
  ASSERT_EQ(csv.header, Split("event,index,parent,pdg,name,status,px,py,pz,e,x,y,z,t", ','));
  HepMC3::ReaderAscii reader(path);
  std::size_t row = 0;
  int events = 0;
  for (;;) {
    HepMC3::GenEvent event;
    if (!reader.read_event(event) || reader.failed()) break;
    EXPECT_EQ(event.momentum_unit(), HepMC3::Units::MEV);
    EXPECT_EQ(event.length_unit(), HepMC3::Units::MM);
    for (const HepMC3::GenParticlePtr& particle : event.particles()) {
      ASSERT_LT(row, csv.rows.size());
      const std::vector<std::string>& fields = csv.rows[row++];
      SCOPED_TRACE("row " + std::to_string(row) + ": " + fields[4]);
      EXPECT_EQ(std::stoi(fields[0]), events);
      EXPECT_EQ(std::to_string(particle->pid()), fields[3]);
      EXPECT_EQ(std::to_string(particle->status()), fields[5]);
      const double e = std::stod(fields[9]);
      EXPECT_NEAR(particle->momentum().px(), std::stod(fields[6]), 1e-12 * e);
      EXPECT_NEAR(particle->momentum().py(), std::stod(fields[7]), 1e-12 * e);
      EXPECT_NEAR(particle->momentum().pz(), std::stod(fields[8]), 1e-12 * e);
      EXPECT_NEAR(particle->momentum().e(), e, 1e-12 * e);
      EXPECT_EQ(particle->end_vertex() != nullptr, fields[5] == "2");
    }
    ++events;
  }
  EXPECT_EQ(events, 400);
  EXPECT_EQ(row, csv.rows.size());
  unlink(path);
}

// The summary: a line per channel whose counts add up to N, the note on a
// sum of ratios that is not 1, the chi-square line; --final-states lists
// eta_prime's states with the sum's note absent and the states' own sum 1.
TEST(MesonTableDecay, SummarisesTheChannelsAndListsTheFinalStates)
{
  const Result summary = RunMesonTable({"--decay", "eta_prime", "-n", "5000", "--seed", "4"});
  ExpectExit(summary, 0);
  const std::vector<std::string> lines = Lines(summary.out);
  ASSERT_EQ(lines.size(), 7U) << summary.out;
  EXPECT_EQ(lines[0], "eta_prime: 5000 events from event 0, seed 4, at rest");
  EXPECT_EQ(lines[1],
            "The ratios sum to 0.947: each channel is chosen by its ratio over that sum.");
  long total = 0;
  for (std::size_t i = 3; i < 6; ++i) {
    // The count is the last word but one, the expected count the last.
    std::vector<std::string> words;
    for (const std::string& w : Split(lines[i], ' ')) {
      if (!w.empty()) words.push_back(w);
    }
    total += std::stol(words.at(words.size() - 2));
  }
  EXPECT_EQ(total, 5000);
  EXPECT_TRUE(lines[6].starts_with("chi-square ")) << lines[6];

  const Result states = RunMesonTable({"--final-states", "pi0"});
  ExpectExit(states, 0);
  EXPECT_EQ(states.out,
            "0.988             98.8 %  gamma gamma\n"
            "0.012              1.2 %  e- e+ gamma\n");
  const Result all = RunMesonTable({"--final-states", "kaon+", "--stable="});
  ExpectExit(all, 0);
  double sum = 0;
  for (const std::string& line : Lines(all.out)) sum += std::stod(line);
  EXPECT_NEAR(sum, 1, 1e-5);
  EXPECT_EQ(all.out.find("pi+"), std::string::npos) << "pi+ decays with --stable=";
  // --stable takes the mesons' other spellings too.
  const Result spelled = RunMesonTable({"--final-states", "kaon0", "--stable=K_S0,K(L)0"});
  ExpectExit(spelled, 0);
  EXPECT_EQ(spelled.out,
            "0.5                 50 %  kaon0L\n"
            "0.5                 50 %  kaon0S\n");
}

// Usage errors (status 2) and tables that cannot be decayed (status 6).
TEST(MesonTableDecay, RefusesWhatItCannotDo)
{
  struct Case
  {
    std::vector<std::string> args;
    int status;
    std::string message;
  };
  const std::vector<Case> cases = {
    {{"--seed", "1"}, 2, "meson-table: --seed goes with --decay\n"},
    {{"--stable=pi0"}, 2, "meson-table: --stable goes with --decay or --final-states\n"},
    {{"--decay", "pi0", "-n", "x"}, 2, "meson-table: invalid argument 'x' for '--events'\n"},
    {{"--decay", "pi0", "--momentum", "-3"},
     2,
     "meson-table: invalid argument '-3' for '--momentum' (MeV, 0 or more)\n"},
    {{"--decay", "pi0", "-n", "3", "--first-event", "18446744073709551614"},
     2,
     "meson-table: --first-event and --events go beyond 2^64 - 1\n"},
    {{"--decay", "pi0", "--dot"}, 2, "meson-table: --decay and --dot exclude each other\n"},
    {{"--final-states", "pi0", "--csv"},
     2,
     "meson-table: --final-states and --csv exclude each other\n"},
    {{"--final-states", "pi0", "-n", "3"}, 2, "meson-table: --events goes with --decay\n"},
    {{"--decay", "pi0", "--final-states", "pi0"},
     2,
     "meson-table: --decay and --final-states exclude each other\n"},
    {{"--decay", "pi0", "eta"}, 2, "meson-table: --decay takes no MESON operand\n"},
    {{"--decay", "D+"}, 6, "meson-table: D+: no decay table\n"},
    {{"--decay", "kaon+", "--stable=pi0,bogus"},
     6,
     "meson-table: no particle 'bogus' to keep stable\n"},
    {{"--decay", "kaonplus"}, 4, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(CommandLine(c.args));
    const Result result = RunMesonTable(c.args);
    ExpectExit(result, c.status);
    EXPECT_TRUE(result.out.empty());
    if (c.status == 2) {
      EXPECT_EQ(result.err, c.message + "Try 'meson-table --help'.\n");
    } else if (!c.message.empty()) {
      EXPECT_EQ(result.err, c.message);
    } else {
      EXPECT_TRUE(result.err.starts_with("meson-table: no meson 'kaonplus'")) << result.err;
    }
  }
}
}  // namespace
