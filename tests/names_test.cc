// The catalogue of the mesons and its names table: its 28 mesons against the
// project's one list of the classes and the data tables, its PDG spellings
// against the Particle Data Group's own tables in tests/data, its lookups,
// groups and suggestions, and the copy of the names on the tool's page.

#include "FieldSpellings.hh"
#include "MesonAccessors.hh"
#include "MesonData.hh"
#include "PageSection.hh"
#include "PdgEditions.hh"
#include "ZefCatalogue.hh"
#include "ZefMesonConstructor.hh"
#include "ZefNames.hh"
#include "ZefParticleDefinition.hh"
#include "ZefParticleTable.hh"
#include "ZefPhysics.hh"
#include "ZefSpellings.hh"

#include <gtest/gtest.h>

#include <cctype>
#include <cstddef>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <span>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#if !defined(ZEF_TEST_DATA_DIR) || !defined(ZEF_DOCS_DIR)
#error "ZEF_TEST_DATA_DIR and ZEF_DOCS_DIR must be defined"
#endif

namespace
{
using zef::catalogue::Meson;
using zef::catalogue::Names;

std::string Text(const char* text) { return text == nullptr ? "(none)" : text; }

// Every spelling of a meson: its table name and its names row's.
std::set<std::string> Spellings(const Meson& meson)
{
  std::set<std::string> spellings = {meson.name, meson.names->decayFileName};
  if (meson.names->typed != nullptr) spellings.insert(meson.names->typed);
  for (const char* pdg : meson.names->pdgNames) {
    if (pdg != nullptr) spellings.insert(pdg);
  }
  return spellings;
}

// Each of the 28, in the list's order, is the class the list names there,
// with the name, code, group and antiparticle the data tables give it, its
// class's accessor, and a row of the names table.
TEST(Catalogue, HoldsTheClassesOfTheMesonList)
{
  const std::vector<MesonAccessors>& classes = AllMesonAccessors();
  const std::vector<ExpectedMeson>& expected = ExpectedMesons();
  const std::span<const Meson> mesons = zef::catalogue::Mesons();
  ASSERT_EQ(mesons.size(), classes.size());
  ASSERT_EQ(mesons.size(), expected.size());
  for (std::size_t i = 0; i < classes.size(); ++i) {
    const Meson& m = mesons[i];
    const ExpectedMeson& e = expected[i];
    SCOPED_TRACE(e.className + " (" + e.name + ")");
    EXPECT_EQ(Text(m.name), e.name) << "name";
    EXPECT_EQ(m.code, e.pdgEncoding) << "code";
    EXPECT_EQ(Text(m.group), e.group) << "group";
    EXPECT_EQ(m.definition, classes[i].definition) << "accessor";
    ASSERT_NE(m.names, nullptr) << "names row";
    EXPECT_EQ(m.names->code, e.pdgEncoding) << "names row's code";
    // The layer's convention: an anti code of 0 means the negative code.
    const int antiCode = e.antiPdgEncoding != 0 ? e.antiPdgEncoding : -e.pdgEncoding;
    const ExpectedMeson* anti = nullptr;
    for (const ExpectedMeson& other : expected) {
      if (other.pdgEncoding == antiCode) anti = &other;
    }
    ASSERT_NE(anti, nullptr) << "no meson with the anti code " << antiCode;
    EXPECT_EQ(Text(zef::catalogue::Antiparticle(m).name), anti->name) << "antiparticle";
    EXPECT_EQ(zef::catalogue::AntiparticleName(e.name), anti->name) << "antiparticle by name";
  }
  EXPECT_EQ(zef::catalogue::AntiparticleName("anti_nu_mu"), "nu_mu") << "another particle";
  EXPECT_EQ(zef::catalogue::AntiparticleName("tau-"), std::nullopt) << "an unknown particle";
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

TEST(Names, SpellsThePdgNamesAsTheEditionsWriteThem)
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
      const Meson* meson = zef::catalogue::FindMeson(static_cast<long long>(m.pdgEncoding));
      ASSERT_NE(meson, nullptr);
      std::set<std::string> tableSpellings;
      for (const char* pdg : meson->names->pdgNames) {
        if (pdg != nullptr) tableSpellings.insert(pdg);
      }
      EXPECT_EQ(tableSpellings, PdgSpellings(m, entry->second)) << "PDG names";
    }
  }
}

