#ifndef ZefPdg_hh
#define ZefPdg_hh

// Particle Data Group mass and width tables, read and compared with the
// particle table's mesons. What each call returns and throws:
//
//   Table::ReadFile(path)        the whole file ("-": the standard input)
//   Table::ReadStream(file, name) the rest of an open stream
//   Table::ReadText(text, name)   a table held in memory
//     return a Table that holds every data line, or throw FileError at the
//     first trouble: a table is complete or not made at all. FileError's
//     what() is the message a program prints after its own name,
//     "FILE:LINE: problem" for a line that does not fit the layout or a read
//     that fails after the stream has given something, "FILE: problem" when
//     the file cannot be opened, is a directory, holds no data line or fails
//     as a whole before giving anything; Line() is the line number, or none
//     in the second case. Nothing else is thrown but std::bad_alloc.
//   Table::Find(code)            the entry of a positive code, or null
//   Compare(meson, table)        one meson's row of the comparison; never
//                                throws but std::bad_alloc
//   Compare(mesons, table)       the rows, in the order given
//   ComparisonColumns()          the columns of the comparison's rows, in
//                                order: each its name and a row's value
//   ComparisonCsv(rows)          the rows as CSV in those columns, header
//                                first; an empty field wherever a row holds
//                                no value
//
// The layout, as the files' own '*' lines describe it:
//
//   columns   1-32   up to four particle codes, 8 columns each
//            34-51   mass, GeV         53-60, 62-69   its + and - errors
//            71-88   width, GeV        90-97, 99-106  its + and - errors
//           108-128  name, left-justified, and the charge states,
//                    right-justified: one per code, in the codes' order
//
// with columns 33, 52, 61, 70, 89, 98 and 107 blank and nothing past column
// 128. A value and its errors may be blank together: the file gives none.
// A number is a decimal with an optional sign and an optional exponent of
// one optional sign and digits, read by value (E-017 is E-17); a non-zero
// number beyond a double's range or below its smallest normal value is out
// of range, and a zero is +0 however written. Lines that begin with '*' are
// documentation, of any length; the first of them is the file's title (its
// first 4,096 characters). Blank lines are skipped; a line may end in CR LF;
// a UTF-8 byte-order mark may open the file.

#include <cstdint>
#include <cstdio>
#include <map>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

class ZefParticleDefinition;

namespace zef::pdg
{
// A value with its errors, all in MeV: the file's GeV with the decimal point
// moved, so 1.3957039E-01 GeV reads as the double nearest 139.57039. The
// errors are magnitudes, absent where the file gives the value alone.
// `lastDigit` is what one unit in the last digit the file writes is worth:
// 1.3957039E-01 GeV states the value to 1E-08 GeV (seven decimals times
// 1E-01), 1E-05 MeV.
struct Measurement
{
  double value = 0;
  std::optional<double> plusError;
  std::optional<double> minusError;
  double lastDigit = 0;
};

// One particle code of a data line. A line with several codes gives an entry
// for each, with the line's mass and width and the code's own charge.
struct Entry
{
  int code = 0;            // positive
  int chargeInThirds = 0;  // the charge of the particle with this code, in e/3
  std::optional<Measurement> mass;
  std::optional<Measurement> width;
  std::uint64_t line = 0;  // where the file gives it, counted from 1
};

class FileError : public std::runtime_error
{
 public:
  FileError(const std::string& file, std::optional<std::uint64_t> line, const std::string& problem);

  // The file as messages show it: its name, quoted and escaped where it
  // needs to be, or "-" for the standard input.
  const std::string& File() const { return fFile; }
  std::optional<std::uint64_t> Line() const { return fLine; }
  // The message without the file and line.
  const std::string& Problem() const { return fProblem; }

 private:
  std::string fFile;
  std::optional<std::uint64_t> fLine;
  std::string fProblem;
};

class Table
{
 public:
  static Table ReadFile(const std::string& path);
  // Reads `file` up to its end and leaves it open; `name` is what messages
  // call it.
  static Table ReadStream(std::FILE* file, const std::string& name);
  static Table ReadText(std::string_view text, const std::string& name);

  const Entry* Find(int code) const;
  // Every entry, by code.
  const std::map<int, Entry>& Entries() const { return fEntries; }
  // The text of the first documentation line, without its '*' and the
  // spaces around it.
  const std::string& Title() const { return fTitle; }

 private:
  std::map<int, Entry> fEntries;
  std::string fTitle;
};

// One quantity of one meson, MeV. Where the difference is less than half a
// unit in the last digit the file writes, it is 0 and so is the pull: the
// two agree to the file's precision.
struct Quantity
{
  double ours = 0;
  std::optional<double> pdg;         // the file's value
  std::optional<double> error;       // the file's error on the side of the
                                     // difference (+ for a zero difference)
  std::optional<double> difference;  // ours - file
  std::optional<double> pull;        // difference / error; none for a
                                     // non-zero difference and a zero error
};

// Whether `quantity` lies more than three errors from the file: |pull| > 3.
bool BeyondThreeErrors(const Quantity& quantity);

// One meson against the file. A meson with a negative code is compared with
// the file's entry of the positive one: the same mass and width, the
// opposite charge.
struct Comparison
{
  std::string name;
  int code = 0;
  const Entry* entry = nullptr;  // into the table; null: the code is not in the file
  Quantity mass;
  Quantity width;
  std::optional<double> lifetime;     // ns; none where the meson sets none (0)
  std::optional<double> pdgLifetime;  // ns: hbar over the file's width, if > 0
  std::optional<bool> chargeAgrees;   // none: not in the file
  bool beyondThreeErrors = false;     // |pull| > 3 in mass or width
};

// A row's entry points into `table`, which must outlive the rows: a
// temporary table, which would die first, is refused.
Comparison Compare(const ZefParticleDefinition& meson, const Table& table);
std::vector<Comparison> Compare(const std::vector<const ZefParticleDefinition*>& mesons,
                                const Table& table);
Comparison Compare(const ZefParticleDefinition& meson, Table&& table) = delete;
std::vector<Comparison> Compare(const std::vector<const ZefParticleDefinition*>& mesons,
                                Table&& table) = delete;

// A row's value in one column: none (std::monostate) where the row holds
// nothing there, else a name, a code, a number (MeV, ns or a pull) or a
// flag.
using ColumnValue = std::variant<std::monostate, std::string, int, double, bool>;

// One column of the comparison's rows, as the CSV and the Python module's
// dicts both give them.
struct ComparisonColumn
{
  std::string_view name;  // "mass_pull"
  ColumnValue (*value)(const Comparison& row);
};

// name, pdg, mass_MeV, pdg_mass_MeV, pdg_mass_err_MeV, mass_pull, width_MeV,
// pdg_width_MeV, pdg_width_err_MeV, width_pull, lifetime_ns, pdg_lifetime_ns,
// charge_agrees, beyond_three_errors (in mass or width), then
// mass_beyond_three_errors and width_beyond_three_errors, each quantity's
// own: the one statement of the columns and their order.
std::span<const ComparisonColumn> ComparisonColumns();

// The rows in ComparisonColumns(): doubles in their shortest exact form,
// flags 1 or 0, an empty field for none.
std::string ComparisonCsv(const std::vector<Comparison>& rows);
}  // namespace zef::pdg

#endif
