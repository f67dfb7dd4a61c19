# Turns one page of docs/ from the Markdown a forge shows into the Markdown
# the site is made from. The pages link each other as forges do, by relative
# file name and the anchor a forge gives a heading (contract.md#threads,
# #threads); Doxygen resolves a file link by its absolute path, which breaks
# at a blank in it, and knows no such anchors. So each heading gets a label
# of its own, the page's name for the first, page_anchor for the others, and
# each link to a page or a heading becomes a reference to its label: page
# names and labels then hold no path, and the site is the same wherever the
# tree and the build are.
#
# Usage: awk -v page=NAME -v out=FILE -f ZefSitePage.awk PAGE.md
# NAME is the page's file name without .md; mainpage is the site's front
# page, whose label is Doxygen's own, index.

# A label from a page's name or a forge's anchor: dashes become underscores.
function label(name) {
  gsub(/-/, "_", name)
  return name
}

function page_label(name) {
  return name == "mainpage" ? "index" : label(name)
}

# The anchor a forge makes of a heading: lower case, blanks as dashes, and
# nothing but letters, digits, dashes and underscores.
function anchor(heading) {
  heading = tolower(heading)
  gsub(/[^a-z0-9 _-]/, "", heading)
  gsub(/ /, "-", heading)
  return heading
}

# The text with each link to a page of docs/ or to a heading made a reference.
function references(text,    done, target, name, fragment, hash) {
  done = ""
  while (match(text, /\]\([a-z0-9-]*(\.md)?(#[a-z0-9_-]+)?\)/)) {
    target = substr(text, RSTART + 2, RLENGTH - 3)
    hash = index(target, "#")
    name = hash ? substr(target, 1, hash - 1) : target
    fragment = hash ? substr(target, hash + 1) : ""
    if (name == "" && fragment == "" || name != "" && name !~ /\.md$/) {
      done = done substr(text, 1, RSTART + RLENGTH - 1)
    } else {
      sub(/\.md$/, "", name)
      if (name == "") name = page
      done = done substr(text, 1, RSTART) "(@ref " \
        (fragment == "" ? page_label(name) : label(name) "_" label(fragment)) ")"
    }
    text = substr(text, RSTART + RLENGTH)
  }
  return done text
}

/^```/ { fenced = !fenced; print > out; next }
fenced { print > out; next }
/^#+ / {
  level = index($0, " ") - 1
  heading = substr($0, level + 2)
  if (!titled) {
    titled = 1
    # The front page is Doxygen's index, a label it gives itself.
    print substr($0, 1, level) " " references(heading) \
      (page == "mainpage" ? "" : " {#" page_label(page) "}") > out
  } else {
    print substr($0, 1, level) " " references(heading) " {#" label(page) "_" label(anchor(heading)) "}" > out
  }
  next
}
{ print references($0) > out }
