/*
 * Extracts one section of a Markdown page in a single pass, collecting lines while level is
 * nonzero.
 */
#include "PageSection.hh"

#include <gtest/gtest.h>

#include <cstddef>
#include <fstream>

namespace
{
// The level of a heading line ("### Text": 3), or 0 for another line.
std::size_t HeadingLevel(const std::string& line)
{
  const std::size_t level = line.find_first_not_of('#');
  // "#tag" gives 0 for want of a space, and so does a line of nothing but #s.
  return level != 0 && level != std::string::npos && line[level] == ' ' ? level : 0;
}
}  // namespace

std::vector<std::string> PageSection(const std::string& path, const std::string& heading)
{
  std::ifstream page(path);
  if (!page) {
    ADD_FAILURE() << "cannot read " << path;
    return {};
  }
  std::vector<std::string> section;
  std::size_t found = 0;
  std::size_t level = 0;  // the section's, while its lines are read
  bool fenced = false;
  std::string line;
  while (std::getline(page, line)) {
    if (line.starts_with("```")) fenced = !fenced;
    const std::size_t lineLevel = fenced ? 0 : HeadingLevel(line);
    // A level 2 section ends at a level 1 or 2 heading, while a level 3 heading is kept as a line.
    if (lineLevel != 0 && level != 0 && lineLevel <= level) level = 0;
    if (lineLevel != 0 && line.substr(lineLevel + 1) == heading) {
      ++found;
      level = lineLevel;
      continue;
    }
    if (level != 0) section.push_back(line);
  }
  // Reading runs to the end of the page so that a repeated heading is counted.
  if (found != 1) {
    ADD_FAILURE() << path << " has " << found << " sections '" << heading << "', not one";
    return {};
  }
  return section;
}
