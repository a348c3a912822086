// A language switch of a shown form of N labels, four ways, in one run:
//
//   Ours_Refresh     one TMultiLanguages::Refresh from a language file; two
//                    components, one per language, take turns, so every
//                    refresh changes every text.
//   Ours_MenuSwitch  what the demo's menu entries do: SetLanguageFile (a new
//                    name, so it refreshes) then Refresh again, alternating
//                    between the two files; the second pass finds every text
//                    already shown.
//   Qt_Translator    Qt's own path: load the other language's .qm (built by
//                    lrelease from a .ts holding the same texts), swap the
//                    installed translator, then setText(translate(...)) on
//                    every label, as a retranslateUi does.
//   Qt_SetTextFloor  setText on every label with the translated QStrings
//                    already in memory: no path can be cheaper.
//
// Language files are installed long before a user switches, so our two ways
// start once the files have settled (see file_content.h): the language
// component then parses a file once and reads it again only when it changes
// (it keeps the last two files it read, so the menu's way, switching one
// component back and forth between two files, parses neither again).
// Ours_Refresh_FileChanged and Ours_MenuSwitch_FileChanged touch the file
// before each switch (untimed), so every read parses it again: the cost of
// a switch to a file just edited.
//
// All four work on the same labels (the QLabel widgets of TLabel controls on
// a TForm that has been shown) and leave the events they post (repaints,
// Qt's LanguageChange) to be delivered outside the timing.
//
// Our two ways run with the labels' AutoSize on (the second argument 1, a
// TLabel's default: each new text is measured at once to size the label)
// and off (0). Qt's labels keep their size, like ours with AutoSize off.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <time.h>

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QTimer>
#include <QTranslator>
#include <QWindow>
#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "MultiLanguages.h"
#include "forms.h"
#include "stdctrls.h"
#include "support/qt_bench_main.h"
#include "support/qt_translation.h"
#include "support/measured.h"
#include "support/settled_file.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kContext = "Form1";
constexpr int kLanguages = 2;  // 0: English, 1: Chinese

std::string TextOf(int language, int i) {
  return language == 0 ? "Label number " + std::to_string(i) : "第 " + std::to_string(i) + " 号标签";
}

struct LanguageFiles {
  std::string lg;
  QString qm;
};

// One language's texts as a language file and as a compiled Qt translation
// (English source texts, as a Qt program has them).
LanguageFiles WriteLanguage(const fs::path& folder, int language, int n) {
  const std::string stem = (language == 0 ? "English-" : "Chinese-") + std::to_string(n);
  LanguageFiles files{(folder / (stem + ".lg")).string(), QString::fromStdString((folder / (stem + ".qm")).string())};
  {
    std::ofstream lg(files.lg, std::ios::binary);
    // The same font in both files: the switch is about texts.
    lg << "[General]\r\nFontName=Sans\r\nFontSize=9\r\n[Form1]\r\n";
    for (int i = 0; i < n; ++i) lg << "Label" << i << ".Caption=" << TextOf(language, i) << "\r\n";
  }
  WriteQtTranslation((folder / (stem + ".ts")).string(), files.qm, kContext, language == 0 ? "en" : "zh_CN", n,
                     [](int i) { return TextOf(0, i); }, [language](int i) { return TextOf(language, i); });
  return files;
}

