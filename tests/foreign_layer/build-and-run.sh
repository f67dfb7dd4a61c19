#!/usr/bin/env bash
# libZefmesons against a particle-management layer that is not ours, the way
# a host builds it, everything under AddressSanitizer and
# UndefinedBehaviorSanitizer (leak checking on):
#   1. builds and installs the foreign layer (layer/) as the package
#      ZefParticles and the pkg-config module host-particles into
#      <work>/host;
#   2. builds libZefmesons from <source dir> with ZEF_BUNDLED_PARTICLES=OFF
#      against it (a library-only build, zefmesons.pc requiring
#      host-particles) and installs it into <work>/zefmesons, checking that
#      nothing of the bundled layer is there;
#   3. builds the checking program (checker/) against the installed
#      Zefmesons package and runs it each way: fresh, adopt, and with the
#      host's Insert throwing at the first, a middle and the last channel of
#      kaon+;
#   4. builds the checking program again from `pkg-config --cflags --libs
#      zefmesons` alone, and runs it;
#   5. installs libZefmesons once more without a module of the host named
#      (<work>/zefmesons-bare): zefmesons.pc then requires nothing and
#      resolves on its own, and the program builds from its flags plus the
#      host library's own, as the porting guide says.
#
# Usage: build-and-run.sh <source dir> <work dir>
# Tools come from CMAKE, CXX and PKG_CONFIG if set; cmake itself honours
# CMAKE_GENERATOR.
set -euo pipefail
# The builds here are projects of their own: run from a make (a package
# build's tests), they must not inherit its job slots, or make warns that
# the -j given by CMAKE_BUILD_PARALLEL_LEVEL resets them.
unset MAKEFLAGS MFLAGS MAKELEVEL
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=tests/support/paths.sh
source "$here/../support/paths.sh"
source=$(cd "${1:?usage: $0 <source dir> <work dir>}" && pwd)
work=${2:?usage: $0 <source dir> <work dir>}
cmake=${CMAKE:-cmake}
cxx=${CXX:-c++}
pkg_config=${PKG_CONFIG:-pkg-config}
sanitize="-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer"
# A library preloaded into every process (a clock shifter, say) comes before
# the sanitizer's runtime, which works after it all the same.
export ASAN_OPTIONS=detect_leaks=1:halt_on_error=1:abort_on_error=0:verify_asan_link_order=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

rm -rf "$work"
mkdir -p "$work"
work=$(cd "$work" && pwd)
host=$work/host
zefmesons=$work/zefmesons
# Each project is given only what it uses, so that CMake has nothing to warn
# about: the layer installs but finds nothing, the checker finds but installs
# nothing.
common=(-DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_COMPILER="$cxx" -DCMAKE_CXX_FLAGS="$sanitize")
installs=(-DCMAKE_INSTALL_LIBDIR=lib)
# The projects that find an install read files dated by the clock of that
# install, which may run ahead of the files' own (a build with the clock
# moved): without regeneration rules ninja does not re-run CMake over them for
# ever. Each is configured afresh anyway.
finds=(-DCMAKE_FIND_USE_PACKAGE_REGISTRY=OFF -DCMAKE_SUPPRESS_REGENERATION=ON)

echo "--- the foreign layer"
"$cmake" -S "$here/layer" -B "$work/layer-build" "${common[@]}" "${installs[@]}" \
  -DCMAKE_INSTALL_PREFIX="$host"
"$cmake" --build "$work/layer-build"
"$cmake" --install "$work/layer-build"

echo "--- libZefmesons against it"
"$cmake" -S "$source" -B "$work/zefmesons-build" "${common[@]}" "${installs[@]}" "${finds[@]}" \
  -DZEF_BUNDLED_PARTICLES=OFF \
  -DZEF_WARNINGS_AS_ERRORS=ON -DCMAKE_PREFIX_PATH="$host" -DCMAKE_INSTALL_PREFIX="$zefmesons" \
  -DZEF_HOST_PARTICLES_PKGCONFIG=host-particles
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
LC_ALL=C readelf -d "$zefmesons/lib/libZefmesons.so.1" | grep -q "NEEDED.*\[libHostParticles\.so\.3\]" ||
  fail "libZefmesons is not linked against the foreign layer"

