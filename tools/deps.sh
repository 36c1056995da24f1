#!/bin/sh
# Installs what building, playing, testing and packaging the game need, from Debian 12's
# packages.
set -eu
packages="cmake ninja-build g++ clang libclang-rt-14-dev pkg-config git
  qt6-base-dev qt6-svg-dev libqt6svg6-dev
  libfluidsynth-dev libasound2-dev libglib2.0-dev timgm6mb-soundfont
  libfmt-dev libgtest-dev libgmock-dev libbenchmark-dev
  abcmidi fonts-ipafont-gothic fonts-kouzan-mouhitsu fonts-dejavu-core fonts-dejavu-extra
  xvfb xauth xdotool
  dpkg-dev file lintian"
missing=""
for p in $packages; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing="$missing $p"
done
[ -z "$missing" ] && exit 0
run() { if [ "$(id -u)" = 0 ]; then "$@"; else sudo "$@"; fi; }
run apt-get update -qq
# shellcheck disable=SC2086
DEBIAN_FRONTEND=noninteractive run apt-get install -y -qq --no-install-recommends $missing