// A shown form of n labels and everything the four ways need.
struct SwitchForm {
  // A folder of this process's own: two runs at once must not share files.
  explicit SwitchForm(int n)
      : folder(fs::temp_directory_path() /
               ("orvo-bench-lang-" + std::to_string(QCoreApplication::applicationPid()) + "-" + std::to_string(n))) {
    fs::create_directories(folder);
    for (int language = 0; language < kLanguages; ++language) files[language] = WriteLanguage(folder, language, n);

    form = new TForm(nullptr);
    form->SetName("Form1");
    form->SetBounds(0, 0, 800, 600);
    for (int i = 0; i < n; ++i) {
      auto* label = new TLabel(form);
      label->SetName("Label" + std::to_string(i));
      label->SetParent(form);
      label->SetBounds((i % 8) * 100, (i / 8) % 40 * 15, 100, 15);
      label->SetCaption(TextOf(0, i));
      controls.push_back(label);
      labels.push_back(qobject_cast<QLabel*>(label->Widget()));
      sources.push_back(TextOf(0, i));
      for (int language = 0; language < kLanguages; ++language) {
        shown[language].push_back(QString::fromStdString(TextOf(language, i)));
      }
    }
    for (const LanguageFiles& written : files) WaitUntilSettled(written.lg);
    for (int language = 0; language < kLanguages; ++language) {
      perLanguage[language] = new TMultiLanguages(form);
      perLanguage[language]->SetLanguageFile(files[language].lg);
    }
    menu = new TMultiLanguages(form);
    form->Show();
    QCoreApplication::processEvents();
  }
  ~SwitchForm() {
    delete form;
    fs::remove_all(folder);
  }

  // Shows a language, so the next switch changes texts: through the
  // controls, which keep the caption they show, and on the widgets too,
  // since Qt's ways set their texts behind the controls' backs.
  void Show(int language) {
    for (std::size_t i = 0; i < labels.size(); ++i) {
      controls[i]->SetCaption(TextOf(language, static_cast<int>(i)));
      labels[i]->setText(shown[language][i]);
    }
    QCoreApplication::processEvents();
  }
  // The label i shows the text of language (checked after each benchmark,
  // outside the timing).
  bool Shows(int language) const {
    for (std::size_t i = 0; i < labels.size(); ++i) {
      if (labels[i]->text() != shown[language][i]) return false;
    }
    return true;
  }

  fs::path folder;
  std::array<LanguageFiles, kLanguages> files;
  TForm* form = nullptr;
  std::array<TMultiLanguages*, kLanguages> perLanguage{};
  TMultiLanguages* menu = nullptr;
  std::vector<TLabel*> controls;
  std::vector<QLabel*> labels;  // their widgets
  std::vector<std::string> sources;
  std::array<std::vector<QString>, kLanguages> shown;
};

// Built once per size and shared by the four ways.
std::map<int, std::unique_ptr<SwitchForm>>& Forms() {
  static std::map<int, std::unique_ptr<SwitchForm>> forms;
  return forms;
}

// Only the form measured is shown: Qt's LanguageChange and the repaints
// between iterations would otherwise reach the other sizes' forms too.
SwitchForm& FormOf(int n) {
  for (auto& [size, form] : Forms()) {
    if (size != n) form->form->Hide();
  }
  auto& slot = Forms()[n];
  if (!slot) slot = std::make_unique<SwitchForm>(n);
  slot->form->Show();
  QCoreApplication::processEvents();
  return *slot;
}

