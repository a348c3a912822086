#!/usr/bin/env bash
# Prints "LABEL: N passed, N failed, N skipped", counted from the JUnit
# files ctest runs wrote (ctest --output-junit FILE): ctest's own verdict on
# each test, not a reading of its console text. Several files add up.
#
#   ctest --output-junit "$PWD/junit.xml" ...; scripts/ctest-summary.sh Linux junit.xml
#
# A test skipped on purpose (GoogleTest's SKIPPED, a skip return code) and
# a disabled test count as skipped; a test ctest could not start (its
# program missing) counts as failed, as ctest counts it. A file that is
# absent or holds no test (the build failed before the tests ran) is named
# on a line of its own and counts as one failure, so such a run never
# reads "0 failed". Exits 1 when anything failed.
set -euo pipefail
python3 - "$@" <<'EOF'
import sys
import xml.etree.ElementTree as ElementTree

label, files = sys.argv[1], sys.argv[2:]
counts = {"passed": 0, "failed": 0, "skipped": 0}


def verdict(case):
    status = case.get("status")
    skipped = case.find("skipped")
    if status == "run":
        return "passed"
    if status == "disabled":
        return "skipped"
    if status == "notrun" and skipped is not None and skipped.get("message", "").startswith("SKIP_"):
        return "skipped"
    return "failed"  # "fail", a timeout, or a test that could not start


for name in files:
    try:
        cases = list(ElementTree.parse(name).getroot().iter("testcase"))
        cause = None if cases else "it holds no test"
    except (OSError, ElementTree.ParseError) as error:
        cause = error.strerror if isinstance(error, OSError) else str(error)
    if cause:
        print(f"{label}: no test result in {name} ({cause}), counted as one failure")
        counts["failed"] += 1
        continue
    for case in cases:
        counts[verdict(case)] += 1
print(f"{label}: {counts['passed']} passed, {counts['failed']} failed, {counts['skipped']} skipped")
sys.exit(1 if counts["failed"] else 0)
EOF
