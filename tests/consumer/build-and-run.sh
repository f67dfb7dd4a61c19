#!/usr/bin/env bash
# Zefmesons as an outside project meets it.
#
#   build-and-run.sh install <build dir> <prefix>
#       installs the build into an empty <prefix> and checks what it holds;
#   build-and-run.sh cmake|pkg-config <prefix> <libdir> <classes dir> <work dir>
#       builds this directory's consumer against <prefix> with find_package
#       (CLHEP made unfindable) or with a plain compiler command line from
#       pkg-config, checks that it loads the installed libraries, and runs it;
#   build-and-run.sh subproject <source dir> <work dir>
#       builds the consumer with the source tree as a subproject, options at
#       their defaults and GoogleTest and Google Benchmark made unfindable,
#       and runs it.
# <classes dir> holds the build's generated ZefMesonClasses.hh.
#
# Tools come from CMAKE, CXX and PKG_CONFIG if set; cmake itself honours
# CMAKE_GENERATOR.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
cmake=${CMAKE:-cmake}
cxx=${CXX:-c++}
pkg_config=${PKG_CONFIG:-pkg-config}

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# Both libraries must come from <dir>, under their SONAMEs.
check_loaded_from() {
  local program=$1 dir
  dir=$(realpath "$2")
  for soname in libZefmesons.so.1 libZefParticles.so.1; do
    local path
    path=$(ldd "$program" | awk -v name="$soname" '$1 == name && $2 == "=>" { print $3 }')
    [ -n "$path" ] || fail "$program does not load $soname"
    case $(realpath "$path") in
      "$dir"/*) ;;
      *) fail "$program loads $soname from $path, outside $dir" ;;
    esac
  done
}

cache_value() {
  sed -n "s/^$1:[A-Z]*=//p" "$2/CMakeCache.txt"
}

way=${1:?way: install, cmake, pkg-config or subproject}
case $way in
  install)
    build=${2:?build dir} prefix=${3:?prefix}
    rm -rf "$prefix"
    "$cmake" --install "$build" --prefix "$prefix"
    if find "$prefix" -name ZefFindOrCreate.hh | grep -q .; then
      fail "the library's internal header was installed"
    fi
    # CLHEP is the library's own business: no installed file names it.
    if mentions=$(grep -rlI CLHEP "$prefix"); then
      fail "installed files mention CLHEP:"$'\n'"$mentions"
    fi
    ;;
  cmake)
    prefix=${2:?prefix} classes=${4:?classes dir} work=${5:?work dir}
    rm -rf "$work"
    # Nothing looks for CLHEP when all is right, so CMake would warn that the
    # variable forbidding it went unused.
    "$cmake" -S "$here" -B "$work" --no-warn-unused-cli -DCMAKE_BUILD_TYPE=Release \
      -DCMAKE_CXX_COMPILER="$cxx" \
      -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_USE_PACKAGE_REGISTRY=OFF \
      -DCMAKE_DISABLE_FIND_PACKAGE_CLHEP=ON -DZEF_MESON_CLASSES_DIR="$classes"
    for package in Zefmesons ZefParticles; do
      found=$(cache_value "${package}_DIR" "$work")
      case $(realpath "$found") in
        "$(realpath "$prefix")"/*) ;;
        *) fail "find_package found $package in $found, outside $prefix" ;;
      esac
    done
    "$cmake" --build "$work"
    check_loaded_from "$work/consumer" "$prefix"
    "$work/consumer"
    ;;
  pkg-config)
    prefix=${2:?prefix} libdir=${3:?libdir} classes=${4:?classes dir} work=${5:?work dir}
    rm -rf "$work"
    mkdir -p "$work"
    export PKG_CONFIG_PATH="$libdir/pkgconfig${PKG_CONFIG_PATH:+:$PKG_CONFIG_PATH}"
    pcfiledir=$("$pkg_config" --variable=pcfiledir zefmesons)
    [ "$(realpath "$pcfiledir")" = "$(realpath "$libdir/pkgconfig")" ] ||
      fail "pkg-config found zefmesons in $pcfiledir, not in $libdir/pkgconfig"
    # shellcheck disable=SC2046  # the flags are meant to split into words
    "$cxx" -std=c++20 -Wall -Wextra -Wpedantic -Werror -I"$classes" "$here/main.cc" \
      -DZEF_PACKAGE_VERSION="\"$("$pkg_config" --modversion zefmesons)\"" \
      -o "$work/consumer" $("$pkg_config" --cflags --libs zefmesons) \
      -Wl,-rpath,"$("$pkg_config" --variable=libdir zefmesons)"
    check_loaded_from "$work/consumer" "$prefix"
    "$work/consumer"
    ;;
  subproject)
    source=${2:?source dir} work=${3:?work dir}
    rm -rf "$work"
    # No build type given: the subproject must not choose one for its parent.
    # With the options at their defaults nothing looks for GoogleTest or
    # Google Benchmark, so CMake would warn that those variables went unused.
    "$cmake" -S "$here" -B "$work" --no-warn-unused-cli -DCMAKE_CXX_COMPILER="$cxx" \
      -DZEFMESONS_SOURCE_DIR="$source" \
      -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON
    [ -z "$(cache_value CMAKE_BUILD_TYPE "$work")" ] ||
      fail "the subproject set the parent's CMAKE_BUILD_TYPE to $(cache_value CMAKE_BUILD_TYPE "$work")"
    for option in ZEF_BUILD_TESTS ZEF_BUILD_TOOLS ZEF_BUILD_BENCHMARKS; do
      [ "$(cache_value "$option" "$work")" = OFF ] ||
        fail "$option is not OFF by default in a subproject"
    done
    "$cmake" --build "$work"
    check_loaded_from "$work/consumer" "$work"
    "$work/consumer"
    ;;
  *)
    fail "unknown way $way"
    ;;
esac
