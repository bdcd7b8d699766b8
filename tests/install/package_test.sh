#!/usr/bin/env bash
# Builds the Debian package from an existing build tree (CPack), lists it, extracts it into a
# temporary directory and plays the extracted game to its first prompt in plain text; where
# lintian is installed, the package must pass it without an error.
# Usage: package_test.sh BUILD_DIR    (exit code 77: no dpkg-deb here, the test is skipped)
set -euo pipefail
build=$(cd "$1" && pwd)
command -v dpkg-deb >/dev/null || { echo "dpkg-deb is not installed"; exit 77; }
work=$(mktemp -d "${TMPDIR:-/tmp}/kob-package-XXXXXX")
trap 'rm -rf "$work"' EXIT

cpack --config "$build/CPackConfig.cmake" -B "$work/out" >"$work/cpack.log" 2>&1 || {
  echo "cpack failed:"; cat "$work/cpack.log"; exit 1; }
version=$(sed -n 's/^set(CPACK_PACKAGE_VERSION "\(.*\)")$/\1/p' "$build/CPackConfig.cmake")
deb="$work/out/molverane-kob_${version}_amd64.deb"
[ -f "$deb" ] || { echo "no $deb; cpack made:"; ls "$work/out"; exit 1; }

dpkg-deb -c "$deb" >"$work/contents"
for wanted in ./usr/bin/molverane-kob ./usr/share/molverane-kob/KOB.000 \
  ./usr/share/man/man6/molverane-kob.6.gz ./usr/share/applications/molverane-kob.desktop \
  ./usr/share/doc/molverane-kob/copyright ./usr/games/molverane-kob; do
  grep -q " $wanted\( -> .*\)\?\$" "$work/contents" || { echo "not in the package: $wanted"; cat "$work/contents"; exit 1; }
done
dpkg-deb -f "$deb" Depends | grep -q 'ncurses' || {
  echo "the package does not depend on ncurses:"; dpkg-deb -f "$deb" Depends; exit 1; }

dpkg-deb -x "$deb" "$work/root"
grep -q '^Terminal=true$' "$work/root/usr/share/applications/molverane-kob.desktop" || {
  echo "the desktop entry does not open a terminal"; exit 1; }
mkdir "$work/elsewhere"
cd "$work/elsewhere"
printf 'b\n' | "$work/root/usr/bin/molverane-kob" --plain --seed 1 >out.txt 2>err.txt || {
  echo "the packaged game failed with exit code $?"; cat err.txt; exit 1; }
grep -q '^> $' out.txt || { echo "the packaged game never reached its prompt:"; cat out.txt; exit 1; }
grep -q 'Score:' out.txt || { echo "no status line:"; cat out.txt; exit 1; }

if command -v lintian >/dev/null; then
  lintian --no-tag-display-limit "$deb" >"$work/lintian.txt" 2>&1 || true
  if grep -q '^E: ' "$work/lintian.txt"; then
    echo "lintian finds errors:"; cat "$work/lintian.txt"; exit 1
  fi
  echo "lintian: no errors ($(grep -c '^[WIN]: ' "$work/lintian.txt" || true) other remarks)"
fi
echo "packaged, listed, extracted and played: $(basename "$deb")"
