// meson-table: makes the library's mesons the way an application does,
// through ZefMesonConstructor, and shows what the particle table then holds,
// in the order the definitions entered it, or the mesons named on the
// command line: as a readable table or record, as CSV, compared with a
// Particle Data Group mass and width table, checked for the physics of
// their decay tables, or drawn as a decay graph.
//
// Everything the program prints to stdout is made first and written at the
// end in one go, so a bad command line or a bad file stops it before any
// output, and a failed write is seen and reported.

#include "Check.hh"
#include "ZefDecayTable.hh"
#include "ZefMesonConstructor.hh"
#include "ZefParticleDefinition.hh"
#include "ZefParticleTable.hh"
#include "ZefPdg.hh"
#include "ZefPdgText.hh"
#include "ZefVDecayChannel.hh"
#include "ZefmesonsVersion.hh"

#include <CLHEP/Units/SystemOfUnits.h>
#include <getopt.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace
{
using namespace zef::pdg;
using zef::meson_table::CheckDecayTables;
using zef::meson_table::CheckResult;

constexpr int kExitMakingFailed = 1;
constexpr int kExitUsage = 2;
constexpr int kExitWriteError = 3;
constexpr int kExitNotFound = 4;

constexpr const char* kHelp =
  "Usage: meson-table [OPTION]... [MESON]...\n"
  "Make the mesons through ZefMesonConstructor, as an application does, and list\n"
  "what the particle table then holds, in the order the definitions entered it.\n"
  "Each MESON is a name as the table holds it (kaon+, J/psi, anti_B0) or a PDG\n"
  "code (321; -- -321 for a negative one): only those are shown, in the order\n"
  "given, the readable form showing each one's whole record.\n"
  "\n"
  "  -g, --group=GROUP       make only one group, light, charm or bottom, through\n"
  "                            its own operation\n"
  "      --csv               one CSV row per meson instead of the readable form\n"
  "      --channels-csv      one CSV row per decay channel instead\n"
  "      --compare-pdg=FILE  compare each meson's mass, width, lifetime and charge\n"
  "                            with FILE, a Particle Data Group mass and width\n"
  "                            table in its Monte Carlo format (- for the\n"
  "                            standard input); with --csv, one CSV row per meson\n"
  "      --check             check the decay tables' physics: one line per\n"
  "                            violation, each meson's sum of ratios, a count\n"
  "      --dot               draw the decay graph in Graphviz's DOT language\n"
  "  -h, --help              display this help and exit\n"
  "  -V, --version           output version information and exit\n"
  "\n"
  "An option given again with the same argument counts once; with another, it\n"
  "is an error. --csv, --channels-csv, --check and --dot exclude each other;\n"
  "--compare-pdg goes with --csv alone.\n"
  "\n"
  "Every double in the CSV forms is written in the shortest form that reads back\n"
  "to exactly the value the particle table holds. --check knows the daughters\n"
  "that are not mesons (gamma, e-, e+, mu-, mu+, nu_e, anti_nu_e, nu_mu,\n"
  "anti_nu_mu, rho0) with their masses from the Particle Data Group's 2025\n"
  "edition.\n"
  "\n"
  "Exit status:\n"
  " 0  if OK,\n"
  " 1  if making the mesons failed,\n"
  " 2  if the command line or FILE is wrong,\n"
  " 3  if the output could not be written (nothing is said when the reader\n"
  "    has closed the pipe early),\n"
  " 4  if a MESON is not in the table, or --check found a violation.\n";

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
int WriteOutput(std::string_view text)
{
  int error = 0;
  while (!text.empty()) {
    const ssize_t written = write(STDOUT_FILENO, text.data(), text.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) {
      error = written < 0 ? errno : EIO;
      break;
    }
    text.remove_prefix(static_cast<std::size_t>(written));
  }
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
};

struct Options
{
  Form form = Form::Readable;
  const char* formOption = nullptr;
  void (*construct)() = &ZefMesonConstructor::ConstructParticle;
  std::optional<std::string> group;
  std::optional<std::string> pdgFile;
  std::vector<std::string> mesons;
};

// Long-only options' values, beyond every character.
enum LongOnly : int
{
  kCsv = 256,
  kChannelsCsv,
  kComparePdg,
  kCheck,
  kDot,
};

const option kLongOptions[] = {
  {"group", required_argument, nullptr, 'g'},
  {"csv", no_argument, nullptr, kCsv},
  {"channels-csv", no_argument, nullptr, kChannelsCsv},
  {"compare-pdg", required_argument, nullptr, kComparePdg},
  {"check", no_argument, nullptr, kCheck},
  {"dot", no_argument, nullptr, kDot},
  {"help", no_argument, nullptr, 'h'},
  {"version", no_argument, nullptr, 'V'},
  {nullptr, 0, nullptr, 0},
};

// The leading ':' has getopt_long tell a missing argument (':') from an
// unknown option ('?'); it prints nothing itself (opterr = 0), so every
// message is this program's, with what the user typed escaped.
constexpr const char* kShortOptions = ":g:hV";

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
  if (group == "light") {
    options.construct = &ZefMesonConstructor::ConstructLightMesons;
  } else if (group == "charm") {
    options.construct = &ZefMesonConstructor::ConstructCharmMesons;
  } else if (group == "bottom") {
    options.construct = &ZefMesonConstructor::ConstructBottomMesons;
  } else {
    UsageError(Concat(
      "invalid argument ", Quoted(group), " for '--group' (valid: 'light', 'charm', 'bottom')"));
  }
  SetOnce(options.group, "--group", group);
}

