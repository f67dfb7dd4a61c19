#!/bin/sh
# The particle-management library that is installed exports its classes and
# nothing of the tests' operation probe (ZefOperation, ZefOperationObserver,
# ZefOperationProbe::..., ZefOperationName).
#
# Usage: check_layer_symbols.sh path/to/libZefParticles.so
set -eu
# nm's output is parsed: untranslated, whatever the caller's locale.
export LC_ALL=C
library=${1:?usage: $0 path/to/libZefParticles.so}
symbols=$(nm -D --defined-only "$library" | c++filt)
printf '%s\n' "$symbols" | grep -q 'ZefParticleTable::GetParticleTable' || {
  echo "FAIL: $library does not export ZefParticleTable::GetParticleTable()" >&2
  exit 1
}
if probe=$(printf '%s\n' "$symbols" | grep 'ZefOperation'); then
  echo "FAIL: $library exports the operation probe:" >&2
  printf '%s\n' "$probe" >&2
  exit 1
fi
echo "$library: $(printf '%s\n' "$symbols" | wc -l) symbols, no operation probe"
