// The comparison with a PDG mass and width table, in the columns of
// meson-table's CSV form (the comparison's one table of them): one dict per
// meson, None where the CSV leaves a field empty. zefmesons.compare_pdg()
// wraps it.

#include "ZefParticleDefinition.hh"
#include "ZefPdg.hh"
#include "ZefPython.hh"

#include <pybind11/stl.h>

#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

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

// A column's value as Python holds it: None for none.
struct PythonValue
{
  py::object operator()(std::monostate) const { return py::none(); }
  // A name that is not UTF-8 is shown escaped.
  py::object operator()(const std::string& text) const { return Shown(text); }
  template <class Value>
  py::object operator()(const Value& value) const
  {
    return py::cast(value);
  }
};

// One dict per row, keyed by the comparison's columns in their order.
py::dict ComparisonRow(const pdg::Comparison& c)
{
  py::dict row;
  for (const pdg::ComparisonColumn& column : pdg::ComparisonColumns()) {
    row[py::str(column.name.data(), column.name.size())] =
      std::visit(PythonValue{}, column.value(c));
  }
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
  py::list rows;
  for (const pdg::Comparison& row : pdg::Compare(definitions, *table))
    rows.append(ComparisonRow(row));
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