// Runs one switch per iteration, alternating languages, starting from
// English shown; delivers posted events between iterations, untimed. Each
// way first switches there and back untimed, as a user who has switched
// before: both files read once, both languages' glyphs loaded. Under
// valgrind --tool=callgrind --collect-atstart=no only the switches count
// (measured.h).
void RunSwitches(benchmark::State& state, SwitchForm& f, const std::function<void(int)>& switchTo,
                 bool touchFileFirst = false) {
  for (const int warmUp : {1, 0}) {
    switchTo(warmUp);
    QCoreApplication::processEvents();
  }
  f.Show(0);
  int target = 1;
  for (auto _ : state) {
    if (touchFileFirst) {
      state.PauseTiming();
      ::utimensat(AT_FDCWD, f.files[target].lg.c_str(), nullptr, 0);  // now: a change
      state.ResumeTiming();
    }
    {
      Counted counted;
      switchTo(target);
    }
    state.PauseTiming();
    QCoreApplication::processEvents();
    target = 1 - target;
    state.ResumeTiming();
  }
  if (!f.Shows(1 - target)) state.SkipWithError("the labels do not show the language switched to");
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

// The labels' AutoSize as the benchmark's second argument asks.
SwitchForm& FormWithAutoSize(benchmark::State& state) {
  SwitchForm& f = FormOf(static_cast<int>(state.range(0)));
  for (TLabel* label : f.controls) label->SetAutoSize(state.range(1) != 0);
  return f;
}

void BM_Ours_Refresh(benchmark::State& state) {
  SwitchForm& f = FormWithAutoSize(state);
  RunSwitches(state, f, [&](int target) { f.perLanguage[target]->Refresh(f.form); });
}

void BM_Ours_MenuSwitch(benchmark::State& state) {
  SwitchForm& f = FormWithAutoSize(state);
  f.menu->SetLanguageFile(f.files[0].lg);  // whatever it named before
  RunSwitches(state, f, [&](int target) {
    f.menu->SetLanguageFile(f.files[target].lg);
    f.menu->Refresh(f.form);
  });
}

void BM_Ours_Refresh_FileChanged(benchmark::State& state) {
  SwitchForm& f = FormWithAutoSize(state);
  RunSwitches(state, f, [&](int target) { f.perLanguage[target]->Refresh(f.form); }, true);
}

void BM_Ours_MenuSwitch_FileChanged(benchmark::State& state) {
  SwitchForm& f = FormWithAutoSize(state);
  f.menu->SetLanguageFile(f.files[0].lg);
  RunSwitches(
      state, f,
      [&](int target) {
        f.menu->SetLanguageFile(f.files[target].lg);
        f.menu->Refresh(f.form);
      },
      true);
}

void BM_Qt_Translator(benchmark::State& state) {
  SwitchForm& f = FormOf(static_cast<int>(state.range(0)));
  QtTranslatorSwitch<kLanguages> qt;
  RunSwitches(state, f, [&](int target) {
    qt.To(static_cast<std::size_t>(target), f.files[target].qm, kContext, f.labels, f.sources);
  });
}

void BM_Qt_SetTextFloor(benchmark::State& state) {
  SwitchForm& f = FormOf(static_cast<int>(state.range(0)));
  RunSwitches(state, f, [&](int target) {
    for (std::size_t i = 0; i < f.labels.size(); ++i) f.labels[i]->setText(f.shown[target][i]);
  });
}

// ---- Until the window is repainted ----------------------------------------
//
// What a user waits for: the switch, then the window processing its events
// and painting. Ours with the labels' AutoSize on (each label takes the size
// of its new text) against Qt's path with labels that follow their text the
// way a Qt program has them do it (setText, then adjustSize), in a plain Qt
// window of its own with the same labels, font and geometry. Each way first
// switches there and back untimed, so both languages' fonts are loaded.

// Counts the paint events of a window and the widgets in it (Qt paints only
// the widgets in the changed region, not always the window itself).
class PaintCounter : public QObject {
 public:
  explicit PaintCounter(QWidget* window) : window_(window) { qApp->installEventFilter(this); }
  ~PaintCounter() override { qApp->removeEventFilter(this); }
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && watched->isWidgetType() && window_ &&
        static_cast<QWidget*>(watched)->window() == window_) {
      ++paints_;
    }
    return false;
  }
  // Taken before a switch: UntilRepainted then waits for a paint after it
  // (the switch itself may already have painted).
  void Mark() { marked_ = paints_; }
  // Delivers events until the window has painted since Mark(). Qt may hold
  // a repaint back for its next frame (a timer), so this waits for events
  // rather than spinning; a guard timer ends the wait if no paint comes.
  void UntilRepainted() {
    QTimer guard;
    guard.setSingleShot(true);
    guard.start(10000);
    while (paints_ == marked_ && guard.isActive()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    if (paints_ == marked_) throw std::runtime_error("the window was not repainted after a switch");
  }

 private:
  QPointer<QWidget> window_;
  int paints_ = 0;
  int marked_ = 0;
};

