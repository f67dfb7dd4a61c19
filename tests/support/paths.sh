# shellcheck shell=bash
# What the test scripts share for paths that may hold blanks (sourced, not
# run): where a program loads a library from, and pkg-config's output as
# the words it means.

# zef_loaded_path PROGRAM SONAME: the path the dynamic linker loads SONAME
# from for PROGRAM, as ldd shows it ("SONAME => PATH (ADDRESS)"); nothing
# where it does not load it.
zef_loaded_path() {
  local name=${2//./\\.}
  ldd "$1" | sed -n "s/^[[:space:]]*$name => \\(.*\\) (0x[0-9a-f]*)\$/\\1/p"
}

# zef_pkg_config_words TEXT: the words of pkg-config's output TEXT, each
# ended by a NUL, for mapfile -d ''. pkg-config writes a blank within a word
# as "\ "; read without -r undoes each backslash escape, and runs nothing.
zef_pkg_config_words() {
  local words
  # shellcheck disable=SC2162  # the backslashes are pkg-config's escapes, to be undone
  read -a words <<<"$1"
  [ ${#words[@]} -eq 0 ] || printf '%s\0' "${words[@]}"
}
