/*
 * Numbers and raw bytes become text here, with no state kept between calls. Format is the base of
 * the readable, signed and percent forms and of the octal escapes, while Shortest relies on
 * std::to_chars. Quoted wraps what Escaped returns, and ShownFileName falls back on Quoted.
 */
#include "ZefText.hh"

#include <charconv>
#include <cstdarg>
#include <cstdio>
#include <system_error>

namespace zef::text
{
std::string Shortest(double value)
{
  char text[32];
  const std::to_chars_result result = std::to_chars(text, text + sizeof text, value);
  if (result.ec != std::errc()) return "?";  // cannot happen: 32 bytes hold any double
  // std::to_chars writes no terminating null, so the end pointer sets the length.
  return std::string(text, result.ptr);
}

std::string Readable(double value) { return Format("%.10g", value); }

// "%+d" would write zero as "+0", hence the separate format.
std::string Signed(int value) { return Format(value == 0 ? "%d" : "%+d", value); }

std::string Signed(double value)
{
  // A zero is unsigned, -0 too.
  return value == 0 ? std::string("0") : Format("%+.10g", value);
}

std::string Percent(double ratio) { return Format("%.4g %%", 100 * ratio); }

std::string Format(const char* format, ...)
{
  std::va_list arguments;
  va_start(arguments, format);
  std::va_list again;
  // The measuring pass uses up `arguments`, so the writing pass needs its own copy.
  va_copy(again, arguments);
  const int size = std::vsnprintf(nullptr, 0, format, arguments);
  va_end(arguments);
  std::string text;
  // A negative size reports a formatting error; it gives an empty string, as does a size of zero.
  if (size > 0) {
    // The extra byte takes vsnprintf's terminating null and is then dropped: "+3" measures 2, is
    // written into 3 and ends as 2.
    text.resize(static_cast<std::size_t>(size) + 1);
    std::vsnprintf(text.data(), text.size(), format, again);
    text.pop_back();
  }
  va_end(again);
  return text;
}

std::string Escaped(std::string_view text)
{
  std::string escaped;
  for (const char c : text) {
    // Where char is signed, 0xff would be negative; as unsigned it is 255 and prints as \377.
    const auto byte = static_cast<unsigned char>(c);
    switch (c) {
      case '\\':
        escaped += "\\\\";
        // `continue` goes on to the next character, skipping the generic handling after the
        // switch.
        continue;
      case '\'':
        escaped += "\\'";
        continue;
      case '\a':
        escaped += "\\a";
        continue;
      case '\b':
        escaped += "\\b";
        continue;
      case '\f':
        escaped += "\\f";
        continue;
      case '\n':
        escaped += "\\n";
        continue;
      case '\r':
        escaped += "\\r";
        continue;
      case '\t':
        escaped += "\\t";
        continue;
      case '\v':
        escaped += "\\v";
        continue;
      default:
        break;
    }
    if (byte >= 0x20 && byte < 0x7f) {
      escaped += c;
    } else {
      // Always three digits, so a digit that follows in the text cannot be read as part of the
      // escape.
      escaped += Format("\\%03o", static_cast<unsigned>(byte));
    }
  }
  return escaped;
}

std::string Quoted(std::string_view text)
{
  std::string quoted(1, '\'');
  quoted += Escaped(text);
  quoted += '\'';
  return quoted;
}

std::string ShownFileName(std::string_view name)
{
  constexpr std::string_view kPlain =
    "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789/._-+,:=@%";
  // An empty name is quoted too, so the message shows '' rather than nothing.
  if (!name.empty() && name.find_first_not_of(kPlain) == std::string_view::npos) {
    return std::string(name);
  }
  return Quoted(name);
}

std::string CsvRecord(const std::vector<std::string>& fields)
{
  std::string line;
  for (std::size_t i = 0; i < fields.size(); ++i) {
    if (i != 0) line += ',';
    const std::string& field = fields[i];
    // An empty field passes this test and adds nothing, so three of them give ",,".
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
  return line + '\n';
}
}  // namespace zef::text
