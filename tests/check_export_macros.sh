#!/bin/sh
# The installed export marks, as the compiler sees them: default visibility
# where the toolchain has the attribute (GCC and clang define __GNUC__),
# nothing for a static archive (ZEFMESONS_STATIC, ZEFPARTICLES_STATIC) or a
# toolchain without it (shown by undefining the compiler's own macros).
#
# Usage: check_export_macros.sh CXX INCLUDE_DIR LAYER_INCLUDE_DIR
set -eu
cxx=${1:?usage: $0 CXX INCLUDE_DIR LAYER_INCLUDE_DIR}
include=${2:?usage: $0 CXX INCLUDE_DIR LAYER_INCLUDE_DIR}
layer=${3:?usage: $0 CXX INCLUDE_DIR LAYER_INCLUDE_DIR}
visible='__attribute__((visibility("default")))'
failures=0

# expect HEADER MACRO EXPANSION [FLAG...]
expect() {
  header=$1 macro=$2 expected=$3
  shift 3
  got=$(printf '#include "%s"\n[%s]\n' "$header" "$macro" |
    "$cxx" -E -P -I"$include" -I"$layer" "$@" -x c++ - | grep '^\[') || got="(no output)"
  if [ "$got" != "[$expected]" ]; then
    echo "FAIL: $macro with '$*' is $got, expected [$expected]" >&2
    failures=$((failures + 1))
  fi
}

for pair in "ZefmesonsExport.hh ZEFMESONS_API ZEFMESONS_STATIC" \
  "ZefParticlesExport.hh ZEFPARTICLES_API ZEFPARTICLES_STATIC"; do
  # shellcheck disable=SC2086 # the pair splits into its three words
  set -- $pair
  expect "$1" "$2" "$visible"
  expect "$1" "$2" "" "-D$3"
  expect "$1" "$2" "" -U__GNUC__ -U__clang__
  # One library's static archive leaves the other's mark as it is.
  other=ZEFPARTICLES_STATIC
  [ "$3" = ZEFPARTICLES_STATIC ] && other=ZEFMESONS_STATIC
  expect "$1" "$2" "$visible" "-D$other"
done
[ "$failures" -eq 0 ] || exit 1
echo "the export marks: default visibility, none for a static archive or another toolchain"
