#ifndef MesonTable_PdgTable_hh
#define MesonTable_PdgTable_hh

// A mass-and-width table in the Particle Data Group's fixed-column Monte
// Carlo format, as its own '*' lines describe it:
//
//   columns   1-32   up to four particle codes, 8 columns each
//            34-51   mass, GeV         53-60, 62-69   its + and - errors
//            71-88   width, GeV        90-97, 99-106  its + and - errors
//           108-128  name, left-justified, and the charge states,
//                    right-justified: one per code, in the codes' order
//
// with columns 33, 52, 61, 70, 89, 98 and 107 blank. A value and its errors
// may be blank together: the file gives none. Lines that begin with '*' are
// documentation; the first of them is the file's title.

#include <map>
#include <optional>
#include <stdexcept>
#include <string>

namespace zef::meson_table
{
// A value with its errors, all in MeV: the file's GeV with the decimal point
// moved, so 1.3957039E-01 GeV reads as the double nearest 139.57039. The
// errors are magnitudes; they are absent where the file gives the value
// alone.
struct PdgMeasurement
{
  double value = 0;
  std::optional<double> plusError;
  std::optional<double> minusError;
};

struct PdgEntry
{
  int code = 0;            // positive
  int chargeInThirds = 0;  // the charge of the particle with this code, in e/3
  std::optional<PdgMeasurement> mass;
  std::optional<PdgMeasurement> width;
  std::string name;
  int line = 0;
};

// A file that cannot be read or does not fit the layout. `line` is 0 where
// the trouble is the file as a whole.
class PdgFileError : public std::runtime_error
{
 public:
  PdgFileError(int line, const std::string& what) : std::runtime_error(what), fLine(line) {}
  int Line() const { return fLine; }

 private:
  int fLine;
};

class PdgTable
{
 public:
  // Reads and checks the whole file ("-": the standard input); throws
  // PdgFileError at the first line that does not fit, so a table is either
  // complete or not made at all.
  static PdgTable Read(const std::string& path);

  // The entry of a positive code, or null.
  const PdgEntry* Find(int code) const;
  // The text of the first documentation line, without its '*'.
  const std::string& Title() const { return fTitle; }

 private:
  std::map<int, PdgEntry> fEntries;
  std::string fTitle;
};
}  // namespace zef::meson_table

#endif
