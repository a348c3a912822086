// Start-up to the first painted window: the demo (the calls its main() makes:
// Application->Initialize, CreateForm(Form1), Run, which shows the form and
// reads the language file named in FormCreate from data/) against a bare Qt
// window (QApplication, one QWidget shown). Each start is a process of its
// own, timed from just before it is started until its window's first paint
// under the offscreen platform; the process then ends.
//
// Without arguments: starts each kind `rounds` times (default 15, first
// argument "--rounds=N") alternately and prints, per kind,
// "startup kind=<demo|bare> median_ms=<m> min_ms=<m> max_ms=<m>".
#include <unistd.h>

#include <QApplication>
#include <QEvent>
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
    return RunBare(qtArgc, argv, startNs);
  }
  int rounds = 15;
  if (argc == 2 && std::strncmp(argv[1], "--rounds=", 9) == 0) rounds = std::atoi(argv[1] + 9);
  std::vector<double> times[2];
  const char* kinds[2] = {"demo", "bare"};
  StartOnce(argv[0], "bare");  // warms the file cache for both
  for (int r = 0; r < rounds; ++r) {
    for (int k = 0; k < 2; ++k) times[k].push_back(StartOnce(argv[0], kinds[k]));
  }
  for (int k = 0; k < 2; ++k) {
    auto& t = times[k];
    std::sort(t.begin(), t.end());
    std::printf("startup kind=%s median_ms=%.2f min_ms=%.2f max_ms=%.2f\n", kinds[k], t[t.size() / 2], t.front(),
                t.back());
  }
  return 0;
}
