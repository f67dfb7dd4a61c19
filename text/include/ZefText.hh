#ifndef ZefText_hh
#define ZefText_hh

// The number and text forms that the project's programs share (meson-table,
// the checks, the PDG reader and the Python module): shortest doubles, the
// readable and signed numbers of the tool's listings, printf into strings,
// escaping for messages, CSV records. Internal: neither installed nor
// exported.

#include <string>
#include <string_view>
#include <vector>

namespace zef::text
{
// The shortest text that reads back as exactly `value`.
std::string Shortest(double value);

// A value as the readable listings write it: ten significant digits
// ("%.10g"), enough for every value of the tables.
std::string Readable(double value);

// Quantum numbers and charges as the listings write them: a sign before
// every non-zero value (+1, -1, 0; +0.5).
std::string Signed(int value);
std::string Signed(double value);

// The parts one after the other.
template <class... Parts>
std::string Concat(const Parts&... parts)
{
  std::string text;
  (text.append(std::string_view(parts)), ...);
  return text;
}

// A ratio as a percentage to four significant digits, as the pictures and
// the short descriptions write it: 0.6355 is "63.55 %", 0.5 "50 %".
std::string Percent(double ratio);

// printf into a string.
std::string Format(const char* format, ...) __attribute__((format(printf, 1, 2)));

// `text` with every byte that is not printable ASCII, and the backslash and
// the single quote, written as a C escape (\n, \t, \033, ...), so that an
// echoed argument or file line can never act on the terminal.
std::string Escaped(std::string_view text);

// 'text', escaped: how a message shows an argument.
std::string Quoted(std::string_view text);

// A file name as a message starts with it: as it is when it holds only
// characters that need no quoting, else quoted.
std::string ShownFileName(std::string_view name);

// One CSV record with its line break. A field holding a comma, a quote or a
// line break is quoted, with its quotes doubled (RFC 4180).
std::string CsvRecord(const std::vector<std::string>& fields);
}  // namespace zef::text

#endif
