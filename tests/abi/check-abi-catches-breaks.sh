#!/usr/bin/env bash
# tools/check-abi against copies of this tree, each built with one
# deliberate change to the interface: it must fail on a removed accessor
# (every meson class's <Name>(), left out of the definition all of them
# share), a changed signature and a changed type, and pass on an added
# function. The removed accessor must also fail the Debian symbols check
# (dpkg-gensymbols at the level the package build uses).
#
# Usage: tests/abi/check-abi-catches-breaks.sh
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
# shellcheck source=tools/abi-common.sh
source "$root/tools/abi-common.sh"
zef_abi_require_tools cmake abidiff readelf dpkg-gensymbols dpkg-parsechangelog

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failed=0
fail() {
  echo "FAIL: $*" >&2
  failed=1
}

# The tree as tracked, with new files, without build trees (as tools/build-debs
# copies it).
copy_tree() {
  mkdir -p "$1"
  if git -C "$root" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    (cd "$root" && git ls-files -z --cached --others --exclude-standard |
      while IFS= read -r -d '' file; do [ -e "$file" ] && printf '%s\0' "$file"; done |
      tar --null -T - -cf -) | tar -xf - -C "$1"
  else
    (cd "$root" && tar --exclude=./build --exclude=./.git -cf - .) | tar -xf - -C "$1"
  fi
}

# edit <file> <sed script>: applies the change and fails the case when it
# no longer matches the source.
edit() {
  local file=$1 script=$2
  cp "$file" "$file.orig"
  sed -i "$script" "$file"
  ! cmp -s "$file" "$file.orig" || { echo "the edit '$script' no longer applies to $file" >&2; return 1; }
  rm "$file.orig"
}

kaon_header=include/ZefKaonPlus.hh
kaon_source=src/ZefKaonPlus.cc
meson_class_macro=src/ZefMesonClass.hh
constructor_header=include/ZefMesonConstructor.hh
constructor_source=src/ZefMesonConstructor.cc
decay_table_header=$(cd "$root" && find toolkit_interface -name ZefDecayTable.hh | head -n 1)

# case | expected check-abi result | text its report must contain
cases=(
  "removed_accessor|fail|ZefKaonPlus::KaonPlus()"
  "changed_signature|fail|ZefMesonConstructor::ConstructParticle()"
  "changed_type|fail|type size changed"
  "added_function|pass|"
)
apply_case() {
  case $1 in
    removed_accessor)
      edit "$meson_class_macro" '/^ *ZefParticleDefinition\* Class::Name() { return Definition(); }/d' ;;
    changed_signature)
      edit "$constructor_header" 's/static void ConstructParticle();/static void ConstructParticle(int);/' &&
        edit "$constructor_source" 's/^void ZefMesonConstructor::ConstructParticle()$/void ZefMesonConstructor::ConstructParticle(int)/' ;;
    changed_type)
      edit "$decay_table_header" '/^class ZEFPARTICLES_API ZefDecayTable$/,/^{$/ s/^{$/{\n  long addedMember_ = 0;/' ;;
    added_function)
      edit "$kaon_header" 's/static ZefParticleDefinition\* KaonPlusDefinition();/&\n  static ZefParticleDefinition* KaonPlusAgain();/' &&
        echo 'ZefParticleDefinition* ZefKaonPlus::KaonPlusAgain() { return Definition(); }' >>"$kaon_source" ;;
  esac
}

for row in "${cases[@]}"; do
  IFS='|' read -r name expected text <<<"$row"
  echo "--- $name"
  tree=$scratch/$name
  copy_tree "$tree"
  if ! (cd "$tree" && apply_case "$name"); then
    fail "$name: the deliberate change could not be made"
    continue
  fi
  (zef_root=$tree && zef_abi_build "$tree/build") || { fail "$name: the changed tree does not build"; continue; }
  if report=$("$root/tools/check-abi" "$tree/build" 2>&1); then result=pass; else result=fail; fi
  printf '%s\n' "$report" | sed 's/^/    /'
  [ "$result" = "$expected" ] || fail "$name: tools/check-abi should $expected, it did $result"
  if [ -n "$text" ] && ! grep -qF "$text" <<<"$report"; then
    fail "$name: the report does not name '$text'"
  fi

  if [ "$name" = removed_accessor ]; then
    library=$(zef_abi_libraries "$tree/build" | grep '/libZefmesons\.so\.')
    # As dh_makeshlibs runs it in the package build, at the package's version.
    if symbols=$(cd "$root" && dpkg-gensymbols -c1 -plibzefmesons1 -Idebian/libzefmesons1.symbols \
      -v"$(dpkg-parsechangelog -S Version)" -e"$library" -O"$scratch/lost.symbols" 2>&1); then
      fail "$name: dpkg-gensymbols accepted a library that lost a symbol"
    fi
    grep -q '^-.*_ZN11ZefKaonPlus8KaonPlusEv' <<<"$symbols" ||
      fail "$name: dpkg-gensymbols did not report the lost _ZN11ZefKaonPlus8KaonPlusEv:"$'\n'"$symbols"
    printf '%s\n' "$symbols" | grep -E '^(-|dpkg-gensymbols)' | sed 's/^/    /' || true
  fi
done

[ "$failed" -eq 0 ] && echo "tools/check-abi and the symbols file catch every deliberate break"
exit "$failed"
