#!/usr/bin/env bash
# tools/update-abi-baseline as a maintainer runs it, on a copy of this tree:
# given the build tree tools/check-abi made, with the tests' probed build of
# the layer built into it as well, and named by a path relative to another
# directory, it takes the ABI baselines and the symbols files afresh, and
# they are the committed ones: the symbols files byte for byte, the
# baselines too, or their same lines in another order where a declaration
# moved in its source; no source location or build path in them, and
# nothing of the probed layer.
#
# Usage: tests/abi/check-baselines-regenerate.sh [BUILD_DIR]   (default build/abi)
set -euo pipefail
# The tools' reports are searched for their words: untranslated ones.
export LC_ALL=C
root=$(cd "$(dirname "$0")/../.." && pwd)
# shellcheck source=tools/common.sh
source "$root/tools/common.sh"
zef_abi_require_tools cmake abidw readelf nm dpkg-gensymbols dpkg-parsechangelog
build=$(zef_abi_build_dir "${1:-$root/build/abi}")

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# The probed layer beside the shipped one, as in a build with the tests.
cmake "$build" -DZEF_BUILD_TESTS=ON >/dev/null
cmake --build "$build" --target ZefParticlesProbed >/dev/null
probed=$(find "$build" -path '*/probed/libZefParticles.so.*' -type f -print -quit)
[ -n "$probed" ] || fail "no probed build of the layer in $build"
nm -D --defined-only "$probed" | grep ZefOperation >/dev/null ||
  fail "$probed exports no operation probe; it cannot show that the probe is left out"

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
tree=$scratch/tree
zef_copy_tree "$tree"
mkdir "$scratch/elsewhere"
relative=$(realpath --relative-to="$scratch/elsewhere" "$build")
echo "tools/update-abi-baseline $relative, from another directory:"
(cd "$scratch/elsewhere" && "$tree/tools/update-abi-baseline" "$relative") | sed 's/^/  /'

# A baseline lists the declarations in the order of their sources' lines
# (it shows no line): a declaration moved in its header, a comment above it
# grown, gives the same lines in another order, which abidiff takes as the
# same interface and which needs no new baseline. Anything else differs.
changed=0
for file in abi/*.abi debian/*.symbols; do
  if cmp -s "$root/$file" "$tree/$file"; then
    echo "$file: unchanged"
  elif [[ $file == *.abi ]] && cmp -s <(sort "$root/$file") <(sort "$tree/$file"); then
    echo "$file: the same declarations, in another order (a declaration moved in its source)"
  else
    echo "FAIL: $file taken afresh differs from the committed one:" >&2
    diff -u "$root/$file" "$tree/$file" | head -n 40 >&2
    changed=1
  fi
done
for file in "$tree"/abi/*.abi "$tree"/debian/*.symbols; do
  [ -e "$file" ] || continue
  [ -e "$root/${file#"$tree"/}" ] || { echo "FAIL: ${file#"$tree"/} is new" >&2; changed=1; }
done
[ "$changed" -eq 0 ] || exit 1
if probe=$(grep -l ZefOperation "$tree"/abi/*.abi "$tree"/debian/*.symbols); then
  fail "the baselines hold the operation probe: $probe"
fi
echo "abi/ and debian/*.symbols taken afresh: the committed interface, nothing of the probed layer"
