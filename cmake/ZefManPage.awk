# Turns the manual page meson-table.1, as configured, into a page of the
# site in Markdown, so the site shows the page `man meson-table` shows: its
# sections as headings, each .TP item as a list item with its term, bold as
# code, italics as emphasis, a .nf block as a fenced block. It knows the
# requests and escapes the page uses (.TH .SH .SS .PP .TP .RS .RE .br .nf .fi,
# the font requests .B .I and their alternations, \f, \-, \(en, \(lq, \(rq, \(->,
# \e, \&) and fails on any other, so a page that grows a new one is not
# rendered wrongly. Text is escaped for Doxygen's Markdown.
#
# Usage: awk -v label=LABEL -v out=FILE -f ZefManPage.awk PAGE.1

function fail(message) {
  printf "%s:%d: %s\n", FILENAME, FNR, message > "/dev/stderr"
  failed = 1
  exit 1
}

# Plain text, escaped where Doxygen's Markdown would read a command, a tag
# or an emphasis in it.
function plain(text) {
  gsub(/\\/, "\\\\", text)
  gsub(/[@<>&#%$*_`|]/, "\\\\&", text)
  # Two dashes stay two, not an en dash.
  gsub(/--/, "\\--", text)
  return text
}

# The troff escapes of one piece of text, which stays within one font.
function unescape(text,    rest) {
  gsub(/\\-/, "-", text)
  gsub(/\\\(en/, "–", text)
  gsub(/\\\(lq/, "“", text)
  gsub(/\\\(rq/, "”", text)
  gsub(/\\\(->/, "→", text)
  gsub(/\\&/, "", text)
  gsub(/\\e/, "\001", text)
  if (text ~ /\\/) fail("an escape this converter does not know: " text)
  gsub(/\001/, "\\", text)
  return text
}

# Text in one font: B bold (a code span), I italic, R roman.
function styled(text, font) {
  text = unescape(text)
  if (text == "") return ""
  # A quote in a code span of one backtick reads as a quotation's end.
  if (font == "B") return index(text, "'") ? "`` " text " ``" : "`" text "`"
  if (font == "I") return "*" plain(text) "*"
  return plain(text)
}

# Text with inline font changes (\fB, \fI, \fR, \fP), starting in font.
function inline(text, font,    done, at, code) {
  done = ""
  while ((at = index(text, "\\f")) > 0) {
    done = done styled(substr(text, 1, at - 1), font)
    code = substr(text, at + 2, 1)
    if (code == "P") code = "R"
    if (code !~ /^[BIR]$/) fail("an unknown font \\f" code)
    font = code
    text = substr(text, at + 3)
  }
  return done styled(text, font)
}

# The arguments of a request, quoted ones as one word.
function arguments(text, words,    count, word) {
  count = 0
  while (text != "") {
    sub(/^[ \t]+/, "", text)
    if (text == "") break
    if (substr(text, 1, 1) == "\"") {
      text = substr(text, 2)
      at = index(text, "\"")
      if (at == 0) fail("an unclosed quote")
      word = substr(text, 1, at - 1)
      text = substr(text, at + 1)
    } else {
      match(text, /^[^ \t]+/)
      word = substr(text, 1, RLENGTH)
      text = substr(text, RLENGTH + 1)
    }
    words[++count] = word
  }
  return count
}

# A font request: .B and .I set their words in one font, the alternations
# (.BR, .RB, .BI, .IR, .RI, .IB) switch between two fonts word by word.
function font_request(request, text,    words, count, i, fonts, done) {
  count = arguments(text, words)
  fonts = request
  if (length(fonts) == 1) {
    done = ""
    for (i = 1; i <= count; i++) done = done (i > 1 ? " " : "") words[i]
    return inline(done, fonts)
  }
  done = ""
  for (i = 1; i <= count; i++) done = done inline(words[i], substr(fonts, (i - 1) % 2 + 1, 1))
  return done
}

function emit(text) {
  if (term) {
    print "- " text > out
    term = 0
    item = 1
    return
  }
  print (item ? "  " : "") text > out
}

function paragraph() {
  print "" > out
  item = 0
}

BEGIN { item = 0; term = 0; block = 0 }

block && /^\.fi/ { print (item ? "  " : "") "```" > out; block = 0; next }
block { print (item ? "  " : "") unescape($0) > out; next }

/^\.TH / {
  count = arguments(substr($0, 5), words)
  name = tolower(words[1])
  print "# " name "(" words[2] ") {#" label "}" > out
  print "" > out
  print "The manual page, as `man " name "` shows it (" plain(words[4]) ", " words[3] ")." > out
  next
}
/^\.SH / { paragraph(); print "## " plain(unescape(substr($0, 5))) > out; print "" > out; next }
/^\.SS / { paragraph(); print "### " plain(unescape(substr($0, 5))) > out; print "" > out; next }
/^\.PP/ { paragraph(); next }
/^\.TP/ { paragraph(); term = 1; next }
/^\.RS/ || /^\.RE/ { next }
# A line break within a paragraph, as in the synopsis.
/^\.br/ { print (item ? "  " : "") "<br>" > out; next }
/^\.nf/ { print "" > out; print (item ? "  " : "") "```" > out; block = 1; next }
/^\.(B|I|BR|RB|BI|IB|IR|RI)( |$)/ {
  request = substr($1, 2)
  emit(font_request(request, substr($0, length($1) + 2)))
  next
}
/^\./ { fail("a request this converter does not know: " $1) }
{ emit(inline($0, "R")) }

END { if (block && !failed) fail("an .nf block without its .fi") }
