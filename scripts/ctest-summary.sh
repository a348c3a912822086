#!/usr/bin/env bash
# Reads the output of a ctest run on standard input and prints one line:
# "LABEL: N passed, N failed, N skipped". Tests that GoogleTest skipped
# count as skipped, not passed.
#
#   ctest ... | tee run.log; scripts/ctest-summary.sh Linux < run.log
set -euo pipefail
label=$1
awk -v label="$label" '
  /tests passed, [0-9]+ tests? failed out of [0-9]+/ {
    for (i = 1; i <= NF; i++) {
      if ($i == "failed") failed = $(i - 1)
      if ($i == "of") total = $(i + 1)
    }
  }
  /\(Skipped\)$/ { skipped++ }
  END {
    if (total == "") { print label ": no test ran"; exit 1 }
    printf "%s: %d passed, %d failed, %d skipped\n", label, total - failed - skipped, failed, skipped
  }'
