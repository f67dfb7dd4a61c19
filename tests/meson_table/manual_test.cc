// The manual page against the help.

#include "MesonTableRun.hh"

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
  std::set<std::string> manOptions, manStatuses, sections;
  std::string section, line, previous;
  const std::regex longOption(R"(\\-\\-([a-z]+(?:\\-[a-z]+)*))");
  const std::regex status(R"(^\.B ([0-9]+)$)");
  while (std::getline(manual, line)) {
    if (line.starts_with(".SH ")) {
      section = line.substr(4);
      sections.insert(section);
    }
    std::smatch match;
    if (previous == ".TP" && section == "OPTIONS" && std::regex_search(line, match, longOption)) {
      manOptions.insert("--" + std::regex_replace(match[1].str(), std::regex(R"(\\-)"), "-"));
    }
    if (previous == ".TP" && section == "EXIT STATUS" && std::regex_match(line, match, status)) {
      manStatuses.insert(match[1]);
    }
    previous = line;
  }

  const Result help = RunMesonTable({"--help"});
  ExpectExit(help, 0);
  std::set<std::string> helpOptions, helpStatuses;
  for (const std::string& helpLine : Lines(help.out)) {
    std::smatch match;
    if (std::regex_match(helpLine, match, std::regex(R"(^ +(?:-[A-Za-z], )?(--[a-z-]+)[= ].*)"))) {
      helpOptions.insert(match[1]);
    }
    if (std::regex_match(helpLine, match, std::regex(R"(^ ([0-9]+)  .*)"))) {
      helpStatuses.insert(match[1]);
    }
  }
  EXPECT_EQ(helpOptions,
            (std::set<std::string>{"--group",
                                   "--csv",
                                   "--channels-csv",
                                   "--compare-pdg",
                                   "--check",
                                   "--dot",
                                   "--cc",
                                   "--dec",
                                   "--help",
                                   "--version"}));
  EXPECT_EQ(manOptions, helpOptions);
  EXPECT_EQ(helpStatuses, (std::set<std::string>{"0", "1", "2", "3", "4"}));
  EXPECT_EQ(manStatuses, helpStatuses);
  for (const char* wanted : {"SYNOPSIS", "OPTIONS", "EXIT STATUS", "SEE ALSO"}) {
    EXPECT_EQ(sections.count(wanted), 1U) << "the page has no section " << wanted;
  }
}
}  // namespace
