#!/usr/bin/env bash
# Runs the fuzzers side by side, through "make fuzz". An input that breaks one is left in build/fuzz/findings:
# mend the fault, then keep the input in fuzz/cases/<target>, from where "make test" replays it.
#
#   [TARGETS="names"] [FUZZ_SECONDS=300] tools/fuzz.sh
set -euo pipefail
cd "$(dirname "$0")/.."

targets=${TARGETS:-$(ls fuzz/cases)}
work=$PWD/build/fuzz
mkdir -p "$work/findings"

declare -A processes
for target in $targets; do
    mkdir -p "$work/corpus/$target"
    "$work/fuzz/fuzz_$target" -max_total_time="${FUZZ_SECONDS:-300}" -timeout=30 -max_len=4096 -len_control=5 \
        -dict="$PWD/fuzz/words.dict" -artifact_prefix="$work/findings/$target-" \
        "$work/corpus/$target" "$PWD/fuzz/cases/$target" >"$work/$target.log" 2>&1 &
    processes[$target]=$!
done

status=0
for target in $targets; do
    if wait "${processes[$target]}"; then
        echo "$target: $(tail -n 1 "$work/$target.log")"
    else
        echo "$target: FAILED, see $work/$target.log"
        status=1
    fi
done
exit $status
