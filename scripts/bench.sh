#!/usr/bin/env bash
# Builds the benchmarks, runs them all in one go and rewrites bench/REPORT.md
# from their results. The build goes to build/ (or $BUILD_DIR), built as
# RelWithDebInfo unless BUILD_TYPE says otherwise. Takes some minutes; run it
# on an otherwise idle machine (the report says what else was running).
set -euo pipefail
started=$(date +%s)
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$root/build}
build_type=${BUILD_TYPE:-RelWithDebInfo}
"$root/scripts/setup.sh"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE="$build_type" >/dev/null
programs=(bench_language_switch bench_qt_switch bench_generator bench_core_inifiles bench_switch bench_refresh_memory
          bench_startup bench_lgtool bench_qt_translator bench_qt_translator_load bench_qt_live_switch bench_label_memory)
# The Qt Quick bench is built where Qt Quick is installed (see setup.sh).
quick=()
# (grep reads the whole list: with -q it would stop early and pipefail
# would see ninja killed by the closed pipe)
if ninja -C "$build" -t targets all | grep '^bench_quick_switch:' >/dev/null; then quick=(bench_quick_switch); fi
cmake --build "$build" --target "${programs[@]}" "${quick[@]}"

results="$build/bench-results"
rm -rf "$results"
mkdir -p "$results"
export QT_QPA_PLATFORM=offscreen
# lgtool's large files, made once by its first run and read by the others.
export ORVO_BENCH_FILES="$results/lgtool-files"
# Three repetitions of 0.2 s each: with the counts below, the whole run
# stays within 40 minutes on 2 processors.
flags="--benchmark_repetitions=3 --benchmark_report_aggregates_only=true --benchmark_min_time=0.2"
# Each switch repaints the form outside the timing, so fewer timed seconds.
switch_flags="--benchmark_repetitions=3 --benchmark_report_aggregates_only=true --benchmark_min_time=0.1"

# Instruction counts do not depend on what else runs: valgrind's runs go
# as many at a time as there are processors (pooled ...), each to files of
# its own.
pooled() {
  while (($(jobs -rp | wc -l) >= $(nproc))); do wait -n; done
  "$@" &
}

fuzzers() {
  if pgrep -f fuzz_ >/dev/null; then echo "fuzzers running ($(pgrep -f fuzz_ | wc -l) processes)"; fi
}
load_before=$(cut -d' ' -f1-3 /proc/loadavg)
seen_before=$(fuzzers)
for program in bench_language_switch bench_qt_switch bench_generator bench_core_inifiles bench_switch bench_lgtool \
  bench_qt_translator bench_qt_translator_load bench_qt_live_switch "${quick[@]}"; do
  echo "bench: $program"
  program_flags=$flags
  case $program in bench_language_switch | bench_qt_switch | bench_qt_live_switch | bench_quick_switch)
    program_flags=$switch_flags ;;
  esac
  case $program in
    # The rounds run below, one process per size.
    bench_language_switch) program_flags+=" --benchmark_filter=-BM_Repainted_Paired" ;;
    # A live switch of 100k labels takes seconds a time: 1k and 10k.
    bench_qt_live_switch) program_flags+=" --benchmark_filter=-/100000" ;;
  esac
  # shellcheck disable=SC2086
  "$build/bench/$program" $program_flags --benchmark_format=json --benchmark_out_format=json \
    --benchmark_out="$results/$program.json" >/dev/null 2>"$results/$program.log"
done
# The repainted switch in rounds, each size in a new process: both windows
# then start in fresh memory, as a program's window does.
for n in 100 1000 10000; do
  echo "bench: bench_language_switch, rounds at $n"
  # shellcheck disable=SC2086
  "$build/bench/bench_language_switch" $switch_flags --benchmark_filter="BM_Repainted_Paired/$n/" \
    --benchmark_format=json --benchmark_out_format=json --benchmark_out="$results/bench_language_switch.rounds-$n.json" \
    >/dev/null 2>"$results/bench_language_switch.rounds-$n.log"
done
# The growth rows once more at 10k and 100k with the allocator keeping freed
# memory for the next call (trim and mmap thresholds raised), to tell what
# page faults cost them from what cache misses do.
kept_tunables="glibc.malloc.trim_threshold=268435456:glibc.malloc.mmap_threshold=33554432"
for program in bench_generator bench_core_inifiles bench_switch; do
  echo "bench: $program, memory kept"
  # shellcheck disable=SC2086
  GLIBC_TUNABLES=$kept_tunables "$build/bench/$program" $flags --benchmark_filter='/(10000|100000)(/|$)' \
    --benchmark_format=json --benchmark_out_format=json --benchmark_out="$results/$program.kept.json" \
    >/dev/null 2>"$results/$program.kept.log"
