// The manual page against the help.

#include "MesonTableRun.hh"
#include "PageSection.hh"
#include "ZefChecks.hh"

#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace
{
// points to what it builds on.
TEST(MesonTableManual, DescribesTheOptionsAndStatusesOfTheHelp)
{
  std::ifstream manual(MESON_TABLE_MANPAGE);
  ASSERT_TRUE(manual) << "cannot read " << MESON_TABLE_MANPAGE;
  // Sets, so neither the order of entries nor a repeated mention affects the comparisons below.
  std::set<std::string> manOptions, manStatuses, sections;
  std::string section, line, previous;
  // The page's source writes each hyphen as \-, so `\-\-channels\-csv` is captured as
  // `channels\-csv` and becomes "--channels-csv" once unescaped.
  const std::regex longOption(R"(\\-\\-([a-z]+(?:\\-[a-z]+)*))");
  const std::regex status(R"(^\.B ([0-9]+)$)");
  while (std::getline(manual, line)) {
    if (line.starts_with(".SH ")) {
      section = line.substr(4);
      sections.insert(section);
    }
    std::smatch match;
    // Only the line straight after a .TP is an entry's heading, so options mentioned in running
    // text are not collected. The search takes the first long option on the line and passes over a
    // short form before it.
    if (previous == ".TP" && section == "OPTIONS" && std::regex_search(line, match, longOption)) {
      manOptions.insert("--" + std::regex_replace(match[1].str(), std::regex(R"(\\-)"), "-"));
    }
    if (previous == ".TP" && section == "EXIT STATUS" && std::regex_match(line, match, status)) {
      manStatuses.insert(match[1]);
    }
    // Has to come last in the loop: the tests above need the line before the current one.
    previous = line;
  }

  const Result help = RunMesonTable({"--help"});
  ExpectExit(help, 0);
  std::set<std::string> helpOptions, helpStatuses;
  for (const std::string& helpLine : Lines(help.out)) {
    std::smatch match;
    // A long option counts only if "=" or a space follows it: "  -x, --group=NAME" yields
    // "--group".
    if (std::regex_match(helpLine, match, std::regex(R"(^ +(?:-[A-Za-z], )?(--[a-z-]+)[= ].*)"))) {
      helpOptions.insert(match[1]);
    }
    if (std::regex_match(helpLine, match, std::regex(R"(^ ([0-9]+)  .*)"))) {
      helpStatuses.insert(match[1]);
    }
  }
  // Spelled out because comparing the two pages alone would pass if both lacked the same option,
  // or if neither pattern matched anything.
  EXPECT_EQ(helpOptions,
            (std::set<std::string>{"--group",
                                   "--csv",
                                   "--channels-csv",
                                   "--compare-pdg",
                                   "--check",
                                   "--dot",
                                   "--cc",
                                   "--title",
                                   "--dec",
                                   "--photos",
                                   "--help",
                                   "--version"}));
  EXPECT_EQ(manOptions, helpOptions);
  EXPECT_EQ(helpStatuses, (std::set<std::string>{"0", "1", "2", "3", "4", "5"}));
  EXPECT_EQ(manStatuses, helpStatuses);
  for (const char* wanted : {"SYNOPSIS", "OPTIONS", "EXIT STATUS", "SEE ALSO"}) {
    EXPECT_EQ(sections.count(wanted), 1U) << "the page has no section " << wanted;
  }
}
// The rules of --check as the engine lists them, each with its tag, its
// severity and its one line: in the help, the manual page and the tool's
// page of the documentation alike.
TEST(MesonTableManual, ListTheRulesOfTheChecksAsTheEngineDoes)
{
  using zef::checks::Rule;
  // One text per rule, "tag (severity): summary", so that a difference in any of the three parts
  // shows up as a differing set element.
  const auto entry =
    [](const std::string& tag, const std::string& severity, const std::string& summary) {
      return tag + " (" + severity + "): " + summary;
    };
  std::set<std::string> engine;
  for (const Rule& rule : zef::checks::Rules()) {
    engine.insert(entry(rule.tag, zef::checks::SeverityName(rule.severity), rule.summary));
  }

  const Result help = RunMesonTable({"--help"});
  ExpectExit(help, 0);
  std::set<std::string> helpRules;
  // Doubles as the parser's state: empty outside the list of rules, otherwise the severity of the
  // rules being read.
  std::string severity;
  // At least two spaces must separate the tag from its summary, which keeps indented prose with
  // single spaces from matching.
  const std::regex helpRule(R"(^  ([a-z][a-z-]*)  +(\S.*)$)");
  for (const std::string& line : Lines(help.out)) {
    EXPECT_LE(line.size(), 79U) << "too wide for a terminal: " << line;
    if (line.starts_with("The rules of --check")) severity = "violation";
    if (line.starts_with("A warning ")) severity = "warning";
    // An empty line ends the list, so similarly indented lines elsewhere in the help are not taken
    // for rules.
    if (line.empty()) severity.clear();
    std::smatch match;
    if (!severity.empty() && std::regex_match(line, match, helpRule)) {
      helpRules.insert(entry(match[1], severity, match[2]));
    }
  }
  EXPECT_EQ(helpRules, engine) << "the help";

  std::ifstream manual(MESON_TABLE_MANPAGE);
  ASSERT_TRUE(manual) << "cannot read " << MESON_TABLE_MANPAGE;
  std::set<std::string> manRules;
  std::string section, subsection, line, previous, tag;
  const auto unescaped = [](const std::string& text) {
    return std::regex_replace(text, std::regex(R"(\\-)"), "-");
  };
  while (std::getline(manual, line)) {
    if (line.starts_with(".SH ")) section = line.substr(4);
    if (line.starts_with(".SS ")) subsection = line.substr(4);
    if (section == "CHECKS" && previous == ".TP" && line.starts_with(".B ")) {
      // A non-empty tag means that the next line is its summary. Each summary therefore has to
      // stand on a single source line of the page.
      tag = unescaped(line.substr(3));
    } else if (!tag.empty()) {
      // A rule under any other subsection is kept with "?" so that it appears in the failed
      // comparison instead of vanishing.
      manRules.insert(entry(tag,
                            subsection == "Warnings"     ? "warning"
                            : subsection == "Violations" ? "violation"
                                                         : "?",
                            unescaped(line)));
      tag.clear();
    }
    previous = line;
  }
  EXPECT_EQ(manRules, engine) << "the manual page";

  std::set<std::string> docRules;
  // The last group is greedy and runs to the row's closing bar, so bars within a summary stay in
  // it. They are written \| in the table: "a \| b" is compared as "a | b".
  const std::regex docRule(R"(^\| `([a-z-]+)` \| (violation|warning) \| (.*) \|$)");
  for (const std::string& docLine : PageSection(ZEF_TOOL_PAGE, "The rules")) {
    std::smatch match;
    if (std::regex_match(docLine, match, docRule)) {
      docRules.insert(
        entry(match[1], match[2], std::regex_replace(match[3].str(), std::regex(R"(\\\|)"), "|")));
    }
  }
  EXPECT_EQ(docRules, engine) << ZEF_TOOL_PAGE << ", section The rules";
}
}  // namespace