// Keeps Qt's LanguageChange, which a translator's swap sends to every window
// of the application, from the benchmark's other windows: a Qt program of
// one window pays for its own widgets only, not for the forms of ours (of
// every size) that share this process.
class LanguageChangeOnlyTo : public QObject {
 public:
  explicit LanguageChangeOnlyTo(QWidget* window) : window_(window) { qApp->installEventFilter(this); }
  ~LanguageChangeOnlyTo() override { qApp->removeEventFilter(this); }
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::LanguageChange || watched == qApp) return false;
    if (auto* widget = qobject_cast<QWidget*>(watched)) return widget->window() != window_;
    if (auto* window = qobject_cast<QWindow*>(watched)) return window != window_->windowHandle();
    return false;
  }

 private:
  QWidget* window_;
};

// Qt's own window: the same labels as a plain QWidget with QLabels, built
// the way uic's setupUi builds a form: each label named, its text from
// translate().
struct QtForm {
  explicit QtForm(SwitchForm& ours) {
    window.setFont(ours.labels.front()->font());
    window.resize(ours.form->Width(), ours.form->Height());
    for (std::size_t i = 0; i < ours.labels.size(); ++i) {
      auto* label = new QLabel(&window);
      label->setObjectName(QString::fromStdString("Label" + std::to_string(i)));
      label->setText(QCoreApplication::translate(kContext, ours.sources[i].c_str()));
      label->setTextFormat(Qt::PlainText);
      label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
      label->setGeometry(ours.labels[i]->geometry());
      labels.push_back(label);
    }
    window.show();
    QCoreApplication::processEvents();
  }
  QWidget window;
  std::vector<QLabel*> labels;
};

// Ours: a Refresh of the form with every label's AutoSize on, until the
// form has painted.
struct OursRepainted {
  explicit OursRepainted(SwitchForm& form) : f(form), paints(f.form->Widget()->window()) {
    for (TLabel* label : f.controls) label->SetAutoSize(true);
    f.Show(0);
  }
  void operator()(int target) {
    paints.Mark();
    f.perLanguage[target]->Refresh(f.form);
    paints.UntilRepainted();
  }
  bool Shows(int language) const { return f.Shows(language); }
  SwitchForm& f;
  PaintCounter paints;
};

// Qt's: the translator swapped, setText(translate(...)) and adjustSize() on
// every label of its own window, until that window has painted.
struct QtRepainted {
  explicit QtRepainted(SwitchForm& form) : f(form), qt(form), paints(&qt.window), ownLanguageChange(&qt.window) {}
  void operator()(int target) {
    paints.Mark();
    translator.To(static_cast<std::size_t>(target), f.files[target].qm, kContext, qt.labels, f.sources, true);
    paints.UntilRepainted();
  }
  bool Shows(int language) const { return qt.labels.back()->text() == f.shown[language].back(); }
  SwitchForm& f;
  QtForm qt;
  PaintCounter paints;
  LanguageChangeOnlyTo ownLanguageChange;
  QtTranslatorSwitch<kLanguages> translator;
};

// Switches there and back once untimed, so fonts and glyphs of both
// languages are loaded, then times switches to the other language in turn.
// Returns the language shown last.
template <class SwitchTo>
int TimeAlternatingSwitches(benchmark::State& state, SwitchTo& switchTo) {
  switchTo(1);
  switchTo(0);
  int target = 1;
  LoopFaults faults(state);
  for (auto _ : state) {
    Counted counted;
    switchTo(target);
    target = 1 - target;
  }
  return 1 - target;
}

