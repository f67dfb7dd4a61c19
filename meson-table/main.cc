// meson-table: makes the library's mesons the way an application does,
// through ZefMesonConstructor, and shows what the particle table then holds,
// in the order the definitions entered it, or the mesons named on the
// command line: as a readable table or record, as CSV, compared with a
// Particle Data Group mass and width table, checked for the physics of
// their quantum numbers and decay tables, drawn as a decay graph, or written
// in the decay-file format.
//
// This file reads the command line, makes the mesons and chooses them, and
// hands them to one of the output forms (ZefForms.hh). Everything the
// program prints to stdout is made first and written at the end in one go,
// so a bad command line or a bad file stops it before any output, and a
// failed write is seen and reported.

#include "ZefCatalogue.hh"
#include "ZefChecks.hh"
#include "ZefDecayForms.hh"
#include "ZefDecays.hh"
#include "ZefForms.hh"
#include "ZefParticleDefinition.hh"
#include "ZefParticleTable.hh"
#include "ZefPdg.hh"
#include "ZefSpellings.hh"
#include "ZefText.hh"
#include "ZefmesonsVersion.hh"

#include <getopt.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

namespace
{
using zef::checks::CheckResult;
using zef::forms::Mesons;
using zef::text::Concat;
using zef::text::Quoted;

constexpr int kExitMakingFailed = 1;
constexpr int kExitUsage = 2;
constexpr int kExitWriteError = 3;
constexpr int kExitNotFound = 4;
constexpr int kExitUnwritable = 5;
constexpr int kExitNotDecayable = 6;

// The help: the options, the rules of --check from the checks' own list,
// the exit statuses.
constexpr const char* kHelpOptions =
  "Usage: meson-table [OPTION]... [MESON]...\n"
  "Make the mesons through ZefMesonConstructor, as an application does, and list\n"
  "what the particle table then holds, in the order the definitions entered it.\n"
  "Each MESON is a name as the table holds it (kaon+, J/psi, anti_B0), as the\n"
  "Particle Data Group's tables write it (K+, K(L)0, J/psi(1S)) or as decay files\n"
  "do (K_L0, eta', anti-B0), or a PDG code (321, -321): only those are shown, in\n"
  "the order given, the readable form showing each one's whole record.\n"
  "\n"
  "  -g, --group=GROUP       make only one group, light, charm or bottom, through\n"
  "                            its own operation\n"
  "      --csv               one CSV row per meson instead of the readable form\n"
  "      --channels-csv      one CSV row per decay channel instead\n"
  "      --compare-pdg=FILE  compare each meson's mass, width, lifetime and charge\n"
  "                            with FILE, a Particle Data Group mass and width\n"
  "                            table in its Monte Carlo format (- for the\n"
  "                            standard input); with --csv, one CSV row per meson\n"
  "      --check             check the physics of the mesons and their decay\n"
  "                            tables by the rules below, each meson once: one\n"
  "                            line per finding, ending in its rule's tag, then\n"
  "                            a count\n"
  "      --dot               draw the decay graph in Graphviz's DOT language\n"
  "      --cc                with --dot, draw a meson and its antiparticle once\n"
  "                            where their tables are charge conjugates\n"
  "      --title=TEXT        with --dot, the picture's title (empty: none)\n"
  "      --dec               write the decay tables in the decay-file format\n"
  "      --photos            with --dec, PHOTOS for the channels with a charged\n"
  "                            product\n"
  "      --decay=MESON       generate N decays of MESON and summarise them: per\n"
  "                            channel the count and the count its ratio expects,\n"
  "                            and the chi-square over the channels; with --csv,\n"
  "                            one row per particle instead\n"
  "  -n, --events=N          the number of decays (default 1000)\n"
  "      --seed=S            the random numbers' seed, 0 to 2^64-1 (default 0)\n"
  "      --first-event=K     start at event K (default 0): a run split by event\n"
  "                            ranges gives exactly the events of one run\n"
  "      --threads=T         threads (default: the machine's processors); the\n"
  "                            events are the same for any number\n"
  "      --momentum=P        the parent's momentum along z, MeV (default 0)\n"
  "      --stable=NAMES      the comma-separated particles that do not decay\n"
  "                            (default: those with c tau above 1 m; empty:\n"
  "                            every decay table is followed)\n"
  "      --vertices          draw each decay's proper time and place the\n"
  "                            vertices (mm; the CSV adds x,y,z,t in mm and ns)\n"
  "      --hepmc3=FILE       also write the events to FILE in HepMC3's ASCII\n"
  "                            format (MeV, mm)\n"
  "      --final-states=MESON  the exact inclusive final states of MESON, each\n"
  "                            with its product of normalised ratios, the\n"
  "                            most probable first\n"
  "  -h, --help              display this help and exit\n"
  "  -V, --version           output version information and exit\n"
  "\n"
  "An option given again with the same argument counts once; with another, it\n"
  "is an error. --csv, --channels-csv, --check, --dot and --dec exclude each\n"
  "other; --compare-pdg goes with --csv alone, --cc and --title with --dot alone,\n"
  "--photos with --dec alone. Each form shows a meson once, however often it is\n"
  "named. A word that begins with '-' and a digit is a MESON, a negative code: no\n"
  "option is a digit.\n"
  "\n"
  "Every double in the CSV forms is written in the shortest form that reads back\n"
  "to exactly the value the particle table holds. A Dalitz channel implies a\n"
  "photon beside the two leptons in its slots: the readable form and the graph\n"
  "show it, the CSV keeps the two slots. --check knows every particle the table\n"
  "holds, with its own numbers, and the daughters that are not mesons (gamma,\n"
  "e-, e+, mu-, mu+, nu_e, anti_nu_e, nu_mu, anti_nu_mu, rho0) with their masses\n"
  "from the Particle Data Group's 2025 edition, and their spin, parity and C.\n";

constexpr const char* kHelpRules =
  "\n"
  "The rules of --check. kaon0L and kaon0S are exempt from pdg-spin, pdg-orbital,\n"
  "isospin and gell-mann-nishijima. A channel is weak where it makes a neutrino\n"
  "or changes a flavour, else strong or electromagnetic. A violation breaks a\n"
  "law of physics:\n";

constexpr const char* kHelpWarnings =
  "A warning says a convention of the tables is not followed:\n";

constexpr const char* kHelpStatus =
  "\n"
  "Exit status:\n"
  " 0  if OK,\n"
  " 1  if making the mesons failed,\n"
  " 2  if the command line or FILE is wrong,\n"
  " 3  if the output could not be written (nothing is said when the reader\n"
  "    has closed the pipe early),\n"
  " 4  if a MESON is not in the table, or --check found a violation (a warning\n"
  "    alone leaves the status 0),\n"
  " 5  if --dec meets a name the decay-file format cannot hold (a blank, a\n"
  "    control character, a byte beyond ASCII, ';' or '#'): nothing is written,\n"
  " 6  if MESON's decays cannot be generated: a channel below its threshold,\n"
  "    ratios that sum to 0, a product of unknown mass, or a --stable name that\n"
  "    names no particle; or the HepMC3 FILE could not be written.\n";

std::string Help()
{
  std::string text = Concat(kHelpOptions, kHelpRules);
  for (const zef::checks::Severity severity :
       {zef::checks::Severity::Violation, zef::checks::Severity::Warning}) {
    if (severity == zef::checks::Severity::Warning) text += kHelpWarnings;
    for (const zef::checks::Rule& rule : zef::checks::Rules()) {
      if (rule.severity == severity)
        text += zef::text::Format("  %-19s  %s\n", rule.tag, rule.summary);
    }
  }
  return Concat(text, kHelpStatus);
}

constexpr const char* kVersion =
  "meson-table (libZefmesons) " ZEFMESONS_VERSION_STRING
  "\n"
  "libZefmesons " ZEFMESONS_VERSION_STRING
  "\n"
  "Copyright (C) 2026 libZefmesons developers.\n"
  "License Apache-2.0: Apache License, Version 2.0 <https://www.apache.org/licenses/LICENSE-2.0>.\n"
  "This is free software: you are free to change and redistribute it.\n"
  "There is NO WARRANTY, to the extent permitted by law.\n";

// Writes `text` to stdout and closes it. Returns the exit status: 0, or
// kExitWriteError after a failure, which it reports unless the reader has
// closed the pipe (with SIGPIPE at its default, the signal ends the program
// before that, as quietly). A close that fails loses what the system had
// not yet written: as much a write error as a failed write.
// Writes `text` to stdout: 0, or the errno of the failure.
int WriteText(std::string_view text)
{
  while (!text.empty()) {
    const ssize_t written = write(STDOUT_FILENO, text.data(), text.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return written < 0 ? errno : EIO;
    text.remove_prefix(static_cast<std::size_t>(written));
  }
  return 0;
}

int WriteOutput(std::string_view text, int error = 0)
{
  if (error == 0) error = WriteText(text);
  // After EINTR the descriptor is closed all the same on Linux: not retried.
  if (error == 0 && close(STDOUT_FILENO) != 0 && errno != EINTR) error = errno;
  if (error == 0) return 0;
  if (error != EPIPE) std::fprintf(stderr, "meson-table: write error: %s\n", std::strerror(error));
  return kExitWriteError;
}

[[noreturn]] void UsageError(const std::string& problem)
{
  std::fprintf(stderr, "meson-table: %s\nTry 'meson-table --help'.\n", problem.c_str());
  std::exit(kExitUsage);
}

// The command line.

enum class Form
{
  Readable,
  MesonCsv,
  ChannelCsv,
  Check,
  Dot,
  DecayFile,
  Decay,
  FinalStates,
};

struct Options
{
  Form form = Form::Readable;
  const char* formOption = nullptr;
  void (*construct)() = &zef::catalogue::MakeAll;
  std::optional<std::string> group;
  std::optional<std::string> pdgFile;
  bool chargeConjugates = false;
  std::optional<std::string> title;
  bool photos = false;
  std::vector<std::string> mesons;
  // --decay and --final-states.
  std::optional<std::string> decayed;
  std::optional<std::string> events, seed, firstEvent, threads, momentum, stable, hepmc3;
  bool vertices = false;
  Form decayForm = Form::Readable;
};

// Long-only options' values, beyond every character.
enum LongOnly : int
{
  kCsv = 256,
  kChannelsCsv,
  kComparePdg,
  kCheck,
  kDot,
  kChargeConjugates,
  kDecayFile,
  kTitle,
  kPhotos,
  kDecay,
  kFinalStates,
  kSeed,
  kFirstEvent,
  kThreads,
  kMomentum,
  kStable,
  kVertices,
  kHepMC3,
};

const option kLongOptions[] = {
  {"group", required_argument, nullptr, 'g'},
  {"csv", no_argument, nullptr, kCsv},
  {"channels-csv", no_argument, nullptr, kChannelsCsv},
  {"compare-pdg", required_argument, nullptr, kComparePdg},
  {"check", no_argument, nullptr, kCheck},
  {"dot", no_argument, nullptr, kDot},
  {"cc", no_argument, nullptr, kChargeConjugates},
  {"dec", no_argument, nullptr, kDecayFile},
  {"title", required_argument, nullptr, kTitle},
  {"photos", no_argument, nullptr, kPhotos},
  {"decay", required_argument, nullptr, kDecay},
  {"final-states", required_argument, nullptr, kFinalStates},
  {"events", required_argument, nullptr, 'n'},
  {"seed", required_argument, nullptr, kSeed},
  {"first-event", required_argument, nullptr, kFirstEvent},
  {"threads", required_argument, nullptr, kThreads},
  {"momentum", required_argument, nullptr, kMomentum},
  {"stable", required_argument, nullptr, kStable},
  {"vertices", no_argument, nullptr, kVertices},
  {"hepmc3", required_argument, nullptr, kHepMC3},
  {"help", no_argument, nullptr, 'h'},
  {"version", no_argument, nullptr, 'V'},
  {nullptr, 0, nullptr, 0},
};

// The leading '+' has getopt_long stop at the first word that is not an
// option, so that ParseOptions decides what is an operand; the ':' has it
// tell a missing argument (':') from an unknown option ('?'); it prints
// nothing itself (opterr = 0), so every message is this program's, with
// what the user typed escaped.
constexpr const char* kShortOptions = "+:g:n:hV";

std::string LongName(int value)
{
  for (const option& o : kLongOptions) {
    if (o.name != nullptr && o.val == value) return Concat("--", o.name);
  }
  return "?";
}

// How getopt_long's refusal of `word` reads: an unknown long option, or an
// abbreviation of several.
[[noreturn]] void BadLongOption(std::string_view word)
{
  const std::string_view body = word.substr(2);
  const std::string_view name = body.substr(0, body.find('='));
  std::vector<const char*> candidates;
  for (const option& o : kLongOptions) {
    if (o.name != nullptr && std::string_view(o.name).starts_with(name)) {
      candidates.push_back(o.name);
    }
  }
  if (candidates.size() > 1) {
    std::string problem =
      Concat("option ", Quoted(Concat("--", name)), " is ambiguous; possibilities:");
    for (const char* candidate : candidates)
      problem += Concat(" ", Quoted(Concat("--", candidate)));
    UsageError(problem);
  }
  UsageError(Concat("unrecognized option ", Quoted(word)));
}

void SetForm(Options& options, Form form, const char* option)
{
  if (options.formOption != nullptr && options.form != form) {
    UsageError(Concat(options.formOption, " and ", option, " exclude each other"));
  }
  options.form = form;
  options.formOption = option;
}

// An option with an argument given again: the same argument counts once,
// another is an error.
void SetOnce(std::optional<std::string>& value, const char* option, const std::string& argument)
{
  if (value && *value != argument) {
    UsageError(Concat(option,
                      " given twice with different arguments: ",
                      Quoted(*value),
                      " and ",
                      Quoted(argument)));
  }
  value = argument;
}

void SetGroup(Options& options, const std::string& group)
{
  const zef::catalogue::Group* found = zef::catalogue::FindGroup(group);
  if (found == nullptr) {
    std::string valid;
    for (const zef::catalogue::Group& g : zef::catalogue::Groups()) {
      valid += Concat(valid.empty() ? "" : ", ", "'", g.name, "'");
    }
    UsageError(Concat("invalid argument ", Quoted(group), " for '--group' (valid: ", valid, ")"));
  }
  options.construct = found->make;
  SetOnce(options.group, "--group", group);
}

// An operand where a word begins: not an option ("-" alone is none), or a
// negative code, since no option is a digit.
bool IsOperand(std::string_view word)
{
  return !word.starts_with('-') || word == "-" ||
         (word.size() > 1 && word[1] >= '0' && word[1] <= '9');
}

// The options of --decay and --final-states: where they go, and their
// numbers.
void CheckDecayOptions(const Options& options)
{
  const std::pair<const char*, bool> decayOnly[] = {
    {"--events", options.events.has_value()},
    {"--seed", options.seed.has_value()},
    {"--first-event", options.firstEvent.has_value()},
    {"--threads", options.threads.has_value()},
    {"--momentum", options.momentum.has_value()},
    {"--vertices", options.vertices},
    {"--hepmc3", options.hepmc3.has_value()},
  };
  if (!options.decayed) {
    for (const auto& [name, given] : decayOnly) {
      if (given) UsageError(Concat(name, " goes with --decay"));
    }
    if (options.stable) UsageError("--stable goes with --decay or --final-states");
    return;
  }
  const char* option = options.decayForm == Form::Decay ? "--decay" : "--final-states";
  const bool csvAllowed = options.decayForm == Form::Decay && options.form == Form::MesonCsv;
  if (options.formOption != nullptr && !csvAllowed) {
    UsageError(Concat(option, " and ", options.formOption, " exclude each other"));
  }
  if (options.pdgFile || options.group) {
    UsageError(Concat(
      option, " and ", options.pdgFile ? "--compare-pdg" : "--group", " exclude each other"));
  }
  if (!options.mesons.empty()) UsageError(Concat(option, " takes no MESON operand"));
  if (options.decayForm == Form::FinalStates) {
    for (const auto& [name, given] : decayOnly) {
      if (given) UsageError(Concat(name, " goes with --decay"));
    }
  }
}

std::uint64_t Count(const std::optional<std::string>& text, const char* option,
                    std::uint64_t fallback)
{
  if (!text) return fallback;
  std::uint64_t value = 0;
  const char* end = text->data() + text->size();
  const std::from_chars_result result = std::from_chars(text->data(), end, value);
  if (text->empty() || result.ec != std::errc() || result.ptr != end) {
    UsageError(Concat("invalid argument ", Quoted(*text), " for ", Quoted(option)));
  }
  return value;
}

double Momentum(const std::optional<std::string>& text)
{
  if (!text) return 0;
  double value = 0;
  const char* end = text->data() + text->size();
  const std::from_chars_result result = std::from_chars(text->data(), end, value);
  if (text->empty() || result.ec != std::errc() || result.ptr != end || !std::isfinite(value) ||
      value < 0) {
    UsageError(Concat("invalid argument ", Quoted(*text), " for '--momentum' (MeV, 0 or more)"));
  }
  return value;
}

// Options in the order given, as getopt_long takes them: clusters of short
// options, long ones abbreviated to any prefix that names one alone,
// options and operands in any order until "--". --help and --version act
// where they stand. getopt_long reads only the options: the operands,
// negative codes among them, are taken here wherever a word begins (not
// inside a cluster, and not as an option's argument, which getopt_long has
// already consumed).
Options ParseOptions(int argc, char** argv)
{
  Options options;
  opterr = 0;
  bool wordStarts = true;
  while (optind < argc) {
    if (wordStarts) {
      const std::string_view word = argv[optind];
      if (word == "--") {
        ++optind;
        break;
      }
      if (IsOperand(word)) {
        options.mesons.emplace_back(word);
        ++optind;
        continue;
      }
    }
    const int before = optind;
    const int c = getopt_long(argc, argv, kShortOptions, kLongOptions, nullptr);
    if (c == -1) break;
    // Within a cluster of short options getopt_long stays on its word.
    wordStarts = optind != before;
    switch (c) {
      case 'g':
        SetGroup(options, optarg);
        break;
      case kCsv:
        SetForm(options, Form::MesonCsv, "--csv");
        break;
      case kChannelsCsv:
        SetForm(options, Form::ChannelCsv, "--channels-csv");
        break;
      case kCheck:
        SetForm(options, Form::Check, "--check");
        break;
      case kDot:
        SetForm(options, Form::Dot, "--dot");
        break;
      case kDecayFile:
        SetForm(options, Form::DecayFile, "--dec");
        break;
      case kChargeConjugates:
        options.chargeConjugates = true;
        break;
      case kComparePdg:
        SetOnce(options.pdgFile, "--compare-pdg", optarg);
        break;
      case kTitle:
        SetOnce(options.title, "--title", optarg);
        break;
      case kPhotos:
        options.photos = true;
        break;
      case kDecay:
      case kFinalStates:
        if (options.decayed &&
            options.decayForm != (c == kDecay ? Form::Decay : Form::FinalStates)) {
          UsageError("--decay and --final-states exclude each other");
        }
        SetOnce(options.decayed, c == kDecay ? "--decay" : "--final-states", optarg);
        options.decayForm = c == kDecay ? Form::Decay : Form::FinalStates;
        break;
      case 'n':
        SetOnce(options.events, "--events", optarg);
        break;
      case kSeed:
        SetOnce(options.seed, "--seed", optarg);
        break;
      case kFirstEvent:
        SetOnce(options.firstEvent, "--first-event", optarg);
        break;
      case kThreads:
        SetOnce(options.threads, "--threads", optarg);
        break;
      case kMomentum:
        SetOnce(options.momentum, "--momentum", optarg);
        break;
      case kStable:
        SetOnce(options.stable, "--stable", optarg);
        break;
      case kHepMC3:
        SetOnce(options.hepmc3, "--hepmc3", optarg);
        break;
      case kVertices:
        options.vertices = true;
        break;
      case 'h':
        std::exit(WriteOutput(Help()));
      case 'V':
        std::exit(WriteOutput(kVersion));
      case ':':
        // optind has moved past the word that lacks its argument.
        if ((optopt == 'g' || optopt == 'n') &&
            !std::string_view(argv[optind - 1]).starts_with("--")) {
          UsageError(Concat("option requires an argument -- ",
                            Quoted(std::string(1, static_cast<char>(optopt)))));
        }
        UsageError(Concat("option ", Quoted(LongName(optopt)), " requires an argument"));
      default:  // '?'
        // 0: a long option getopt_long did not find (optind has moved past
        // it); a long option's value: it was given an argument it does not
        // take; any other character: not a short option.
        if (optopt == 0) BadLongOption(argv[optind - 1]);
        if (optopt >= kCsv || optopt == 'h' || optopt == 'V') {
          UsageError(Concat("option ", Quoted(LongName(optopt)), " doesn't allow an argument"));
        }
        UsageError(Concat("invalid option -- ", Quoted(std::string(1, static_cast<char>(optopt)))));
    }
  }
  for (int i = optind; i < argc; ++i) options.mesons.emplace_back(argv[i]);
  if (options.pdgFile && options.form != Form::Readable && options.form != Form::MesonCsv) {
    UsageError(Concat("--compare-pdg and ", options.formOption, " exclude each other"));
  }
  if (options.chargeConjugates && options.form != Form::Dot) {
    UsageError("--cc goes with --dot alone");
  }
  if (options.title && options.form != Form::Dot) UsageError("--title goes with --dot alone");
  if (options.photos && options.form != Form::DecayFile) {
    UsageError("--photos goes with --dec alone");
  }
  CheckDecayOptions(options);
  return options;
}

// The mesons.

// Everything the particle table holds, in the order it entered: in this
// program, exactly the mesons the constructor call made.
Mesons TableContents()
{
  const ZefParticleTable* table = ZefParticleTable::GetParticleTable();
  return Mesons(table->begin(), table->end());
}

// Why an operand names nothing shown: a meson of another group than the one
// made, or a name with the closest mesons' names.
std::string NotFound(const Options& options, const std::string& operand,
                     const zef::catalogue::Found& named)
{
  std::string message = Concat("no meson ", Quoted(operand));
  if (named.meson != nullptr) {
    return Concat(message,
                  options.group ? Concat(" in the ", *options.group, " group") : std::string(),
                  "; ",
                  named.meson->name,
                  " is in the ",
                  named.meson->group,
                  " group");
  }
  if (named.byCode) return message + zef::catalogue::AboutCode(named.code);
  return message + zef::catalogue::DidYouMean(operand);
}

// The mesons to show: all that were made, or those the operands name, in
// their order. Reports each operand that names none.
Mesons ChosenMesons(const Options& options, bool& allFound)
{
  allFound = true;
  if (options.mesons.empty()) return TableContents();
  Mesons chosen;
  for (const std::string& operand : options.mesons) {
    const zef::catalogue::Found named =
      zef::catalogue::FindWord(*ZefParticleTable::GetParticleTable(), operand);
    if (named.definition == nullptr) {
      std::fprintf(stderr, "meson-table: %s\n", NotFound(options, operand, named).c_str());
      allFound = false;
      continue;
    }
    chosen.push_back(named.definition);
  }
  return chosen;
}
// --decay and --final-states: the events' summary, CSV or HepMC3 file, or
// the exact final states. The CSV goes out batch by batch.
int RunDecays(const Options& options)
{
  const zef::catalogue::Found named =
    zef::catalogue::FindWord(*ZefParticleTable::GetParticleTable(), *options.decayed);
  if (named.definition == nullptr) {
    std::fprintf(stderr, "meson-table: %s\n", NotFound(options, *options.decayed, named).c_str());
    return kExitNotFound;
  }
  zef::decays::Settings settings;
  settings.seed = Count(options.seed, "--seed", 0);
  settings.momentum = Momentum(options.momentum);
  settings.vertices = options.vertices;
  settings.stable = zef::decays::SplitNames(options.stable);
  if (settings.stable) settings.stable = zef::catalogue::TableNames(std::move(*settings.stable));
  const std::uint64_t events = Count(options.events, "--events", 1000);
  const std::uint64_t first = Count(options.firstEvent, "--first-event", 0);
  const auto threads = static_cast<unsigned>(Count(options.threads, "--threads", 0));
  // The last event, first + events - 1, is at most 2^64 - 1.
  if (events != 0 && events - 1 > UINT64_MAX - first) {
    UsageError("--first-event and --events go beyond 2^64 - 1");
  }
  try {
    if (options.decayForm == Form::FinalStates) {
      return WriteOutput(
        zef::decays::FinalStatesText(zef::decays::FinalStates(*named.definition, settings.stable)));
    }
    const zef::decays::Generator generator(*named.definition, settings);
    std::optional<zef::decays::HepMC3File> hepmc3;
    if (options.hepmc3) hepmc3.emplace(*options.hepmc3, generator);
    zef::decays::Summary summary(generator);
    const bool csv = options.form == Form::MesonCsv;
    int error = csv ? WriteText(zef::decays::CsvHeader(generator)) : 0;
    std::string text;
    generator.Run(
      first,
      events,
      threads,
      [&](const zef::decays::Batch& batch) {
        summary.Add(batch);
        if (hepmc3) hepmc3->Write(batch);
        if (!csv || error != 0) return;
        text.clear();
        zef::decays::AppendCsv(generator, batch, text);
        error = WriteText(text);
      },
      zef::decays::ProgressOnTerminal(generator.Meson(), events));
    if (hepmc3 && !hepmc3->Close()) {
      std::fprintf(stderr, "meson-table: %s: write error\n", options.hepmc3->c_str());
      return kExitNotDecayable;
    }
    return WriteOutput(csv ? std::string() : summary.Text(first), error);
  } catch (const std::runtime_error& problem) {
    std::fprintf(stderr, "meson-table: %s\n", problem.what());
    return kExitNotDecayable;
  }
}
}  // namespace

int main(int argc, char** argv)
{
  const Options options = ParseOptions(argc, argv);

  std::optional<zef::pdg::Table> pdg;
  if (options.pdgFile) {
    try {
      pdg = zef::pdg::Table::ReadFile(*options.pdgFile);
    } catch (const zef::pdg::FileError& error) {
      std::fprintf(stderr, "meson-table: %s\n", error.what());
      return kExitUsage;
    }
  }

  try {
    options.construct();
  } catch (const std::exception& error) {
    std::fprintf(stderr, "meson-table: making the mesons failed: %s\n", error.what());
    return kExitMakingFailed;
  }

  if (options.decayed) return RunDecays(options);

  bool allFound = true;
  const Mesons mesons = zef::forms::EachOnce(ChosenMesons(options, allFound));
  int status = allFound ? 0 : kExitNotFound;
  std::string text;
  if (pdg) {
    const std::vector<zef::pdg::Comparison> comparisons = zef::pdg::Compare(mesons, *pdg);
    text = options.form == Form::MesonCsv
             ? zef::pdg::ComparisonCsv(comparisons)
             : zef::forms::ReadableComparison(comparisons, *options.pdgFile, *pdg);
  } else if (options.form == Form::MesonCsv) {
    text = zef::forms::MesonCsv(mesons);
  } else if (options.form == Form::ChannelCsv) {
    text = zef::forms::ChannelCsv(mesons);
  } else if (options.form == Form::Check) {
    // The mesons shown, checked over all the table holds: their daughters
    // and antiparticles may be any of it.
    zef::checks::Definitions definitions;
    for (const ZefParticleDefinition* definition : *ZefParticleTable::GetParticleTable()) {
      definitions.Add(*definition);
    }
    std::vector<std::string> names;
    names.reserve(mesons.size());
    for (const ZefParticleDefinition* meson : mesons) names.push_back(meson->GetParticleName());
    const CheckResult result = zef::checks::Check(definitions, names);
    text = result.Text();
    if (result.violations != 0) status = kExitNotFound;
  } else if (options.form == Form::Dot) {
    zef::forms::GraphOptions graph{.chargeConjugates = options.chargeConjugates};
    if (options.title) graph.title = *options.title;
    text = zef::forms::DecayGraph(mesons, graph);
  } else if (options.form == Form::DecayFile) {
    try {
      text = zef::forms::DecayFile(mesons, {.photos = options.photos});
    } catch (const zef::forms::UnwritableName& error) {
      std::fprintf(stderr, "meson-table: %s\n", error.what());
      return kExitUnwritable;
    }
  } else {
    text = options.mesons.empty() ? zef::forms::ReadableTable(mesons)
                                  : zef::forms::Records(mesons, TableContents());
  }
  const int written = WriteOutput(text);
  return written != 0 ? written : status;
}
