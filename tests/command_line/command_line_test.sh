#!/bin/sh
# Runs the game with no display: --help and --version answer, a mistake is a usage error, and
# Qt's own options pass on to the display check.
# Usage: command_line_test.sh PROGRAM VERSION
set -u
program=$1 version=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM
status=0
fail() { echo "FAIL: $*"; status=1; }

# Each case: the arguments, the exit status, the stream that must be empty, and a line the
# other stream must hold.
check() {
  args=$1 code=$2 quiet=$3 line=$4
  # shellcheck disable=SC2086
  "$program" $args > "$work/stdout" 2> "$work/stderr"
  got=$?
  [ "$got" = "$code" ] || fail "n_petl $args exited $got, not $code"
  [ ! -s "$work/$quiet" ] || fail "n_petl $args wrote to $quiet: $(cat "$work/$quiet")"
  other=stdout
  [ "$quiet" = stdout ] && other=stderr
  grep -qxF -- "$line" "$work/$other" ||
    fail "n_petl $args: $other lacks '$line': $(cat "$work/$other")"
}

usage='Usage: n_petl [--help | --version] [Qt options]'
nodisplay='n_petl: no display found; set DISPLAY or run under xvfb-run'
check '--help'                   0 stderr "$usage"
check '--version'                0 stderr "n_petl $version"
check '-platform offscreen --help' 0 stderr "$usage"
check '--bogus'                  2 stdout "n_petl: unknown option '--bogus'"
check '-h'                       2 stdout "n_petl: unknown option '-h'"
check 'save.dat'                 2 stdout "n_petl: unexpected argument 'save.dat'"
check '--bogus --help'           2 stdout "$usage"
check '-style'                   2 stdout "n_petl: option '-style' needs a value"
check '-style Fusion'            1 stdout "$nodisplay"
check '--style=Fusion -reverse'  1 stdout "$nodisplay"

# A -platform option is a display: the game starts on it and runs until stopped.
export XDG_RUNTIME_DIR="$work/runtime" HOME="$work/home"
mkdir -p "$XDG_RUNTIME_DIR" "$HOME" && chmod 700 "$XDG_RUNTIME_DIR"
timeout 3 "$program" -platform offscreen > "$work/game.log" 2>&1
code=$?
[ "$code" = 124 ] || { cat "$work/game.log"; fail "n_petl -platform offscreen stopped with $code"; }
exit $status
