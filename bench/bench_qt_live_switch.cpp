// The live switch of tr() texts with no changeEvent, against Qt's own way,
// side by side in one run, N messages in one context:
//
//   Lookup_Noting    ml::Translator::translate of every message, noting
//                    each answer (as every switcher's translator does)
//   Lookup_NoNotes   the same with noting off
//   Lookup_Qt        QTranslator::translate on lrelease's .qm of them
//   Switch_Ours      a shown window of N labels (in panels of 1000) whose texts were set once
//                    from tr(), no changeEvent: setLanguageFile, every
//                    posted event delivered (LanguageChange, the walk that
//                    sets the new answers) and the window repainted
//   Switch_Qt        the same window with a changeEvent that runs
//                    retranslateUi: the other .qm installed in place of the
//                    last, every posted event delivered, repainted
//   NotesMemory      the heap the notes add once every message was asked
//                    (with the translator's table of places noted from):
//                    in use with notes less in use without, as answers
//                    share the table's block; beside the heap the
//                    translator's own table takes
//
// Under valgrind --tool=callgrind --collect-atstart=no only the timed
// parts count (measured.h); ORVO_BENCH_ITERATIONS=n runs each row n times,
// so that the instructions divide by a known count.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <QApplication>
#include <QLabel>
#include <QTranslator>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "ml_answer_notes.h"
#include "ml_languageswitcher.h"
#include "ml_translator.h"
#include "support/measured.h"
#include "support/qt_bench_main.h"
#include "support/qt_translation.h"
#include "support/settled_file.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kContext = "LiveWindow";
constexpr int kLanguages = 2;  // 0: English, 1: Chinese
constexpr std::size_t kPerPanel = 1000;

std::string SourceOf(int i) { return "Label number " + std::to_string(i) + " of the window"; }
std::string TranslationOf(int language, int i) {
  return language == 0 ? "Label " + std::to_string(i) + " of the window" : "窗口的第 " + std::to_string(i) + " 号标签";
}

struct Messages {
  explicit Messages(int n)
      : folder(fs::temp_directory_path() /
               ("orvo-bench-live-" + std::to_string(QCoreApplication::applicationPid()) + "-" + std::to_string(n))) {
    fs::create_directories(folder);
    for (int i = 0; i < n; ++i) sources.push_back(SourceOf(i));
    for (int language = 0; language < kLanguages; ++language) {
      const std::string stem = (language == 0 ? "English-" : "Chinese-") + std::to_string(n);
      lg[language] = (folder / (stem + ".lg")).string();
      {
        std::ofstream out(lg[language], std::ios::binary);
        out << "[General]\r\nLocale=" << (language == 0 ? "en" : "zh_CN") << "\r\n[Context:" << kContext << "]\r\n";
        for (int i = 0; i < n; ++i) out << sources[i] << "=" << TranslationOf(language, i) << "\r\n";
      }
      qm[language] = QString::fromStdString((folder / (stem + ".qm")).string());
      WriteQtTranslation((folder / (stem + ".ts")).string(), qm[language], kContext, language == 0 ? "en" : "zh_CN",
                         n, SourceOf, [language](int i) { return TranslationOf(language, i); });
      WaitUntilSettled(lg[language]);
    }
  }
  ~Messages() { fs::remove_all(folder); }
  fs::path folder;
  std::vector<std::string> sources;
  std::array<std::string, kLanguages> lg;
  std::array<QString, kLanguages> qm;
};

Messages& MessagesOf(int n) {
  static std::map<int, std::unique_ptr<Messages>> made;
  auto& slot = made[n];
  if (!slot) slot = std::make_unique<Messages>(n);
  return *slot;
}

template <class Translator>
void TranslateAll(const Translator& translator, const Messages& m) {
  for (const std::string& source : m.sources) benchmark::DoNotOptimize(translator.translate(kContext, source.c_str()));
}

