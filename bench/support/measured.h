// What a benchmark reports beside its time, since times vary between runs
// on a shared machine and counts do not:
// - LoopFaults: page faults (minor and major, getrusage) per iteration of the
//   loop, as the counter "faults";
// - Counted: the instructions of its scope, when the program runs under
//   valgrind --tool=callgrind --collect-atstart=no (collection is switched
//   on inside it and off again); without valgrind it costs nothing.
#pragma once

#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <valgrind/callgrind.h>

inline long PageFaultsSoFar() {
  rusage usage{};
  ::getrusage(RUSAGE_SELF, &usage);
  return usage.ru_minflt + usage.ru_majflt;
}

// Made just before the benchmark loop; reports when the benchmark ends.
class LoopFaults {
 public:
  explicit LoopFaults(benchmark::State& state) : state_(state), start_(PageFaultsSoFar()) {}
  ~LoopFaults() {
    state_.counters["faults"] =
        benchmark::Counter(static_cast<double>(PageFaultsSoFar() - start_), benchmark::Counter::kAvgIterations);
  }
  LoopFaults(const LoopFaults&) = delete;
  LoopFaults& operator=(const LoopFaults&) = delete;

 private:
  benchmark::State& state_;
  long start_;
};

struct Counted {
  Counted() { CALLGRIND_TOGGLE_COLLECT; }
  ~Counted() { CALLGRIND_TOGGLE_COLLECT; }
  Counted(const Counted&) = delete;
  Counted& operator=(const Counted&) = delete;
};
