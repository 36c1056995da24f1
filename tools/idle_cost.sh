#!/bin/sh
# tools/idle_cost.sh PROGRAM [title|story]: what the game costs while the player reads. Starts
# PROGRAM (build/bin/n_petl) in a display of its own with fresh settings and saves, leaves it
# on the title after its animation (or presses Return to reach the opening story's first line),
# and prints its share of one core between 20 s and 80 s after the start and its resident
# memory at both times. Needs xvfb-run, and xdotool for the story screen; IDLE_COST_SHOT=FILE
# saves the story screen reached (with ImageMagick's import) to check the press landed.
set -eu
[ $# -ge 1 ] || { echo "usage: $0 PROGRAM [title|story]" >&2; exit 2; }
program=$(realpath "$1") screen=${2:-title}
case $screen in title | story) ;; *) echo "$0: no screen '$screen'" >&2; exit 2 ;; esac
[ -n "${IDLE_COST_INNER:-}" ] || exec env IDLE_COST_INNER=1 xvfb-run -a "$0" "$program" "$screen"

home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
export XDG_CONFIG_HOME="$home/config" XDG_DATA_HOME="$home/data"
"$program" >/dev/null 2>&1 &
pid=$!
cpu() { awk '{print $14 + $15}' "/proc/$pid/stat"; }
rss() { awk '/^VmRSS/ {print $2}' "/proc/$pid/status"; }
sleep 10
if [ "$screen" = story ]; then
  xdotool search --sync --onlyvisible --pid "$pid" --name "" windowfocus >/dev/null
  xdotool key Return  # 始めから
  [ -z "${IDLE_COST_SHOT:-}" ] || { sleep 2; import -window root "$IDLE_COST_SHOT"; }
fi
sleep 10
cpu20=$(cpu) rss20=$(rss)
sleep 60
cpu80=$(cpu) rss80=$(rss)
kill "$pid"
wait "$pid" 2>/dev/null || true
ticks=$(getconf CLK_TCK)
awk -v c="$((cpu80 - cpu20))" -v t="$ticks" -v a="$rss20" -v b="$rss80" -v s="$screen" \
  'BEGIN { printf "%s: cpu_percent=%.2f rss20_kb=%d rss80_kb=%d\n", s, c * 100 / t / 60, a, b }'
