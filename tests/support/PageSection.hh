#ifndef ZefTests_PageSection_hh
#define ZefTests_PageSection_hh

#include <string>
#include <vector>

// The lines of one section of a Markdown page of docs/: those after the
// heading whose text is `heading` (without its #s), up to the next heading
// of the same or a higher level, its subsections included. A line in a
// fenced code block is never a heading. A page that cannot be read, or that
// has the heading not exactly once, fails the calling test and gives no
// lines.
std::vector<std::string> PageSection(const std::string& path, const std::string& heading);

#endif
