// The summary of a run and the CSV form of its particles.

#include "ZefDecayForms.hh"

#include "ZefText.hh"

#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>

namespace zef::decays
{
using text::Concat;
using text::Format;

// The generator is held by reference and must outlive the summary. There is one count for each of
// the primary's channels, in table order, starting at 0.
Summary::Summary(const Generator& generator)
  : fGenerator(generator), fCounts(generator.Channels().size(), 0)
{}

// Batches add up, so a run can be summed piece by piece. They must come from this generator, or
// one with the same channels, because a batch's channel numbers index the counts unchecked.
void Summary::Add(const Batch& batch)
{
  for (const std::int32_t channel : batch.channels) ++fCounts[static_cast<std::size_t>(channel)];
  fEvents += batch.Events();
}

double Summary::ChiSquare() const
{
  double chi2 = 0;
  const std::vector<ChannelInfo>& channels = fGenerator.Channels();
  for (std::size_t c = 0; c < channels.size(); ++c) {
    const double expected = static_cast<double>(fEvents) * channels[c].probability;
    // A channel of ratio 0, or a run with no events, expects nothing and would divide by zero.
    if (expected <= 0) continue;
    const double d = static_cast<double>(fCounts[c]) - expected;
    chi2 += d * d / expected;
  }
  return chi2;
}

// One is taken off because the counts must add up to the number of events. Channels of probability
// 0 are left out here as in ChiSquare, so the two agree; a single open channel gives 0.
int Summary::DegreesOfFreedom() const
{
  int open = 0;
  for (const ChannelInfo& channel : fGenerator.Channels()) open += channel.probability > 0 ? 1 : 0;
  return open - 1;
}

std::string Summary::Text(std::uint64_t first) const
{
  const Settings& settings = fGenerator.GetSettings();
  std::string text = Format("%s: %llu events from event %llu, seed %llu, ",
                            fGenerator.Meson().c_str(),
                            static_cast<unsigned long long>(fEvents),
                            static_cast<unsigned long long>(first),
                            static_cast<unsigned long long>(settings.seed));
  text += settings.momentum == 0
            ? std::string("at rest\n")
            : Concat("momentum ", text::Readable(settings.momentum), " MeV along z\n");
  const double sum = fGenerator.RatioSum();
  // The comparison is exact, so a sum that misses 1 only by rounding gets the note too.
  if (sum != 1) {
    text += Concat("The ratios sum to ",
                   text::Readable(sum),
                   ": each channel is chosen by its ratio over that sum.\n");
  }
  text += Format("%-3s %-36s %9s %12s %14s\n", "#", "channel", "ratio", "count", "expected");
  const std::vector<ChannelInfo>& channels = fGenerator.Channels();
  for (std::size_t c = 0; c < channels.size(); ++c) {
    std::string name = ModelName(channels[c].model);
    name += " ->";
    for (const std::string& product : channels[c].products) name += Concat(" ", product);
    // Channels are numbered from 1, as in the DecayError messages. The ratio is the table's own,
    // while the expected count uses the normalised probability.
    text += Format("%-3zu %-36s %9.6g %12llu %14.1f\n",
                   c + 1,
                   name.c_str(),
                   channels[c].ratio,
                   static_cast<unsigned long long>(fCounts[c]),
                   static_cast<double>(fEvents) * channels[c].probability);
  }
  const int dof = DegreesOfFreedom();
  // With one open channel or no events there is nothing to test, and the line is left out.
  if (dof > 0 && fEvents > 0) {
    const double chi2 = ChiSquare();
    text += Format("chi-square %.4g for %d degree%s of freedom, p-value %.4g\n",
                   chi2,
                   dof,
                   dof == 1 ? "" : "s",
                   ChiSquarePValue(chi2, dof));
  }
  return text;
}

std::string CsvHeader(const Generator& generator)
{
  return generator.GetSettings().vertices
           ? "event,index,parent,pdg,name,status,px,py,pz,e,x,y,z,t\n"
           : "event,index,parent,pdg,name,status,px,py,pz,e\n";
}

namespace
{
// Without a format or precision, to_chars writes the shortest digits that read back to the same
// value, whatever the locale. It adds no terminating null, so the end comes from result.ptr.
template <class T>
void Put(std::string& out, T value)
{
  char buffer[32];
  const std::to_chars_result result = std::to_chars(buffer, buffer + sizeof buffer, value);
  out.append(buffer, result.ptr);
}
}  // namespace

// Rows are added after whatever `out` already holds; clearing it is up to the caller. The field
// order must stay that of CsvHeader.
void AppendCsv(const Generator& generator, const Batch& batch, std::string& out)
{
  const bool vertices = generator.GetSettings().vertices;
  for (const Row& row : batch.rows) {
    Put(out, row.event);
    out += ',';
    Put(out, row.index);
    out += ',';
    Put(out, row.parent);
    out += ',';
    Put(out, row.pdg);
    out += ',';
    const std::string& name = generator.SpeciesName(row.species);
    // Only a name with a comma, quote or line break needs the CSV quoting; others are copied
    // directly.
    if (name.find_first_of(",\"\r\n") == std::string::npos) {
      out += name;
    } else {
      std::string field = text::CsvRecord({name});
      field.pop_back();  // its line break
      out += field;
    }
    out += ',';
    Put(out, row.status);
    for (const double v : {row.px, row.py, row.pz, row.e}) {
      out += ',';
      Put(out, v);
    }
    if (vertices) {
      for (const double v : {row.x, row.y, row.z, row.t}) {
        out += ',';
        Put(out, v);
      }
    }
    out += '\n';
  }
}
std::string FinalStatesText(const std::vector<FinalState>& states)
{
  std::string text;
  for (const FinalState& state : states) {
    std::string particles;
    for (const std::string& name : state.particles) {
      particles += particles.empty() ? name : Concat(" ", name);
    }
    text += Format("%-12.6g %11s  %s\n",
                   state.probability,
                   text::Percent(state.probability).c_str(),
                   particles.c_str());
  }
  return text;
}

// No value and an empty list differ: as Settings::stable, the first selects the decay-length rule,
// the second lets every particle with a decay table decay.
std::optional<std::vector<std::string>> SplitNames(const std::optional<std::string>& names)
{
  if (!names) return std::nullopt;
  std::vector<std::string> list;
  std::size_t start = 0;
  while (start < names->size()) {
    // Without a further comma, find gives npos, which min cuts to the string's length so that the
    // last name is taken. Empty names are dropped: "pi+,,pi-" gives commas at 3 and 4, then the
    // end at 8, hence two names.
    const std::size_t comma = std::min(names->find(',', start), names->size());
    if (comma > start) list.push_back(names->substr(start, comma - start));
    start = comma + 1;
  }
  return list;
}

std::function<void(std::uint64_t)> ProgressOnTerminal(const std::string& meson,
                                                      std::uint64_t events)
{
  constexpr std::uint64_t kLong = 1000000;
  // An empty function is returned here, which Generator::Run tests for before calling.
  if (events < kLong || isatty(STDERR_FILENO) == 0) return {};
  // The name and the total are captured by copy, so the function may outlive the arguments.
  return [meson, events](std::uint64_t done) {
    constexpr int kWidth = 40;
    const double fraction = static_cast<double>(done) / static_cast<double>(events);
    // `done` must not exceed `events`, or the bar would outgrow its width; Run caps it at its
    // count. 250000 of 1000000 fills 10 of the 40 places.
    const int filled = static_cast<int>(fraction * kWidth);
    std::string bar(static_cast<std::size_t>(filled), '#');
    bar.resize(kWidth, ' ');
    // The carriage return redraws the bar over the previous one on the same line.
    std::fprintf(stderr,
                 "\rmeson-table: %s [%s] %3d %%",
                 meson.c_str(),
                 bar.c_str(),
                 static_cast<int>(fraction * 100));
    // Cleared when done, so that the terminal keeps only the output.
    if (done >= events) std::fprintf(stderr, "\r\033[K");
    std::fflush(stderr);
  };
}
}  // namespace zef::decays
