#!/usr/bin/env bash
# Installs a build into a temporary prefix and checks it works from there as an installed program:
# the files a Linux desktop expects, the programs' version, lint and render finding the installed
# content, the desktop entry and metainfo valid, and a Debian package holding the same tree.
#   scripts/install_test.sh BUILD_DIR
set -euo pipefail
build=$(realpath "${1:?usage: scripts/install_test.sh BUILD_DIR}")
work=$(mktemp -d "${TMPDIR:-/tmp}/tessera-install-XXXXXX")
trap 'rm -rf "$work"' EXIT
prefix=$work/prefix
app_id=$(sed -n 's/^TESSERA_APP_ID:STRING=//p' "$build/CMakeCache.txt")

fail() { echo "install test: $*" >&2; exit 1; }

cmake --install "$build" --prefix "$prefix" >/dev/null
for file in bin/tessera bin/tessera-cli share/tessera/Levels/1.json share/tessera/Config/ItemInfo.json \
    "share/applications/$app_id.desktop" "share/metainfo/$app_id.metainfo.xml" \
    "share/icons/hicolor/scalable/apps/$app_id.svg" "share/icons/hicolor/48x48/apps/$app_id.png" \
    "share/icons/hicolor/256x256/apps/$app_id.png"; do
  [ -e "$prefix/$file" ] || fail "missing $file"
done
[ -z "$(find "$prefix/share/tessera" -name '*.py')" ] || fail "the texture generators were installed"

"$prefix/bin/tessera-cli" --version | grep -qx "tessera-cli [0-9.]*" || fail "tessera-cli --version"
"$prefix/bin/tessera" --version | grep -qx "tessera [0-9.]*" || fail "tessera --version"

# Run from elsewhere, with nothing pointing at the source tree.
cd "$work"
env -u TESSERA_SOURCE_DIR "$prefix/bin/tessera-cli" lint >/dev/null 2>&1 || fail "lint of the installed levels"
SDL_VIDEODRIVER=dummy env -u TESSERA_SOURCE_DIR "$prefix/bin/tessera-cli" render --level 1 --out "$work/level1.png" >/dev/null ||
  fail "render from the installed content"
[ -s "$work/level1.png" ] || fail "render wrote no picture"
# The installed content is the one read: a level broken there (and only there) fails the lint.
echo '{"moves": "many"}' >"$prefix/share/tessera/Levels/1.json"
if lint_out=$(env -u TESSERA_SOURCE_DIR "$prefix/bin/tessera-cli" lint 1 2>&1); then
  fail "lint passed a broken installed level"
fi
grep -q "moves: expected integer" <<<"$lint_out" || fail "lint did not read the installed level: $lint_out"

desktop-file-validate "$prefix/share/applications/$app_id.desktop"
appstreamcli validate --no-net --explain "$prefix/share/metainfo/$app_id.metainfo.xml" >/dev/null ||
  appstreamcli validate --no-net "$prefix/share/metainfo/$app_id.metainfo.xml"

(cd "$build" && cpack -G DEB -B "$work/package" >/dev/null)
deb=$(find "$work/package" -maxdepth 1 -name 'tessera_*.deb' | head -n 1)
[ -n "$deb" ] || fail "cpack made no package"
dpkg-deb --field "$deb" Depends | grep -q libsdl2 || fail "the package does not ask for SDL2"
dpkg-deb -x "$deb" "$work/unpacked"
"$work/unpacked/usr/bin/tessera-cli" --version >/dev/null || fail "the packaged tessera-cli does not start"
[ -e "$work/unpacked/usr/share/applications/$app_id.desktop" ] || fail "the package has no desktop entry"
echo "install test: ok ($(basename "$deb"))"
