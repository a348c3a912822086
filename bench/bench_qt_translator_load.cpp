// Loading a language file into ml::Translator against Qt's QTranslator on
// the .qm lrelease makes of the same messages, and against the limit: the
// file's bytes read and indexed by the least a table needs. N messages in
// N/100 contexts (support/tr_messages.h).
//
//   ReadAndIndex    the limit: the file read, then one open-addressing slot
//                   per line holding the hash of its key and its offset
//   Load            a translator made and its file loaded
//   LoadAndUse      loaded, then every message translated once
//   Lookup          translate() of every message of a loaded translator
//
// What each iteration measures is marked (support/measured.h), so that
// valgrind --tool=callgrind --collect-atstart=no counts its instructions.
//
// With --memory the program prints, for each N and each side, one line
// "memory n=N side=ours|qt rss_growth=B peak=B heap=B file=B": measured in
// a child process of its own, from before the load to after every message
// was translated once (RSS, the peak RSS of the load and use over the RSS
// before, heap in use by mallinfo2), after a load and use of 100 messages
// has brought the code in; file is the .lg or .qm's size.
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QTranslator>
#include <algorithm>
#include <bit>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "file_content.h"
#include "ml_translator.h"
#include "support/measured.h"
#include "support/qt_bench_main.h"
#include "support/tr_messages.h"

