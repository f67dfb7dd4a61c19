# shellcheck shell=bash disable=SC2034  # the variables are for the scripts that source this
# What the project's scripts share (sourced, not run): the tree's root, a
# GNU-style command line, the parallel jobs, a clean copy of the tree, and
# the ABI scripts' building and reading of the libraries.

zef_root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
zef_abi_dir=$zef_root/abi
program=${0##*/}

# --- The command line -------------------------------------------------------
# After sourcing, a script sets zef_usage (its usage line), zef_description
# (what --help prints under it), zef_max_operands (how many operands it
# takes; empty for any number) and zef_flags (the options it takes besides
# --help, none with an argument), then calls zef_parse_args "$@". The
# operands land in zef_operands, the options given in zef_flags_given;
# zef_flag_given NAME tests for one.
zef_usage="Usage: $program"
zef_description=
zef_max_operands=0
zef_flags=()
zef_operands=()
zef_flags_given=()

# zef_usage_error MESSAGE: the message and a pointer to --help on stderr,
# exit status 2.
zef_usage_error() {
  printf '%s: %s\nTry '"'"'%s --help'"'"' for more information.\n' "$program" "$1" "$program" >&2
  exit 2
}

zef_parse_args() {
  local flag known
  while [ $# -gt 0 ]; do
    case $1 in
      --help)
        printf '%s\n' "$zef_usage"
        [ -z "$zef_description" ] || printf '%s\n' "$zef_description"
        exit 0
        ;;
      --) shift; zef_operands+=("$@"); break ;;
      -?*)
        known=
        for flag in "${zef_flags[@]}"; do [ "$1" = "$flag" ] && known=1; done
        [ -n "$known" ] || zef_usage_error "unrecognized option '$1'"
        zef_flags_given+=("$1")
        ;;
      *) zef_operands+=("$1") ;;
    esac
    shift
  done
  if [ -n "$zef_max_operands" ] && [ ${#zef_operands[@]} -gt "$zef_max_operands" ]; then
    zef_usage_error "extra operand '${zef_operands[$zef_max_operands]}'"
  fi
}

zef_flag_given() {
  local flag
  for flag in "${zef_flags_given[@]}"; do [ "$flag" = "$1" ] && return 0; done
  return 1
}

# --- Parallel jobs ----------------------------------------------------------
# CMAKE_BUILD_PARALLEL_LEVEL is the one knob: cmake --build reads it itself;
# ctest, dpkg-buildpackage and the like get zef_jobs (default: every
# processor).
zef_jobs() {
  echo "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}"
}

# --- A clean copy of the tree -----------------------------------------------
# zef_copy_tree [SOURCE] DEST: the files git tracks and the new ones it does
# not ignore (no build trees); outside a git checkout, everything but build/
# and .git. SOURCE defaults to the tree's root.
zef_copy_tree() {
  local source=$zef_root dest=$1
  if [ $# -ge 2 ]; then source=$1 dest=$2; fi
  mkdir -p "$dest"
  if git -C "$source" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    (cd "$source" && git ls-files -z --cached --others --exclude-standard |
      while IFS= read -r -d '' file; do [ -e "$file" ] && printf '%s\0' "$file"; done |
      tar --null -T - -cf -) | tar -xf - -C "$dest"
  else
    (cd "$source" && tar --exclude=./build --exclude=./.git -cf - .) | tar -xf - -C "$dest"
  fi
}

# --- The libraries' binary interface ----------------------------------------
zef_abi_require_tools() {
  local tool
  for tool in "$@"; do
    command -v "$tool" >/dev/null ||
      { echo "$program: missing tool: $tool (Debian packages abigail-tools, binutils)" >&2; exit 1; }
  done
}

# zef_abi_build DIR: the shared libraries alone, with debug info (the ABI
# description needs their types), into DIR.
zef_abi_build() {
  local dir=$1
  cmake -S "$zef_root" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DZEF_BUNDLED_PARTICLES=ON -DZEF_BUILD_TESTS=OFF -DZEF_BUILD_TOOLS=OFF \
    -DZEF_BUILD_BENCHMARKS=OFF --no-warn-unused-cli >/dev/null
  cmake --build "$dir" >/dev/null
}

# zef_abi_libraries DIR: the project's shared libraries built in DIR, one
# path a line (the files themselves, not their links; nothing installed, and
# not the tests' probed build of the layer, which never ships).
zef_abi_libraries() {
  find "$1" -type d \( -name install -o -name probed \) -prune -o -type f \
    \( -name 'libZefmesons.so.*' -o -name 'libZefParticles.so.*' \) -print | sort
}

# zef_abi_build_dir DIR: DIR as an absolute path, or a message and exit
# status 1 when it is no directory.
zef_abi_build_dir() {
  [ -d "$1" ] || { echo "$program: $1: no such build directory" >&2; exit 1; }
  (cd "$1" && pwd)
}

zef_abi_soname() {
  LC_ALL=C readelf -d "$1" | sed -n 's/.*(SONAME).*\[\(.*\)\]$/\1/p'
}

zef_abi_has_debug_info() {
  LC_ALL=C readelf -S -W "$1" | grep -q '\.debug_info'
}

# Options that keep a baseline free of the paths, the source locations and
# the order of one build: taken afresh from an unchanged tree, it is the same.
zef_abidw_options=(--no-corpus-path --no-comp-dir-path --no-show-locs --short-locs --type-id-style hash)
