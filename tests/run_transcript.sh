#!/bin/sh
# Runs one transcript test: the script through n_petl-drive, its output against NAME.out.
# Usage: run_transcript.sh DRIVE PROGRAM_DIR FIXTURES_DIR SCRIPT.drive
set -u
drive=$1 program=$2 fixtures=$3 script=$4
expected=${script%.drive}.out
args=$(sed -n '1s/^#! *//p' "$script")
case "$args" in
  *--base\ @*) args=$(printf '%s' "$args" | sed "s|--base @|--base $fixtures/|") ;;
  *--base*) ;;
  *) args="--base $program $args" ;;
esac
# Draw files named in the arguments are found beside the script.
args=$(printf '%s' "$args" | sed "s|--draws \([^ /][^ ]*\)|--draws $(dirname "$script")/\1|")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# shellcheck disable=SC2086
"$drive" $args "$script" > "$work/actual" 2> "$work/stderr"
code=$?
# The program folder differs from machine to machine: the transcript names it @BASE.
base=$(printf '%s' "$args" | sed -n 's/.*--base \([^ ]*\).*/\1/p')
sed -i "s|$base|@BASE|g" "$work/actual"
want_code=$(sed -n 's/^#! *exit *//p' "$script" | head -n 1)
[ -n "$want_code" ] || want_code=0
status=0
if [ "$code" != "$want_code" ]; then
  echo "exit code $code, expected $want_code"; cat "$work/stderr"; status=1
fi
if ! diff -u "$expected" "$work/actual"; then status=1; fi
exit $status
