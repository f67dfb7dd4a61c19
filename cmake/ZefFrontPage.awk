# The site's front page, said once: the README's introduction (everything
# before its first section) and its list of pages (the section
# "Documentation" up to the end of the list), its links to docs/ made links
# between the site's pages, followed by docs/mainpage.md, which holds what
# only the site has (the API reference's overview, the manual page, NEWS).
#
# Usage: awk -f ZefFrontPage.awk README.md docs/mainpage.md > FRONT.md

function site_links(text) {
  gsub(/\]\(docs\//, "](", text)
  return text
}

FNR == 1 { file++ }
file == 1 && /^## / { intro_done = 1; in_docs = ($0 == "## Documentation") }
file == 1 && !intro_done { print site_links($0); next }
file == 1 && in_docs {
  if ($0 ~ /^## /) { print "## The pages"; next }
  if ($0 ~ /^- / || $0 ~ /^  / || !listed) {
    if ($0 ~ /^- /) listed = 1
    print site_links($0)
  } else {
    in_docs = 0
    print ""
  }
  next
}
file == 2 { print }
