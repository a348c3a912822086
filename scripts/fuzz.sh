#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (ASan + UBSan) into build-fuzz/ and
# runs each for a while from its seed corpus under fuzz/corpus/<target>/.
#
#   scripts/fuzz.sh [seconds-per-target] [target...]
#
# Default: 600 seconds each, every target one after the other (FUZZ_JOBS=N
# runs N at a time). New inputs go
# to build-fuzz/corpus/<target>/ (the committed seeds stay as they are);
# a crash is saved as build-fuzz/artifacts/<target>/crash-<hash>. Replay one
# with: build-fuzz/fuzz/<target> <file>
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${FUZZ_BUILD_DIR:-$root/build-fuzz}
seconds=${1:-600}
shift || true
targets=("$@")
((${#targets[@]})) || targets=(fuzz_inifile fuzz_property_path fuzz_form_reader fuzz_qt_apply fuzz_translator fuzz_po_reader fuzz_xml_reader
                              fuzz_check)

"$root/scripts/setup.sh" clang libclang-rt-14-dev
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_COMPILER=clang++ -DMULTILANGUAGES_FUZZ=ON -DMULTILANGUAGES_BUILD_TESTS=OFF -DMULTILANGUAGES_BUILD_BENCH=OFF >/dev/null
cmake --build "$build" --target "${targets[@]}"

export QT_QPA_PLATFORM=offscreen
# The leak checker runs after inputs that grew the heap and at exit; the
# font library's caches are no leaks of ours.
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1}
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$root/fuzz/lsan.supp}
# Every target runs, even after another found a crash; FUZZ_JOBS targets at
# a time (default one). Each target's output goes to its log.
jobs=${FUZZ_JOBS:-1}
mkdir -p "$build/logs"
run_target() {
  local target=$1
  mkdir -p "$build/corpus/$target" "$build/artifacts/$target"
  "$build/fuzz/$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 \
    -artifact_prefix="$build/artifacts/$target/" -print_final_stats=1 \
    "$build/corpus/$target" "$root/fuzz/corpus/$target" >"$build/logs/$target.log" 2>&1
}
declare -A pid_of
for target in "${targets[@]}"; do
  while (($(jobs -rp | wc -l) >= jobs)); do wait -n || true; done
  echo "fuzz: $target for ${seconds}s (log: $build/logs/$target.log)"
  run_target "$target" &
  pid_of[$target]=$!
done
failed=()
for target in "${targets[@]}"; do
  status=0
  wait "${pid_of[$target]}" || status=$?
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$build/logs/$target.log" | tail -1)
  if ((status == 0)); then
    echo "fuzz: $target clean, ${runs:-?} runs"
  else
    failed+=("$target")
    echo "fuzz: $target FOUND A FAULT (status $status): $(grep -m1 -E '^==[0-9]+==ERROR|^SUMMARY|Test unit written' "$build/logs/$target.log" || true)"
    grep -h 'Test unit written' "$build/logs/$target.log" || true
  fi
done
echo "fuzz: ${#targets[@]} targets, $((${#targets[@]} - ${#failed[@]})) clean, ${#failed[@]} found a fault${failed:+: ${failed[*]}}"
((${#failed[@]} == 0))
