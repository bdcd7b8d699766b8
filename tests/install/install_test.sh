#!/usr/bin/env bash
# Installs the build into a temporary prefix, then plays the installed game in plain text from
# another directory: the program must find its KOB.000 in the installed data directory.
# Usage: install_test.sh BUILD_DIR
set -euo pipefail
build=$1
work=$(mktemp -d "${TMPDIR:-/tmp}/kob-install-XXXXXX")
trap 'rm -rf "$work"' EXIT

cmake --install "$build" --prefix "$work/prefix" >"$work/install.log"
for installed in bin/molverane-kob share/molverane-kob/KOB.000 share/man/man6/molverane-kob.6; do
  [ -f "$work/prefix/$installed" ] || { echo "not installed: $installed"; exit 1; }
done

mkdir "$work/elsewhere"
cd "$work/elsewhere"
printf 'b\nlook\n' | "$work/prefix/bin/molverane-kob" --plain --seed 1 >out.txt 2>err.txt || {
  echo "the installed game failed with exit code $?"; cat err.txt; exit 1; }
[ ! -s err.txt ] || { echo "the installed game complained:"; cat err.txt; exit 1; }
grep -q '^> look$' out.txt || { echo "no LOOK in the output:"; cat out.txt; exit 1; }
grep -q 'Score:' out.txt || { echo "no status line in the output:"; cat out.txt; exit 1; }
[ ! -e KOB.000 ] || { echo "KOB.000 appeared in the current directory"; exit 1; }
echo "installed into $work/prefix and played from $work/elsewhere"