void BM_Repainted_Ours_Refresh(benchmark::State& state) {
  OursRepainted ours(FormOf(static_cast<int>(state.range(0))));
  if (!ours.Shows(TimeAlternatingSwitches(state, ours))) state.SkipWithError("the labels do not show the language switched to");
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_Repainted_Qt_Translator(benchmark::State& state) {
  SwitchForm& f = FormOf(static_cast<int>(state.range(0)));
  f.form->Hide();
  QtRepainted qt(f);
  if (!qt.Shows(TimeAlternatingSwitches(state, qt))) state.SkipWithError("Qt's labels do not show the language");
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

// The CPU time of the whole process (as Google Benchmark's cpu_time) that a
// call takes, in milliseconds.
template <class Call>
double CpuMilliseconds(const Call& call) {
  const auto now = [] {
    timespec t{};
    ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
  };
  const double start = now();
  call();
  return now() - start;
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

// Both ways in one round: one switch of ours and one of Qt's, each timed on
// its own, in swapped order every other round. A shared machine's speed
// drifts over seconds; whatever the drift, it meets both ways of a round
// alike, so the median of the rounds' ratios holds where separately timed
// runs do not. Reports the medians as counters ours_ms, qt_ms and ratio.
//
// Run each size in a process of its own, as scripts/bench.sh does: the
// window built first lands in whatever holes earlier benchmarks left in the
// heap, the one built second in fresh memory, and at 10k the repaint is
// bound by how far apart the widgets lie. A program's window is built into
// a new heap, and so are both windows here then.
void BM_Repainted_Paired(benchmark::State& state) {
  SwitchForm& f = FormOf(static_cast<int>(state.range(0)));
  OursRepainted ours(f);
  QtRepainted qt(f);
  for (const int warmUp : {1, 0}) {
    ours(warmUp);
    qt(warmUp);
  }
  std::vector<double> oursMs, qtMs, ratios;
  int target = 1;
  for (auto _ : state) {
    const bool oursFirst = oursMs.size() % 2 == 0;
    double o = 0, q = 0;
    if (oursFirst) o = CpuMilliseconds([&] { ours(target); });
    q = CpuMilliseconds([&] { qt(target); });
    if (!oursFirst) o = CpuMilliseconds([&] { ours(target); });
    oursMs.push_back(o);
    qtMs.push_back(q);
    ratios.push_back(o / q);
    target = 1 - target;
  }
  if (!ours.Shows(1 - target) || !qt.Shows(1 - target)) state.SkipWithError("a window does not show the language");
  state.counters["ours_ms"] = Median(oursMs);
  state.counters["qt_ms"] = Median(qtMs);
  state.counters["ratio"] = Median(ratios);
}

void Sizes(benchmark::internal::Benchmark* b) { b->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond); }
void SizesAutoSizeOff(benchmark::internal::Benchmark* b) {
  b->ArgNames({"", "autosize"})->ArgsProduct({{100, 1000, 10000}, {0}})->Unit(benchmark::kMillisecond);
}
void SizesAndAutoSize(benchmark::internal::Benchmark* b) {
  b->ArgNames({"", "autosize"})->ArgsProduct({{100, 1000, 10000}, {0, 1}})->Unit(benchmark::kMillisecond);
}

BENCHMARK(BM_Ours_Refresh)->Apply(SizesAndAutoSize);
BENCHMARK(BM_Ours_MenuSwitch)->Apply(SizesAndAutoSize);
BENCHMARK(BM_Ours_Refresh_FileChanged)->Apply(SizesAutoSizeOff);
BENCHMARK(BM_Ours_MenuSwitch_FileChanged)->Apply(SizesAutoSizeOff);
BENCHMARK(BM_Qt_Translator)->Apply(Sizes);
BENCHMARK(BM_Qt_SetTextFloor)->Apply(Sizes);
BENCHMARK(BM_Repainted_Ours_Refresh)->Apply(Sizes);
BENCHMARK(BM_Repainted_Qt_Translator)->Apply(Sizes);
// Fixed rounds: a switch at 10k takes about a second each way.
BENCHMARK(BM_Repainted_Paired)->Arg(100)->Iterations(101)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Repainted_Paired)->Arg(1000)->Iterations(31)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Repainted_Paired)->Arg(10000)->Iterations(11)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  // the widgets go before the application object
  return RunQtBenchmarks(argc, argv, [] { Forms().clear(); });
}
