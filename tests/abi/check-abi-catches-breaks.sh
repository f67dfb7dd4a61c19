#!/usr/bin/env bash
# tools/check-abi against copies of this tree, each built with one
# deliberate change to the interface: it must fail on a removed accessor
# (every meson class's <Name>(), left out of the definition all of them
# share), a changed signature and a changed type, and pass on an added
# function. The removed accessor must also fail the package build's symbols
# check (debian/check-symbols). What the checks print about a deliberate
# break is shown indented under "expected:", as the failure this test wants.
#
# Usage: tests/abi/check-abi-catches-breaks.sh
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
# shellcheck source=tools/common.sh
source "$root/tools/common.sh"
zef_abi_require_tools cmake abidiff readelf dpkg-gensymbols dpkg-parsechangelog

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failed=0
fail() {
  echo "FAIL: $*" >&2
  failed=1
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
  zef_copy_tree "$tree"
  if ! (cd "$tree" && apply_case "$name"); then
    fail "$name: the deliberate change could not be made"
    continue
  fi
  (zef_root=$tree && zef_abi_build "$tree/build") || { fail "$name: the changed tree does not build"; continue; }
  if report=$("$root/tools/check-abi" "$tree/build" 2>&1); then result=pass; else result=fail; fi
  if [ "$expected" = fail ]; then
    echo "  tools/check-abi on the deliberate break, expected: failure"
  else
    echo "  tools/check-abi on the addition, expected: success"
  fi
  printf '%s\n' "$report" | sed 's/^/    /'
  [ "$result" = "$expected" ] || fail "$name: tools/check-abi should $expected, it did $result"
  if [ -n "$text" ] && ! grep -qF "$text" <<<"$report"; then
    fail "$name: the report does not name '$text'"
  fi

  if [ "$name" = removed_accessor ]; then
    # The package build's check, on packages staged with the broken
    # libZefmesons and an intact libZefParticles.
    stage=$scratch/stage
    multiarch=$(dpkg-architecture -qDEB_HOST_MULTIARCH)
    for library in $(zef_abi_libraries "$tree/build"); do
      soname=$(zef_abi_soname "$library")
      stem=${soname%%.so.*}
      package=$(tr '[:upper:]' '[:lower:]' <<<"$stem")${soname##*.so.}
      mkdir -p "$stage/$package/usr/lib/$multiarch"
      cp "$library" "$stage/$package/usr/lib/$multiarch/$soname"
    done
    if symbols=$(cd "$root" && debian/check-symbols "$stage" 2>&1); then
      fail "$name: debian/check-symbols accepted a library that lost a symbol"
    fi
    grep -q '^-.*_ZN11ZefKaonPlus8KaonPlusEv' <<<"$symbols" ||
      fail "$name: debian/check-symbols did not report the lost _ZN11ZefKaonPlus8KaonPlusEv:"$'\n'"$symbols"
    grep -q 'libZefParticles' <<<"$symbols" &&
      fail "$name: debian/check-symbols reported the intact libZefParticles:"$'\n'"$symbols"
    echo "  debian/check-symbols on the deliberate break, expected: failure"
    printf '%s\n' "$symbols" | grep -E '^(-|dpkg-gensymbols|check-symbols)' | sed 's/^/    /' || true
  fi
done

[ "$failed" -eq 0 ] && echo "tools/check-abi and the symbols file catch every deliberate break"
exit "$failed"
