#!/usr/bin/env bash
# The built Debian packages as a user meets them: unpacked (dpkg -x) into a
# scratch root, the outside consumer (tests/consumer/) builds and runs
# against that root with the CMake package and with pkg-config, meson-table
# from the tools package runs on the packaged libraries, man renders its
# page without a warning, and Debian's python3 imports and uses the Python
# module from the root (python/tests/check-package.sh).
#
# Usage: tests/packages/check-debs.sh [DEB_DIR]   (default build/debs)
# The Python check reads the tree's tests/data.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root_dir=$(cd "$here/../.." && pwd)
# shellcheck source=tests/support/paths.sh
source "$root_dir/tests/support/paths.sh"
debs=${1:-$root_dir/build/debs}

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# ZEF_DEB_VERSION: the packages' version where it is not the changelog's (a
# repacked source's, 1.0.0+dfsg-1).
version=${ZEF_DEB_VERSION:-$(cd "$root_dir" && dpkg-parsechangelog -S Version)}
arch=$(dpkg --print-architecture)
triplet=$(dpkg-architecture -qDEB_HOST_MULTIARCH)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
root=$scratch/root

for package in libzefmesons1 libzefparticles1 libzefmesons-dev libzefparticles-dev zefmesons-tools \
  python3-zefmesons; do
  deb=$debs/${package}_${version}_${arch}.deb
  [ -f "$deb" ] || fail "no $deb; build it with tools/build-debs"
  dpkg -x "$deb" "$root"
done
libdir=$root/usr/lib/$triplet

# Each library's development files in a package of its own: the headers,
# the .so link, the CMake package and the pkg-config file of
# libZefParticles in libzefparticles-dev, libZefmesons' in
# libzefmesons-dev, which depends on it.
# package | what it holds | what of the other library it must not hold
dev_packages=(
  "libzefmesons-dev|include/Zefmesons/ZefKaonPlus.hh libZefmesons.so cmake/Zefmesons/ zefmesons.pc|ZefParticles zefparticles"
  "libzefparticles-dev|include/ZefParticles/ZefParticleTable.hh libZefParticles.so cmake/ZefParticles/ zefparticles.pc|Zefmesons zefmesons"
)
for row in "${dev_packages[@]}"; do
  IFS='|' read -r package holds excludes <<<"$row"
  deb=$debs/${package}_${version}_${arch}.deb
  contents=$(dpkg-deb -c "$deb" | awk '{ print $6 }')
  for path in $holds; do
    grep -qF "$path" <<<"$contents" || fail "$package holds no $path"
  done
  for name in $excludes; do
    ! grep -F "$name" <<<"$contents" || fail "$package holds files of the other library ($name)"
  done
done
dpkg-deb -f "$debs/libzefmesons-dev_${version}_${arch}.deb" Depends | grep -qE '(^|, )libzefparticles-dev \(= ' ||
  fail "libzefmesons-dev does not depend on libzefparticles-dev of its own version"

# No installed program or library carries a search path: the libraries are
# in a directory the dynamic linker searches (Debian policy 10.2).
while IFS= read -r -d '' file; do
  [ "$(head -c 4 "$file" | od -An -c | tr -d ' ')" = '177ELF' ] || continue
  if search=$(LC_ALL=C readelf -d "$file" | grep -E '\((RPATH|RUNPATH)\)'); then
    fail "${file#"$root"/} carries a search path: $search"
  fi
done < <(find "$root" -type f -print0)

# The consumer, both ways; its script checks that the program loads both
# libraries from the root. Unpacked there, not installed, the libraries are
# found as the loader is told.
export LD_LIBRARY_PATH=$libdir
consumer=$root_dir/tests/consumer/build-and-run.sh
# The pkg-config files hold the packages' prefix, /usr: pkg-config finds
# the unpacked root as the system's root.
echo "--- consumer with cmake"
"$consumer" cmake "$root/usr" "$libdir" "$scratch/cmake"
echo "--- consumer with pkg-config"
PKG_CONFIG_SYSROOT_DIR=$root "$consumer" pkg-config "$root/usr" "$libdir" "$scratch/pkg-config"

echo "--- meson-table"
table=$root/usr/bin/meson-table
[ -x "$table" ] || fail "the tools package has no usr/bin/meson-table"
for soname in libZefmesons.so.1 libZefParticles.so.1; do
  path=$(zef_loaded_path "$table" "$soname")
  [ "$(realpath "$path")" = "$(realpath "$libdir/$soname")" ] ||
    fail "meson-table loads $soname from '$path', not from the packages"
done
rows=$("$table" --csv) || fail "meson-table --csv exited $?"
# A header and one row per meson.
[ "$(wc -l <<<"$rows")" -eq 29 ] || fail "meson-table --csv printed $(wc -l <<<"$rows") lines, not 29"
unset LD_LIBRARY_PATH

echo "--- man page"
page=$root/usr/share/man/man1/meson-table.1.gz
[ -f "$page" ] || fail "the tools package has no usr/share/man/man1/meson-table.1.gz"
rendered=$(MANWIDTH=80 man --warnings -E UTF-8 -P cat -l "$page" 2>"$scratch/man.err") ||
  fail "man -l $page exited $?: $(cat "$scratch/man.err")"
[ ! -s "$scratch/man.err" ] || fail "man -l $page warned: $(cat "$scratch/man.err")"
grep -q 'meson-table' <<<"$rendered" || fail "the rendered page does not name meson-table"
# The page's date is the release's, from debian/changelog, not the day of the
# build.
released=$(date -u -d "$(cd "$root_dir" && dpkg-parsechangelog -S Date)" +%Y-%m-%d)
page_date=$(zcat "$page" | sed -n 's/^\.TH [^ ]* [^ ]* "\([^"]*\)".*/\1/p')
[ "$page_date" = "$released" ] ||
  fail "the manual page is dated '$page_date', not $released, the date of debian/changelog"
echo "--- Python module"
"$root_dir/python/tests/check-package.sh" "$root" "$libdir" "$root_dir/tests/data"

echo "packages: consumer (CMake, pkg-config), meson-table and its manual page, the Python module work"
