// Saving a form owning N components with a caption and a hint into a
// language file: the whole SaveFormLanguage must grow linearly with N, and
// write the file once per INI writer, however many entries it holds.
//
// How often the file is written is counted by the kernel, not by the code
// under test: an inotify watch on the folder sees every rename onto the
// language file (how the INI layer replaces a file) and every write into it
// in place, and the counter "file_writes" gives their number per save. (The
// lock the INI layer takes opens the file without writing it; that is not
// counted.)
#include <benchmark/benchmark.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <QApplication>
#include <array>
#include <filesystem>
#include <string>

#include "MLDesignUtil.h"
#include "forms.h"
#include "published.h"
#include "support/qt_bench_main.h"
#include "support/measured.h"
#include "support/text_holder.h"

namespace fs = std::filesystem;

namespace {

// Counts the times a file of the watched folder was replaced or written.
class FileWriteCounter {
 public:
  FileWriteCounter(const fs::path& folder, std::string fileName)
      : fd_(inotify_init1(IN_NONBLOCK)), fileName_(std::move(fileName)) {
    inotify_add_watch(fd_, folder.c_str(), IN_MOVED_TO | IN_MODIFY);
  }
  ~FileWriteCounter() { close(fd_); }

  // The writes seen since the last call.
  int Take() {
    int writes = 0;
    alignas(inotify_event) std::array<char, 64 * 1024> buffer;
    for (;;) {
      const ssize_t length = read(fd_, buffer.data(), buffer.size());
      if (length <= 0) break;
      for (ssize_t at = 0; at < length;) {
        const auto* event = reinterpret_cast<const inotify_event*>(buffer.data() + at);
        if (event->len > 0 && fileName_ == event->name) ++writes;
        at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
      }
    }
    return writes;
  }

 private:
  int fd_;
  std::string fileName_;
};

struct GeneratorFixture {
  explicit GeneratorFixture(int n) {
    folder = fs::temp_directory_path() / ("orvo-bench-gen-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    file = (folder / "saved.lg").string();
    form = new TForm(nullptr);
    form->SetName("Form1");
    form->SetCaption("Bench");
    gen = new TGenLangFile(form);
    gen->SetName("GenLangFile1");
    for (int i = 0; i < n; ++i) {
      auto* holder = new TTextHolder(form);
      holder->SetName("Label" + std::to_string(i));
      holder->caption = "Text number " + std::to_string(i);
    }
  }
  ~GeneratorFixture() {
    delete form;
    fs::remove_all(folder);
  }
  fs::path folder;
  std::string file;
  TForm* form = nullptr;
  TGenLangFile* gen = nullptr;
};

// A new file each iteration: the header's writer, then the walk's.
void BM_SaveFormNewFile(benchmark::State& state) {
  GeneratorFixture fixture(static_cast<int>(state.range(0)));
  FileWriteCounter counter(fixture.folder, "saved.lg");
  int writes = 0;
  LoopFaults faults(state);
  for (auto _ : state) {
    state.PauseTiming();
    fs::remove(fixture.file);
    counter.Take();
    state.ResumeTiming();
    {
      Counted counted;
      fixture.gen->SaveFormLanguage(fixture.form, fixture.file);
    }
    state.PauseTiming();
    writes += counter.Take();
    state.ResumeTiming();
  }
  state.counters["file_writes"] = benchmark::Counter(writes, benchmark::Counter::kAvgIterations);
  state.SetComplexityN(state.range(0));
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_SaveFormNewFile)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Complexity();

// Saving again into the file the last save wrote. With changed:1 every
// caption differs from the one saved (changed between iterations, untimed):
// every entry is replaced in place, and only the walk's writer writes. With
// changed:0 the form is as saved: no value changes, and nothing is written.
void BM_SaveFormExistingFile(benchmark::State& state) {
  GeneratorFixture fixture(static_cast<int>(state.range(0)));
  fixture.gen->SaveFormLanguage(fixture.form, fixture.file);
  FileWriteCounter counter(fixture.folder, "saved.lg");
  const bool change = state.range(1) != 0;
  int writes = 0;
  int round = 0;
  LoopFaults faults(state);
  for (auto _ : state) {
    if (change) {
      state.PauseTiming();
      const std::string suffix = (++round % 2) ? " again" : "";
      for (int i = 0; i < fixture.form->ComponentCount(); ++i) {
        if (auto* holder = dynamic_cast<TTextHolder*>(fixture.form->Components(i))) {
          holder->caption = "Text number " + std::to_string(i) + suffix;
        }
      }
      state.ResumeTiming();
    }
    {
      Counted counted;
      fixture.gen->SaveFormLanguage(fixture.form, fixture.file);
    }
    state.PauseTiming();
    writes += counter.Take();
    state.ResumeTiming();
  }
  state.counters["file_writes"] = benchmark::Counter(writes, benchmark::Counter::kAvgIterations);
  state.SetComplexityN(state.range(0));
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_SaveFormExistingFile)
    ->ArgNames({"", "changed"})
    ->ArgsProduct({{1000, 10000, 100000}, {1, 0}})
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return RunQtBenchmarks(argc, argv); }
