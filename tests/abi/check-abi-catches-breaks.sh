#!/usr/bin/env bash
# tools/check-abi against copies of this tree, each built with one
# deliberate change to the interface: it must fail on a removed accessor
# (every meson class's <Name>(), left out of the definition all of them
# share), a changed signature and a changed type, and pass on an added
# function. The removed accessor must also fail the package build's symbols
# check (debian/check-symbols). Each case prints one line: what caught the
# break, or that the addition passed; the checks' own reports are shown only
# when a case goes otherwise.
#
# Usage: tests/abi/check-abi-catches-breaks.sh
set -euo pipefail
# The tools' reports are searched for their words: untranslated ones.
export LC_ALL=C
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
  tree=$scratch/$name
  zef_copy_tree "$tree"
  if ! (cd "$tree" && apply_case "$name"); then
    fail "$name: the deliberate change could not be made"
    continue
  fi
  (zef_root=$tree && zef_abi_build "$tree/build") || { fail "$name: the changed tree does not build"; continue; }
  if report=$("$root/tools/check-abi" "$tree/build" 2>&1); then result=pass; else result=fail; fi
  case_failed=0
  if [ "$result" != "$expected" ]; then
    fail "$name: tools/check-abi should $expected, it did $result"
    case_failed=1
  fi
  if [ -n "$text" ] && ! grep -qF "$text" <<<"$report"; then
    fail "$name: the report does not name '$text'"
    case_failed=1
  fi
  [ "$case_failed" -eq 0 ] || printf '%s\n' "$report" | sed 's/^/    /' >&2
  if [ "$expected" = fail ]; then
    summary="$name: caught by tools/check-abi (its report names ${text})"
  else
    summary="$name: passed tools/check-abi, as an addition should"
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
    case_failed=0
    if symbols=$(cd "$root" && debian/check-symbols "$stage" 2>&1); then
      fail "$name: debian/check-symbols accepted a library that lost a symbol"
      case_failed=1
    fi
    if ! grep -q '^-.*_ZN11ZefKaonPlus8KaonPlusEv' <<<"$symbols"; then
      fail "$name: debian/check-symbols did not report the lost _ZN11ZefKaonPlus8KaonPlusEv"
      case_failed=1
    fi
    if grep -q 'libZefParticles' <<<"$symbols"; then
      fail "$name: debian/check-symbols reported the intact libZefParticles"
      case_failed=1
    fi
    [ "$case_failed" -eq 0 ] || printf '%s\n' "$symbols" | sed 's/^/    /' >&2
    summary+=" and by debian/check-symbols (the lost _ZN11ZefKaonPlus8KaonPlusEv)"
  fi
  echo "$summary"
done

[ "$failed" -eq 0 ] && echo "tools/check-abi and the symbols file catch every deliberate break"
exit "$failed"
