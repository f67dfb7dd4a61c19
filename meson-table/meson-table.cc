// meson-table: makes the library's mesons the way an application does,
// through ZefMesonConstructor, and lists what the particle table then holds,
// in the order the definitions entered it; or compares them with a Particle
// Data Group mass and width table (--compare-pdg).
//
// Everything the program prints to stdout is made first and written at the
// end in one go, so a bad command line or a bad file stops it before any
// output, and a failed write is seen and reported.

#include "ZefDecayTable.hh"
#include "ZefMesonConstructor.hh"
#include "ZefParticleDefinition.hh"
#include "ZefParticleTable.hh"
#include "ZefPdg.hh"
#include "ZefPdgText.hh"
#include "ZefVDecayChannel.hh"
#include "ZefmesonsVersion.hh"

#include <CLHEP/Units/PhysicalConstants.h>
#include <CLHEP/Units/SystemOfUnits.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace
{
using namespace zef::pdg;

constexpr int kExitMakingFailed = 1;
constexpr int kExitUsage = 2;
constexpr int kExitWriteError = 3;

constexpr const char* kHelp =
  "Usage: meson-table [OPTION]...\n"
  "Make the mesons through ZefMesonConstructor, as an application does, and list\n"
  "what the particle table then holds, in the order the definitions entered it.\n"
  "\n"
  "      --group=GROUP       make only one group, light, charm or bottom, through\n"
  "                            its own operation\n"
  "      --csv               one CSV row per meson instead of the readable table\n"
  "      --channels-csv      one CSV row per decay channel instead\n"
  "      --compare-pdg=FILE  compare each meson's mass, width, lifetime and charge\n"
  "                            with FILE, a Particle Data Group mass and width\n"
  "                            table in its Monte Carlo format (- for the\n"
  "                            standard input); with --csv, one CSV row per meson\n"
  "      --help              display this help and exit (-h as well)\n"
  "      --version           output version information and exit\n"
  "\n"
  "Every double in the CSV forms is written in the shortest form that reads back\n"
  "to exactly the value the particle table holds.\n"
  "\n"
  "Exit status:\n"
  " 0  if OK,\n"
  " 1  if making the mesons failed,\n"
  " 2  if the command line or FILE is wrong,\n"
  " 3  if the output could not be written (nothing is said when the reader\n"
  "    has closed the pipe early).\n";

constexpr const char* kVersion = "meson-table (libZefmesons) " ZEFMESONS_VERSION_STRING
                                 "\n"
                                 "libZefmesons " ZEFMESONS_VERSION_STRING "\n";

// Writes `text` to stdout and closes it. Returns the exit status: 0, or
// kExitWriteError after a failure, which it reports unless the reader has
// closed the pipe (with SIGPIPE at its default, the signal ends the program
// before that, as quietly).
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
};

struct Options
{
  Form form = Form::Readable;
  const char* formOption = nullptr;
  void (*construct)() = &ZefMesonConstructor::ConstructParticle;
  bool groupGiven = false;
  std::optional<std::string> pdgFile;
};

enum class OptionId
{
  Group,
  Csv,
  ChannelsCsv,
  ComparePdg,
  Help,
  Version,
};

struct LongOption
{
  std::string_view name;
  bool takesArgument;
  OptionId id;
};

constexpr LongOption kOptions[] = {
  {"group", true, OptionId::Group},
  {"csv", false, OptionId::Csv},
  {"channels-csv", false, OptionId::ChannelsCsv},
  {"compare-pdg", true, OptionId::ComparePdg},
  {"help", false, OptionId::Help},
  {"version", false, OptionId::Version},
};

// The option `name` names: itself, or the one option it abbreviates.
const LongOption& FindOption(std::string_view name, std::string_view argument)
{
  std::vector<const LongOption*> candidates;
  for (const LongOption& option : kOptions) {
    if (option.name == name) return option;
    if (!name.empty() && option.name.starts_with(name)) candidates.push_back(&option);
  }
  if (candidates.empty()) UsageError(Concat("unrecognized option ", Quoted(argument)));
  if (candidates.size() > 1) {
    std::string problem =
      Concat("option ", Quoted(Concat("--", name)), " is ambiguous; possibilities:");
    for (const LongOption* option : candidates) {
      problem += Concat(" ", Quoted(Concat("--", option->name)));
    }
    UsageError(problem);
  }
  return *candidates.front();
}

void SetForm(Options& options, Form form, const char* option)
{
  if (options.formOption != nullptr && options.form != form) {
    UsageError(Concat(options.formOption, " and ", option, " exclude each other"));
  }
  options.form = form;
  options.formOption = option;
}

void SetGroup(Options& options, std::string_view group)
{
  if (options.groupGiven) UsageError("--group given more than once");
  options.groupGiven = true;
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
}