done
echo "bench: bench_refresh_memory"
"$build/bench/bench_refresh_memory" >"$results/memory.txt" 2>/dev/null
echo "bench: bench_qt_translator_load memory"
"$build/bench/bench_qt_translator_load" --memory >"$results/translator_memory.txt" 2>/dev/null
echo "bench: bench_label_memory"
"$build/bench/bench_label_memory" >"$results/label_memory.txt" 2>/dev/null
echo "bench: bench_startup"
"$build/bench/bench_startup" --rounds=15 >"$results/startup.txt"
# Instruction counts of lgtool's commands (reading the files included),
# which a shared machine's load does not blur: check's own call, every
# other command as the program runs it (RunLgtool).
echo "bench: bench_lgtool instruction counts"
count_lgtool() {  # name in the report, benchmark, N, functions counted...
  local name=$1 benchmark=$2 n=$3 toggles=()
  shift 3
  for function in "$@"; do toggles+=("--toggle-collect=$function"); done
  valgrind --tool=callgrind --callgrind-out-file="$results/callgrind.$name.$n" "${toggles[@]}" \
    "$build/bench/bench_lgtool" --benchmark_filter="^$benchmark/$n\$" --benchmark_min_time=0.01 \
    --benchmark_format=json >"$results/callgrind.$name.$n.json" 2>"$results/callgrind.$name.$n.log"
  collected=$(sed -n 's/.*Collected : //p' "$results/callgrind.$name.$n.log")
  iterations=$(python3 -c 'import json,sys; print(json.load(open(sys.argv[1]))["benchmarks"][0]["iterations"])' \
    "$results/callgrind.$name.$n.json")
  echo "instructions bench=$name N=$n collected=$collected iterations=$iterations" >>"$results/lgtool_instructions.txt"
}
for n in 1000 10000 100000; do pooled count_lgtool Check BM_Check "$n" 'CheckFile*' 'LoadFile*'; done
for name in Update UpdateNewSections Export Import; do
  for n in 10000 100000 1000000; do pooled count_lgtool "$name" "BM_Command/$name" "$n" 'RunLgtool*'; done
done
wait
# Peak memory of each command at 10k, 100k and 1M, each in a process of its own.
echo "bench: bench_lgtool peak memory"
"$build/bench/bench_lgtool" --peak >"$results/lgtool_peak.txt"