// Every spelling names one meson alone, and a name the table gives another
// particle is none of them.
TEST(Names, EverySpellingNamesOneMeson)
{
  std::map<std::string, std::string> owner;
  for (const Meson& meson : zef::catalogue::Mesons()) {
    for (const std::string& spelling : Spellings(meson)) {
      const auto [at, inserted] = owner.emplace(spelling, meson.name);
      EXPECT_TRUE(inserted) << "'" << spelling << "' names both " << at->second << " and "
                            << meson.name;
      const Meson* found = zef::catalogue::FindMeson(spelling);
      EXPECT_EQ(found, &meson) << "'" << spelling << "' of " << meson.name;
    }
  }
  for (const zef::physics::OtherParticle& other : zef::physics::OtherParticles()) {
    const Names* names = zef::catalogue::NamesOf(other.code);
    ASSERT_NE(names, nullptr) << other.name << ": no names row";
    EXPECT_EQ(owner.count(other.name), 0U) << other.name;
    EXPECT_EQ(owner.count(names->decayFileName), 0U) << names->decayFileName;
  }
}

// The spellings physicists type, each transcribed from the field's usage;
// beside the field's shared ones, more of them and words that name none.
TEST(Names, FindsTheFieldsSpellings)
{
  std::vector<FieldSpelling> cases = FieldSpellings();
  cases.insert(cases.end(),
               {
                 {"eta'(958)0", "eta_prime"},
                 {"B_s0", "Bs0"},
                 {"anti-B(s)0", "anti_Bs0"},
                 {"Upsilon", "Upsiron"},
                 {"pi0", "pi0"},
                 {"π-", "pi-"},
                 {"π0", "pi0"},
                 {"K0L", nullptr},  // no convention writes it so
                 {"k+", nullptr},   // case counts
                 {"kaon+ ", nullptr},
                 {"", nullptr},
                 {"gamma", nullptr},  // not a meson
                 {"anti-nu_mu", nullptr},
               });
  for (const FieldSpelling& c : cases) {
    const Meson* found = zef::catalogue::FindMeson(std::string_view(c.spelling));
    EXPECT_EQ(found == nullptr ? "(none)" : Text(found->name), Text(c.meson))
      << "'" << c.spelling << "'";
  }
}

// One lookup for every kind of key, over this process's particle table with
// the light group made: a meson held, one of a group not made (found, no
// definition), another particle, a code, and words that are none.
TEST(Catalogue, FindsAMesonByOneLookup)
{
  ZefMesonConstructor::ConstructLightMesons();
  const ZefParticleTable& table = *ZefParticleTable::GetParticleTable();
  struct Case
  {
    const char* word;
    const char* meson;  // the library's meson found, or null
    bool held;          // the table holds its definition
    bool byCode;
  };
  const std::vector<Case> cases = {
    {"kaon+", "kaon+", true, false},
    {"K(L)0", "kaon0L", true, false},
    {"eta'", "eta_prime", true, false},
    {"321", "kaon+", true, true},
    {"-321", "kaon-", true, true},
    {"+321", "kaon+", true, true},
    {"B(s)0", "Bs0", false, false},  // the bottom group is not made
    {"-511", "anti_B0", false, true},
    {"gamma", nullptr, false, false},  // not a meson, and not held
    {"99999999999", nullptr, false, true},
    {"-", nullptr, false, false},
    {"3-2", nullptr, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("'") + c.word + "'");
    const zef::catalogue::Found found = zef::catalogue::FindWord(table, c.word);
    EXPECT_EQ(found.meson == nullptr ? "(none)" : Text(found.meson->name), Text(c.meson));
    EXPECT_EQ(found.definition != nullptr, c.held) << "held";
    EXPECT_EQ(found.byCode, c.byCode) << "by code";
    if (found.definition != nullptr && found.meson != nullptr) {
      EXPECT_EQ(found.definition->GetPDGEncoding(), found.meson->code) << "definition";
    }
  }
  // The light group's mesons the table holds, in the order they entered it.
  std::vector<std::string> held;
  for (const ZefParticleDefinition* d :
       zef::catalogue::Held(table, zef::catalogue::FindGroup("light"))) {
    held.emplace_back(d->GetParticleName());
  }
  EXPECT_EQ(held,
            (std::vector<std::string>{"pi+",
                                      "pi-",
                                      "pi0",
                                      "eta",
                                      "eta_prime",
                                      "kaon+",
                                      "kaon-",
                                      "kaon0",
                                      "anti_kaon0",
                                      "kaon0L",
                                      "kaon0S"}));
  EXPECT_TRUE(zef::catalogue::Held(table, zef::catalogue::FindGroup("charm")).empty());
}