// Options in the order given; --help and --version act where they stand.
// Long options may be abbreviated to any prefix that names one of them.
Options ParseOptions(int argc, char** argv)
{
  Options options;
  std::vector<std::string_view> operands;
  bool optionsEnded = false;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (optionsEnded || arg == "-" || !arg.starts_with('-')) {
      operands.push_back(arg);
      continue;
    }
    if (arg == "--") {
      optionsEnded = true;
      continue;
    }
    // -h has always been taken for --help; no other short option exists.
    if (arg == "-h") std::exit(WriteOutput(kHelp));
    if (!arg.starts_with("--")) UsageError(Concat("invalid option -- ", Quoted(arg.substr(1, 1))));

    const std::string_view body = arg.substr(2);
    const std::size_t equals = body.find('=');
    const LongOption& option = FindOption(body.substr(0, equals), arg);
    const std::string shownName = Concat("'--", option.name, "'");
    std::optional<std::string_view> argument;
    if (equals != std::string_view::npos) {
      if (!option.takesArgument)
        UsageError(Concat("option ", shownName, " doesn't allow an argument"));
      argument = body.substr(equals + 1);
    } else if (option.takesArgument) {
      if (i + 1 == argc) UsageError(Concat("option ", shownName, " requires an argument"));
      argument = argv[++i];
    }

    switch (option.id) {
      case OptionId::Group:
        SetGroup(options, *argument);
        break;
      case OptionId::Csv:
        SetForm(options, Form::MesonCsv, "--csv");
        break;
      case OptionId::ChannelsCsv:
        SetForm(options, Form::ChannelCsv, "--channels-csv");
        break;
      case OptionId::ComparePdg:
        if (options.pdgFile) UsageError("--compare-pdg given more than once");
        options.pdgFile = std::string(*argument);
        break;
      case OptionId::Help:
        std::exit(WriteOutput(kHelp));
      case OptionId::Version:
        std::exit(WriteOutput(kVersion));
    }
  }
  if (!operands.empty()) UsageError(Concat("extra operand ", Quoted(operands.front())));
  if (options.pdgFile && options.form == Form::ChannelCsv) {
    UsageError("--compare-pdg and --channels-csv exclude each other");
  }
  return options;
}

// The listings.

using Mesons = std::vector<const ZefParticleDefinition*>;

// Everything the particle table holds, in the order it entered: in this
// program, exactly the mesons the constructor call made.
Mesons TableContents()
{
  const ZefParticleTable* table = ZefParticleTable::GetParticleTable();
  return Mesons(table->begin(), table->end());
}

std::string Readable(double value) { return Format("%.10g", value); }

// +1, -1 and 0, as quantum numbers and charges are written.
std::string Signed(int value) { return Format(value == 0 ? "%d" : "%+d", value); }
std::string Signed(double value) { return Format(value == 0 ? "%.10g" : "%+.10g", value); }

std::vector<std::string> DaughterNames(const ZefVDecayChannel& channel)
{
  std::vector<std::string> names;
  for (int i = 0; i < channel.GetNumberOfDaughters(); ++i) {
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
    const ZefDecayTable* decays = m->GetDecayTable();
    if (decays == nullptr) {
      text += "    (no decay table)\n";
      continue;
    }
    for (std::size_t i = 0; i < decays->entries(); ++i) {
      const ZefVDecayChannel& channel = *decays->GetDecayChannel(i);
      std::string daughters;
      for (const std::string& name : DaughterNames(channel)) daughters += Concat(" ", name);
      text += Format("    %-11s %-8s ->%s\n",
                     ZefDecayChannelKindName(channel.GetKind()),
                     Readable(channel.GetBR()).c_str(),
                     daughters.c_str());
    }
  }
  return text;
}

// The comparison with a PDG table.

std::string Shown(const std::optional<double>& value, const char* format)
{
  return value ? Format(format, *value) : std::string("-");
}

// One section of the readable comparison: the masses with the charge
// check, or the widths with the lifetimes.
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
                            withLifetime ? "lifetime/ns  file" : "charge");
  for (const Comparison& c : comparisons) {
    const Quantity& q = c.*member;
    text += Format("%-11s %6d %12s", c.name.c_str(), c.code, Readable(q.ours).c_str());
    if (c.entry == nullptr) {
      text += "  not in file\n";
      continue;
    }
    text += Format(" %12s %10s %11s %7s  ",
                   Shown(q.pdg, "%.10g").c_str(),
                   Shown(q.error, "%.3g").c_str(),
                   Shown(q.difference, "%.3g").c_str(),
                   Shown(q.pull, "%.2f").c_str());
    if (withLifetime) {
      text += Format("%11s  %s\n",
                     c.lifetime ? Readable(*c.lifetime).c_str() : "not set",
                     Shown(c.pdgLifetime, "%.6g").c_str());
    } else {
      text += *c.chargeAgrees ? "agrees\n" : "DIFFERS\n";
    }
  }
  return text;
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
    "difference; pull: difference / error; lifetime from the file: hbar / width.\n"
    "\n";
  text += ReadableSection(comparisons, "mass", &Comparison::mass, false);
  text += "\n";
  text += ReadableSection(comparisons, "width", &Comparison::width, true);
  text += "\n";

  std::string farOff;
  std::size_t count = 0;
  for (const Comparison& c : comparisons) {
    if (!c.beyondThreeErrors) continue;
    ++count;
    farOff += Concat(" ", c.name);
  }
  text += Format("%zu of %zu mesons %s more than 3 errors from the file in mass or width%s%s\n",
                 count,
                 comparisons.size(),
                 count == 1 ? "lies" : "lie",
                 count == 0 ? "" : ":",
                 farOff.c_str());
  return text;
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

  const Mesons mesons = TableContents();
  std::string text;
  if (pdg) {
    const std::vector<Comparison> comparisons = Compare(mesons, *pdg);
    text = options.form == Form::MesonCsv ? ComparisonCsv(comparisons)
                                          : ReadableComparison(comparisons, *options.pdgFile, *pdg);
  } else if (options.form == Form::MesonCsv) {
    text = MesonCsv(mesons);
  } else if (options.form == Form::ChannelCsv) {
    text = ChannelCsv(mesons);
  } else {
    text = ReadableTable(mesons);
  }
  return WriteOutput(text);
}