namespace {

using namespace trbench;

bool LoadOurs(ml::Translator& translator, const Messages& m) {
  return translator.loadLanguageFile(QString::fromStdString(m.lg[1]));
}
bool LoadQt(QTranslator& translator, const Messages& m) { return translator.load(m.qm[1]); }

// The least any table of the file's messages costs: its bytes read, and for
// each line an 8-byte slot of its key's hash (eight bytes at a time) and
// where the line starts. Lines are not classified, keys not checked.
std::size_t ReadAndIndex(const std::string& path) {
  const std::optional<std::string> bytes = ReadFileContent(path);
  if (!bytes) return 0;
  const std::string_view text = *bytes;
  std::vector<std::uint64_t> table(std::max<std::size_t>(64, std::bit_ceil(text.size() / 16)));
  const std::size_t mask = table.size() - 1;
  std::size_t lines = 0;
  for (std::size_t start = 0; start < text.size();) {
    const char* lf = static_cast<const char*>(std::memchr(text.data() + start, '\n', text.size() - start));
    const std::size_t end = lf ? static_cast<std::size_t>(lf - text.data()) : text.size();
    const char* eq = static_cast<const char*>(std::memchr(text.data() + start, '=', end - start));
    const std::size_t keyEnd = eq ? static_cast<std::size_t>(eq - text.data()) : end;
    std::uint64_t hash = 0;
    for (std::size_t at = start; at < keyEnd; at += 8) {
      std::uint64_t word = 0;
      if (at + 8 <= keyEnd) {
        std::memcpy(&word, text.data() + at, 8);
      } else {
        std::memcpy(&word, text.data() + at, keyEnd - at);
      }
      hash = (hash ^ word) * 0x9E3779B97F4A7C15ull;
      hash ^= hash >> 32;
    }
    std::size_t slot = (hash ^ (hash >> 32)) & mask;
    while (table[slot] != 0) slot = (slot + 1) & mask;
    table[slot] = (hash << 32) | (start + 1);
    ++lines;
    start = end + 1;
  }
  benchmark::DoNotOptimize(table.data());
  return lines;
}

void BM_ReadAndIndex(benchmark::State& state) {
  const Messages& m = MessagesOf(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    const Counted counted;
    if (ReadAndIndex(m.lg[1]) < m.sources.size()) return state.SkipWithError("lines missing");
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

template <class Translator, class Load>
void Load_(benchmark::State& state, const Load& load, bool use) {
  const Messages& m = MessagesOf(static_cast<int>(state.range(0)));
  {
    Translator translator;
    if (!load(translator, m) || !TranslatesAll(translator, m)) return state.SkipWithError("the texts are not found");
  }
  for (auto _ : state) {
    const Counted counted;
    Translator translator;
    if (!load(translator, m)) return state.SkipWithError("not loaded");
    if (use) TranslateAll(translator, m);
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
void BM_Load_Ours(benchmark::State& state) { Load_<ml::Translator>(state, LoadOurs, false); }
void BM_Load_Qt(benchmark::State& state) { Load_<QTranslator>(state, LoadQt, false); }
void BM_LoadAndUse_Ours(benchmark::State& state) { Load_<ml::Translator>(state, LoadOurs, true); }
void BM_LoadAndUse_Qt(benchmark::State& state) { Load_<QTranslator>(state, LoadQt, true); }

template <class Translator, class Load>
void Lookup(benchmark::State& state, const Load& load) {
  const Messages& m = MessagesOf(static_cast<int>(state.range(0)));
  Translator translator;
  if (!load(translator, m) || !TranslatesAll(translator, m)) return state.SkipWithError("the texts are not found");
  for (auto _ : state) {
    const Counted counted;
    TranslateAll(translator, m);
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
void BM_Lookup_Ours(benchmark::State& state) { Lookup<ml::Translator>(state, LoadOurs); }
void BM_Lookup_Qt(benchmark::State& state) { Lookup<QTranslator>(state, LoadQt); }

void Sizes(benchmark::internal::Benchmark* b) { b->Arg(1000)->Arg(10000)->Arg(100000); }

BENCHMARK(BM_ReadAndIndex)->Apply(Sizes)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Load_Ours)->Apply(Sizes)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Load_Qt)->Apply(Sizes)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LoadAndUse_Ours)->Apply(Sizes)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LoadAndUse_Qt)->Apply(Sizes)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Lookup_Ours)->Apply(Sizes)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Lookup_Qt)->Apply(Sizes)->Unit(benchmark::kMicrosecond);

// A field of /proc/self/status in bytes ("VmRSS", "VmHWM").
long StatusBytes(const char* field) {
  std::ifstream status("/proc/self/status");
  std::string line;
  const std::size_t length = std::strlen(field);
  while (std::getline(status, line)) {
    if (line.compare(0, length, field) == 0 && line[length] == ':') return std::stol(line.substr(length + 1)) * 1024;
  }
  return 0;
}

// Heap in use, large blocks (which malloc maps) included.
long HeapBytes() {
  const struct mallinfo2 info = mallinfo2();
  return static_cast<long>(info.uordblks + info.hblkhd);
}

template <class Translator, class Load>
void PrintMemory(const Messages& m, const Messages& warmUp, const char* side, const Load& load, const std::string& file) {
  std::fflush(stdout);
  const pid_t child = fork();
  if (child == 0) {
    {
      // The code and the libraries' first allocations are in memory before.
      Translator warm;
      load(warm, warmUp);
      TranslateAll(warm, warmUp);
    }
    std::ofstream("/proc/self/clear_refs") << "5";  // the peak starts again from here
    const long before = StatusBytes("VmRSS");
    const long heapBefore = HeapBytes();
    auto* translator = new Translator;  // kept: its memory is what is measured
    load(*translator, m);
    TranslateAll(*translator, m);
    std::printf("memory n=%zu side=%s rss_growth=%ld peak=%ld heap=%ld file=%ld\n", m.sources.size(), side,
                StatusBytes("VmRSS") - before, StatusBytes("VmHWM") - before,
                HeapBytes() - heapBefore, static_cast<long>(fs::file_size(file)));
    std::fflush(stdout);
    _exit(0);
  }
  int status = 0;
  waitpid(child, &status, 0);
}

void PrintMemoryRows() {
  const Messages& warmUp = MessagesOf(100);
  for (const int n : {1000, 10000, 100000}) {
    const Messages& m = MessagesOf(n);
    PrintMemory<ml::Translator>(m, warmUp, "ours", LoadOurs, m.lg[1]);
    PrintMemory<QTranslator>(m, warmUp, "qt", LoadQt, m.qm[1].toStdString());
  }
}

}  // namespace

int main(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--memory") == 0) {
      if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
      QCoreApplication app(argc, argv);
      PrintMemoryRows();
      return 0;
    }
  }
  return RunQtBenchmarks(argc, argv);
}
