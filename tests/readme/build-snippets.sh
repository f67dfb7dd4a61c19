#!/usr/bin/env bash
# Builds and runs the README's code snippets as they stand against an
# installed tree: the whole app.cc with its whole CMakeLists.txt, and the
# pkg-config command lines. The README's prefix /opt/zefmesons is replaced by
# <prefix>, and its library directory /opt/zefmesons/lib by <prefix>/<libdir>
# (lib/x86_64-linux-gnu in a Debian build, say); the program must print what
# the README says it prints. Where ZEF_PYTHON names the Python interpreter
# the install's Python module was built for, the README's Python example
# runs as its command line says, with that interpreter first on the PATH,
# and must print the README's output block for it; so does its pandas
# example, run the same way, where that interpreter has pandas.
#
# Usage: build-snippets.sh <README.md> <prefix> <work dir> [<libdir>]
# Tools come from CMAKE and CXX if set; cmake itself honours CMAKE_GENERATOR.
set -euo pipefail
# The builds here are projects of their own: run from a make (a package
# build's tests), they must not inherit its job slots, or make warns that
# the -j given by CMAKE_BUILD_PARALLEL_LEVEL resets them.
unset MAKEFLAGS MFLAGS MAKELEVEL
readme=${1:?usage: $0 <README.md> <prefix> <work dir>}
installed=$(cd "${2:?prefix}" && pwd)
work=${3:?work dir}
libdir=${4:-lib}
cmake=${CMAKE:-cmake}
cxx=${CXX:-c++}

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# The fenced block after the line <!-- snippet: NAME --> (or <!-- KIND: NAME -->).
snippet() {
  awk -v marker="<!-- ${2:-snippet}: $1 -->" '
    $0 == marker { armed = 1; next }
    armed && /^```/ { if (inside) exit; inside = 1; next }
    inside { print }' "$readme"
}

# The snippets are shell and CMake code as a user writes them, with the
# prefix in it unquoted: they get a path of plain characters, a link to the
# install, so that a blank or a quote in the real one neither splits nor
# changes their commands.
link_dir=$(mktemp -d /tmp/zef-readme.XXXXXX)
trap 'rm -rf "$link_dir"' EXIT
prefix=$link_dir/prefix
ln -s "$installed" "$prefix"
# The pkg-config files hold the real prefix of their install, which the
# link is to keep out of the snippets: theirs are copies with the link's.
# (The installed files themselves are checked by the consumer's test.)
mkdir "$link_dir/pkgconfig"
for pc in "$installed/$libdir/pkgconfig/"*.pc; do
  sed "s|^prefix=.*|prefix=$prefix|" "$pc" >"$link_dir/pkgconfig/${pc##*/}"
done

rm -rf "$work"
mkdir -p "$work/src"
for name in app.cc CMakeLists.txt build-with-pkg-config.sh; do
  snippet "$name" | sed "s|/opt/zefmesons/lib/pkgconfig|$link_dir/pkgconfig|g;
    s|/opt/zefmesons/lib/|$prefix/$libdir/|g; s|/opt/zefmesons|$prefix|g" >"$work/src/$name"
  [ -s "$work/src/$name" ] || fail "the README has no snippet $name"
done
# shellcheck disable=SC2016  # the backquotes are the README's, not a command
expected=$(sed -n 's/^It prints `\([^`]*\)`.*/\1/p' "$readme")
[ -n "$expected" ] || fail "the README does not say what app.cc prints"

# The installed package's files are dated by the clock of their install,
# which may run ahead of the files' own (a build with the clock moved):
# without regeneration rules ninja does not re-run CMake over them for ever.
# This configure runs every time anyway.
"$cmake" -S "$work/src" -B "$work/cmake" -DCMAKE_CXX_COMPILER="$cxx" \
  -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_USE_PACKAGE_REGISTRY=OFF \
  -DCMAKE_SUPPRESS_REGENERATION=ON
"$cmake" --build "$work/cmake"
printed=$("$work/cmake/app")
[ "$printed" = "$expected" ] || fail "app (CMake) prints '$printed', the README says '$expected'"

printed=$(cd "$work/src" && CXX="$cxx" bash -euo pipefail build-with-pkg-config.sh)
[ "$printed" = "$expected" ] || fail "app (pkg-config) prints '$printed', the README says '$expected'"
echo "the README's snippets build and print: $printed"

# A Python snippet, run as run-example.sh runs example.py, must print the
# README's output block for it.
run_python_snippet() {
  local name=$1 expected printed
  snippet "$name" >"$work/src/$name"
  [ -s "$work/src/$name" ] || fail "the README has no snippet $name"
  expected=$(snippet "$name" output)
  [ -n "$expected" ] || fail "the README does not say what $name prints"
  sed "s|example\.py|$name|g" "$work/src/run-example.sh" >"$work/src/run-$name.sh"
  printed=$(cd "$work/src" && PATH="$python_dir:$PATH" bash -euo pipefail "run-$name.sh")
  [ "$printed" = "$expected" ] ||
    fail "$name prints:"$'\n'"$printed"$'\n'"the README says:"$'\n'"$expected"
}

if [ -n "${ZEF_PYTHON:-}" ]; then
  python_dir=$(dirname "$ZEF_PYTHON")
  snippet run-example.sh | sed "s|/opt/zefmesons|$prefix|g" >"$work/src/run-example.sh"
  [ -s "$work/src/run-example.sh" ] || fail "the README has no snippet run-example.sh"
  run_python_snippet example.py
  echo "the README's Python example prints what the README says"
  # The pandas example needs pandas, which tools/install-deps test installs.
  if "$ZEF_PYTHON" -c "import pandas" 2>/dev/null; then
    run_python_snippet table.py
    echo "the README's pandas example prints what the README says"
  else
    echo "the README's pandas example not run: $ZEF_PYTHON has no pandas"
  fi
fi
