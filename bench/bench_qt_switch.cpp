// The Qt Widgets layer: a language switch of a shown Qt window of N QLabels,
// against Qt's own path on the same widgets, and writing the window's texts.
//
//   QtLayer_Apply     ml::applyLanguageFile with the other language's file
//                     (the file is parsed on every switch, as Qt loads its
//                     .qm on every switch).
//   QtLayer_Switcher  ml::LanguageSwitcher::setLanguageFile: the file kept
//                     parsed once settled, and QEvent::LanguageChange sent
//                     to the window (and so to each label) within the
//                     switch.
//   Qt_Translator     load the other .qm, swap the installed QTranslator,
//                     setText(translate(...)) on every label, as a
//                     retranslateUi does; Qt posts its LanguageChange
//                     events, delivered after the timing.
//   QtLayer_Write     ml::writeLanguageFile of the window into a new file.
//   QtLayer_Startup   a window of 1k labels made, switched and painted, as
//   Qt_Startup        a program starts (see RunStartups).
//
// Repaints and posted events are delivered between iterations, untimed.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QTranslator>
#include <array>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "ml_languagefile.h"
#include "ml_languageswitcher.h"
#include "support/measured.h"
#include "support/qt_bench_main.h"
#include "support/qt_translation.h"
#include "support/settled_file.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kContext = "Window";
constexpr int kLanguages = 2;  // 0: English, 1: Chinese

std::string TextOf(int language, int i) {
  return language == 0 ? "Label number " + std::to_string(i) : "第 " + std::to_string(i) + " 号标签";
}

// A window of n labels named Label<i>, placed in rows, showing textOf(i).
std::unique_ptr<QWidget> MakeWindow(int n, const std::function<QString(int)>& textOf, std::vector<QLabel*>* labels = nullptr) {
  auto window = std::make_unique<QWidget>();
  window->setObjectName("Window");
  window->resize(800, 600);
  for (int i = 0; i < n; ++i) {
    auto* label = new QLabel(textOf(i), window.get());
    label->setObjectName(QStringLiteral("Label%1").arg(i));
    label->setGeometry((i % 8) * 100, (i / 8) % 40 * 15, 100, 15);
    if (labels) labels->push_back(label);
  }
  return window;
}

struct LanguageFiles {
  QString lg;
  QString qm;
};

// A shown window of n labels, its two languages in both formats.
struct SwitchWindow {
  explicit SwitchWindow(int n)
      : folder(fs::temp_directory_path() /
               ("orvo-bench-qt-" + std::to_string(QCoreApplication::applicationPid()) + "-" + std::to_string(n))) {
    fs::create_directories(folder);
    for (int language = 0; language < kLanguages; ++language) {
      const std::string stem = (language == 0 ? "English-" : "Chinese-") + std::to_string(n);
      const std::string lg = (folder / (stem + ".lg")).string();
      {
        std::ofstream out(lg, std::ios::binary);
        // The window's own font in both files: the switch is about texts.
        out << "[Window]\r\n";
        for (int i = 0; i < n; ++i) out << "Label" << i << ".text=" << TextOf(language, i) << "\r\n";
      }
      files[language] = {QString::fromStdString(lg), QString::fromStdString((folder / (stem + ".qm")).string())};
      WriteQtTranslation((folder / (stem + ".ts")).string(), files[language].qm, kContext,
                         language == 0 ? "en" : "zh_CN", n, [](int i) { return TextOf(0, i); },
                         [language](int i) { return TextOf(language, i); });
      WaitUntilSettled(lg);
    }
    window = MakeWindow(n, [](int i) { return QString::fromStdString(TextOf(0, i)); }, &labels);
    for (int i = 0; i < n; ++i) {
      sources.push_back(TextOf(0, i));
      for (int language = 0; language < kLanguages; ++language) {
        shown[language].push_back(QString::fromStdString(TextOf(language, i)));
      }
    }
  }
  ~SwitchWindow() {
    window.reset();
    fs::remove_all(folder);
  }

  void Show(int language) {
    for (std::size_t i = 0; i < labels.size(); ++i) labels[i]->setText(shown[language][i]);
    QCoreApplication::processEvents();
  }
  bool Shows(int language) const {
    for (std::size_t i = 0; i < labels.size(); ++i) {
      if (labels[i]->text() != shown[language][i]) return false;
    }
    return true;
  }

  fs::path folder;
  std::array<LanguageFiles, kLanguages> files;
  std::unique_ptr<QWidget> window;
  std::vector<QLabel*> labels;
  std::vector<std::string> sources;
  std::array<std::vector<QString>, kLanguages> shown;
};

// Built once per size and shared by the ways.
std::map<int, std::unique_ptr<SwitchWindow>>& Windows() {
  static std::map<int, std::unique_ptr<SwitchWindow>> windows;
  return windows;
}

// Only the window measured is shown.
SwitchWindow& WindowOf(int n) {
  auto& windows = Windows();
  for (auto& [size, w] : windows) {
    if (size != n) w->window->hide();
  }
  auto& slot = windows[n];
  if (!slot) slot = std::make_unique<SwitchWindow>(n);
  slot->window->show();
  QCoreApplication::processEvents();
  return *slot;
}