template <class Translator>
void Lookup(benchmark::State& state, Translator& translator) {
  const Messages& m = MessagesOf(static_cast<int>(state.range(0)));
  if (translator.translate(kContext, m.sources[0].c_str()).toStdString() != TranslationOf(1, 0)) {
    return state.SkipWithError("the texts are not found");
  }
  // Every answer noted already, as in a program that has asked for its
  // texts before.
  TranslateAll(translator, m);
  TranslateAll(translator, m);
  for (auto _ : state) {
    Counted counted;
    TranslateAll(translator, m);
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
void BM_Lookup_Noting(benchmark::State& state) {
  ml::Translator translator;
  translator.loadLanguageFile(QString::fromStdString(MessagesOf(static_cast<int>(state.range(0))).lg[1]));
  Lookup(state, translator);
}
void BM_Lookup_NoNotes(benchmark::State& state) {
  ml::Translator translator;
  translator.setAnswerNotes(nullptr);
  translator.loadLanguageFile(QString::fromStdString(MessagesOf(static_cast<int>(state.range(0))).lg[1]));
  Lookup(state, translator);
}
void BM_Lookup_Qt(benchmark::State& state) {
  QTranslator translator;
  if (!translator.load(MessagesOf(static_cast<int>(state.range(0))).qm[1])) return state.SkipWithError("no .qm");
  Lookup(state, translator);
}

// A window of N labels, each text set once from tr(); with retranslate, a
// changeEvent sets them again as retranslateUi does.
class LabelWindow : public QWidget {
 public:
  LabelWindow(const Messages& m, bool retranslate) : messages_(m), retranslate_(retranslate) {
    resize(800, 600);
    // Panels of 1000 labels: Qt paints siblings by recursion, and 100k of
    // them in one widget overflow its stack, in Qt's way as in ours.
    QWidget* panel = nullptr;
    for (std::size_t i = 0; i < m.sources.size(); ++i) {
      if (i % kPerPanel == 0) {
        panel = new QWidget(this);
        panel->setGeometry(0, 0, 800, 600);
      }
      auto* label = new QLabel(panel);
      label->setGeometry(static_cast<int>(i % 8) * 100, static_cast<int>(i / 8 % 40) * 15, 100, 15);
      labels.push_back(label);
    }
    retranslateUi();
  }
  std::vector<QLabel*> labels;
  bool shows(int language) const {
    for (std::size_t i = 0; i < labels.size(); ++i) {
      if (labels[i]->text().toStdString() != TranslationOf(language, static_cast<int>(i))) return false;
    }
    return true;
  }

 protected:
  void changeEvent(QEvent* event) override {
    if (retranslate_ && event->type() == QEvent::LanguageChange) retranslateUi();
    QWidget::changeEvent(event);
  }

 private:
  void retranslateUi() {
    for (std::size_t i = 0; i < labels.size(); ++i) {
      labels[i]->setText(QCoreApplication::translate(kContext, messages_.sources[i].c_str()));
    }
  }
  const Messages& messages_;
  bool retranslate_;
};

// One switch an iteration, alternating, until every event is delivered and
// the window repainted.
void Switches(benchmark::State& state, LabelWindow& window, const std::function<void(int)>& switchTo) {
  switchTo(0);
  QCoreApplication::processEvents();
  window.show();
  for (const int warmUp : {1, 0}) {
    switchTo(warmUp);
    QCoreApplication::processEvents();
  }
  int target = 1;
  {
    LoopFaults faults(state);
    for (auto _ : state) {
      Counted counted;
      switchTo(target);
      QCoreApplication::sendPostedEvents();
      QCoreApplication::processEvents();
      target = 1 - target;
    }
  }
  if (!window.shows(1 - target)) state.SkipWithError("the labels do not show the language switched to");
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_Switch_Ours(benchmark::State& state) {
  const Messages& m = MessagesOf(static_cast<int>(state.range(0)));
  ml::LanguageSwitcher switcher;
  switcher.setChangeFont(false);
  switcher.setChangeDefaultLocale(false);
  switcher.setLanguageFile(QString::fromStdString(m.lg[0]));
  QCoreApplication::processEvents();
  LabelWindow window(m, false);
  Switches(state, window, [&](int target) { switcher.setLanguageFile(QString::fromStdString(m.lg[target])); });
  if (!switcher.lastSwitchReport().left.isEmpty()) state.SkipWithError("texts were left");
}

void BM_Switch_Qt(benchmark::State& state) {
  const Messages& m = MessagesOf(static_cast<int>(state.range(0)));
  std::array<QTranslator, kLanguages> translators;
  for (int language = 0; language < kLanguages; ++language) {
    if (!translators[static_cast<std::size_t>(language)].load(m.qm[language])) return state.SkipWithError("no .qm");
  }
  QTranslator* installed = nullptr;
  const auto switchTo = [&](int target) {
    if (installed) QCoreApplication::removeTranslator(installed);
    installed = &translators[static_cast<std::size_t>(target)];
    QCoreApplication::installTranslator(installed);
  };
  switchTo(0);
  LabelWindow window(m, true);
  Switches(state, window, switchTo);
  if (installed) QCoreApplication::removeTranslator(installed);
}

// With the blocks malloc maps on their own (a large table's are).
std::int64_t HeapInUse() {
  const struct mallinfo2 info = mallinfo2();
  return static_cast<std::int64_t>(info.uordblks + info.hblkhd);
}

void BM_NotesMemory(benchmark::State& state) {
  const Messages& m = MessagesOf(static_cast<int>(state.range(0)));
  const QString file = QString::fromStdString(m.lg[1]);
  std::int64_t table = 0, notes = 0;
  for (auto _ : state) {
    const std::int64_t before = HeapInUse();
    std::int64_t usedWithout = 0;
    {
      ml::Translator translator;
      translator.setAnswerNotes(nullptr);
      translator.loadLanguageFile(file);
      // Less what it keeps for noting (its check of places noted from).
      table = HeapInUse() - before - static_cast<std::int64_t>(translator.notedPlacesBytes());
      TranslateAll(translator, m);
      usedWithout = HeapInUse() - before - static_cast<std::int64_t>(translator.notedPlacesBytes());
    }
    ml::Translator translator;
    translator.loadLanguageFile(file);
    TranslateAll(translator, m);
    notes = HeapInUse() - before - usedWithout;
  }
  state.counters["notes_bytes"] = static_cast<double>(notes);
  state.counters["table_bytes"] = static_cast<double>(table);
  state.counters["notes_per_table"] = static_cast<double>(notes) / static_cast<double>(table);
}

void Sizes(benchmark::internal::Benchmark* b) {
  b->Arg(1000)->Arg(10000)->Arg(100000);
  if (const char* iterations = std::getenv("ORVO_BENCH_ITERATIONS")) b->Iterations(std::atoi(iterations));
}

BENCHMARK(BM_Lookup_Noting)->Apply(Sizes)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Lookup_NoNotes)->Apply(Sizes)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Lookup_Qt)->Apply(Sizes)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Switch_Ours)->Apply(Sizes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Switch_Qt)->Apply(Sizes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NotesMemory)->Apply(Sizes)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv) { return RunQtBenchmarks(argc, argv); }
