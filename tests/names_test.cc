// The names table: its 28 mesons against the project's one list of the
// classes and what they define, its PDG spellings against the Particle Data
// Group's own tables in tests/data, its lookups and suggestions, and the
// copy of it on the tool's page.

#include "MesonAccessors.hh"
#include "MesonData.hh"
#include "PageSection.hh"
#include "PdgEditions.hh"
#include "ZefNames.hh"
#include "ZefParticleDefinition.hh"

#include <gtest/gtest.h>

#include <cctype>
#include <cstddef>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#if !defined(ZEF_TEST_DATA_DIR) || !defined(ZEF_DOCS_DIR)
#error "ZEF_TEST_DATA_DIR and ZEF_DOCS_DIR must be defined"
#endif

namespace
{
using zef::physics::MesonNames;
using zef::physics::OtherParticleNames;
using zef::physics::ParticleNames;

std::string Text(const char* text) { return text == nullptr ? "(none)" : text; }

// Each of the 28, in the list's order, is the class the list names there:
// its particle name, code, group and antiparticle as the library defines
// them.
TEST(NamesTable, HoldsTheClassesOfTheMesonList)
{
  const std::vector<MesonAccessors>& classes = AllMesonAccessors();
  const std::vector<ParticleNames>& names = MesonNames();
  ASSERT_EQ(names.size(), classes.size());
  for (std::size_t i = 0; i < classes.size(); ++i) {
    const MesonAccessors& c = classes[i];
    const ParticleNames& n = names[i];
    SCOPED_TRACE(c.className);
    const ZefParticleDefinition& definition = *c.definition();
    EXPECT_EQ("Zef" + Text(n.className), c.className) << "class of row " << i;
    EXPECT_EQ(Text(n.name), definition.GetParticleName()) << "name";
    EXPECT_EQ(n.code, definition.GetPDGEncoding()) << "code";
    EXPECT_EQ(Text(n.group), c.group) << "group";
    // The layer's convention: an anti code of 0 means the negative code.
    const int antiCode = definition.GetAntiPDGEncoding() != 0 ? definition.GetAntiPDGEncoding()
                                                              : -definition.GetPDGEncoding();
    const ExpectedMeson* anti = nullptr;
    for (const ExpectedMeson& m : ExpectedMesons()) {
      if (m.pdgEncoding == antiCode) anti = &m;
    }
    ASSERT_NE(anti, nullptr) << "no meson with the anti code " << antiCode;
    EXPECT_EQ(Text(n.antiparticle), anti->name) << "antiparticle";
  }
}

// One data line of a PDG mass and width table: its codes and its name
// field (columns 108 to 128: the name, then the charge states).
struct PdgEntry
{
  std::string name;
  std::string charges;  // "0", "+", "-", or several: "0,+"
};

std::map<int, PdgEntry> ReadEdition(const std::string& path)
{
  std::ifstream file(path);
  EXPECT_TRUE(file) << "cannot read " << path;
  std::map<int, PdgEntry> entries;
  std::string line;
  while (std::getline(file, line)) {
    if (line.empty() || line[0] == '*' || line.size() < 108) continue;
    std::istringstream field(line.substr(107));
    PdgEntry entry;
    field >> entry.name >> entry.charges;
    std::istringstream codes(line.substr(0, 32));
    int code = 0;
    while (codes >> code) entries[code] = entry;
  }
  return entries;
}

// The spellings a meson's PDG entry gives: the name with the charge of the
// code appended (the conjugate charge for a negative code, "anti-" before a
// neutral one), and for a self-conjugate state whose name ends in a mass or
// a level in parentheses ("(958)", "(1S)"), the name alone too.
std::set<std::string> PdgSpellings(const ExpectedMeson& m, const PdgEntry& entry)
{
  EXPECT_EQ(entry.charges.find(','), std::string::npos) << m.name << ": one charge state";
  std::set<std::string> spellings;
  const std::string& charge = entry.charges;
  if (m.pdgEncoding > 0) {
    spellings.insert(entry.name + charge);
  } else if (charge == "0") {
    spellings.insert("anti-" + entry.name + "0");
  } else {
    spellings.insert(entry.name + (charge == "+" ? "-" : "+"));
  }
  const std::size_t open = entry.name.rfind('(');
  const bool massOrLevel = open != std::string::npos && entry.name.back() == ')' &&
                           open + 1 < entry.name.size() &&
                           std::isdigit(static_cast<unsigned char>(entry.name[open + 1])) != 0;
  if (m.antiPdgEncoding == m.pdgEncoding && massOrLevel) spellings.insert(entry.name);
  return spellings;
}

TEST(NamesTable, SpellsThePdgNamesAsTheEditionsWriteThem)
{
  ZEF_SKIP_WITHOUT_EDITION(ZEF_TEST_DATA_DIR "/mass_width_2024.txt");
  ZEF_SKIP_WITHOUT_EDITION(ZEF_TEST_DATA_DIR "/mass_width_2025.txt");
  for (const char* edition : {"mass_width_2024.txt", "mass_width_2025.txt"}) {
    const std::map<int, PdgEntry> entries =
      ReadEdition(std::string(ZEF_TEST_DATA_DIR "/") + edition);
    for (const ExpectedMeson& m : ExpectedMesons()) {
      SCOPED_TRACE(std::string(edition) + ": " + m.name);
      const auto entry = entries.find(m.pdgEncoding < 0 ? -m.pdgEncoding : m.pdgEncoding);
      ASSERT_NE(entry, entries.end()) << "the edition has no line for " << m.pdgEncoding;
      const ParticleNames* names = zef::physics::FindMeson(static_cast<long long>(m.pdgEncoding));
      ASSERT_NE(names, nullptr);
      std::set<std::string> tableSpellings;
      for (const char* pdg : names->pdgNames) {
        if (pdg != nullptr) tableSpellings.insert(pdg);
      }
      EXPECT_EQ(tableSpellings, PdgSpellings(m, entry->second)) << "PDG names";
    }
  }
}

// Every spelling names one meson alone, and a name the table gives another
// particle is none of them.
TEST(NamesTable, EverySpellingNamesOneMeson)
{
  std::map<std::string, std::string> owner;
  for (const ParticleNames& meson : MesonNames()) {
    std::set<std::string> spellings = {meson.name, meson.decayFileName};
    for (const char* pdg : meson.pdgNames) {
      if (pdg != nullptr) spellings.insert(pdg);
    }
    for (const std::string& spelling : spellings) {
      const auto [at, inserted] = owner.emplace(spelling, meson.name);
      EXPECT_TRUE(inserted) << "'" << spelling << "' names both " << at->second << " and "
                            << meson.name;
      const ParticleNames* found = zef::physics::FindMeson(spelling);
      EXPECT_EQ(found, &meson) << "'" << spelling << "' of " << meson.name;
    }
  }
  for (const ParticleNames& other : OtherParticleNames()) {
    EXPECT_EQ(owner.count(other.name), 0U) << other.name;
    EXPECT_EQ(owner.count(other.decayFileName), 0U) << other.decayFileName;
  }
}

// The spellings physicists type, each transcribed from the field's usage.
TEST(NamesTable, FindsTheFieldsSpellings)
{
  struct Case
  {
    const char* spelling;
    const char* meson;  // null: none
  };
  const std::vector<Case> cases = {
    {"K+", "kaon+"},
    {"K-", "kaon-"},
    {"K0", "kaon0"},
    {"anti-K0", "anti_kaon0"},
    {"K(S)0", "kaon0S"},
    {"K(L)0", "kaon0L"},
    {"K_S0", "kaon0S"},
    {"K_L0", "kaon0L"},
    {"eta'", "eta_prime"},
    {"eta'(958)", "eta_prime"},
    {"eta'(958)0", "eta_prime"},
    {"D(s)+", "Ds+"},
    {"D_s-", "Ds-"},
    {"anti-D0", "anti_D0"},
    {"eta(c)(1S)", "etac"},
    {"eta_c", "etac"},
    {"J/psi(1S)", "J/psi"},
    {"B(s)0", "Bs0"},
    {"B_s0", "Bs0"},
    {"anti-B_s0", "anti_Bs0"},
    {"anti-B(s)0", "anti_Bs0"},
    {"anti-B0", "anti_B0"},
    {"B(c)+", "Bc+"},
    {"B_c-", "Bc-"},
    {"Upsilon(1S)", "Upsiron"},
    {"Upsilon", "Upsiron"},
    {"pi0", "pi0"},
    {"K0L", nullptr},  // no convention writes it so
    {"k+", nullptr},   // case counts
    {"kaon+ ", nullptr},
    {"", nullptr},
    {"gamma", nullptr},  // not a meson
    {"anti-nu_mu", nullptr},
  };
  for (const Case& c : cases) {
    const ParticleNames* found = zef::physics::FindMeson(std::string_view(c.spelling));
    EXPECT_EQ(found == nullptr ? "(none)" : Text(found->name), Text(c.meson))
      << "'" << c.spelling << "'";
  }
}

TEST(NamesTable, SuggestsTheClosestMesons)
{
  struct Case
  {
    const char* unknown;
    std::vector<std::string> suggestions;
  };
  const std::vector<Case> cases = {
    {"kaon", {"kaon+", "kaon-", "kaon0"}},
    {"KAON+", {"kaon+"}},
    {"pi", {"pi+", "pi-", "pi0"}},
    {"K", {"kaon+", "kaon-", "kaon0"}},
    {"K0L", {"kaon0", "kaon0L"}},  // one step from K0, a swap from K_L0
    {"K(S)", {"kaon0S"}},          // as near K+, but K(S)0 begins so
    {"Jpsi", {"J/psi"}},
    {"Upsilon(2S)", {"Upsiron"}},
    {"antiB", {"anti_B0"}},
    {"Ups", {"Upsiron"}},  // no name near: the names it begins
    {"nonesuch", {}},
    {"", {}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(zef::physics::Suggestions(c.unknown), c.suggestions) << "'" << c.unknown << "'";
  }
}

// The labels of a particle the table does not know: its name, made safe.
TEST(NamesTable, KeepsTheNameOfAParticleItDoesNotKnow)
{
  EXPECT_EQ(zef::physics::HtmlLabel("a<b>&\"c"), "a&lt;b&gt;&amp;&quot;c");
  EXPECT_EQ(zef::physics::LatexLabel("x_1#"), R"(\mathrm{x\_1\#})");
  EXPECT_EQ(zef::physics::DecayFileName("tau-"), "tau-");
  EXPECT_EQ(zef::physics::DecayFileName("anti_nu_mu"), "anti-nu_mu");
}

// The tool's page shows the table in its section on names: every row of
// it, field by field.
TEST(NamesTable, IsTheDocumentationsTable)
{
  const std::string page = ZEF_DOCS_DIR "/meson-table.md";
  const std::string heading = "The names of the particles";
  SCOPED_TRACE(page + ", section " + heading);
  // Rows "| `name` | code | group | `PDG`, `PDG` | `decay` | `html` | `latex` |".
  std::map<std::string, std::vector<std::string>> rows;
  for (const std::string& line : PageSection(page, heading)) {
    if (!line.starts_with("| `")) continue;  // a row of one of the tables
    std::vector<std::string> cells;
    std::size_t start = 1;
    for (std::size_t bar = line.find(" |", start); bar != std::string::npos;
         bar = line.find(" |", start)) {
      std::string cell = line.substr(start, bar - start);
      cell.erase(0, cell.find_first_not_of(' '));
      cells.push_back(cell);
      start = bar + 2;
    }
    ASSERT_FALSE(cells.empty()) << line;
    EXPECT_TRUE(rows.emplace(cells[0], cells).second) << "twice: " << line;
  }
  // A code span; one holding a quote in double backticks, which Doxygen
  // would otherwise read as quotation marks.
  const auto code = [](const std::string& text) {
    const std::string ticks = text.find('\'') == std::string::npos ? "`" : "``";
    return ticks + text + ticks;
  };
  std::size_t shown = 0;
  for (const std::vector<ParticleNames>* table : {&MesonNames(), &OtherParticleNames()}) {
    for (const ParticleNames& p : *table) {
      SCOPED_TRACE(p.name);
      const auto row = rows.find(code(p.name));
      ASSERT_NE(row, rows.end()) << "the page has no row";
      ++shown;
      std::string pdg;
      for (const char* name : p.pdgNames) {
        if (name != nullptr) pdg += (pdg.empty() ? "" : ", ") + code(name);
      }
      const std::vector<std::string> expected = {code(p.name),
                                                 std::to_string(p.code),
                                                 p.group == nullptr ? "" : p.group,
                                                 pdg,
                                                 code(p.decayFileName),
                                                 code(p.html),
                                                 code(p.latex)};
      EXPECT_EQ(row->second, expected);
    }
  }
  EXPECT_EQ(rows.size(), shown) << "rows for particles the table does not hold";
}
}  // namespace
