// Applying a language file's form section to a form owning N components:
// the whole Refresh (read the section, look up every component, assign
// every text) must grow linearly with N; and one free string out of a file
// of N.
//
// The language component parses its file once and reads it again only when
// the file changes (see ini_file_cache.h). Each benchmark runs twice: on a
// settled file read before ("kept"), and with the file touched before every
// iteration, untimed, so that every call parses it ("changed").
#include <benchmark/benchmark.h>
#include <unistd.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <QApplication>
#include <filesystem>
#include <fstream>
#include <thread>

#include "MultiLanguages.h"
#include "file_content.h"
#include "forms.h"
#include "published.h"
#include "support/qt_bench_main.h"
#include "support/measured.h"
#include "support/settled_file.h"
#include "support/text_holder.h"

namespace {

struct SwitchFixture {
  explicit SwitchFixture(int n) {
    // The process's id in the name: two runs at once must not share files.
    file = (std::filesystem::temp_directory_path() /
            ("orvo-bench-switch-" + std::to_string(::getpid()) + "-" + std::to_string(n) + ".lg"))
               .string();
    std::ofstream out(file, std::ios::binary);
    out << "[General]\r\nFontName=Sans\r\nFontSize=9\r\n[Form1]\r\nForm1.Caption=Bench\r\n";
    form = new TForm(nullptr);
    form->SetName("Form1");
    ml = new TMultiLanguages(form);
    for (int i = 0; i < n; ++i) {
      auto* holder = new TTextHolder(form);
      holder->SetName("Label" + std::to_string(i));
      out << "Label" << i << ".Caption=Text number " << i << "\r\n";
    }
  }
  ~SwitchFixture() {
    delete form;
    std::filesystem::remove(file);
  }
  std::string file;
  TForm* form = nullptr;
  TMultiLanguages* ml = nullptr;
};

enum FileState { kKept = 0, kChanged = 1 };

// Runs call once per iteration; with kChanged, touches the file first.
template <class Call>
void RunOnFile(benchmark::State& state, const std::string& file, const Call& call) {
  const bool touch = state.range(1) == kChanged;
  LoopFaults faults(state);
  for (auto _ : state) {
    if (touch) {
      state.PauseTiming();
      ::utimensat(AT_FDCWD, file.c_str(), nullptr, 0);
      state.ResumeTiming();
    }
    Counted counted;
    call();
  }
  state.SetComplexityN(state.range(0));
}

void SizesAndFileStates(benchmark::internal::Benchmark* b) {
  b->ArgNames({"", "changed"})->ArgsProduct({{1000, 10000, 100000}, {kKept, kChanged}})->Unit(benchmark::kMillisecond);
}

void BM_RefreshSection(benchmark::State& state) {
  SwitchFixture fixture(static_cast<int>(state.range(0)));
  WaitUntilSettled(fixture.file);
  fixture.ml->SetLanguageFile(fixture.file);
  RunOnFile(state, fixture.file, [&] { fixture.ml->Refresh(fixture.form); });
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_RefreshSection)->Apply(SizesAndFileStates);

// One free string out of a [Strings] section of N entries.
void BM_GetString(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  SwitchFixture fixture(0);
  {
    std::ofstream out(fixture.file, std::ios::binary | std::ios::app);
    out << "[Strings]\r\n";
    for (int i = 0; i < n; ++i) out << "Message" << i << "=Free string number " << i << "\r\n";
  }
  WaitUntilSettled(fixture.file);
  fixture.ml->SetLanguageFile(fixture.file);
  const std::string last = "Message" + std::to_string(n - 1);
  RunOnFile(state, fixture.file, [&] { benchmark::DoNotOptimize(fixture.ml->GetString(last)); });
  if (fixture.ml->GetString(last) != "Free string number " + std::to_string(n - 1)) state.SkipWithError("wrong string");
}
BENCHMARK(BM_GetString)->Apply(SizesAndFileStates);

}  // namespace

int main(int argc, char** argv) { return RunQtBenchmarks(argc, argv); }
