#!/usr/bin/env bash
# The project's scripts as a user calls them: tools/common.sh's parallel
# jobs (zef_jobs) and GNU-style command line (zef_parse_args), each case in
# a script of its own that sources it, and every script of tools/ that
# takes options of its own refusing one it does not know, with status 2,
# nothing on the standard output and its name and the option on the
# standard error.
#
# Usage: check-command-lines.sh <source dir>
set -uo pipefail
source=$(cd "${1:?usage: $0 <source dir>}" && pwd)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failed=0
fail() {
  echo "FAIL: $*" >&2
  failed=1
}

# A script named "probe" that sources common.sh, takes the flag --flag and
# at most one operand, and prints what it was given.
probe=$scratch/probe
cat >"$probe" <<SCRIPT
#!/usr/bin/env bash
set -euo pipefail
source "$source/tools/common.sh"
zef_usage="Usage: \$program [--flag] [OPERAND]"
zef_description="A probe of common.sh."
zef_flags=(--flag)
zef_max_operands=1
zef_parse_args "\$@"
flag=no
zef_flag_given --flag && flag=yes
echo "jobs=\$(zef_jobs) flag=\$flag operands=\${zef_operands[*]:-}"
SCRIPT
chmod +x "$probe"

# run NAME COMMAND...: the command's status, standard output and standard
# error, in $status, $out and $err.
run() {
  out=$("${@:2}" 2>"$scratch/err")
  status=$?
  err=$(cat "$scratch/err")
}

processors=$(nproc)
try="Try 'probe --help' for more information."
# CMAKE_BUILD_PARALLEL_LEVEL (unset: -) | arguments | status | output | error,
# "\n" a line break
cases=(
  "3||0|jobs=3 flag=no operands=|"
  "-||0|jobs=$processors flag=no operands=|"
  "||0|jobs=$processors flag=no operands=|"
  "1|--flag one|0|jobs=1 flag=yes operands=one|"
  "-|-- --flag|0|jobs=$processors flag=no operands=--flag|"
  "-|--help|0|Usage: probe [--flag] [OPERAND]\nA probe of common.sh.|"
  "-|--no-such-option|2||probe: unrecognized option '--no-such-option'\n$try"
  "-|-x|2||probe: unrecognized option '-x'\n$try"
  "-|one two|2||probe: extra operand 'two'\n$try"
)
for row in "${cases[@]}"; do
  IFS='|' read -r level arguments expected_status expected_out expected_err <<<"$row"
  expected_out=$(printf '%b' "$expected_out")
  expected_err=$(printf '%b' "$expected_err")
  read -r -a words <<<"$arguments"
  if [ "$level" = - ]; then
    run probe env -u CMAKE_BUILD_PARALLEL_LEVEL "$probe" "${words[@]}"
  else
    run probe env CMAKE_BUILD_PARALLEL_LEVEL="$level" "$probe" "${words[@]}"
  fi
  what="probe $arguments (CMAKE_BUILD_PARALLEL_LEVEL ${level/#-/unset})"
  [ "$status" = "$expected_status" ] || fail "$what: status $status, not $expected_status"
  [ "$out" = "$expected_out" ] || fail "$what: printed '$out', not '$expected_out'"
  [ "$err" = "$expected_err" ] || fail "$what: said '$err', not '$expected_err'"
done

# Every script of tools/ that reads its own command line; run-meson-table
# and run-benchmarks hand theirs to the programs they run. Each runs with a
# search path of what reading its command line and writing its help needs
# (dirname, fmt, sed): one that took the option anyway and went on to
# build, install or remove would find none of the programs it runs.
mkdir "$scratch/bin"
for command in dirname fmt sed; do ln -s "$(command -v "$command")" "$scratch/bin/$command"; done
for tool in build-debs check-abi check-format coverage fuzz install-deps lint run-tests \
  update-abi-baseline; do
  run "$tool" env PATH="$scratch/bin" "$BASH" "$source/tools/$tool" --no-such-option
  [ "$status" -eq 2 ] || fail "tools/$tool --no-such-option: status $status, not 2"
  [ -z "$out" ] || fail "tools/$tool --no-such-option printed '$out'"
  first=${err%%$'\n'*}
  case $first in
    "$tool: "*"'--no-such-option'"*) ;;
    *) fail "tools/$tool --no-such-option said '$err', not '$tool: ...' naming the option" ;;
  esac
done

[ "$failed" -eq 0 ] && echo "tools/common.sh and the command lines of tools/: all cases pass"
exit "$failed"
