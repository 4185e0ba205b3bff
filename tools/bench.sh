#!/usr/bin/env bash
# Prints the table of ratios. Run it on an idle machine, through "make bench".
set -euo pipefail
cd "$(dirname "$0")/.."

core=build/release/bench/core_bench
$core
for arch in x64 x86; do
    if [[ $arch == x86 ]] && ! /usr/lib/wine/wine --version >/dev/null 2>&1; then
        echo "This machine emulates 32-bit programs, so their times say little against the native yardstick."
    fi
    tools/sandbox.sh --folder build/bench --limit 1800 wine "$PWD/build/$arch/bench/ocx_bench.exe" "$($core yardstick)"
done
