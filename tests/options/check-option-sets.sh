#!/usr/bin/env bash
# The build's option sets: every combination of ZEF_BUILD_TESTS,
# ZEF_BUILD_TOOLS, ZEF_BUILD_BENCHMARKS and ZEF_BUILD_PYTHON configures, and
# the sets a packager builds on their own build and hold what they promise:
#   the library alone      libZefmesons and libZefParticles, nothing more;
#   the tools alone        meson-table, which runs;
#   the Python module alone  the extension, which Python imports.
# The builds are unoptimised: whether a set builds does not depend on it.
#
# Usage: check-option-sets.sh <source dir> <work dir>
# Tools come from CMAKE and CXX if set, Python from ZEF_PYTHON (default
# /usr/bin/python3); cmake itself honours CMAKE_GENERATOR and
# CMAKE_BUILD_PARALLEL_LEVEL. Exit status: 0 passed, 1 a set failed, 2 a
# usage error.
set -euo pipefail
# The builds here are projects of their own: run from a make (a package
# build's tests), they must not inherit its job slots.
unset MAKEFLAGS MFLAGS MAKELEVEL
program=${0##*/}
if [ $# -ne 2 ]; then
  printf '%s: expected <source dir> <work dir>\n' "$program" >&2
  exit 2
fi
source=$(cd "$1" && pwd)
work=$2
cmake=${CMAKE:-cmake}
cxx=${CXX:-c++}
python=${ZEF_PYTHON:-/usr/bin/python3}
options=(ZEF_BUILD_TESTS ZEF_BUILD_TOOLS ZEF_BUILD_BENCHMARKS ZEF_BUILD_PYTHON)

rm -rf "$work"
mkdir -p "$work"
work=$(cd "$work" && pwd)

# configure DIR VALUE...: the four options in their order, each ON or OFF.
configure() {
  local dir=$1 flags=() i
  shift
  for i in "${!options[@]}"; do flags+=("-D${options[$i]}=$1") && shift; done
  "$cmake" -S "$source" -B "$dir" -DCMAKE_BUILD_TYPE=None -DCMAKE_CXX_COMPILER="$cxx" \
    -DZEF_WARNINGS_AS_ERRORS=ON -DPython3_EXECUTABLE="$python" "${flags[@]}" >"$dir.log" 2>&1
}

failed=0
printf '%-6s %-6s %-11s %-7s %s\n' tests tools benchmarks python result
for n in $(seq 0 15); do
  values=()
  for bit in 3 2 1 0; do
    if (((n >> bit) & 1)); then values+=(ON); else values+=(OFF); fi
  done
  dir=$work/$(IFS=-; echo "${values[*]}")
  if configure "$dir" "${values[@]}"; then
    result="configures"
  else
    result="FAILS: $(grep -m1 -E 'CMake Error|Error' "$dir.log" || tail -n 1 "$dir.log")"
    failed=1
  fi
  printf '%-6s %-6s %-11s %-7s %s\n' "${values[@]}" "$result"
done
[ "$failed" -eq 0 ] || { echo "FAIL: some option sets do not configure (logs in $work)" >&2; exit 1; }

fail() {
  echo "FAIL: $*" >&2
  exit 1
}
# build NAME DIR: DIR built, its output in DIR.build.log.
build() {
  "$cmake" --build "$2" >"$2.build.log" 2>&1 ||
    { tail -n 30 "$2.build.log" >&2; fail "the $1 does not build (log: $2.build.log)"; }
}
# The files a build made that a package could ship: shared objects and
# programs, without CMake's own.
products() {
  find "$1" -path "$1/CMakeFiles" -prune -o -type f \( -name '*.so*' -o -perm -u+x \) -print |
    sed "s|^$1/||" | sort
}

library=$work/OFF-OFF-OFF-OFF
build "library alone" "$library"
held=$(products "$library")
expected=$'toolkit_interface/libZefParticles.so.1.0.0\nlibZefmesons.so.1.0.0'
[ "$(sort <<<"$held")" = "$(sort <<<"$expected")" ] ||
  fail "the library alone builds:"$'\n'"$held"$'\n'"not just the two libraries"
echo "library alone: builds the two libraries and nothing else"

tools=$work/OFF-ON-OFF-OFF
build "tools alone" "$tools"
rows=$("$tools/meson-table/meson-table" --csv) || fail "meson-table of the tools alone exited $?"
[ "$(wc -l <<<"$rows")" -eq 29 ] || fail "meson-table --csv printed $(wc -l <<<"$rows") lines, not 29"
echo "tools alone: builds, and meson-table lists the 28 mesons"

python_set=$work/OFF-OFF-OFF-ON
build "Python module alone" "$python_set"
count=$(PYTHONPATH=$python_set/python PYTHONDONTWRITEBYTECODE=1 "$python" -c \
  'import zefmesons; zefmesons.construct(); print(len(zefmesons.particles()))') ||
  fail "the Python module alone does not import"
[ "$count" = 28 ] || fail "the Python module alone made $count particles, not 28"
echo "Python module alone: builds, and makes the 28 mesons"
