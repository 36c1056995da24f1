#!/bin/sh
# Installs the built game into a temporary prefix and checks that it is complete and runs.
# Usage: install_test.sh CMAKE BUILD_DIR
set -u
cmake=$1 build=$2
id=io.github.n_petl.NocturnePetal
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
prefix=$work/prefix
program=$prefix/libexec/n_petl
status=0
fail() { echo "FAIL: $*"; status=1; }

"$cmake" --install "$build" --prefix "$prefix" > "$work/install.log" 2>&1 ||
  { cat "$work/install.log"; exit 1; }

for f in n_petl n_petl-drive; do
  [ -x "$program/$f" ] || fail "$program/$f is not an executable"
done
[ -f "$program/installed" ] || fail "no install marker beside the program"
for d in dat cg midi; do
  [ -n "$(ls "$program/$d" 2>/dev/null)" ] || fail "$program/$d is missing or empty"
done
[ "$(readlink -f "$prefix/bin/n_petl")" = "$(readlink -f "$program/n_petl")" ] ||
  fail "bin/n_petl does not lead to the game"

desktop=$prefix/share/applications/$id.desktop
for line in 'Name=ノックターン★ペタル' 'Name[en]=Nocturne★Petal' \
            'Categories=Game;RolePlaying;' "Icon=$id" 'Exec=n_petl'; do
  grep -qxF "$line" "$desktop" || fail "$desktop lacks $line"
done
metainfo=$prefix/share/metainfo/$id.metainfo.xml
grep -q "<id>$id</id>" "$metainfo" || fail "$metainfo does not name $id"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" ||
  fail "$metainfo does not launch the desktop entry"
if command -v appstreamcli > /dev/null; then
  appstreamcli validate --no-net "$metainfo" > "$work/validate.log" 2>&1 ||
    { cat "$work/validate.log"; fail "$metainfo does not validate"; }
fi

icons=$prefix/share/icons/hicolor
[ -f "$icons/scalable/apps/$id.svg" ] || fail "no scalable icon"
for size in 16 22 24 32 48 64 128 256; do
  png=$icons/${size}x$size/apps/$id.png
  # A PNG's width and height are the big-endian words at bytes 16 and 20.
  dims=$(od -An -tu1 -j16 -N8 "$png" 2>/dev/null | awk '{print $3*256+$4 "x" $7*256+$8}')
  [ "$dims" = "${size}x$size" ] || fail "$png is ${dims:-missing}, not ${size}x$size"
done

# The installed game starts, finds its data and records its session; the installed drive
# replays the recording.
export HOME=$work/home XDG_DATA_HOME=$work/data XDG_RUNTIME_DIR=$work/runtime
mkdir -p "$HOME" "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
N_PETL_RECORD=$work/session.drive QT_QPA_PLATFORM=offscreen \
  timeout 4 "$prefix/bin/n_petl" > "$work/game.log" 2>&1
code=$?
[ "$code" = 124 ] || { cat "$work/game.log"; fail "the game stopped with $code before 4 s"; }
grep -qx load "$work/session.drive" || fail "the game did not get past loading its data"
args=$(sed -n '1s/^#! *//p' "$work/session.drive")
# shellcheck disable=SC2086
"$program/n_petl-drive" --base "$program" $args "$work/session.drive" > "$work/replay.out" 2>&1 ||
  { cat "$work/replay.out"; fail "the installed drive failed on the recording"; }
printf 'load\ntick Timer1 120\nclick Command2\n' |
  "$program/n_petl-drive" --base "$program" --seed 1 > "$work/drive.out" 2>&1 ||
  { cat "$work/drive.out"; fail "the installed drive failed"; }
grep -q '^log ' "$work/drive.out" || fail "the installed drive started no game"
if grep -q 'データを読み込めません' "$work/replay.out" "$work/drive.out"; then
  fail "the installed drive found no data"
fi
[ ! -e "$program/save.dat" ] || fail "something saved into the program folder"
exit $status
