#!/usr/bin/env bash
# libZefmesons against a particle-management layer that is not ours, the way
# a host builds it:
#   1. builds and installs the foreign layer (layer/) as the package
#      ZefParticles into <work>/host;
#   2. builds libZefmesons from <source dir> with ZEF_BUNDLED_PARTICLES=OFF
#      against it (a library-only build) and installs it into
#      <work>/zefmesons, checking that nothing of the bundled layer is there;
#   3. builds the checking program (checker/) against the installed
#      Zefmesons package and runs it both ways (fresh, adopt).
#
# Usage: build-and-run.sh <source dir> <work dir>
# Tools come from CMAKE and CXX if set; cmake itself honours CMAKE_GENERATOR.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source=$(cd "${1:?usage: $0 <source dir> <work dir>}" && pwd)
work=${2:?usage: $0 <source dir> <work dir>}
cmake=${CMAKE:-cmake}
cxx=${CXX:-c++}

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

rm -rf "$work"
mkdir -p "$work"
work=$(cd "$work" && pwd)
host=$work/host
zefmesons=$work/zefmesons
common=(-DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_COMPILER="$cxx"
        -DCMAKE_FIND_USE_PACKAGE_REGISTRY=OFF -DCMAKE_INSTALL_LIBDIR=lib)

echo "--- the foreign layer"
"$cmake" -S "$here/layer" -B "$work/layer-build" "${common[@]}" -DCMAKE_INSTALL_PREFIX="$host"
"$cmake" --build "$work/layer-build"
"$cmake" --install "$work/layer-build"

echo "--- libZefmesons against it"
"$cmake" -S "$source" -B "$work/zefmesons-build" "${common[@]}" -DZEF_BUNDLED_PARTICLES=OFF \
  -DZEF_WARNINGS_AS_ERRORS=ON -DCMAKE_PREFIX_PATH="$host" -DCMAKE_INSTALL_PREFIX="$zefmesons"
found=$(sed -n 's/^ZefParticles_DIR:[A-Z]*=//p' "$work/zefmesons-build/CMakeCache.txt")
[ "$(realpath "$found")" = "$(realpath "$host/lib/cmake/ZefParticles")" ] ||
  fail "the build found ZefParticles in $found, not in the foreign layer's install"
"$cmake" --build "$work/zefmesons-build"
"$cmake" --install "$work/zefmesons-build"
# The install ships the meson library only.
if bundled=$(find "$zefmesons" \( -name 'libZefParticles*' -o -name ZefParticles -o \
  -name 'zefparticles.pc' -o -name 'ZefParticleTable.hh' -o -name 'ZefString.hh' \) | grep .); then
  fail "the install holds parts of the bundled layer:"$'\n'"$bundled"
fi
readelf -d "$zefmesons/lib/libZefmesons.so.1" | grep -q "NEEDED.*\[libHostParticles\.so\.3\]" ||
  fail "libZefmesons is not linked against the foreign layer"

echo "--- the checking program against the installed package"
"$cmake" -S "$here/checker" -B "$work/checker-build" "${common[@]}" \
  -DCMAKE_PREFIX_PATH="$zefmesons;$host" \
  -DZEF_TEST_SUPPORT_DIR="$source/tests/support" \
  -DZEF_MESON_CLASSES_DIR="$work/zefmesons-build/generated"
"$cmake" --build "$work/checker-build"
for mode in fresh adopt; do
  "$work/checker-build/check-foreign-layer" "$mode"
done
