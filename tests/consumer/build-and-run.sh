#!/usr/bin/env bash
# Zefmesons as an outside project meets it.
#
#   build-and-run.sh install BUILD_DIR PREFIX
#       installs the build into an empty PREFIX and checks what it holds
#       and the search paths of its programs and libraries
#       (ZEF_INSTALLED_RUNPATH=none: a build for a system directory, none);
#   build-and-run.sh cmake PREFIX LIBDIR WORK_DIR
#   build-and-run.sh pkg-config PREFIX LIBDIR WORK_DIR
#       builds this directory's consumer against the install in PREFIX
#       (libraries in LIBDIR) with find_package (CLHEP made unfindable) or
#       with a plain compiler command line from pkg-config (its flags
#       normalised paths; PKG_CONFIG_SYSROOT_DIR for packages unpacked into
#       a scratch root), checks that it
#       loads the installed libraries, and runs it; with find_package, it
#       does so twice, finding the package through PREFIX and through
#       Zefmesons_DIR alone, and checks that asking for version 0.9 fails;
#   build-and-run.sh subproject SOURCE_DIR WORK_DIR
#       builds the consumer with the source tree as a subproject, options at
#       their defaults and GoogleTest and Google Benchmark made unfindable,
#       runs it, and checks the parent's install: nothing of ours by
#       default, both libraries' packages with -DZEF_INSTALL=ON.
#
# Tools come from CMAKE, CXX and PKG_CONFIG if set; cmake itself honours
# CMAKE_GENERATOR. Exit status: 0 passed, 1 a check failed, 2 a usage error.
set -euo pipefail
# The builds here are projects of their own: run from a make (a package
# build's tests), they must not inherit its job slots, or make warns that
# the -j given by CMAKE_BUILD_PARALLEL_LEVEL resets them.
unset MAKEFLAGS MFLAGS MAKELEVEL
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=tests/support/paths.sh
source "$here/../support/paths.sh"
cmake=${CMAKE:-cmake}
cxx=${CXX:-c++}
pkg_config=${PKG_CONFIG:-pkg-config}

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

