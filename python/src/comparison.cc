// The comparison with a PDG mass and width table, as meson-table's CSV form
// gives it: one dict per meson keyed by the CSV's columns, None for an
// empty field. zefmesons.compare_pdg() wraps it.

#include "ZefParticleDefinition.hh"
#include "ZefPdg.hh"
#include "ZefPython.hh"

#include <pybind11/stl.h>

#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <memory>
#include <stdexcept>

namespace zef::python
{
namespace
{
struct FileCloser
{
  void operator()(std::FILE* file) const { std::fclose(file); }
};

// OSError with `error`'s errno, naming the file as it was given.
[[noreturn]] void RaiseOSError(int error, const py::object& shown)
{
  errno = error;
  PyErr_SetFromErrnoWithFilenameObject(PyExc_OSError, shown.ptr());
  throw py::error_already_set();
}

template <class Value>
py::object Optional(const std::optional<Value>& value)
{
  return value ? py::cast(*value) : py::none();
}

// The CSV's column names, from the comparison's own CSV header.
std::vector<std::string> ComparisonColumns()
{
  const std::string csv = pdg::ComparisonCsv({});
  std::vector<std::string> columns;
  std::size_t start = 0;
  const std::size_t end = csv.find('\n');
  while (start <= end) {
    const std::size_t comma = std::min(csv.find(',', start), end);
    columns.push_back(csv.substr(start, comma - start));
    start = comma + 1;
  }
  return columns;
}

py::dict ComparisonRow(const std::vector<std::string>& columns, const pdg::Comparison& c)
{
  // In the CSV's column order.
  const std::vector<py::object> values = {
    Shown(c.name),
    py::cast(c.code),
    py::cast(c.mass.ours),
    Optional(c.mass.pdg),
    Optional(c.mass.error),
    Optional(c.mass.pull),
    py::cast(c.width.ours),
    Optional(c.width.pdg),
    Optional(c.width.error),
    Optional(c.width.pull),
    Optional(c.lifetime),
    Optional(c.pdgLifetime),
    Optional(c.chargeAgrees),
    py::cast(c.beyondThreeErrors),
  };
  if (values.size() != columns.size()) {
    throw std::logic_error("the comparison's CSV has " + std::to_string(columns.size()) +
                           " columns, the Python rows " + std::to_string(values.size()));
  }
  py::dict row;
  for (std::size_t i = 0; i < values.size(); ++i) row[py::str(columns[i])] = values[i];
  return row;
}

// (title, rows): the file `path` read first, then the mesons `mesons()`
// gives compared with it, so that a file that cannot be read makes
// nothing. `shown` is the path as the caller gave it, for OSError.
py::tuple ComparePdg(const py::bytes& path, const py::object& shown, const py::object& mesons)
{
  const std::string name = path;
  if (name.find('\0') != std::string::npos) {
    throw py::value_error("compare_pdg(): embedded null byte in the path " +
                          py::repr(shown).cast<std::string>());
  }
  // The file is opened here, so that a file that cannot be read raises
  // OSError with its errno, as Python's own open() does.
  const std::unique_ptr<std::FILE, FileCloser> file(std::fopen(name.c_str(), "r"));
  if (!file) RaiseOSError(errno, shown);
  struct stat status
  {};
  if (fstat(fileno(file.get()), &status) == 0 && S_ISDIR(status.st_mode)) {
    RaiseOSError(EISDIR, shown);
  }
  std::optional<pdg::Table> table;
  try {
    table = pdg::Table::ReadStream(file.get(), name);
  } catch (const pdg::FileError& error) {
    const int readError = errno;
    if (std::ferror(file.get())) RaiseOSError(readError, shown);
    throw py::value_error(error.what());
  }
  std::vector<const ZefParticleDefinition*> definitions;
  for (const Particle& p : mesons().cast<std::vector<Particle>>()) definitions.push_back(&*p);
  const std::vector<std::string> columns = ComparisonColumns();
  py::list rows;
  for (const pdg::Comparison& row : pdg::Compare(definitions, *table)) {
    rows.append(ComparisonRow(columns, row));
  }
  return py::make_tuple(Shown(table->Title()), rows);
}
}  // namespace

void DefineComparison(py::module_& m)
{
  m.def("_compare_pdg",
        &ComparePdg,
        py::arg("path"),
        py::arg("shown"),
        py::arg("mesons"),
        "(title, rows) of the comparison with a PDG table; zefmesons.compare_pdg() wraps it.");
  m.def("_all_mesons", &AllMesons, "The library's 28 mesons, each made on demand, in their order.");
}
}  // namespace zef::python
