// A switch of a Qt Quick window of N qsTr() bindings, until the next frame
// is rendered: ml::LanguageSwitcher (its switch participant retranslates
// the engine) against Qt's own path, a QTranslator on lrelease's .qm
// installed in place of the last and QQmlEngine::retranslate(); side by
// side in one run.
//
//   Switch     the other language switched to, the LanguageChange both
//              post delivered, then one frame rendered (grabWindow renders
//              the scene and reads it back)
//   Startup    the engine made, the window loaded in the language and its
//              first frame rendered, the translator installed before
//
// Under valgrind --tool=callgrind --collect-atstart=no, only the switch or
// the start-up itself is counted (support/measured.h).
//
// Counters: reevaluated, the bindings without a translation that Qt
// evaluated again per switch (each item's width calls a counter), to show
// whether retranslate() re-evaluates more than the translated ones.
#include <benchmark/benchmark.h>

#include <QDir>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTranslator>
#include <array>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "ml_languageswitcher.h"
#include "support/measured.h"
#include "support/qt_bench_main.h"
#include "support/qt_translation.h"
#include "support/settled_file.h"

namespace fs = std::filesystem;

namespace {

constexpr int kLanguages = 2;  // 0: English, 1: Chinese

std::string SourceOf(int i) { return "Label number " + std::to_string(i) + " of the window"; }
std::string TranslationOf(int language, int i) {
  return language == 0 ? "Label " + std::to_string(i) + " of the window" : "窗口的第 " + std::to_string(i) + " 号标签";
}

// Counts the evaluations of the bindings that call it.
class Counter : public QObject {
  Q_OBJECT
 public:
  Q_INVOKABLE int bump(int value) {
    ++count;
    return value;
  }
  long long count = 0;
};

// Bench.qml of N Text items, both languages' language files and .qm.
struct Scene {
  explicit Scene(int n)
      : folder(fs::temp_directory_path() /
               ("orvo-bench-quick-" + std::to_string(QCoreApplication::applicationPid()) + "-" + std::to_string(n))) {
    fs::create_directories(folder);
    qml = folder / "Bench.qml";
    {
      std::ofstream out(qml, std::ios::binary);
      out << "import QtQuick\nWindow {\n  width: 800; height: 600; visible: true\n  Flow {\n    anchors.fill: parent\n";
      for (int i = 0; i < n; ++i) {
        out << "    Text { text: qsTr(\"" << SourceOf(i) << "\"); width: counter.bump(60); font.pixelSize: 8 }\n";
      }
      out << "  }\n}\n";
    }
    for (int language = 0; language < kLanguages; ++language) {
      const std::string stem = (language == 0 ? "English-" : "Chinese-") + std::to_string(n);
      lg[language] = QString::fromStdString((folder / (stem + ".lg")).string());
      {
        std::ofstream out(lg[language].toStdString(), std::ios::binary);
        out << "[General]\r\nLocale=" << (language == 0 ? "en" : "zh_CN") << "\r\n[Context:Bench]\r\n";
        for (int i = 0; i < n; ++i) out << SourceOf(i) << "=" << TranslationOf(language, i) << "\r\n";
      }
      WaitUntilSettled(lg[language].toStdString());
      qm[language] = QString::fromStdString((folder / (stem + ".qm")).string());
      WriteQtTranslation((folder / (stem + ".ts")).string(), qm[language], "Bench", language == 0 ? "en" : "zh_CN", n,
                         SourceOf, [language](int i) { return TranslationOf(language, i); });
    }
  }
  ~Scene() { fs::remove_all(folder); }