program=${0##*/}
usage() {
  printf '%s: %s\nTry '"'"'%s --help'"'"' for more information.\n' "$program" "$1" "$program" >&2
  exit 2
}
# operands <count> <given>...: exactly <count> operands after the way.
operands() {
  local count=$1
  shift
  [ $# -eq "$count" ] || usage "'$way' takes $count operands, not $#"
}

# Both libraries must come from <dir>, under their SONAMEs.
check_loaded_from() {
  local program=$1 dir
  dir=$(realpath "$2")
  for soname in libZefmesons.so.1 libZefParticles.so.1; do
    local path
    path=$(zef_loaded_path "$program" "$soname")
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

[ $# -gt 0 ] || usage "missing the way: install, cmake, pkg-config or subproject"
way=$1
shift
case $way in
  --help)
    sed -n '2,/^$/s/^# \{0,1\}//p' "$0"
    exit 0
    ;;
  install)
    operands 2 "$@"
    build=$1 prefix=$2
    rm -rf "$prefix"
    "$cmake" --install "$build" --prefix "$prefix"
    if find "$prefix" -name ZefFindOrCreate.hh | grep -q .; then
      fail "the library's internal header was installed"
    fi
    # CLHEP is the library's own business: no installed file names it.
    if mentions=$(grep -rlI CLHEP "$prefix"); then
      fail "installed files mention CLHEP:"$'\n'"$mentions"
    fi
    # Nor does anything of the tests' operation probe ship.
    if probe=$(grep -rl 'ZefOperation' "$prefix"); then
      fail "installed files hold the tests' operation probe:"$'\n'"$probe"
    fi
    # The installed programs and libraries find the project's libraries by
    # a search path relative to themselves, so the install works where it
    # is; a build for a directory the dynamic linker searches anyway
    # (ZEF_INSTALLED_RUNPATH=none) gives them none.
    elves=0
    while IFS= read -r -d '' file; do
      [ "$(head -c 4 "$file" | od -An -c | tr -d ' ')" = '177ELF' ] || continue
      elves=$((elves + 1))
      dynamic=$(LC_ALL=C readelf -d "$file")
      runpath=$(sed -n 's/.*(R\(UN\)\{0,1\}PATH).*\[\(.*\)\]$/\2/p' <<<"$dynamic")
      if [ "${ZEF_INSTALLED_RUNPATH:-origin}" = none ] ||
        ! grep -q '(NEEDED).*\[libZef' <<<"$dynamic"; then
        [ -z "$runpath" ] || fail "${file#"$prefix"/} carries the search path '$runpath'"
      else
        # shellcheck disable=SC2016  # $ORIGIN is the loader's word, literally
        case $runpath in
          '$ORIGIN' | '$ORIGIN/'*) ;;
          *) fail "${file#"$prefix"/} carries the search path '$runpath', not one from \$ORIGIN" ;;
        esac
      fi
    done < <(find "$prefix" -type f -print0)
    [ "$elves" -gt 0 ] || fail "the install holds no program or library"
    if [ "${ZEF_INSTALLED_RUNPATH:-origin}" != none ] && [ -x "$prefix/bin/meson-table" ]; then
      check_loaded_from "$prefix/bin/meson-table" "$prefix"
      env -u LD_LIBRARY_PATH "$prefix/bin/meson-table" --version >/dev/null ||
        fail "the installed meson-table does not run from $prefix"
    fi
    ;;
  cmake)
    operands 3 "$@"
    prefix=$1 libdir=$2 work=$3
    rm -rf "$work"
    # consume WAY ARGUMENT...: the consumer configured with the arguments
    # that tell CMake where the package is, checked, built and run.
    consume() {
      local way=$1 dir=$work/$1 package found
      shift
      echo "--- the package found through $way"
      # The installed package's files are dated by the clock of their
      # install, which may run ahead of the files' own (a build with the
      # clock moved): without regeneration rules ninja does not re-run CMake
      # over them for ever. Each way is configured afresh anyway.
      "$cmake" -S "$here" -B "$dir" -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_COMPILER="$cxx" \
        -DCMAKE_FIND_USE_PACKAGE_REGISTRY=OFF -DCMAKE_SUPPRESS_REGENERATION=ON "$@"
      for package in Zefmesons ZefParticles; do
        found=$(cache_value "${package}_DIR" "$dir")
        case $(realpath "$found") in
          "$(realpath "$prefix")"/*) ;;
          *) fail "find_package through $way found $package in $found, outside $prefix" ;;
        esac
      done
      "$cmake" --build "$dir"
      check_loaded_from "$dir/consumer" "$prefix"
      "$dir/consumer"
    }
    # As a user's CMAKE_PREFIX_PATH finds it; and through Zefmesons_DIR
    # alone, with no prefix given (nor one from the environment), so that the
    # package must find ZefParticles beside itself: found anywhere else, the
    # check of its directory fails.
    consume prefix -DCMAKE_PREFIX_PATH="$prefix"
    consume Zefmesons_DIR -DZefmesons_DIR="$libdir/cmake/Zefmesons" \
      -DCMAKE_FIND_USE_CMAKE_ENVIRONMENT_PATH=OFF
    # The package's version file: version 1.0 was found above; a consumer
    # asking for an older major version must not find this one.
    if "$cmake" "$work/prefix" -DZEF_CONSUMER_WANTS=0.9 >"$work/wants-0.9.log" 2>&1; then
      fail "a consumer asking for Zefmesons 0.9 found this version:"$'\n'"$(grep 'Zefmesons' "$work/wants-0.9.log")"
    fi
    # CMake wraps its message; the words are what count.
    tr -s ' \n' '  ' <"$work/wants-0.9.log" |
      grep -q 'for package "Zefmesons" that is compatible with requested version "0.9"' ||
      fail "asking for Zefmesons 0.9 failed for another reason:"$'\n'"$(cat "$work/wants-0.9.log")"
    echo "a consumer asking for Zefmesons 0.9 is refused"
    ;;
  pkg-config)
    operands 3 "$@"
    prefix=$1 libdir=$2 work=$3
    rm -rf "$work"
    mkdir -p "$work"
    export PKG_CONFIG_PATH="$libdir/pkgconfig${PKG_CONFIG_PATH:+:$PKG_CONFIG_PATH}"
    # pkg-config's variables and flags, a blank in a path escaped: read
    # back as the words they are.
    mapfile -d '' -t pcfiledir < <(zef_pkg_config_words "$("$pkg_config" --variable=pcfiledir zefmesons)")
    [ "$(realpath "${pcfiledir[*]}")" = "$(realpath "$libdir/pkgconfig")" ] ||
      fail "pkg-config found zefmesons in ${pcfiledir[*]}, not in $libdir/pkgconfig"
    printed=$("$pkg_config" --cflags --libs zefmesons) || fail "pkg-config cannot resolve zefmesons"
    mapfile -d '' -t flags < <(zef_pkg_config_words "$printed")
    # Each directory a flag names is a normalised absolute path: no ".",
    # "..", doubled or trailing slash.
    for flag in "${flags[@]}"; do
      case $flag in
        -I* | -L*)
          path=${flag:2}
          [ "$path" = "$(realpath -ms -- "$path")" ] ||
            fail "pkg-config's flag $flag is not a normalised path ($(realpath -ms -- "$path"))"
          ;;
      esac
    done
    mapfile -d '' -t pc_libdir < <(zef_pkg_config_words "$("$pkg_config" --variable=libdir zefmesons)")
    pc_libdir=("${PKG_CONFIG_SYSROOT_DIR:-}${pc_libdir[*]}")
    "$cxx" -std=c++20 -Wall -Wextra -Wpedantic -Werror "$here/main.cc" \
      -DZEF_PACKAGE_VERSION="\"$("$pkg_config" --modversion zefmesons)\"" \
      -o "$work/consumer" "${flags[@]}" -Wl,-rpath,"${pc_libdir[*]}"
    check_loaded_from "$work/consumer" "$prefix"
    "$work/consumer"
    ;;
  subproject)
    operands 2 "$@"
    source=$1 work=$2
    rm -rf "$work"
    # No build type given: the subproject must not choose one for its parent.
    "$cmake" -S "$here" -B "$work" -DCMAKE_CXX_COMPILER="$cxx" -DZEFMESONS_SOURCE_DIR="$source"
    [ -z "$(cache_value CMAKE_BUILD_TYPE "$work")" ] ||
      fail "the subproject set the parent's CMAKE_BUILD_TYPE to $(cache_value CMAKE_BUILD_TYPE "$work")"
    for option in ZEF_BUILD_TESTS ZEF_BUILD_TOOLS ZEF_BUILD_BENCHMARKS ZEF_BUILD_PYTHON ZEF_INSTALL; do
      [ "$(cache_value "$option" "$work")" = OFF ] ||
        fail "$option is not OFF by default in a subproject"
    done
    "$cmake" --build "$work"
    check_loaded_from "$work/consumer" "$work"
    "$work/consumer"

    # The parent's install: its own program and nothing of ours...
    libdir=$(cache_value CMAKE_INSTALL_LIBDIR "$work")
    "$cmake" --install "$work" --prefix "$work/install-off" >/dev/null
    held=$(cd "$work/install-off" && find . -mindepth 1 ! -type d | sort)
    echo "the parent's install, ZEF_INSTALL at its default:"$'\n'"$held"
    [ "$held" = ./bin/consumer ] || fail "the parent's install holds more than its program"
    # ...and with ZEF_INSTALL=ON both libraries with their headers and
    # packages, and still nothing test-only.
    "$cmake" "$work" -DZEF_INSTALL=ON >/dev/null
    "$cmake" --build "$work" >/dev/null
    "$cmake" --install "$work" --prefix "$work/install-on" >/dev/null
    echo "the parent's install with -DZEF_INSTALL=ON:"
    (cd "$work/install-on" && find . -mindepth 1 ! -type d | sort | sed 's/^/  /')
    for file in bin/consumer \
      "$libdir"/libZefmesons.so.1 "$libdir"/libZefParticles.so.1 \
      include/Zefmesons/ZefKaonPlus.hh include/Zefmesons/ZefmesonsVersion.hh \
      include/ZefParticles/ZefParticleTable.hh \
      "$libdir"/cmake/Zefmesons/ZefmesonsConfig.cmake \
      "$libdir"/cmake/ZefParticles/ZefParticlesConfig.cmake \
      "$libdir"/pkgconfig/zefmesons.pc "$libdir"/pkgconfig/zefparticles.pc; do
      [ -e "$work/install-on/$file" ] || fail "with -DZEF_INSTALL=ON the parent's install has no $file"
    done
    if probe=$(grep -rl 'ZefOperation' "$work/install-on"); then
      fail "the parent's install holds the tests' operation probe:"$'\n'"$probe"
    fi
    ;;
  *)
    usage "unknown way '$way' (install, cmake, pkg-config or subproject)"
    ;;
esac