// A std::function, so a profiler can tell each way's switch apart: valgrind
// --toggle-collect='std::_Function_handler<void (int), (anonymous
// namespace)::BM_Qt_Translator*'.
void RunSwitches(benchmark::State& state, SwitchWindow& w, const std::function<void(int)>& switchTo) {
  w.Show(0);
  int target = 1;
  for (auto _ : state) {
    switchTo(target);
    state.PauseTiming();
    QCoreApplication::processEvents();
    target = 1 - target;
    state.ResumeTiming();
  }
  if (!w.Shows(1 - target)) state.SkipWithError("the labels do not show the language switched to");
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_QtLayer_Apply(benchmark::State& state) {
  SwitchWindow& w = WindowOf(static_cast<int>(state.range(0)));
  ml::ApplyOptions options;
  options.changeFont = false;  // the files name no font
  RunSwitches(state, w, [&](int target) { ml::applyLanguageFile(w.window.get(), w.files[target].lg, options); });
}

void BM_QtLayer_Switcher(benchmark::State& state) {
  SwitchWindow& w = WindowOf(static_cast<int>(state.range(0)));
  ml::LanguageSwitcher switcher;
  switcher.setChangeFont(false);
  for (const LanguageFiles& files : w.files) switcher.setLanguageFile(files.lg);  // both parsed once
  RunSwitches(state, w, [&](int target) { switcher.setLanguageFile(w.files[target].lg); });
}

void BM_Qt_Translator(benchmark::State& state) {
  SwitchWindow& w = WindowOf(static_cast<int>(state.range(0)));
  QtTranslatorSwitch<kLanguages> qt;
  RunSwitches(state, w, [&](int target) {
    qt.To(static_cast<std::size_t>(target), w.files[target].qm, kContext, w.labels, w.sources);
  });
}

void BM_QtLayer_Write(benchmark::State& state) {
  SwitchWindow& w = WindowOf(static_cast<int>(state.range(0)));
  const QString file = QString::fromStdString((w.folder / "written.lg").string());
  for (auto _ : state) {
    state.PauseTiming();
    QFile::remove(file);
    state.ResumeTiming();
    if (!ml::writeLanguageFile(w.window.get(), file).ok()) state.SkipWithError("the file was not written");
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

// Start-up, as a program starts: a window of n labels made, given its
// language (Chinese) and painted. Ours: the switcher made and given the
// file first, as a program's main does, then the window made with its
// source texts and shown, which the switcher switches by name. Qt's: the
// .qm loaded and installed, then each text set from translate(), as a uic
// form's setupUi does. The switcher or translator goes after the timing.
// Instruction counts: the Counted scope.
template <class Language, class Start>
void RunStartups(benchmark::State& state, const Start& start) {
  const int n = static_cast<int>(state.range(0));
  SwitchWindow& w = WindowOf(n);
  w.window->hide();
  const QString first = w.shown[1].front();
  for (auto _ : state) {
    std::unique_ptr<Language> language;
    std::unique_ptr<QWidget> window;
    {
      Counted counted;
      start(w, language, window);
      window->show();
      QCoreApplication::processEvents();  // shown and painted
    }
    state.PauseTiming();
    if (window->findChild<QLabel*>("Label0")->text() != first) state.SkipWithError("the window does not show its language");
    window.reset();
    language.reset();
    QCoreApplication::processEvents();
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_QtLayer_Startup(benchmark::State& state) {
  RunStartups<ml::LanguageSwitcher>(state, [n = static_cast<int>(state.range(0))](
                                               SwitchWindow& w, auto& switcher, std::unique_ptr<QWidget>& window) {
    switcher = std::make_unique<ml::LanguageSwitcher>();
    switcher->setChangeFont(false);
    switcher->setLanguageFile(w.files[1].lg);
    window = MakeWindow(n, [&](int i) { return QString::fromStdString(w.sources[i]); });
  });
}

void BM_Qt_Startup(benchmark::State& state) {
  RunStartups<QTranslator>(state, [n = static_cast<int>(state.range(0))](SwitchWindow& w, auto& translator,
                                                                          std::unique_ptr<QWidget>& window) {
    translator = std::make_unique<QTranslator>();
    if (translator->load(w.files[1].qm)) QCoreApplication::installTranslator(translator.get());
    window = MakeWindow(n, [&](int i) { return QCoreApplication::translate(kContext, w.sources[i].c_str()); });
  });
}

void Sizes(benchmark::internal::Benchmark* b) { b->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond); }

BENCHMARK(BM_QtLayer_Apply)->Apply(Sizes);
BENCHMARK(BM_QtLayer_Switcher)->Apply(Sizes);
BENCHMARK(BM_Qt_Translator)->Apply(Sizes);
BENCHMARK(BM_QtLayer_Write)->Apply(Sizes);
BENCHMARK(BM_QtLayer_Startup)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Qt_Startup)->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  // the widgets go before the application object
  return RunQtBenchmarks(argc, argv, [] { Windows().clear(); });
}
