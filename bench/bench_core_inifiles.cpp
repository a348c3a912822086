// TIniFile costs as a language file grows: writing N entries into a new file
// (one object, one save), reading N keys back, and reading a section of N
// entries whole. Each should grow linearly with N. The UTF-8 check every
// read makes, and reading a file in a legacy code page (GBK, decoded
// through iconv), are measured beside them.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "file_content.h"
#include "inifiles.h"
#include "stringlist.h"
#include "text_encoding.h"
#include "support/measured.h"

#include "support/bench_folder.h"

namespace fs = std::filesystem;

namespace {

// Keys and values shaped like those of a form section, made before timing.
struct Entries {
  std::vector<std::string> keys, values;
  explicit Entries(int n) {
    for (int i = 0; i < n; ++i) {
      keys.push_back("Component" + std::to_string(i) + ".Caption");
      values.push_back("Caption text " + std::to_string(i));
    }
  }
};

// A file holding n entries in section "Form1", written once per size.
std::string FileWithEntries(const Entries& entries) {
  const std::string path = (BenchFolder() / ("entries_" + std::to_string(entries.keys.size()) + ".lg")).string();
  if (!fs::exists(path)) {
    TIniFile ini(path);
    for (std::size_t i = 0; i < entries.keys.size(); ++i) ini.WriteString("Form1", entries.keys[i], entries.values[i]);
    ini.UpdateFile();
  }
  return path;
}

void BM_WriteNewFile(benchmark::State& state) {
  const Entries entries(static_cast<int>(state.range(0)));
  const std::string path = (BenchFolder() / "written.lg").string();
  LoopFaults faults(state);
  for (auto _ : state) {
    state.PauseTiming();
    fs::remove(path);
    state.ResumeTiming();
    Counted counted;
    TIniFile ini(path);
    for (std::size_t i = 0; i < entries.keys.size(); ++i) ini.WriteString("Form1", entries.keys[i], entries.values[i]);
    ini.UpdateFile();
  }
  state.SetComplexityN(state.range(0));
}

void BM_ReadKeys(benchmark::State& state) {
  const Entries entries(static_cast<int>(state.range(0)));
  const std::string path = FileWithEntries(entries);
  LoopFaults faults(state);
  for (auto _ : state) {
    Counted counted;
    const TIniFile ini(path);
    for (const std::string& key : entries.keys) benchmark::DoNotOptimize(ini.ReadString("Form1", key, ""));
  }
  state.SetComplexityN(state.range(0));
}

void BM_ReadSectionValues(benchmark::State& state) {
  const Entries entries(static_cast<int>(state.range(0)));
  const std::string path = FileWithEntries(entries);
  LoopFaults faults(state);
  for (auto _ : state) {
    Counted counted;
    const TIniFile ini(path);
    TStringList lines;
    ini.ReadSectionValues("Form1", lines);
    benchmark::DoNotOptimize(lines.Count());
  }
  state.SetComplexityN(state.range(0));
}

void BM_CheckUtf8(benchmark::State& state) {
  const Entries entries(static_cast<int>(state.range(0)));
  const std::string bytes = ReadFileContent(FileWithEntries(entries)).value_or("");
  LoopFaults faults(state);
  for (auto _ : state) {
    Counted counted;
    benchmark::DoNotOptimize(Encoding::IsValidUtf8(bytes));
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
  state.SetComplexityN(state.range(0));
}

// The file of n entries with Chinese values, stored in code page 936.
std::string GbkFileWithEntries(const Entries& entries) {
  const std::string path = (BenchFolder() / ("gbk_" + std::to_string(entries.keys.size()) + ".lg")).string();
  if (!fs::exists(path)) {
    std::string text = "[General]\r\nFontCharset=GB2312_CHARSET\r\n[Form1]\r\n";
    for (std::size_t i = 0; i < entries.keys.size(); ++i) text += entries.keys[i] + "=标题文字 " + entries.values[i] + "\r\n";
    const std::string bytes = Encoding::EncodeText(text, Encoding::TextEncoding::InCodePage("CP936")).value_or("");
    RewriteFileContent(path, [&](std::string_view) -> const std::string& { return bytes; });
  }
  return path;
}

void BM_ReadKeysGbk(benchmark::State& state) {
  const Entries entries(static_cast<int>(state.range(0)));
  const std::string path = GbkFileWithEntries(entries);
  LoopFaults faults(state);
  for (auto _ : state) {
    Counted counted;
    const TIniFile ini(path);
    for (const std::string& key : entries.keys) benchmark::DoNotOptimize(ini.ReadString("Form1", key, ""));
  }
  state.SetComplexityN(state.range(0));
}

}  // namespace

BENCHMARK(BM_CheckUtf8)->RangeMultiplier(10)->Range(1000, 100000)->Unit(benchmark::kMicrosecond)->Complexity(benchmark::oN);
BENCHMARK(BM_ReadKeysGbk)->RangeMultiplier(10)->Range(1000, 100000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);
BENCHMARK(BM_WriteNewFile)->RangeMultiplier(10)->Range(1000, 100000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);
BENCHMARK(BM_ReadKeys)->RangeMultiplier(10)->Range(1000, 100000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);
BENCHMARK(BM_ReadSectionValues)
    ->RangeMultiplier(10)
    ->Range(1000, 100000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

BENCHMARK_MAIN();
