#ifndef MesonTable_Text_hh
#define MesonTable_Text_hh

// Text forms shared by meson-table's outputs and messages.

#include <string>
#include <string_view>

namespace zef::meson_table
{
// The shortest text that reads back as exactly `value`.
std::string Shortest(double value);

// The parts one after the other.
template <class... Parts>
std::string Concat(const Parts&... parts)
{
  std::string text;
  (text.append(std::string_view(parts)), ...);
  return text;
}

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
}  // namespace zef::meson_table

#endif
