# shellcheck shell=bash disable=SC2034  # the variables are for the scripts that source this
# Shared by tools/check-abi and tools/update-abi-baseline (sourced, not run).

zef_root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
zef_abi_dir=$zef_root/abi

zef_abi_require_tools() {
  local tool
  for tool in "$@"; do
    command -v "$tool" >/dev/null ||
      { echo "${program:-$0}: missing tool: $tool (Debian packages abigail-tools, binutils)" >&2; exit 1; }
  done
}

# zef_abi_build DIR: the shared libraries alone, with debug info (the ABI
# description needs their types), into DIR.
zef_abi_build() {
  local dir=$1
  cmake -S "$zef_root" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DZEF_BUNDLED_PARTICLES=ON -DZEF_BUILD_TESTS=OFF -DZEF_BUILD_EXAMPLES=OFF \
    -DZEF_BUILD_BENCHMARKS=OFF --no-warn-unused-cli >/dev/null
  cmake --build "$dir" -j "${ZEF_JOBS:-4}" >/dev/null
}

# zef_abi_libraries DIR: the project's shared libraries built in DIR, one
# path a line (the files themselves, not their links; nothing installed).
zef_abi_libraries() {
  find "$1" -type d -name install -prune -o -type f \
    \( -name 'libZefmesons.so.*' -o -name 'libZefParticles.so.*' \) -print | sort
}

zef_abi_soname() {
  readelf -d "$1" | sed -n 's/.*(SONAME).*\[\(.*\)\]$/\1/p'
}

zef_abi_has_debug_info() {
  readelf -S -W "$1" | grep -q '\.debug_info'
}

# Options that keep a baseline free of the paths and the order of one build.
zef_abidw_options=(--no-corpus-path --no-comp-dir-path --short-locs --type-id-style hash)
