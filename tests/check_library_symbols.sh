#!/usr/bin/env bash
# Checks the built libZefmesons as the dynamic linker and other modules see
# it: it runs no initialiser of its own at load, and it exports exactly the
# public API of the meson classes it is given and the meson constructor.
#
# Usage: check_library_symbols.sh path/to/libZefmesons.so MesonClass...
#   the meson classes as the build lists them (ZEF_MESON_CLASSES).
set -euo pipefail
# nm's and readelf's words are parsed below: theirs untranslated, whatever
# the caller's locale.
export LC_ALL=C

library=${1:?usage: $0 path/to/libZefmesons.so MesonClass...}
shift
meson_classes=("$@")
[ ${#meson_classes[@]} -gt 0 ] || { echo "usage: $0 path/to/libZefmesons.so MesonClass..." >&2; exit 2; }
[ -r "$library" ] || { echo "cannot read $library" >&2; exit 1; }
for tool in nm readelf c++filt; do
  command -v "$tool" >/dev/null || { echo "missing tool: $tool" >&2; exit 1; }
done

failed=0
fail() { echo "FAIL: $*" >&2; failed=1; }

# 1. No dynamic initialiser: no static constructor function was emitted...
symbols=$(nm "$library" 2>&1) || { fail "nm cannot read the symbol table: $symbols"; symbols=; }
if grep -q 'no symbols' <<<"$symbols"; then
  fail "$library is stripped; its static symbol table cannot be checked"
fi
if initialisers=$(grep '_GLOBAL__sub_I_' <<<"$symbols"); then
  fail "dynamic initialisers found:"$'\n'"$initialisers"
fi

# ...and .init_array holds one pointer only, the toolchain's own entry.
case $(readelf -h "$library" | awk '/Class:/ {print $2}') in
  ELF64) pointer=8 ;;
  ELF32) pointer=4 ;;
  *) fail "unknown ELF class"; pointer=0 ;;
esac
init_array_hex=$(readelf -S -W "$library" |
  awk '{ sub(/^ *\[ *[0-9]+\] */, "") } $1 == ".init_array" { print $5 }')
init_array_size=$((16#${init_array_hex:-0}))
if [ "$init_array_size" -ne "$pointer" ]; then
  fail ".init_array holds $init_array_size bytes, expected one ${pointer}-byte entry"
fi
if readelf -S -W "$library" | grep -qE '\.(preinit_array|ctors)\b'; then
  fail "the library has a .preinit_array or .ctors section"
fi

# 2. The exported symbols are exactly the public API.
expected=$(
  for class in "${meson_classes[@]}"; do
    name=${class#Zef}
    echo "${class}::Definition()"
    echo "${class}::${name}()"
    echo "${class}::${name}Definition()"
    echo "${class}::theInstance"
  done
  # The complete- and base-object variants of the constructor and destructor.
  for _ in complete base; do
    echo "ZefMesonConstructor::ZefMesonConstructor()"
    echo "ZefMesonConstructor::~ZefMesonConstructor()"
  done
  for operation in ConstructParticle ConstructLightMesons ConstructCharmMesons \
    ConstructBottomMesons; do
    echo "ZefMesonConstructor::${operation}()"
  done
)
# The linker's own markers are not part of any API.
exported=$(nm -D --defined-only "$library" |
  awk '{ print $NF }' |
  grep -vxE '_edata|_end|__bss_start|_init|_fini' |
  c++filt)
if ! difference=$(diff <(sort <<<"$expected") <(sort <<<"$exported")); then
  fail "exported symbols differ from the public API (< missing, > not expected):"$'\n'"$difference"
fi
echo "exported: $(wc -l <<<"$exported") symbols"

[ "$failed" -eq 0 ] && echo "libZefmesons: no initialiser, exports exactly the public API"
exit "$failed"
