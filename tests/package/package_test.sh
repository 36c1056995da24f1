#!/bin/sh
# Builds the Debian package into a temporary folder and checks its fields and files, then lets
# lintian judge it when lintian is installed: no error and no warning.
# Usage: package_test.sh CPACK BUILD_DIR
set -u
cpack=$1 build=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0
fail() { echo "FAIL: $*"; status=1; }

"$cpack" -G DEB --config "$build/CPackConfig.cmake" -B "$work/out" > "$work/cpack.log" 2>&1 ||
  { cat "$work/cpack.log"; exit 1; }
deb=$(ls "$work"/out/*.deb)
name=$(dpkg-deb -f "$deb" Package) version=$(dpkg-deb -f "$deb" Version)
[ "$(basename "$deb")" = "${name}_${version}_$(dpkg --print-architecture).deb" ] ||
  fail "$(basename "$deb") is not named NAME_VERSION_ARCH.deb"

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Section)" = games ] || fail "section $(field Section), not games"
[ "$(field Recommends)" = 'timgm6mb-soundfont | sf2-soundfont-gm, fonts-dejavu-extra' ] ||
  fail "recommends $(field Recommends)"
depends=$(field Depends)
for p in fonts-ipafont-gothic fonts-kouzan-mouhitsu fonts-dejavu-core libqt6widgets6 libfluidsynth3; do
  echo "$depends" | grep -q "\\b$p\\b" || fail "Depends lacks $p: $depends"
done

dpkg-deb -x "$deb" "$work/root" || fail "the package does not unpack"
root=$work/root/usr
for f in games/n_petl libexec/n_petl/n_petl libexec/n_petl/n_petl-drive libexec/n_petl/installed \
         share/man/man6/n_petl.6.gz "share/doc/$name/copyright" "share/doc/$name/changelog.Debian.gz" \
         share/applications/io.github.n_petl.NocturnePetal.desktop; do
  [ -e "$root/$f" ] || fail "the package lacks /usr/$f"
done
for f in n_petl n_petl-drive; do
  file -b "$root/libexec/n_petl/$f" | grep -q ', stripped' || fail "$f is not stripped"
done
"$root/games/n_petl" --version > /dev/null || fail "the packaged game does not answer --version"

if command -v lintian > /dev/null; then
  lintian --fail-on error,warning --info "$deb" > "$work/lintian.log" 2>&1 ||
    { cat "$work/lintian.log"; fail "lintian found errors or warnings"; }
fi
exit $status
