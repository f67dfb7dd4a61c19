# Turns NEWS, the release notes in plain text, into a page of the site in
# Markdown: its first line is the page's introduction, "* " starts a
# release's heading and "** " a part of it, and the rest (paragraphs and
# "- " items) is kept, escaped where Doxygen's Markdown would read a
# command, a tag or an emphasis in it.
#
# Usage: awk -v label=LABEL -v out=FILE -f ZefNewsPage.awk NEWS

function plain(text) {
  gsub(/\\/, "\\\\", text)
  gsub(/[@<>&#%$*_`|]/, "\\\\&", text)
  # Two dashes stay two, not an en dash.
  gsub(/--/, "\\--", text)
  return text
}

NR == 1 {
  print "# NEWS {#" label "}" > out
  print "" > out
  print plain($0) > out
  next
}
/^\*\* / { print "### " plain(substr($0, 4)) > out; next }
/^\* / { print "## " plain(substr($0, 3)) > out; next }
/^- / { print "- " plain(substr($0, 3)) > out; next }
{ print plain($0) > out }
