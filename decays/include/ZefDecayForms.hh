#ifndef ZefDecayForms_hh
#define ZefDecayForms_hh

// The forms of generated decays: the summary of a run (per channel of the
// primary the count, the count its ratio expects, and the chi-square over
// the channels), one CSV row per particle, and HepMC3's ASCII format.
// Internal to the project's programs.

#include "ZefDecays.hh"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace zef::decays
{
// Counts the primary's channels over the batches it is given.
class Summary
{
 public:
  explicit Summary(const Generator& generator);
  void Add(const Batch& batch);
  // The readable summary; `first` the first event's number.
  std::string Text(std::uint64_t first) const;
  const std::vector<std::uint64_t>& Counts() const { return fCounts; }
  // The chi-square of the counts against the ratios, its degrees of
  // freedom, and its p-value.
  double ChiSquare() const;
  int DegreesOfFreedom() const;

 private:
  const Generator& fGenerator;
  std::vector<std::uint64_t> fCounts;
  std::uint64_t fEvents = 0;
};

// "event,index,parent,pdg,name,status,px,py,pz,e", with ",x,y,z,t" where the
// generator places vertices, and a line break.
std::string CsvHeader(const Generator& generator);
// The batch's rows, one line each; every double in its shortest exact form.
void AppendCsv(const Generator& generator, const Batch& batch, std::string& out);

// Writes events to a HepMC3 ASCII file: units MeV and mm, one vertex per
// decay (at the decay's place and c t where vertices are drawn), status 2
// for a particle that decayed and 1 for a final one.
class HepMC3File
{
 public:
  // Throws std::runtime_error when the file cannot be opened.
  HepMC3File(const std::string& path, const Generator& generator);
  ~HepMC3File();
  HepMC3File(const HepMC3File&) = delete;
  HepMC3File& operator=(const HepMC3File&) = delete;
  void Write(const Batch& batch);
  // Closes it; false if a write failed.
  bool Close();

 private:
  struct Impl;
  std::unique_ptr<Impl> fImpl;
};

// The final states, one line each: the probability, as a percentage too,
// and the particles.
std::string FinalStatesText(const std::vector<FinalState>& states);

// Comma-separated names ("pi+,pi-"; "" none); nothing for nothing.
std::optional<std::vector<std::string>> SplitNames(const std::optional<std::string>& names);

// A progress bar on standard error for a run of `events` decays of `meson`,
// where standard error is a terminal and the run is long (a million events
// or more); else nothing.
std::function<void(std::uint64_t)> ProgressOnTerminal(const std::string& meson,
                                                      std::uint64_t events);
}  // namespace zef::decays

#endif
