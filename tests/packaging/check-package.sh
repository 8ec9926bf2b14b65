#!/usr/bin/env bash
# Builds the Debian package from a build tree, checks it with the Debian validators, unpacks it into a
# temporary root and lets the unpacked program win a level headless, started from another folder.
# Exits 77 (skipped) when the packaging tools are missing; each missing validator is skipped alone.
set -euo pipefail
build=$(cd "$1" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

for tool in cpack dpkg-deb dpkg-shlibdeps; do
  command -v "$tool" >/dev/null || { echo "skipped: $tool is not installed"; exit 77; }
done
fail() { echo "FAIL: $*"; exit 1; }

cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/out" >"$work/cpack.log" 2>&1 || { cat "$work/cpack.log"; fail "cpack"; }
deb=$(ls "$work"/out/*.deb)
echo "package: $(basename "$deb"), $(du -k "$deb" | cut -f1) KiB"

depends=$(dpkg-deb -f "$deb" Depends)
for lib in libsdl2 libbullet libsqlite3 libepoxy libstdc++6; do
  [[ $depends == *"$lib"* ]] || fail "Depends does not name $lib: $depends"
done

root="$work/root"
dpkg-deb -x "$deb" "$root"
app=org.sharkgame.SharkGame
for f in usr/games/sharkgame usr/share/games/sharkgame/scenes/Level1.json usr/share/games/sharkgame/fonts/DejaVuSans.ttf \
         usr/share/applications/$app.desktop usr/share/metainfo/$app.metainfo.xml \
         usr/share/icons/hicolor/48x48/apps/$app.png usr/share/icons/hicolor/256x256/apps/$app.png \
         usr/share/man/man6/sharkgame.6.gz usr/share/doc/sharkgame/copyright usr/share/doc/sharkgame/changelog.gz; do
  [ -e "$root/$f" ] || fail "the package lacks /$f"
done

if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "$root/usr/share/applications/$app.desktop" || fail "desktop-file-validate"
else
  echo "skipped: desktop-file-validate is not installed"
fi
if command -v appstreamcli >/dev/null; then
  appstreamcli validate --no-net "$root/usr/share/metainfo/$app.metainfo.xml" || fail "appstreamcli validate"
else
  echo "skipped: appstreamcli is not installed"
fi
if command -v lintian >/dev/null; then
  lintian --allow-root --no-tag-display-limit "$deb" >"$work/lintian.txt" 2>&1 || true
  cat "$work/lintian.txt"
  ! grep -q '^E:' "$work/lintian.txt" || fail "lintian reports errors"
else
  echo "skipped: lintian is not installed"
fi

mkdir "$work/elsewhere"
cd "$work/elsewhere"
env -u SHARKGAME_ASSETS XDG_STATE_HOME="$work/state" "$root/usr/games/sharkgame" --headless --scene Level1 \
  --mode hunting --level 1 --autoplay --data-dir "$work/data" --report "$work/report.json" --log "$work/run.log" \
  || { cat "$work/run.log"; fail "the unpacked program did not win the level"; }
grep -q "assets in $root/usr/share/games/sharkgame" "$work/run.log" || { head -3 "$work/run.log"; fail "it did not read the unpacked assets"; }
grep -q '"levelWon": true' "$work/report.json" || fail "the report does not say the level was won"
echo "the unpacked program won hunting level 1"
