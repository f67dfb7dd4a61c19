// meson-table: makes the library's mesons the way an application does,
// through ZefMesonConstructor, and lists what the particle table then holds
// for each of the 28 meson names, in the constructor's order.
//
//   meson-table [--group light|charm|bottom] [--csv | --channels-csv]
//
// The default output is a readable table; --csv prints one row per meson and
// --channels-csv one row per decay channel, for other tools to read. Doubles
// in the CSV forms are printed with %.17g, so they read back to the very same
// double.

#include "ZefDecayTable.hh"
#include "ZefMesonConstructor.hh"
#include "ZefParticleDefinition.hh"
#include "ZefParticleTable.hh"
#include "ZefVDecayChannel.hh"

#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>
#include <string_view>
#include <vector>

namespace
{
// The particle names of the constructor's groups, in its calling order.
constexpr const char* kMesonNames[] = {
  // light
  "pi+",
  "pi-",
  "pi0",
  "eta",
  "eta_prime",
  "kaon+",
  "kaon-",
  "kaon0",
  "anti_kaon0",
  "kaon0L",
  "kaon0S",
  // charm
  "D+",
  "D-",
  "D0",
  "anti_D0",
  "Ds+",
  "Ds-",
  "etac",
  "J/psi",
  // bottom
  "B+",
  "B-",
  "B0",
  "anti_B0",
  "Bs0",
  "anti_Bs0",
  "Bc+",
  "Bc-",
  "Upsiron"};

// Printed on stdout for --help and on stderr after a usage error, so a new option needs its text
// only here.
constexpr const char* kUsage =
  "Usage: meson-table [--group light|charm|bottom] [--csv | --channels-csv]\n"
  "\n"
  "Makes the mesons through ZefMesonConstructor::ConstructParticle() and lists\n"
  "what the particle table holds for them, in the constructor's order.\n"
  "\n"
  "  --group GROUP   make only one group (light, charm or bottom) through its\n"
  "                  own operation, and list only what the table then holds;\n"
  "                  --group=GROUP works too\n"
  "  --csv           one CSV row per meson instead of the readable table\n"
  "  --channels-csv  one CSV row per decay channel instead of the readable table\n"
  "  --help          print this help and exit\n"
  "\n"
  "Exit status: 0 on success, 1 if making the mesons failed, 2 on a usage error.\n";

enum class Form
{
  Readable,
  MesonCsv,
  ChannelCsv,
};

struct Options
{
  // Readable also stands for "no form chosen yet" when SetForm looks for a conflict.
  Form form = Form::Readable;
  // Points to the operation that main will call. The default makes all groups; SetGroup puts a
  // single group's operation in its place.
  void (*construct)() = &ZefMesonConstructor::ConstructParticle;
};

// The words go into the kind column of the CSV, so changing one changes what other tools read. The
// switch has no default, which lets a compiler warn when a new kind has no case.
const char* KindName(ZefDecayChannelKind kind)
{
  switch (kind) {
    case ZefDecayChannelKind::PhaseSpace:
      return "phase_space";
    case ZefDecayChannelKind::KL3:
      return "kl3";
    case ZefDecayChannelKind::Dalitz:
      return "dalitz";
  }
  return "unknown";
}

std::string Exact(double value)
{
  // The longest result takes 24 characters (sign, 17 digits, point and an exponent such as e-308),
  // so it fits with its closing zero.
  char text[32];
  std::snprintf(text, sizeof text, "%.17g", value);
  return text;
}

// Ten digits are for reading and not for reading back: 0.1 is shown as 0.1, where Exact writes
// 0.10000000000000001.
std::string Readable(double value)
{
  char text[32];
  std::snprintf(text, sizeof text, "%.10g", value);
  return text;
}

// +1, -1 and 0, as quantum numbers and charges are written.
std::string Signed(int value)
{
  char text[16];
  // Zero is written without a sign, since "%+d" would make it +0.
  std::snprintf(text, sizeof text, value == 0 ? "%d" : "%+d", value);
  return text;
}

// The counterpart for doubles, with the ten digits of Readable: 1.0 gives +1 and two thirds give
// +0.6666666667.
std::string Signed(double value)
{
  char text[32];
  std::snprintf(text, sizeof text, value == 0 ? "%.10g" : "%+.10g", value);
  return text;
}

// One CSV record. A field holding a comma, a quote or a line break is quoted,
// with its quotes doubled (RFC 4180).
void PrintCsvRecord(const std::vector<std::string>& fields)
{
  std::string line;
  for (std::size_t i = 0; i < fields.size(); ++i) {
    if (i != 0) line += ',';
    const std::string& field = fields[i];
    // Fields without any of these characters are copied as they are. Otherwise a"b becomes "a""b",
    // with the outer quotes added around the doubled one.
    if (field.find_first_of(",\"\r\n") == std::string::npos) {
      line += field;
      continue;
    }
    line += '"';
    for (const char c : field) {
      if (c == '"') line += '"';
      line += c;
    }
    line += '"';
  }
  line += '\n';
  std::fputs(line.c_str(), stdout);
}

// Has to run after the mesons are made. The order is that of kMesonNames, and names that the table
// does not hold are left out, which is how --group shortens the list.
std::vector<const ZefParticleDefinition*> ListedMesons()
{
  const ZefParticleTable* table = ZefParticleTable::GetParticleTable();
  std::vector<const ZefParticleDefinition*> listed;
  for (const char* name : kMesonNames) {
    if (const ZefParticleDefinition* meson = table->FindParticle(name)) listed.push_back(meson);
  }
  return listed;
}

std::vector<std::string> DaughterNames(const ZefVDecayChannel& channel)
{
  std::vector<std::string> names;
  for (int i = 0; i < channel.GetNumberOfDaughters(); ++i) {
    names.push_back(channel.GetDaughterName(i));
  }
  return names;
}

// The heading and each row list the same 21 columns by position, so a column must be added or
// moved in both.
void PrintMesonCsv(const std::vector<const ZefParticleDefinition*>& mesons)
{
  PrintCsvRecord({"name",        "mass_MeV",    "width_MeV", "charge",   "2J",
                  "P",           "C",           "2I",        "2I3",      "G",
                  "type",        "lepton",      "baryon",    "pdg",      "stable",
                  "lifetime_ns", "short_lived", "subtype",   "anti_pdg", "magnetic_moment",
                  "channels"});
  for (const ZefParticleDefinition* m : mesons) {
    // A meson without a decay table gets "none" in the last column, which keeps it apart from one
    // with an empty table, which gets 0.
    const ZefDecayTable* decays = m->GetDecayTable();
    // The values are written undivided although the headings name units: MeV and ns are 1 in
    // CLHEP's system of units.
    PrintCsvRecord({m->GetParticleName(),
                    Exact(m->GetMass()),
                    Exact(m->GetWidth()),
                    Exact(m->GetCharge()),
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
                    Exact(m->GetLifetime()),
                    m->IsShortLived() ? "1" : "0",
                    m->GetParticleSubType(),
                    std::to_string(m->GetAntiPDGEncoding()),
                    Exact(m->GetMagneticMoment()),
                    decays == nullptr ? "none" : std::to_string(decays->entries())});
  }
}

void PrintChannelCsv(const std::vector<const ZefParticleDefinition*>& mesons)
{
  PrintCsvRecord({"parent", "index", "kind", "br", "daughters", "d1", "d2", "d3", "d4"});
  for (const ZefParticleDefinition* m : mesons) {
    const ZefDecayTable* decays = m->GetDecayTable();
    // A meson without a decay table gives no rows here, so its absence from this output does not
    // mean that it was not made.
    if (decays == nullptr) continue;
    for (std::size_t i = 0; i < decays->entries(); ++i) {
      const ZefVDecayChannel& channel = *decays->GetDecayChannel(i);
      // Channels are numbered from 1 within their parent, so parent and index together identify a
      // row.
      std::vector<std::string> record{channel.GetParentName(),
                                      std::to_string(i + 1),
                                      KindName(channel.GetKind()),
                                      Exact(channel.GetBR()),
                                      std::to_string(channel.GetNumberOfDaughters())};
      std::vector<std::string> daughters = DaughterNames(channel);
      // Each record needs four fields for d1 to d4: a channel with two daughters leaves the last
      // two empty. The daughters column keeps the channel's own count.
      daughters.resize(4);
      record.insert(record.end(), daughters.begin(), daughters.end());
      PrintCsvRecord(record);
    }
  }
}

void PrintReadable(const std::vector<const ZefParticleDefinition*>& mesons)
{
  // The heading and the rows below repeat the same column widths, so a change to one format needs
  // the same change in the other. Numbers are passed as strings because they are formatted
  // beforehand.
  std::printf("%-11s %6s %11s %11s %11s %6s %3s %3s %3s %3s %3s %3s  %s\n",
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
    std::printf("%-11s %6d %11s %11s %11s %6s %3d %3s %3s %3d %3s %3s  %s\n",
                m->GetParticleName().c_str(),
                m->GetPDGEncoding(),
                Readable(m->GetMass()).c_str(),
                Readable(m->GetWidth()).c_str(),
                Readable(m->GetLifetime()).c_str(),
                Signed(m->GetCharge()).c_str(),
                m->GetDoubledSpin(),
                Signed(m->GetParity()).c_str(),
                Signed(m->GetCConjugation()).c_str(),
                m->GetDoubledIsospin(),
                Signed(m->GetDoubledIsospin3()).c_str(),
                Signed(m->GetGParity()).c_str(),
                m->GetParticleSubType().c_str());
    const ZefDecayTable* decays = m->GetDecayTable();
    if (decays == nullptr) {
      std::printf("    (no decay table)\n");
      continue;
    }
    for (std::size_t i = 0; i < decays->entries(); ++i) {
      const ZefVDecayChannel& channel = *decays->GetDecayChannel(i);
      std::string daughters;
      // Each name brings its own leading space, which is why the format below has none after the
      // arrow.
      for (const std::string& name : DaughterNames(channel)) daughters += " " + name;
      std::printf("    %-11s %-8s ->%s\n",
                  KindName(channel.GetKind()),
                  Readable(channel.GetBR()).c_str(),
                  daughters.c_str());
    }
  }
}

// Does not return, and the callers rely on that: they have no branch of their own after a usage
// error. Writing to stderr keeps the message out of redirected CSV.
[[noreturn]] void UsageError(const std::string& problem)
{
  std::fprintf(stderr, "meson-table: %s\n\n%s", problem.c_str(), kUsage);
  std::exit(2);
}

void SetForm(Options& options, Form form)
{
  // Giving the same form twice is accepted; only two different CSV forms are refused, in either
  // order.
  if (options.form != Form::Readable && options.form != form) {
    UsageError("--csv and --channels-csv exclude each other");
  }
  options.form = form;
}

// Each call overwrites the choice before it, so of several --group options the last one counts.
void SetGroup(Options& options, std::string_view group)
{
  if (group == "light") {
    options.construct = &ZefMesonConstructor::ConstructLightMesons;
  } else if (group == "charm") {
    options.construct = &ZefMesonConstructor::ConstructCharmMesons;
  } else if (group == "bottom") {
    options.construct = &ZefMesonConstructor::ConstructBottomMesons;
  } else {
    UsageError("unknown group '" + std::string(group) + "' (light, charm or bottom)");
  }
}

// Arguments are handled from left to right, so --help ends the program when it is reached, and a
// mistake before it is reported instead.
Options ParseOptions(int argc, char** argv)
{
  Options options;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--help" || arg == "-h") {
      std::fputs(kUsage, stdout);
      std::exit(0);
    } else if (arg == "--csv") {
      SetForm(options, Form::MesonCsv);
    } else if (arg == "--channels-csv") {
      SetForm(options, Form::ChannelCsv);
    } else if (arg == "--group") {
      // Tested before the index moves on, because argv[argc] is a null pointer and cannot be made
      // into a string_view.
      if (i + 1 == argc) UsageError("--group needs a group name");
      SetGroup(options, argv[++i]);
    } else if (arg.starts_with("--group=")) {
      // With nothing after the equals sign the name is empty, matches no group and ends in the
      // usage error for unknown groups.
      SetGroup(options, arg.substr(std::string_view("--group=").size()));
    } else {
      UsageError("unknown option '" + std::string(arg) + "'");
    }
  }
  return options;
}
}  // namespace

int main(int argc, char** argv)
{
  // Options come first, so that help and usage errors end the program before any meson is made.
  const Options options = ParseOptions(argc, argv);
  try {
    options.construct();
  } catch (const std::exception& error) {
    // Nothing has gone to stdout by this point, so a failure leaves no partial table behind, just
    // this message and status 1.
    std::fprintf(stderr, "meson-table: making the mesons failed: %s\n", error.what());
    return 1;
  }

  const std::vector<const ZefParticleDefinition*> mesons = ListedMesons();
  switch (options.form) {
    case Form::Readable:
      PrintReadable(mesons);
      break;
    case Form::MesonCsv:
      PrintMesonCsv(mesons);
      break;
    case Form::ChannelCsv:
      PrintChannelCsv(mesons);
      break;
  }
  // Output may still sit in the buffer, so it is flushed here and a failed write, such as on a
  // full disk, becomes status 1.
  return std::fflush(stdout) == 0 ? 0 : 1;
}
