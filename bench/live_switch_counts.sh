#!/usr/bin/env bash
# Instructions of each row of bench_qt_live_switch, by valgrind's callgrind
# (only the timed parts count, see measured.h), per iteration:
#
#   bench/live_switch_counts.sh [build dir] [row ...]
#
# Prints "row instructions" lines; takes some minutes.
set -euo pipefail
build=${1:-$(cd "$(dirname "$0")/.." && pwd)/build}
program="$build/bench/bench_qt_live_switch"
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
iterations=3
export QT_QPA_PLATFORM=offscreen ORVO_BENCH_ITERATIONS=$iterations
rows=("${@:2}")
[ ${#rows[@]} -gt 0 ] || rows=(Lookup_Noting/1000 Lookup_NoNotes/1000 Lookup_Qt/1000 Lookup_Noting/10000
  Lookup_NoNotes/10000 Lookup_Qt/10000 Switch_Ours/1000 Switch_Qt/1000 Switch_Ours/10000 Switch_Qt/10000
  Switch_Ours/100000 Switch_Qt/100000)
for row in "${rows[@]}"; do
  valgrind --tool=callgrind --collect-atstart=no --callgrind-out-file="$out/cg" "$program" \
    --benchmark_filter="BM_$row/" >/dev/null 2>"$out/log"
  total=$(sed -n 's/^totals: *//p' "$out/cg" | head -1)
  echo "$row $((total / iterations))"
done
