// lgtool on large language files: check of a translation against its
// reference (both read from disk) and update of the translation into a new
// file, for a form section of N entries. The translation lacks every tenth
// key of the reference and holds N/10 keys the reference no longer has, so
// every kind of finding and every kind of move is exercised. Each should
// grow linearly with N.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "findings.h"
#include "language_check.h"
#include "language_update.h"
#include "loaded_file.h"

#include "support/bench_folder.h"

namespace fs = std::filesystem;

namespace {

struct Files {
  std::string reference, translation;
};

// The reference and the translation of N entries, written once per size.
Files FilesOf(int n) {
  const std::string suffix = std::to_string(n) + ".lg";
  Files files{(BenchFolder() / ("ref" + suffix)).string(), (BenchFolder() / ("de" + suffix)).string()};
  if (fs::exists(files.reference)) return files;
  std::ofstream reference(files.reference, std::ios::binary), translation(files.translation, std::ios::binary);
  reference << "[General]\r\nTitle=\r\n[Strings]\r\nHello=Hello %s\r\n[Form1]\r\n";
  translation << "[General]\r\nTitle=Deutsch\r\nFontSize=9\r\n[Strings]\r\nHello=Hallo %s\r\n[Form1]\r\n";
  for (int i = 0; i < n; ++i) {
    const std::string key = "Component" + std::to_string(i) + ".Caption";
    reference << key << "=&Caption text " << i << "\r\n";
    if (i % 10 != 0) translation << key << "=&Beschriftung " << i << "\r\n";
    if (i % 10 == 5) translation << "Removed" << i << ".Caption=Alt " << i << "\r\n";
  }
  return files;
}

void BM_Check(benchmark::State& state) {
  const Files files = FilesOf(static_cast<int>(state.range(0)));
  std::size_t findings = 0;
  for (auto _ : state) {
    const auto reference = LoadFile(files.reference);
    const auto translation = LoadFile(files.translation);
    Findings found;
    CheckAgainst against;
    against.reference = &*reference;
    CheckFile(*translation, against, found);
    findings = found.All().size();
    benchmark::DoNotOptimize(findings);
  }
  state.counters["findings"] = static_cast<double>(findings);
  state.SetComplexityN(state.range(0));
}

void BM_Update(benchmark::State& state) {
  const Files files = FilesOf(static_cast<int>(state.range(0)));
  const std::string out = (BenchFolder() / "updated.lg").string();
  for (auto _ : state) {
    const auto reference = LoadFile(files.reference);
    const auto translation = LoadFile(files.translation);
    benchmark::DoNotOptimize(UpdateLanguageFile(*translation, *reference, out));
  }
  state.SetComplexityN(state.range(0));
}

}  // namespace

BENCHMARK(BM_Check)->RangeMultiplier(10)->Range(1000, 100000)->Unit(benchmark::kMillisecond)->Complexity();
BENCHMARK(BM_Update)->RangeMultiplier(10)->Range(1000, 100000)->Unit(benchmark::kMillisecond)->Complexity();
BENCHMARK_MAIN();
