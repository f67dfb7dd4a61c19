// Writes the project's transcription of the meson data (MesonData) as JSON
// on stdout, so the Python tests hold the module against the same expected
// values as every other test. Doubles are written with 17 significant
// digits, which read back as exactly the same double.

#include "MesonData.hh"

#include <cstdio>
#include <string>

namespace
{
std::string Json(const std::string& text)
{
  std::string quoted = "\"";
  for (const char c : text) {
    if (c == '"' || c == '\\') {
      quoted += '\\';
      quoted += c;
    } else if (static_cast<unsigned char>(c) < 0x20) {
      char escape[8];
      std::snprintf(escape, sizeof escape, "\\u%04x", static_cast<unsigned>(c));
      quoted += escape;
    } else {
      quoted += c;
    }
  }
  return quoted + '"';
}

std::string Json(double value)
{
  char text[32];
  std::snprintf(text, sizeof text, "%.17g", value);
  // Written as a float, so Python reads a float even where the value is whole.
  const std::string written = text;
  return written.find_first_of(".e") == std::string::npos ? written + ".0" : written;
}

std::string Json(int value) { return std::to_string(value); }
std::string Json(bool value) { return value ? "true" : "false"; }
}  // namespace

int main()
{
  std::string out = "[\n";
  bool firstMeson = true;
  for (const ExpectedMeson& m : ExpectedMesons()) {
    if (!firstMeson) out += ",\n";
    firstMeson = false;
    out += "{\"class_name\": " + Json(m.className) + ", \"short_name\": " + Json(m.shortName) +
           ", \"group\": " + Json(m.group) + ", \"name\": " + Json(m.name) +
           ", \"mass\": " + Json(m.mass) + ", \"width\": " + Json(m.width) +
           ", \"charge\": " + Json(m.charge) + ", \"doubled_spin\": " + Json(m.doubledSpin) +
           ", \"parity\": " + Json(m.parity) + ", \"c_conjugation\": " + Json(m.cConjugation) +
           ", \"doubled_isospin\": " + Json(m.doubledIsospin) +
           ", \"doubled_isospin3\": " + Json(m.doubledIsospin3) +
           ", \"g_parity\": " + Json(m.gParity) + ", \"pdg\": " + Json(m.pdgEncoding) +
           ", \"anti_pdg\": " + Json(m.antiPdgEncoding) + ", \"lifetime\": " + Json(m.lifetime) +
           ", \"subtype\": " + Json(m.subType) + ", \"has_decay_table\": " + Json(m.hasDecayTable) +
           ", \"channels\": [";
    bool firstChannel = true;
    for (const ExpectedChannel& c : m.channels) {
      if (!firstChannel) out += ", ";
      firstChannel = false;
      out += "{\"parent\": " + Json(c.parent) + ", \"kind\": " + Json(c.kind) +
             ", \"branching_ratio\": " + Json(c.branchingRatio) + ", \"daughters\": [";
      for (int i = 0; i < c.numberOfDaughters; ++i) {
        out += (i == 0 ? "" : ", ") + Json(c.daughters[static_cast<std::size_t>(i)]);
      }
      out += "]}";
    }
    out += "]}";
  }
  out += "\n]\n";
  return std::fputs(out.c_str(), stdout) < 0 || std::fflush(stdout) != 0 ? 1 : 0;
}