// Options in the order given, as getopt_long takes them: clusters of short
// options, long ones abbreviated to any prefix that names one alone,
// options and operands in any order until "--". --help and --version act
// where they stand.
Options ParseOptions(int argc, char** argv)
{
  Options options;
  opterr = 0;
  for (;;) {
    const int c = getopt_long(argc, argv, kShortOptions, kLongOptions, nullptr);
    if (c == -1) break;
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
      case kComparePdg:
        SetOnce(options.pdgFile, "--compare-pdg", optarg);
        break;
      case 'h':
        std::exit(WriteOutput(kHelp));
      case 'V':
        std::exit(WriteOutput(kVersion));
      case ':':
        // optind has moved past the word that lacks its argument.
        if (optopt == 'g' && !std::string_view(argv[optind - 1]).starts_with("--")) {
          UsageError("option requires an argument -- 'g'");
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
  return options;
}

// The mesons.

using Mesons = std::vector<const ZefParticleDefinition*>;

// Everything the particle table holds, in the order it entered: in this
// program, exactly the mesons the constructor call made.
Mesons TableContents()
{
  const ZefParticleTable* table = ZefParticleTable::GetParticleTable();
  return Mesons(table->begin(), table->end());
}

// The meson an operand names: a PDG code (optionally signed digits) or a
// name; null where the table holds none.
const ZefParticleDefinition* FindMeson(const std::string& operand)
{
  const ZefParticleTable* table = ZefParticleTable::GetParticleTable();
  std::string_view digits = operand;
  if (digits.starts_with('-') || digits.starts_with('+')) digits.remove_prefix(1);
  if (!digits.empty() && digits.find_first_not_of("0123456789") == std::string_view::npos) {
    const char* first = operand.data() + (operand.front() == '+' ? 1 : 0);
    int code = 0;
    const std::from_chars_result result =
      std::from_chars(first, operand.data() + operand.size(), code);
    if (result.ec != std::errc() || result.ptr != operand.data() + operand.size()) return nullptr;
    return table->FindParticle(code);
  }
  return table->FindParticle(operand);
}

// The mesons to show: all that were made, or those the operands name, in
// their order. Reports each operand that names none.
Mesons ChosenMesons(const Options& options, bool& allFound)
{
  allFound = true;
  if (options.mesons.empty()) return TableContents();
  Mesons chosen;
  for (const std::string& operand : options.mesons) {
    const ZefParticleDefinition* meson = FindMeson(operand);
    if (meson == nullptr) {
      std::fprintf(stderr, "meson-table: no meson %s\n", Quoted(operand).c_str());
      allFound = false;
      continue;
    }
    chosen.push_back(meson);
  }
  return chosen;
}

std::string Readable(double value) { return Format("%.10g", value); }

// +1, -1 and 0, as quantum numbers and charges are written.
std::string Signed(int value) { return Format(value == 0 ? "%d" : "%+d", value); }
std::string Signed(double value) { return Format(value == 0 ? "%.10g" : "%+.10g", value); }

std::vector<std::string> DaughterNames(const ZefVDecayChannel& channel)
{
  std::vector<std::string> names;
  for (int i = 0; i < channel.GetNumberOfDaughters(); ++i) {
    // NOLINTNEXTLINE(performance-inefficient-vector-operation): four daughters at most
    names.push_back(channel.GetDaughterName(i));
  }
  return names;
}

std::string MesonCsv(const Mesons& mesons)
{
  std::string text =
    CsvRecord({"name",        "mass_MeV",    "width_MeV", "charge",   "2J",
               "P",           "C",           "2I",        "2I3",      "G",
               "type",        "lepton",      "baryon",    "pdg",      "stable",
               "lifetime_ns", "short_lived", "subtype",   "anti_pdg", "magnetic_moment",
               "channels"});
  for (const ZefParticleDefinition* m : mesons) {
    const ZefDecayTable* decays = m->GetDecayTable();
    text += CsvRecord({m->GetParticleName(),
                       Shortest(m->GetMass() / CLHEP::MeV),
                       Shortest(m->GetWidth() / CLHEP::MeV),
                       Shortest(m->GetCharge() / CLHEP::eplus),
                       std::to_string(m->GetDoubledSpin()),
                       std::to_string(m->GetParity()),
                       std::to_string(m->GetCConjugation()),
                       std::to_string(m->GetDoubledIsospin()),
                       std::to_string(m->GetDoubledIsospin3()),
                       std::to_string(m->GetGParity()),
                       m->GetParticleType(),
                       std::to_string(m->GetLeptonNumber()),
                       std::to_string(m->GetBaryonNumber()),
                       std::to_string(m->GetPDGEncoding()),
                       m->IsStable() ? "1" : "0",
                       Shortest(m->GetLifetime() / CLHEP::ns),
                       m->IsShortLived() ? "1" : "0",
                       m->GetParticleSubType(),
                       std::to_string(m->GetAntiPDGEncoding()),
                       Shortest(m->GetMagneticMoment()),
                       decays == nullptr ? "none" : std::to_string(decays->entries())});
  }
  return text;
}

std::string ChannelCsv(const Mesons& mesons)
{
  std::string text =
    CsvRecord({"parent", "index", "kind", "br", "daughters", "d1", "d2", "d3", "d4"});
  for (const ZefParticleDefinition* m : mesons) {
    const ZefDecayTable* decays = m->GetDecayTable();
    if (decays == nullptr) continue;
    for (std::size_t i = 0; i < decays->entries(); ++i) {
      const ZefVDecayChannel& channel = *decays->GetDecayChannel(i);
      std::vector<std::string> record{channel.GetParentName(),
                                      std::to_string(i + 1),
                                      ZefDecayChannelKindName(channel.GetKind()),
                                      Shortest(channel.GetBR()),
                                      std::to_string(channel.GetNumberOfDaughters())};
      std::vector<std::string> daughters = DaughterNames(channel);
      daughters.resize(4);
      record.insert(record.end(), daughters.begin(), daughters.end());
      text += CsvRecord(record);
    }
  }
  return text;
}

// One indented line per channel, or the note that there is no table.
std::string ChannelLines(const ZefParticleDefinition& m, bool numbered)
{
  const ZefDecayTable* decays = m.GetDecayTable();
  if (decays == nullptr) return "    (no decay table)\n";
  std::string text;
  for (std::size_t i = 0; i < decays->entries(); ++i) {
    const ZefVDecayChannel& channel = *decays->GetDecayChannel(i);
    std::string daughters;
    for (const std::string& name : DaughterNames(channel)) daughters += Concat(" ", name);
    text += Format("    %s%-11s %-8s ->%s\n",
                   numbered ? Format("%zu  ", i + 1).c_str() : "",
                   ZefDecayChannelKindName(channel.GetKind()),
                   Readable(channel.GetBR()).c_str(),
                   daughters.c_str());
  }
  return text;
}

std::string ReadableTable(const Mesons& mesons)
{
  std::string text = Format("%-11s %6s %11s %11s %11s %6s %3s %3s %3s %3s %3s %3s  %s\n",
                            "name",
                            "PDG",
                            "mass/MeV",
                            "width/MeV",
                            "lifetime/ns",
                            "charge",
                            "2J",
                            "P",
                            "C",
                            "2I",
                            "2I3",
                            "G",
                            "sub-type");
  for (const ZefParticleDefinition* m : mesons) {
    text += Format("%-11s %6d %11s %11s %11s %6s %3d %3s %3s %3d %3s %3s  %s\n",
                   m->GetParticleName().c_str(),
                   m->GetPDGEncoding(),
                   Readable(m->GetMass() / CLHEP::MeV).c_str(),
                   Readable(m->GetWidth() / CLHEP::MeV).c_str(),
                   Readable(m->GetLifetime() / CLHEP::ns).c_str(),
                   Signed(m->GetCharge() / CLHEP::eplus).c_str(),
                   m->GetDoubledSpin(),
                   Signed(m->GetParity()).c_str(),
                   Signed(m->GetCConjugation()).c_str(),
                   m->GetDoubledIsospin(),
                   Signed(m->GetDoubledIsospin3()).c_str(),
                   Signed(m->GetGParity()).c_str(),
                   m->GetParticleSubType().c_str());
    text += ChannelLines(*m, false);
  }
  return text;
}

const char* YesNo(bool value) { return value ? "yes" : "no"; }

// One meson whole: every property its definition was made with, in the
// constructor's order, then its channels.
std::string Record(const ZefParticleDefinition& m)
{
  const ZefDecayTable* decays = m.GetDecayTable();
  const auto field = [](const char* what, const std::string& value) {
    return Format("  %-17s %s\n", what, value.c_str());
  };
  std::string antiCode = std::to_string(m.GetAntiPDGEncoding());
  if (m.GetAntiPDGEncoding() == 0) {
    // The layer's convention: 0 gives none, and the antiparticle's code is
    // the negative of this one's.
    const ZefParticleDefinition* anti =
      ZefParticleTable::GetParticleTable()->FindParticle(-m.GetPDGEncoding());
    antiCode += Format(" (the antiparticle has %d%s)",
                       -m.GetPDGEncoding(),
                       anti == nullptr ? "" : Concat(": ", anti->GetParticleName()).c_str());
  }
  std::string text = Concat(m.GetParticleName(), "\n");
  text += field("name", m.GetParticleName());
  text += field("mass", Readable(m.GetMass() / CLHEP::MeV) + " MeV");
  text += field("width", Readable(m.GetWidth() / CLHEP::MeV) + " MeV");
  text += field("charge", Signed(m.GetCharge() / CLHEP::eplus) + " e");
  text += field("2J", std::to_string(m.GetDoubledSpin()));
  text += field("parity", Signed(m.GetParity()));
  text += field("C-conjugation", Signed(m.GetCConjugation()));
  text += field("2I", std::to_string(m.GetDoubledIsospin()));
  text += field("2I3", Signed(m.GetDoubledIsospin3()));
  text += field("G-parity", Signed(m.GetGParity()));
  text += field("type", m.GetParticleType());
  text += field("lepton number", std::to_string(m.GetLeptonNumber()));
  text += field("baryon number", std::to_string(m.GetBaryonNumber()));
  text += field("PDG code", std::to_string(m.GetPDGEncoding()));
  text += field("stable", YesNo(m.IsStable()));
  text += field("lifetime",
                m.GetLifetime() == 0 ? std::string("not set (0)")
                                     : Readable(m.GetLifetime() / CLHEP::ns) + " ns");
  text += field("decay table",
                decays == nullptr
                  ? std::string("none")
                  : Format("%zu channel%s", decays->entries(), decays->entries() == 1 ? "" : "s"));
  text += field("short-lived", YesNo(m.IsShortLived()));
  text += field("sub-type", m.GetParticleSubType());
  text += field("anti PDG code", antiCode);
  text += field("magnetic moment",
                Readable(m.GetMagneticMoment() / (CLHEP::MeV / CLHEP::tesla)) + " MeV/T");
  if (decays != nullptr) text += Concat("  channels\n", ChannelLines(m, true));
  return text;
}

std::string Records(const Mesons& mesons)
{
  std::string text;
  for (const ZefParticleDefinition* m : mesons) {
    if (!text.empty()) text += "\n";
    text += Record(*m);
  }
  return text;
}

// The comparison with a PDG table.

// `value` in `format`, or "-" for none; where that is wider than its
// column, in as many digits of the exponent form as fit, so that no value,
// however large or small, moves the columns after it.
std::string Shown(const std::optional<double>& value, const char* format, std::size_t width)
{
  if (!value) return "-";
  std::string text = Format(format, *value);
  for (int digits = 5; text.size() > width && digits >= 0; --digits) {
    text = Format("%.*e", digits, *value);
  }
  return text;
}

bool Beyond(const Quantity& q) { return q.pull && std::abs(*q.pull) > 3; }

// One section of the readable comparison: the masses with the charge
// check, or the widths with the lifetimes. A row beyond three errors says
// so at its end.
std::string ReadableSection(const std::vector<Comparison>& comparisons, const char* quantity,
                            Quantity Comparison::*member, bool withLifetime)
{
  std::string text = Format("%-11s %6s %12s %12s %10s %11s %7s  %s\n",
                            "name",
                            "PDG",
                            Format("%s/MeV", quantity).c_str(),
                            "file",
                            "error",
                            "difference",
                            "pull",
                            withLifetime ? "lifetime/ns        file" : "charge");
  for (const Comparison& c : comparisons) {
    const Quantity& q = c.*member;
    text += Format("%-11s %6d %12s", c.name.c_str(), c.code, Readable(q.ours).c_str());
    if (c.entry == nullptr) {
      text += "  not in file\n";
      continue;
    }
    text += Format(" %12s %10s %11s %7s  ",
                   Shown(q.pdg, "%.10g", 12).c_str(),
                   Shown(q.error, "%.3g", 10).c_str(),
                   Shown(q.difference, "%.3g", 11).c_str(),
                   Shown(q.pull, "%.2f", 7).c_str());
    const char* beyond = Beyond(q) ? "BEYOND 3 ERRORS" : "";
    if (withLifetime) {
      text += Format("%11s %11s  %s",
                     c.lifetime ? Readable(*c.lifetime).c_str() : "not set",
                     Shown(c.pdgLifetime, "%.6g", 11).c_str(),
                     beyond);
    } else {
      text += Format("%-7s  %s", c.chargeAgrees.value_or(true) ? "agrees" : "DIFFERS", beyond);
    }
    while (text.back() == ' ') text.pop_back();
    text += "\n";
  }
  return text;
}

// "N of M mesons lie ...: a b c": the count and the names.
std::string Named(const std::vector<Comparison>& comparisons, bool (*counts)(const Comparison&),
                  std::size_t& count)
{
  std::string names;
  count = 0;
  for (const Comparison& c : comparisons) {
    if (!counts(c)) continue;
    ++count;
    names += Concat(" ", c.name);
  }
  return names;
}

std::string ReadableComparison(const std::vector<Comparison>& comparisons, const std::string& file,
                               const Table& pdg)
{
  std::string text =
    Concat("Compared with ", file == "-" ? "the standard input" : ShownFileName(file));
  if (!pdg.Title().empty()) text += Concat(": ", Escaped(pdg.Title()));
  text +=
    "\n"
    "Values and differences in MeV; error: the file's error on the side of the\n"
    "difference; pull: difference / error; a difference below half a unit in the\n"
    "file's last digit is 0; lifetime from the file: hbar / width.\n"
    "\n";
  text += ReadableSection(comparisons, "mass", &Comparison::mass, false);
  text += "\n";
  text += ReadableSection(comparisons, "width", &Comparison::width, true);
  text += "\n";

  std::size_t beyond = 0;
  const std::string beyondNames = Named(
    comparisons, [](const Comparison& c) { return c.beyondThreeErrors; }, beyond);
  std::size_t differ = 0;
  const std::string differNames = Named(
    comparisons, [](const Comparison& c) { return c.chargeAgrees == false; }, differ);
  text += Format(
    "%zu of %zu mesons %s more than 3 errors from the file in mass or width%s%s; "
    "%zu %s in charge%s%s\n",
    beyond,
    comparisons.size(),
    beyond == 1 ? "lies" : "lie",
    beyond == 0 ? "" : ":",
    beyondNames.c_str(),
    differ,
    differ == 1 ? "differs" : "differ",
    differ == 0 ? "" : ":",
    differNames.c_str());
  return text;
}

// The decay graph.

// A DOT string: quoted, with its quotes and backslashes escaped.
std::string DotString(std::string_view text)
{
  std::string quoted = "\"";
  for (const char c : text) {
    if (c == '"' || c == '\\') quoted += '\\';
    quoted += c;
  }
  return quoted + "\"";
}

// Particles are nodes "p:NAME", channels "c:PARENT:N": no particle name can
// make one node of two things.
std::string ParticleNode(const std::string& name) { return DotString("p:" + name); }

std::string DecayGraph(const Mesons& parents)
{
  std::string text =
    "digraph decays {\n"
    "  graph [rankdir=LR, nodesep=0.15, ranksep=0.9, fontname=\"Helvetica\", "
    "label=\"meson decays (libZefmesons)\", labelloc=t, fontsize=16];\n"
    "  node [fontname=\"Helvetica\", fontsize=12];\n"
    "  edge [color=\"#666666\", arrowsize=0.6];\n";
  std::set<std::string> drawn;
  std::string nodes;
  std::string channels;
  // The particles that are not in the table (photon, leptons, ...) end
  // every chain: they share the last column.
  std::string lastRank;
  // The mesons shown that have no decay table stand apart, in a box of
  // their own.
  std::string withoutTable;
  const auto particle = [&](const std::string& name) {
    if (!drawn.insert(name).second) return;
    const ZefParticleDefinition* definition =
      ZefParticleTable::GetParticleTable()->FindParticle(name);
    const bool hasTable = definition != nullptr && definition->GetDecayTable() != nullptr;
    const char* style = definition == nullptr ? "fillcolor=\"#e8e8e8\""
                        : hasTable            ? "fillcolor=\"#9ecae1\", penwidth=1.5"
                                              : "fillcolor=\"#deebf7\"";
    nodes += Format("  %s [label=%s, shape=ellipse, style=filled, %s];\n",
                    ParticleNode(name).c_str(),
                    DotString(name).c_str(),
                    style);
    if (definition == nullptr) lastRank += Concat(" ", ParticleNode(name), ";");
  };
  for (const ZefParticleDefinition* m : parents) {
    const ZefDecayTable* decays = m->GetDecayTable();
    if (decays == nullptr) {
      if (drawn.insert(m->GetParticleName()).second) {
        withoutTable +=
          Format("    %s [label=%s, shape=ellipse, style=filled, fillcolor=\"#deebf7\"];\n",
                 ParticleNode(m->GetParticleName()).c_str(),
                 DotString(m->GetParticleName()).c_str());
      }
      continue;
    }
    particle(m->GetParticleName());
    for (std::size_t i = 0; i < decays->entries(); ++i) {
      const ZefVDecayChannel& channel = *decays->GetDecayChannel(i);
      const std::string node = DotString(Format("c:%s:%zu", m->GetParticleName().c_str(), i + 1));
      std::string label = Format(
        "%s\\n%s", ZefDecayChannelKindName(channel.GetKind()), Readable(channel.GetBR()).c_str());
      if (channel.GetKind() == ZefDecayChannelKind::Dalitz) label += "\\n(+ gamma)";
      channels += Format(
        "  %s [label=\"%s\", shape=box, style=\"rounded,filled\", fillcolor=\"#fdd49e\", "
        "fontsize=9, height=0.3, margin=\"0.06,0.02\"];\n",
        node.c_str(),
        label.c_str());
      channels += Format("  %s -> %s [penwidth=%.2f];\n",
                         ParticleNode(m->GetParticleName()).c_str(),
                         node.c_str(),
                         0.6 + 2.4 * std::clamp(channel.GetBR(), 0.0, 1.0));
      for (const std::string& daughter : DaughterNames(channel)) {
        particle(daughter);
        channels += Format("  %s -> %s;\n", node.c_str(), ParticleNode(daughter).c_str());
      }
    }
  }
  if (!lastRank.empty()) lastRank = Concat("  { rank=max;", lastRank, " }\n");
  if (!withoutTable.empty()) {
    withoutTable = Concat(
      "  subgraph cluster_without_table {\n"
      "    label=\"no decay table\"; style=\"rounded,dashed\"; color=\"#999999\"; "
      "fontsize=11;\n",
      withoutTable,
      "  }\n");
  }
  return text + nodes + withoutTable + lastRank + channels + "}\n";
}
}  // namespace

int main(int argc, char** argv)
{
  const Options options = ParseOptions(argc, argv);

  std::optional<Table> pdg;
  if (options.pdgFile) {
    try {
      pdg = Table::ReadFile(*options.pdgFile);
    } catch (const FileError& error) {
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

  bool allFound = true;
  const Mesons mesons = ChosenMesons(options, allFound);
  int status = allFound ? 0 : kExitNotFound;
  std::string text;
  if (pdg) {
    const std::vector<Comparison> comparisons = Compare(mesons, *pdg);
    text = options.form == Form::MesonCsv ? ComparisonCsv(comparisons)
                                          : ReadableComparison(comparisons, *options.pdgFile, *pdg);
  } else if (options.form == Form::MesonCsv) {
    text = MesonCsv(mesons);
  } else if (options.form == Form::ChannelCsv) {
    text = ChannelCsv(mesons);
  } else if (options.form == Form::Check) {
    const CheckResult result = CheckDecayTables(mesons);
    text = result.text;
    if (result.violations != 0) status = kExitNotFound;
  } else if (options.form == Form::Dot) {
    text = DecayGraph(mesons);
  } else {
    text = options.mesons.empty() ? ReadableTable(mesons) : Records(mesons);
  }
  const int written = WriteOutput(text);
  return written != 0 ? written : status;
}
