// tr() from a language file (ml::Translator) against Qt's QTranslator on
// the .qm that lrelease makes of the same messages: N messages in N/100
// contexts, side by side in one run.
//
//   Lookup          translate() of every message, in file order
//   Load            a translator made and its file loaded (Qt maps its .qm
//                   and reads it as asked; ours reads the file whole)
//   LoadAndUse      loaded, then every message translated once: what a
//                   program's first retranslateUi after a switch costs
//   Retranslate     a shown window of N labels whose changeEvent sets every
//                   text from tr() (retranslateUi): the switch to the other
//                   language and the LanguageChange delivered; ours through
//                   ml::LanguageSwitcher (file kept parsed once settled),
//                   Qt's by installing the other .qm in place of the last
//
// Memory (counters of the Load rows, after every message was translated):
// heap bytes in use (mallinfo2) beside Qt's mapped .qm.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <QApplication>
#include <QEvent>
#include <QTranslator>
#include <array>
#include <filesystem>
#include <memory>
#include <string>

#include "ml_languageswitcher.h"
#include "ml_translator.h"
#include "support/qt_bench_main.h"
#include "support/qt_translation.h"
#include "support/settled_file.h"
#include "support/tr_messages.h"
#include "support/tr_window.h"

namespace fs = std::filesystem;

namespace {

using namespace trbench;

// Heap bytes in use now.
std::int64_t HeapInUse() { return static_cast<std::int64_t>(mallinfo2().uordblks); }

bool LoadOurs(ml::Translator& translator, const Messages& m) {
  return translator.loadLanguageFile(QString::fromStdString(m.lg[1]));
}
bool LoadQt(QTranslator& translator, const Messages& m) { return translator.load(m.qm[1]); }

template <class Translator, class Load>
void Lookup(benchmark::State& state, const Load& load) {
  const Messages& m = MessagesOf(static_cast<int>(state.range(0)));
  Translator translator;
  if (!load(translator, m) || !TranslatesAll(translator, m)) return state.SkipWithError("the texts are not found");
  for (auto _ : state) TranslateAll(translator, m);
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
void BM_Lookup_Ours(benchmark::State& state) { Lookup<ml::Translator>(state, LoadOurs); }
void BM_Lookup_Qt(benchmark::State& state) { Lookup<QTranslator>(state, LoadQt); }

template <class Translator, class Load>
void Load_(benchmark::State& state, const Load& load, bool use) {
  const Messages& m = MessagesOf(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    Translator translator;
    if (!load(translator, m)) return state.SkipWithError("not loaded");
    if (use) TranslateAll(translator, m);
  }
  // What one loaded translator holds, once it has answered every message.
  const std::int64_t before = HeapInUse();
  {
    auto translator = std::make_unique<Translator>();
    load(*translator, m);
    TranslateAll(*translator, m);
    state.counters["heap_bytes"] = static_cast<double>(HeapInUse() - before);
  }
  state.counters["file_bytes"] = static_cast<double>(
      fs::file_size(std::is_same_v<Translator, QTranslator> ? fs::path(m.qm[1].toStdString()) : fs::path(m.lg[1])));
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
void BM_Load_Ours(benchmark::State& state) { Load_<ml::Translator>(state, LoadOurs, false); }
void BM_Load_Qt(benchmark::State& state) { Load_<QTranslator>(state, LoadQt, false); }
void BM_LoadAndUse_Ours(benchmark::State& state) { Load_<ml::Translator>(state, LoadOurs, true); }
void BM_LoadAndUse_Qt(benchmark::State& state) { Load_<QTranslator>(state, LoadQt, true); }

// One switch: the translator changed, then the LanguageChange delivered
// (retranslateUi runs); repaints between iterations, untimed.
void Retranslate(benchmark::State& state, const std::function<void(int)>& switchTo) {
  const Messages& m = MessagesOf(static_cast<int>(state.range(0)));
  TrWindow window(m, true);
  window.show();
  switchTo(0);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
  QCoreApplication::processEvents();
  int target = 1;
  for (auto _ : state) {
    switchTo(target);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    state.PauseTiming();
    QCoreApplication::processEvents();
    target = 1 - target;
    state.ResumeTiming();
  }
  if (!window.shows(1 - target)) state.SkipWithError("the labels do not show the language switched to");
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_Retranslate_Ours(benchmark::State& state) {
  const Messages& m = MessagesOf(static_cast<int>(state.range(0)));
  ml::LanguageSwitcher switcher;
  switcher.setChangeFont(false);
  switcher.setChangeDefaultLocale(false);
  Retranslate(state, [&](int target) { switcher.setLanguageFile(QString::fromStdString(m.lg[target])); });
}

void BM_Retranslate_Qt(benchmark::State& state) {
  const Messages& m = MessagesOf(static_cast<int>(state.range(0)));
  std::array<QTranslator, kLanguages> translators;
  QTranslator* installed = nullptr;
  Retranslate(state, [&](int target) {
    if (installed) QCoreApplication::removeTranslator(installed);
    installed = &translators[static_cast<std::size_t>(target)];
    if (!installed->load(m.qm[target])) throw std::runtime_error("cannot load a .qm file");
    QCoreApplication::installTranslator(installed);
  });
  if (installed) QCoreApplication::removeTranslator(installed);
}

void Sizes(benchmark::internal::Benchmark* b) { b->Arg(1000)->Arg(10000); }

BENCHMARK(BM_Lookup_Ours)->Apply(Sizes)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Lookup_Qt)->Apply(Sizes)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Load_Ours)->Apply(Sizes)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Load_Qt)->Apply(Sizes)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LoadAndUse_Ours)->Apply(Sizes)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LoadAndUse_Qt)->Apply(Sizes)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Retranslate_Ours)->Apply(Sizes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Retranslate_Qt)->Apply(Sizes)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return RunQtBenchmarks(argc, argv); }