  fs::path folder, qml;
  std::array<QString, kLanguages> lg, qm;
};

Scene& SceneOf(int n) {
  static std::map<int, std::unique_ptr<Scene>> made;
  auto& slot = made[n];
  if (!slot) slot = std::make_unique<Scene>(n);
  return *slot;
}

struct Loaded {
  Counter counter;
  QQmlApplicationEngine engine;
  QQuickWindow* window = nullptr;
  explicit Loaded(const Scene& scene) {
    engine.rootContext()->setContextProperty("counter", &counter);
    engine.load(QUrl::fromLocalFile(QString::fromStdString(scene.qml.string())));
    window = engine.rootObjects().isEmpty() ? nullptr : qobject_cast<QQuickWindow*>(engine.rootObjects().first());
    if (window) window->grabWindow();
  }
  // The first and the last text show the language.
  bool shows(int language, int n) const {
    const QList<QQuickItem*> texts = window->contentItem()->childItems().first()->childItems();
    return texts.size() == n && texts.first()->property("text").toString().toStdString() == TranslationOf(language, 0) &&
           texts.last()->property("text").toString().toStdString() == TranslationOf(language, n - 1);
  }
};

// Qt's path: the other .qm in place of the last, then retranslate().
class QtPath {
 public:
  ~QtPath() {
    if (installed_) QCoreApplication::removeTranslator(installed_);
  }
  void install(const Scene& scene, int language) {
    if (installed_) QCoreApplication::removeTranslator(installed_);
    installed_ = &translators_[static_cast<std::size_t>(language)];
    if (installed_->isEmpty() && !installed_->load(scene.qm[language])) throw std::runtime_error("cannot load a .qm");
    QCoreApplication::installTranslator(installed_);
  }

 private:
  std::array<QTranslator, kLanguages> translators_;
  QTranslator* installed_ = nullptr;
};

void Switch(benchmark::State& state, const std::function<void(Loaded&, int)>& switchTo, const std::function<void(int)>& before) {
  const int n = static_cast<int>(state.range(0));
  const Scene& scene = SceneOf(n);
  before(0);
  Loaded loaded(scene);
  if (!loaded.window) return state.SkipWithError("the QML did not load");
  switchTo(loaded, 0);
  QCoreApplication::processEvents();
  int target = 1;
  const long long countBefore = loaded.counter.count;
  for (auto _ : state) {
    {
      const Counted counted;
      switchTo(loaded, target);
      // Both paths post LanguageChange (installing a translator does): it
      // is delivered before the next frame.
      QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
      loaded.window->grabWindow();
    }
    state.PauseTiming();
    QCoreApplication::processEvents();
    target = 1 - target;
    state.ResumeTiming();
  }
  if (!loaded.shows(1 - target, n)) state.SkipWithError("the texts do not show the language switched to");
  state.counters["reevaluated"] =
      static_cast<double>(loaded.counter.count - countBefore) / static_cast<double>(state.iterations());
  state.SetItemsProcessed(state.iterations() * n);
}

void BM_Switch_Ours(benchmark::State& state) {
  const Scene& scene = SceneOf(static_cast<int>(state.range(0)));
  ml::LanguageSwitcher switcher;
  switcher.setChangeDefaultLocale(false);
  const auto to = [&](int language) { switcher.setLanguageFile(scene.lg[language]); };
  Switch(state, [&](Loaded&, int language) { to(language); }, to);
}

void BM_Switch_Qt(benchmark::State& state) {
  const Scene& scene = SceneOf(static_cast<int>(state.range(0)));
  QtPath qt;
  Switch(
      state,
      [&](Loaded& loaded, int language) {
        qt.install(scene, language);
        loaded.engine.retranslate();
      },
      [&](int language) { qt.install(scene, language); });
}

void Startup(benchmark::State& state, const std::function<void()>& install) {
  const int n = static_cast<int>(state.range(0));
  const Scene& scene = SceneOf(n);
  install();
  for (auto _ : state) {
    std::optional<Loaded> made;
    {
      const Counted counted;
      made.emplace(scene);
    }
    Loaded& loaded = *made;
    if (!loaded.window || !loaded.shows(1, n)) return state.SkipWithError("the window does not show the language");
    state.PauseTiming();
    delete loaded.window;
    QCoreApplication::processEvents();
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * n);
}

void BM_Startup_Ours(benchmark::State& state) {
  const Scene& scene = SceneOf(static_cast<int>(state.range(0)));
  ml::LanguageSwitcher switcher;
  switcher.setChangeDefaultLocale(false);
  Startup(state, [&] { switcher.setLanguageFile(scene.lg[1]); });
}

void BM_Startup_Qt(benchmark::State& state) {
  const Scene& scene = SceneOf(static_cast<int>(state.range(0)));
  QtPath qt;
  Startup(state, [&] { qt.install(scene, 1); });
}

void Sizes(benchmark::internal::Benchmark* b) { b->Arg(1000)->Arg(10000); }

BENCHMARK(BM_Switch_Ours)->Apply(Sizes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Switch_Qt)->Apply(Sizes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Startup_Ours)->Apply(Sizes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Startup_Qt)->Apply(Sizes)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return RunQtBenchmarks(argc, argv); }

#include "bench_quick_switch.moc"
