#!/usr/bin/env bash
# Builds the end-to-end tests and runs each suite in a sandbox of its own, several at a time.
#
#   [SUITE="names"] [ARCH=x86] [FILTER='Ledger.*'] [JOBS=n] tools/e2e.sh
set -euo pipefail
cd "$(dirname "$0")/.."

readonly seconds_for_a_suite=1200
jobs=${JOBS:-$(nproc)}
archs=${ARCH:-x86 x64}
suites=${SUITE:-$(basename -s _test.cpp tests/e2e/*_test.cpp)}
filter=${FILTER:-*}

# Jobs in the background do not hear Ctrl+C.
stop() {
    kill $(jobs -p) 2>/dev/null || true
    wait
    exit 130
}
trap stop INT TERM HUP

# Leaves the count of passed tests in <folder>/passed, and nothing when the suite fails.
run_suite() {
    local arch=$1 suite=$2 folder=$3 locale=$4 tests=$5 start=$SECONDS count
    rm -rf "$folder" && mkdir -p "$folder"
    trap stop TERM
    tools/sandbox.sh --folder "$folder" --locale "$locale" --limit $seconds_for_a_suite \
        wine "$PWD/build/$arch/tests/e2e/e2e_$suite.exe" --gtest_filter="$tests" </dev/null >"$folder/log" 2>&1 &
    if wait $! && count=$(grep -aoP '^\[  PASSED  \] \K\d+' "$folder/log"); then
        echo "$count" >"$folder/passed"
        printf '%-4s %-22s %s %4d passed in %d s\n' "$arch" "$suite" "$locale" "$count" $((SECONDS - start))
    else
        printf '%s\n%-4s %-22s %s FAILED, see %s\n' "$(<"$folder/log")" "$arch" "$suite" "$locale" "$folder"
    fi
}

folders=()
start_suite() {
    while (($(jobs -pr | wc -l) >= jobs)); do wait -n || true; done
    folders+=("$3")
    run_suite "$@" &
}

for arch in $archs; do
    cmake --build "build/$arch" -j "$jobs" --target all $(printf 'e2e_%s ' $suites)
done

for suite in $suites; do
    for arch in $archs; do
        start_suite "$arch" "$suite" "build/e2e/$arch/$suite" es_MX "$filter"
        if grep -q AnyLocale "tests/e2e/${suite}_test.cpp" && [[ $filter == '*' || $filter == *AnyLocale* ]]; then
            start_suite "$arch" "$suite" "build/e2e/$arch/$suite-es_ES" es_ES "${FILTER:-*AnyLocale*}"
        fi
    done
done
wait

passed=0 failed=()
for folder in "${folders[@]}"; do
    if [[ -f $folder/passed ]]; then passed=$((passed + $(<"$folder/passed"))); else failed+=("$folder"); fi
done
echo "End to end: $passed tests passed, ${#failed[@]} suites failed. ${failed[*]}"
((passed > 0 && ${#failed[@]} == 0))
