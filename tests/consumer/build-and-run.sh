#!/usr/bin/env bash
# The installed package as an outside project meets it.
#
#   build-and-run.sh install <build dir> <prefix>
#       installs the build into an empty <prefix>;
#   build-and-run.sh cmake|pkg-config <prefix> <libdir> <work dir>
#       builds this directory's consumer against <prefix> with find_package
#       or with a plain compiler command line from pkg-config, checks that it
#       loads the installed libraries, and runs it.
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

# Both libraries must come from <prefix>, under their SONAMEs.
check_loaded_from() {
  local program=$1 prefix
  prefix=$(realpath "$2")
  for soname in libZefmesons.so.1 libZefParticles.so.1; do
    local path
    path=$(ldd "$program" | awk -v name="$soname" '$1 == name && $2 == "=>" { print $3 }')
    [ -n "$path" ] || fail "$program does not load $soname"
    case $(realpath "$path") in
      "$prefix"/*) ;;
      *) fail "$program loads $soname from $path, outside $prefix" ;;
    esac
  done
}

way=${1:?way: install, cmake or pkg-config}
case $way in
  install)
    build=${2:?build dir} prefix=${3:?prefix}
    rm -rf "$prefix"
    "$cmake" --install "$build" --prefix "$prefix"
    if find "$prefix" -name ZefFindOrCreate.hh | grep -q .; then
      fail "the library's internal header was installed"
    fi
    ;;
  cmake)
    prefix=${2:?prefix} work=${4:?work dir}
    rm -rf "$work"
    "$cmake" -S "$here" -B "$work" -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_COMPILER="$cxx" \
      -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_USE_PACKAGE_REGISTRY=OFF
    found=$(sed -n 's/^Zefmesons_DIR:[A-Z]*=//p' "$work/CMakeCache.txt")
    case $(realpath "$found") in
      "$(realpath "$prefix")"/*) ;;
      *) fail "find_package found Zefmesons in $found, outside $prefix" ;;
    esac
    "$cmake" --build "$work"
    check_loaded_from "$work/consumer" "$prefix"
    "$work/consumer"
    ;;
  pkg-config)
    prefix=${2:?prefix} libdir=${3:?libdir} work=${4:?work dir}
    rm -rf "$work"
    mkdir -p "$work"
    export PKG_CONFIG_PATH="$libdir/pkgconfig${PKG_CONFIG_PATH:+:$PKG_CONFIG_PATH}"
    pcfiledir=$("$pkg_config" --variable=pcfiledir zefmesons)
    [ "$(realpath "$pcfiledir")" = "$(realpath "$libdir/pkgconfig")" ] ||
      fail "pkg-config found zefmesons in $pcfiledir, not in $libdir/pkgconfig"
    # shellcheck disable=SC2046  # the flags are meant to split into words
    "$cxx" -std=c++20 -Wall -Wextra -Wpedantic -Werror "$here/main.cc" -o "$work/consumer" \
      $("$pkg_config" --cflags --libs zefmesons) \
      -Wl,-rpath,"$("$pkg_config" --variable=libdir zefmesons)"
    check_loaded_from "$work/consumer" "$prefix"
    "$work/consumer"
    ;;
  *)
    fail "unknown way $way"
    ;;
esac
