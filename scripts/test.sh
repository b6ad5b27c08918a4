#!/usr/bin/env bash
# Builds into the given folder (default: build) and runs every test: each on its own through
# ctest, then every test binary once more in one process, shuffled, with its seed printed
# (repeat a failing order with --gtest_shuffle --gtest_random_seed=SEED).
# TIMELINE_SANITIZE=1 builds with AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."
dir=${1:-build}
sanitize=OFF; [ "${TIMELINE_SANITIZE:-0}" = 1 ] && sanitize=ON
jobs=${TIMELINE_JOBS:-$(nproc)}
cmake -S . -B "$dir" -DTIMELINE_SANITIZE=$sanitize -DTIMELINE_BENCH=$([ $sanitize = ON ] && echo OFF || echo ON) >/dev/null
cmake --build "$dir" -j "$jobs"
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
ctest --test-dir "$dir" --output-on-failure -j "$jobs"
seed=${TIMELINE_TEST_SEED:-$(( (RANDOM << 15 | RANDOM) % 99999 + 1 ))}
for binary in "$dir"/bin/*_tests; do
    echo "== $(basename "$binary") in one process, shuffled, seed $seed"
    "$binary" --gtest_shuffle --gtest_random_seed="$seed" --gtest_brief=1
done