# Instruction counts, which do not vary between runs as times do: valgrind
# --tool=callgrind counts what the benchmark marks as measured (one
# iteration; see bench/support/measured.h) and start-up to the first paint.
# BENCH_COUNTS=0 leaves them out (they take most of the run).
# A name in the report is given where two programs have a benchmark of
# the same name.
count_loop() {  # program, benchmark name[, function whose calls are counted[, name in the report]]
  local out="$results/callgrind.$1.${2//\//_}.out" json="$results/callgrind.$1.${2//\//_}.json" toggle=()
  # Without a function, the benchmark marks what it measures itself.
  if [ -n "${3:-}" ]; then toggle=("--toggle-collect=$3"); fi
  valgrind --tool=callgrind --collect-atstart=no "${toggle[@]}" --callgrind-out-file="$out" "$build/bench/$1" \
    --benchmark_filter="^$2\$" --benchmark_min_time=0 --benchmark_format=json >"$json" 2>/dev/null
  python3 - "$out" "$json" "${4:-$2}" <<'COUNT' >>"$results/instructions.txt"
import json, sys
total = next(int(l.split()[1]) for l in open(sys.argv[1]) if l.startswith("totals:"))
runs = [b for b in json.load(open(sys.argv[2]))["benchmarks"] if b.get("run_type") == "iteration"]
print(f"instructions name={sys.argv[3]} per_iteration={total // runs[0]['iterations']}")
COUNT
  rm -f "$out" "$json"
}
count_startup() {  # kind
  local out="$results/callgrind.startup-$1.out"
  valgrind --tool=callgrind --callgrind-out-file="$out" "$build/bench/bench_startup" "$1" 0 >/dev/null 2>&1
  echo "instructions name=startup/$1 per_iteration=$(grep -m1 '^totals:' "$out" | cut -d' ' -f2)" >>"$results/instructions.txt"
  rm -f "$out"
}
: >"$results/instructions.txt"
if [ "${BENCH_COUNTS:-1}" != 0 ]; then
  echo "bench: instruction counts (valgrind)"
  # The longest first, so that the processors finish together: a Qt Quick
  # window of 10k qsTr() bindings, switched to the next frame and started
  # (minutes each under valgrind).
  if [ ${#quick[@]} -gt 0 ]; then
    for row in BM_Switch_Ours BM_Switch_Qt BM_Startup_Ours BM_Startup_Qt; do
      pooled count_loop bench_quick_switch "$row/10000" "" "bench_quick_switch/$row/10000"
    done
  fi
  pooled count_startup demo
  pooled count_startup designer
  # The switch of section 1 at 10k, AutoSize off: (a), (b), (b') and Qt's (c).
  for name in BM_Ours_Refresh/10000/autosize:0 BM_Ours_MenuSwitch/10000/autosize:0 \
    BM_Ours_MenuSwitch_FileChanged/10000/autosize:0 BM_Qt_Translator/10000; do
    pooled count_loop bench_language_switch "$name"
  done
  for n in 1000 10000; do
    pooled count_loop bench_language_switch "BM_Repainted_Ours_Refresh/$n"
    pooled count_loop bench_language_switch "BM_Repainted_Qt_Translator/$n"
  done
  for n in 1000 10000; do
    pooled count_loop bench_qt_switch "BM_QtLayer_Apply/$n" 'ml::applyLanguageFile(*'
    pooled count_loop bench_qt_switch "BM_QtLayer_Write/$n" 'ml::writeLanguageFile(*'
  done
  # Each switch is the std::function RunSwitches calls (named by program:
  # bench_language_switch has a BM_Qt_Translator too).
  for row in BM_QtLayer_Switcher BM_Qt_Translator; do
    pooled count_loop bench_qt_switch "$row/10000" "std::_Function_handler<void (int), (anonymous namespace)::$row*" \
      "bench_qt_switch/$row/10000"
  done
  # Start-up of a window of 1k labels, to its first paint (the Counted scope).
  for row in BM_QtLayer_Startup BM_Qt_Startup; do
    pooled count_loop bench_qt_switch "$row/1000" "" "bench_qt_switch/$row/1000"
  done
  # tr() texts followed live against retranslateUi, up to the repaint.
  for n in 1000 10000; do
    for row in Lookup_Noting Lookup_NoNotes Lookup_Qt Switch_Ours Switch_Qt; do
      pooled count_loop bench_qt_live_switch "BM_$row/$n" "" "bench_qt_live_switch/BM_$row/$n"
    done
  done
  # Every growth row, so that each verdict can be read by work as well as
  # by time.
  for n in 10000 100000; do
    pooled count_loop bench_generator "BM_SaveFormNewFile/$n"
    for changed in 0 1; do
      pooled count_loop bench_generator "BM_SaveFormExistingFile/$n/changed:$changed"
      pooled count_loop bench_switch "BM_RefreshSection/$n/changed:$changed"
      pooled count_loop bench_switch "BM_GetString/$n/changed:$changed"
    done
    for row in BM_WriteNewFile BM_ReadKeys BM_ReadSectionValues BM_CheckUtf8 BM_ReadKeysGbk; do
      pooled count_loop bench_core_inifiles "$row/$n"
    done
  done
  # Loading a language file against Qt's .qm and the read-and-index limit.
  for n in 1000 10000 100000; do
    for name in BM_ReadAndIndex BM_Load_Ours; do pooled count_loop bench_qt_translator_load "$name/$n"; done
  done
  for n in 1000 100000; do pooled count_loop bench_qt_translator_load "BM_Load_Qt/$n"; done
  for name in BM_Load_Qt BM_LoadAndUse_Ours BM_LoadAndUse_Qt BM_Lookup_Ours BM_Lookup_Qt; do
    pooled count_loop bench_qt_translator_load "$name/10000"
  done
  wait
fi
seen_after=$(fuzzers)

other="none seen (\`pgrep -f fuzz_\` before and after the run found nothing)"
if [ -n "$seen_before$seen_after" ]; then other="before: ${seen_before:-none}; after: ${seen_after:-none}"; fi
cat >"$results/machine.txt" <<INFO
date=$(date -u '+%Y-%m-%d %H:%M UTC')
nproc=$(nproc)
cpu=$(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2 | sed 's/^ *//')
l2=$(lscpu -C=NAME,ONE-SIZE | awk '$1 == "L2" {print $2 "B per core"}')
load_before=$load_before
load_after=$(cut -d' ' -f1-3 /proc/loadavg)
fuzzers=$other
build_type=$build_type
build_dir=cmake -DCMAKE_BUILD_TYPE=$build_type, scripts/bench.sh
qt=$(dpkg-query -W -f='${Version}' libqt6core6 2>/dev/null || echo unknown)
flags=$flags (bench_language_switch, bench_qt_switch: $switch_flags)
kept_tunables=$kept_tunables
counts=${BENCH_COUNTS:-1}
elapsed_s=$(($(date +%s) - started))
INFO
python3 "$root/bench/report.py" "$results" >"$root/bench/REPORT.md"
echo "bench: wrote $root/bench/REPORT.md"
