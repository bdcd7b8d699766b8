#!/bin/sh
# Builds the web page (when it is out of date) and plays it in headless Chromium; exit code 77
# (skipped) while the test's tools are not installed.
#   run_browser_test.sh SOURCE_DIR CHROMIUM
set -eu
cd "$1"
if [ ! -f build-web/test-tools/node_modules/puppeteer-core/package.json ]; then
  echo "puppeteer-core is not installed: 'make web-test-tools' installs it (skipped)"
  exit 77
fi
export KOB_CHROMIUM="$2"
exec make --no-print-directory web-test JOBS=2
