// The command line as GNU tools take it, its usage errors, --help and
// --version, and the exit status of every output that cannot be written.

#include "MesonTableRun.hh"
#include "PdgEditions.hh"

#include <gtest/gtest.h>
#include <csignal>

#include <string>
#include <vector>

namespace
{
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
     "'--check' '--cc'"},
    {{"--d"}, "option '--d' is ambiguous; possibilities: '--dot' '--dec' '--decay'"},
    {{"--csv=yes"}, "option '--csv' doesn't allow an argument"},
    {{"--hel=yes"}, "option '--help' doesn't allow an argument"},
    {{"--version=1"}, "option '--version' doesn't allow an argument"},
    {{"--group"}, "option '--group' requires an argument"},
    {{"--gr"}, "option '--group' requires an argument"},
    {{"-g"}, "option requires an argument -- 'g'"},
    {{"--compare-pdg"}, "option '--compare-pdg' requires an argument"},
    {{"--group", "strange"},
     "invalid argument 'strange' for '--group' (valid: 'light', 'charm', 'bottom')"},
    {{"--group="}, "invalid argument '' for '--group' (valid: 'light', 'charm', 'bottom')"},
    // An option's argument is the next word, even one that looks like a code.
    {{"-g", "-321"}, "invalid argument '-321' for '--group' (valid: 'light', 'charm', 'bottom')"},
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
    {{"--dec", "--dot"}, "--dec and --dot exclude each other"},
    {{"--cc"}, "--cc goes with --dot alone"},
    {{"--dec", "--cc"}, "--cc goes with --dot alone"},
    {{"--title=Decays"}, "--title goes with --dot alone"},
    {{"--dot", "--title", "a", "--title=b"},
     "--title given twice with different arguments: 'a' and 'b'"},
    {{"--dot", "--photos"}, "--photos goes with --dec alone"},
    {{"--dot", "--title"}, "option '--title' requires an argument"},
    {{"--dec", "--photos=yes"}, "option '--photos' doesn't allow an argument"},
    {{"--compare-pdg", kEdition2025, "--channels-csv"},
     "--compare-pdg and --channels-csv exclude each other"},
    {{"--check", "--compare-pdg", kEdition2025}, "--compare-pdg and --check exclude each other"},
    {{"--compare-pdg", kEdition2025, "--dot"}, "--compare-pdg and --dot exclude each other"},
    {{"--dec", "--compare-pdg", kEdition2025}, "--compare-pdg and --dec exclude each other"},
  };

  for (const Case& c : cases) {
    SCOPED_TRACE(CommandLine(c.args));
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
  ZEF_SKIP_WITHOUT_EDITION(kEdition2025);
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
    {{"--do"}, {"--dot"}},
    {{"--deca=pi0"}, {"--decay=pi0"}},
    {{"--cc", "--dot", "--cc"}, {"--dot", "--cc"}},
    {{"--csv", "--"}, {"--csv"}},
    {{"--csv", "--csv"}, {"--csv"}},
    {{"--group", "light", "-glight", "--csv"}, {"--group", "light", "--csv"}},
    {{"kaon+", "--csv", "pi0"}, {"--csv", "kaon+", "pi0"}},  // options among the operands
    {{"--csv", "--", "-321"}, {"--csv", "kaon-"}},
    // A negative code is an operand wherever a word begins.
    {{"-321", "--csv"}, {"--csv", "kaon-"}},
    {{"--csv", "-321", "-211", "211"}, {"--csv", "kaon-", "pi-", "pi+"}},
    {{"-glight", "-311"}, {"anti_kaon0"}},
    {{"-g", "light", "--dec", "-211"}, {"--dec", "pi-"}},
    {{"--compare-pdg=" + kEdition2025, "--csv"}, {"--csv", "--compare-pdg", kEdition2025}},
    {{"--compare-pdg=" + kEdition2025, "--compare-pdg", kEdition2025},
     {"--compare-pdg", kEdition2025}},
    {{"--compare-pdg=-", "--csv"}, {"--csv", "--compare-pdg", kEdition2025}},  // from stdin
    {{"--help", "--bogus"}, {"--help"}},
    {{"--hel"}, {"--help"}},
    {{"-h"}, {"--help"}},
    {{"-hV"}, {"--help"}},  // a cluster, acting in order
    {{"-Vh"}, {"--version"}},
    {{"-V"}, {"--version"}},
    {{"--vers"}, {"--version"}},
  };

  for (const Case& c : cases) {
    SCOPED_TRACE(CommandLine(c.args));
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
  {"--dot", "--cc"},
  {"--dec"},
  {"--help"},
  {"--version"},
  {"--compare-pdg", kEdition2025},
  {"--compare-pdg", kEdition2025, "--csv"},
};

// A write that fails is reported, with a status of its own, for every form
// of output.
TEST(MesonTableOutput, AFailedWriteIsReportedWithItsOwnStatus)
{
  ZEF_SKIP_WITHOUT_EDITION(kEdition2025);
  struct Target
  {
    Stdout out;
    const char* reason;
  };
  for (const Target target : {Target{Stdout::DevFull, "No space left on device"},
                              Target{Stdout::Closed, "Bad file descriptor"}}) {
    for (const std::vector<std::string>& args : kEveryOutput) {
      SCOPED_TRACE(std::string("to ") + target.reason + ": " + CommandLine(args));
      const Result run = RunWith({.args = args, .out = target.out});
      ExpectExit(run, 3);
      EXPECT_EQ(run.err, std::string("meson-table: write error: ") + target.reason + "\n");
    }
  }
}

// A failed write outranks what the program found: a meson not in the table,
// a violation --check found. Written to a file, each run exits 4.
TEST(MesonTableOutput, AFailedWriteOutranksWhatWasFound)
{
  struct Case
  {
    std::vector<std::string> args;
    std::vector<std::string> environment;
    std::string err;  // before the write error
  };
  const std::vector<Case> cases = {
    {{"kaon+", "nonesuch"}, {}, "meson-table: no meson 'nonesuch'\n"},
    {{"--check", "pi0"}, Planting("c-parity"), ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(CommandLine(c.args));
    ExpectExit(RunWith({.args = c.args, .environment = c.environment}), 4);
    const Result run =
      RunWith({.args = c.args, .out = Stdout::DevFull, .environment = c.environment});
    ExpectExit(run, 3);
    EXPECT_EQ(run.err, c.err + "meson-table: write error: No space left on device\n");
  }
}

// A reader that has gone ends the program without a word: by SIGPIPE as
// usual, or, where SIGPIPE is ignored, with the write-error status.
TEST(MesonTableOutput, AReaderThatHasGoneEndsItQuietly)
{
  ZEF_SKIP_WITHOUT_EDITION(kEdition2025);
  for (const std::vector<std::string>& args : kEveryOutput) {
    SCOPED_TRACE(CommandLine(args));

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
    const Result run = RunWith({.args = args, .environment = Preloading(ZEF_FAILING_CLOSE_PATH)});
    ExpectExit(run, 3);
    EXPECT_EQ(run.err, "meson-table: write error: Input/output error\n");
  }
}

// Mesons named on the command line.
}  // namespace
