// Start-up to the first painted window: the demo (the calls its main() makes:
// Application->Initialize, CreateForm(Form1), Run, which shows the form and
// reads the language file named in FormCreate from data/) against the same
// window as a Qt programmer would build it (designer: the form drawn in Qt
// Designer, bench/startup_designer/form1.ui compiled by uic, its Chinese texts
// from a .qm that lrelease made at build time, through a QTranslator, in the
// font the Chinese language file names) and against a bare Qt window
// (QApplication, one QWidget shown). Each start is a process of its own,
// timed from just before it is started until its window's first paint under
// the offscreen platform; the process then ends.
//
// Without arguments: starts each kind `rounds` times (default 15, first
// argument "--rounds=N") alternately and prints, per kind,
// "startup kind=<demo|designer|bare> median_ms=<m> min_ms=<m> max_ms=<m>".
// "KIND 0" runs one start of a kind; under valgrind --tool=callgrind it
// counts the instructions up to the first paint and no further.
#include <unistd.h>
#include <valgrind/callgrind.h>

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QMainWindow>
#include <QStatusBar>
#include <QTranslator>
#include <QWidget>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "Unit1.h"
#include "application.h"
#include "ui_form1.h"

namespace {

long long NowNs() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

// Prints the time since startNs at the first paint of any widget, and ends
// the event loop.
class FirstPaint : public QObject {
 public:
  explicit FirstPaint(long long startNs) : startNs_(startNs) {}
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (!seen_ && event->type() == QEvent::Paint && watched->isWidgetType()) {
      seen_ = true;
      CALLGRIND_TOGGLE_COLLECT;  // what follows the first paint is not start-up
      std::printf("%lld\n", NowNs() - startNs_);
      std::fflush(stdout);
      QCoreApplication::exit(0);
    }
    return false;
  }

 private:
  long long startNs_;
  bool seen_ = false;
};

int RunDemo(long long startNs) {
  Application->Initialize();
  FirstPaint probe(startNs);
  qApp->installEventFilter(&probe);
  Application->CreateForm(Form1);
  Application->Run();
  return 0;
}

int RunBare(int argc, char** argv, long long startNs) {
  QApplication app(argc, argv);
  FirstPaint probe(startNs);
  app.installEventFilter(&probe);
  QWidget window;
  window.resize(640, 480);
  window.show();
  return QApplication::exec();
}

// The demo's window as a Qt program has it: a Designer form translated by a
// .qm, with the status bar's panels added in code (Designer places no
// widgets there).
int RunDesigner(int argc, char** argv, long long startNs) {
  QApplication app(argc, argv);
  FirstPaint probe(startNs);
  app.installEventFilter(&probe);
  QTranslator chinese;
  if (!chinese.load(QStringLiteral(ORVO_DESIGNER_QM))) return 1;
  QApplication::installTranslator(&chinese);
  QApplication::setFont(QFont(QStringLiteral("WenQuanYi Micro Hei"), 9));
  QMainWindow window;
  Ui::Form1 form;
  form.setupUi(&window);
  for (const char* panel : {"StatusPanel0", "StatusPanel1", "StatusPanel2"}) {
    form.StatusBar1->addWidget(new QLabel(QCoreApplication::translate("Form1", panel)));
  }
  window.show();
  return QApplication::exec();
}

double StartOnce(const char* self, const char* kind) {
  const std::string command =
      std::string("exec '") + self + "' " + kind + " " + std::to_string(NowNs()) + " 2>/dev/null";
  FILE* child = popen(command.c_str(), "r");
  long long ns = -1;
  if (child && std::fscanf(child, "%lld", &ns) != 1) ns = -1;
  if (child) pclose(child);
  return static_cast<double>(ns) / 1e6;
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  if (argc == 3) {
    const long long startNs = std::atoll(argv[2]);
    if (std::strcmp(argv[1], "demo") == 0) {
      if (chdir(ORVO_DATA_DIR) != 0) return 1;  // FormCreate loads a language file from the current folder
      return RunDemo(startNs);
    }
    int qtArgc = 1;
    if (std::strcmp(argv[1], "designer") == 0) return RunDesigner(qtArgc, argv, startNs);
    return RunBare(qtArgc, argv, startNs);
  }
  int rounds = 15;
  if (argc == 2 && std::strncmp(argv[1], "--rounds=", 9) == 0) rounds = std::atoi(argv[1] + 9);
  constexpr int kKinds = 3;
  std::vector<double> times[kKinds];
  const char* kinds[kKinds] = {"demo", "designer", "bare"};
  for (const char* kind : kinds) StartOnce(argv[0], kind);  // warms the file cache
  for (int r = 0; r < rounds; ++r) {
    for (int k = 0; k < kKinds; ++k) times[k].push_back(StartOnce(argv[0], kinds[k]));
  }
  for (int k = 0; k < kKinds; ++k) {
    auto& t = times[k];
    std::sort(t.begin(), t.end());
    std::printf("startup kind=%s median_ms=%.2f min_ms=%.2f max_ms=%.2f\n", kinds[k], t[t.size() / 2], t.front(),
                t.back());
  }
  return 0;
}