TEST(Catalogue, NamesTheConstructorsGroups)
{
  std::vector<std::string> names;
  for (const zef::catalogue::Group& g : zef::catalogue::Groups()) names.emplace_back(g.name);
  EXPECT_EQ(names, (std::vector<std::string>{"light", "charm", "bottom"}));
  EXPECT_EQ(zef::catalogue::FindGroup("Light"), nullptr);
  EXPECT_EQ(zef::catalogue::FindGroup(""), nullptr);
}

TEST(Names, SuggestsTheClosestMesons)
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
    {"etxy", {}},          // four characters allow one edit; eta is two away
    {"pion", {"pi+", "pi-", "pi0"}},
    {"Pion", {"pi+", "pi-", "pi0"}},
    {"psi", {"J/psi"}},
    {"Y(1S)", {"Upsiron"}},
    {"KLong", {"kaon0L"}},
    {"KShort", {"kaon0S"}},
    {"Kbar0", {"anti_kaon0"}},
    {"K0bar", {"anti_kaon0"}},
    {"B0bar", {"anti_B0"}},
    {"D0bar", {"anti_D0"}},
    {"Bsbar0", {"anti_Bs0"}},
    {"bar", {}},
    {"D*0", {}},  // an excited state: D0 is another particle
    {"K*+", {}},
    {"nonesuch", {}},
    {"", {}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(zef::catalogue::Suggestions(c.unknown), c.suggestions) << "'" << c.unknown << "'";
  }
}

// The negative of a self-conjugate meson's code names nothing, and says why.
TEST(Names, SaysWhyANegativeCodeNamesNothing)
{
  struct Case
  {
    long long code;
    const char* said;
  };
  const std::vector<Case> cases = {
    {-111, "; pi0 (111) is its own antiparticle"},
    {-221, "; eta (221) is its own antiparticle"},
    {-443, "; J/psi (443) is its own antiparticle"},
    {-553, "; Upsiron (553) is its own antiparticle"},
    {-211, ""},  // pi-
    {111, ""},
    {-999, ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(zef::catalogue::AboutCode(c.code), c.said) << c.code;
  }
}

// The labels of a particle the table does not know: its name, made safe.
TEST(Names, KeepsTheNameOfAParticleItDoesNotKnow)
{
  EXPECT_EQ(zef::catalogue::HtmlLabel("a<b>&\"c"), "a&lt;b&gt;&amp;&quot;c");
  EXPECT_EQ(zef::catalogue::LatexLabel("x_1#"), R"(\mathrm{x\_1\#})");
  EXPECT_EQ(zef::catalogue::DecayFileName("tau-"), "tau-");
  EXPECT_EQ(zef::catalogue::DecayFileName("anti_nu_mu"), "anti-nu_mu");
}

// The tool's page shows the table in its section on names: every row of
// it, field by field.
TEST(Names, IsTheDocumentationsTable)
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
  // Each particle: its table name, group ("" for another particle) and names row.
  std::vector<std::tuple<std::string, std::string, const Names*>> particles;
  for (const Meson& m : zef::catalogue::Mesons()) particles.emplace_back(m.name, m.group, m.names);
  for (const zef::physics::OtherParticle& other : zef::physics::OtherParticles()) {
    particles.emplace_back(other.name, "", zef::catalogue::NamesOf(other.code));
  }
  std::size_t shown = 0;
  for (const auto& [name, group, p] : particles) {
    SCOPED_TRACE(name);
    ASSERT_NE(p, nullptr) << "no names row";
    const auto row = rows.find(code(name));
    ASSERT_NE(row, rows.end()) << "the page has no row";
    ++shown;
    std::string pdg;
    for (const char* pdgName : p->pdgNames) {
      if (pdgName != nullptr) pdg += (pdg.empty() ? "" : ", ") + code(pdgName);
    }
    const std::vector<std::string> expected = {code(name),
                                               std::to_string(p->code),
                                               group,
                                               pdg,
                                               code(p->decayFileName),
                                               code(p->html),
                                               code(p->latex)};
    EXPECT_EQ(row->second, expected);
  }
  EXPECT_EQ(rows.size(), shown) << "rows for particles the table does not hold";
}
}  // namespace
