#!/usr/bin/env bash
# Runs the example host. First its test works it as a user would, out of sight, which leaves screenshots and the
# ledger in every format in build/demo; then, if there is a display, it opens there.
set -euo pipefail
cd "$(dirname "$0")/.."

SUITE=examples ARCH=x64 FILTER=Examples.Ledger tools/e2e.sh
rm -rf build/demo
cp -r build/e2e/x64/examples/Examples.Ledger build/demo
echo "In build/demo:" $(ls build/demo)

if [[ ${DISPLAY:-} ]] && xdotool getdisplaygeometry >/dev/null 2>&1; then
    echo "Opening the example. Close its \"Contabilidad\" window to end; C:\\work is build/demo."
    tools/sandbox.sh --on-screen --limit 0 --folder build/demo wine "$PWD/build/x64/examples/ledger_host.exe"
fi