echo "--- the checking program against the installed package"
"$cmake" -S "$here/checker" -B "$work/checker-build" "${common[@]}" "${finds[@]}" \
  -DCMAKE_PREFIX_PATH="$zefmesons;$host" \
  -DZEF_TEST_SUPPORT_DIR="$source/tests/support" \
  -DZEF_MESON_CLASSES_DIR="$work/zefmesons-build/generated"
"$cmake" --build "$work/checker-build"
for mode in fresh adopt "throwing-insert 1" "throwing-insert 3" "throwing-insert 6"; do
  # shellcheck disable=SC2086  # a mode may be two words
  "$work/checker-build/check-foreign-layer" $mode
done

# The checking program from a compiler command line: its test data, the
# generated class list and CLHEP's units by path, the rest from pkg-config.
checker_sources=("$here/checker/main.cc" "$source/tests/support/MesonData.cc"
                 -I"$source/tests/support" -I"$work/zefmesons-build/generated")
clhep=$(sed -n 's/^ZEF_CLHEP_INCLUDE_DIR:[A-Z]*=//p' "$work/checker-build/CMakeCache.txt")
checker_sources+=(-I"$clhep")

echo "--- pkg-config, zefmesons.pc requiring the host's module"
export PKG_CONFIG_PATH="$zefmesons/lib/pkgconfig:$host/lib/pkgconfig"
requires=$("$pkg_config" --print-requires zefmesons)
[ "$requires" = host-particles ] || fail "zefmesons.pc requires '$requires', not host-particles"
printed=$("$pkg_config" --cflags --libs zefmesons) || fail "pkg-config cannot resolve zefmesons"
mapfile -d '' -t flags < <(zef_pkg_config_words "$printed")
echo "pkg-config --cflags --libs zefmesons:$(printf " '%s'" "${flags[@]}")"
# shellcheck disable=SC2086  # the sanitizer flags are meant to split into words
"$cxx" -std=c++20 -Wall -Wextra -Wpedantic -Werror $sanitize "${checker_sources[@]}" \
  -o "$work/check-pkg-config" "${flags[@]}" \
  -Wl,-rpath,"$zefmesons/lib:$host/lib"
"$work/check-pkg-config" fresh

echo "--- pkg-config, no module of the host named"
"$cmake" "$work/zefmesons-build" -DZEF_HOST_PARTICLES_PKGCONFIG= >/dev/null
"$cmake" --install "$work/zefmesons-build" --prefix "$work/zefmesons-bare" >/dev/null
# Only zefmesons.pc on the path: it must resolve without the host's module.
export PKG_CONFIG_PATH="$work/zefmesons-bare/lib/pkgconfig"
requires=$("$pkg_config" --print-requires zefmesons)
[ -z "$requires" ] || fail "without a module named, zefmesons.pc requires '$requires'"
printed=$("$pkg_config" --cflags --libs zefmesons) || fail "pkg-config cannot resolve zefmesons"
mapfile -d '' -t flags < <(zef_pkg_config_words "$printed")
echo "pkg-config --cflags --libs zefmesons:$(printf " '%s'" "${flags[@]}")"
# The host library's flags are the consumer's to add.
# shellcheck disable=SC2086  # the sanitizer flags are meant to split into words
"$cxx" -std=c++20 -Wall -Wextra -Wpedantic -Werror $sanitize "${checker_sources[@]}" \
  -o "$work/check-bare" "${flags[@]}" -I"$host/include/host-particles" -L"$host/lib" -lHostParticles \
  -Wl,-rpath,"$work/zefmesons-bare/lib:$host/lib"
"$work/check-bare" fresh
