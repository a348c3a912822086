// Heap per label of a shown window of N labels, three ways, each N and way
// in a process of its own (a window is built into a new heap):
//
//   qt          a plain QWidget of QLabels, built as uic's setupUi builds a
//               form: each label named, its text and place set;
//   components  a TForm of TLabels (named, placed, captioned), then one
//               TMultiLanguages::Refresh from a language file of their texts;
//   qtlayer     the plain window again, then ml::LanguageSwitcher switched to
//               that language file.
//
// Heap: the bytes malloc holds (mallinfo2, with the blocks it maps on their
// own) once the window has been shown and its events delivered, above what
// was held before the window was built; the texts the program keeps for
// itself and the language file's name are built before that. Per label:
// the growth from 1k to 10k labels over the 9k labels more, so what a
// window holds whatever its size (its backing store, the file's header)
// drops out.
//
// Output: one line per way,
// "label_memory kind=<qt|components|qtlayer> bytes_per_label=<b> held_1k=<b> held_10k=<b>".
#include <malloc.h>
#include <unistd.h>

#include <QApplication>
#include <QLabel>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "MultiLanguages.h"
#include "forms.h"
#include "ml_languageswitcher.h"
#include "stdctrls.h"

namespace fs = std::filesystem;

namespace {

std::int64_t HeapInUse() {
  const struct mallinfo2 info = mallinfo2();
  return static_cast<std::int64_t>(info.uordblks + info.hblkhd);
}

std::string NameOf(int i) { return "Label" + std::to_string(i); }
std::string SourceOf(int i) { return "Label number " + std::to_string(i); }
std::string TranslationOf(int i) { return "第 " + std::to_string(i) + " 号标签"; }

void WriteLanguageFile(const fs::path& file, int n) {
  std::ofstream lg(file, std::ios::binary);
  lg << "[General]\r\nFontName=Sans\r\nFontSize=9\r\n[Form1]\r\n";
  for (int i = 0; i < n; ++i) lg << NameOf(i) << ".Caption=" << TranslationOf(i) << "\r\n";
}

// What each way builds, kept alive until the figure is taken.
struct Texts {
  std::vector<QString> names, sources;
  std::vector<std::string> stdNames, stdSources;
};

std::unique_ptr<QWidget> PlainWindow(const Texts& t, int n) {
  auto window = std::make_unique<QWidget>();
  window->setObjectName(QStringLiteral("Form1"));
  window->resize(800, 600);
  for (int i = 0; i < n; ++i) {
    auto* label = new QLabel(window.get());
    label->setObjectName(t.names[static_cast<std::size_t>(i)]);
    label->setText(t.sources[static_cast<std::size_t>(i)]);
    label->setGeometry((i % 8) * 100, (i / 8) % 40 * 15, 100, 15);
  }
  window->show();
  return window;
}

int Measure(const char* kind, int n) {
  const fs::path file = fs::temp_directory_path() / ("orvo-bench-labels-" + std::to_string(::getpid()) + ".lg");
  WriteLanguageFile(file, n);
  const std::string fileName = file.string();
  const QString qtFileName = QString::fromStdString(fileName);
  Texts t;
  for (int i = 0; i < n; ++i) {
    t.stdNames.push_back(NameOf(i));
    t.stdSources.push_back(SourceOf(i));
    t.names.push_back(QString::fromStdString(t.stdNames.back()));
    t.sources.push_back(QString::fromStdString(t.stdSources.back()));
  }
  QCoreApplication::processEvents();
  malloc_trim(0);
  const std::int64_t before = HeapInUse();

  std::unique_ptr<QWidget> plain;
  std::unique_ptr<ml::LanguageSwitcher> switcher;
  TForm* form = nullptr;
  if (std::strcmp(kind, "components") == 0) {
    form = new TForm(nullptr);
    form->SetName("Form1");
    form->SetBounds(0, 0, 800, 600);
    for (int i = 0; i < n; ++i) {
      auto* label = new TLabel(form);
      label->SetName(t.stdNames[static_cast<std::size_t>(i)]);
      label->SetParent(form);
      label->SetBounds((i % 8) * 100, (i / 8) % 40 * 15, 100, 15);
      label->SetCaption(t.stdSources[static_cast<std::size_t>(i)]);
    }
    form->Show();
    auto* languages = new TMultiLanguages(form);
    languages->SetLanguageFile(fileName);
    languages->Refresh(form);
  } else {
    plain = PlainWindow(t, n);
    if (std::strcmp(kind, "qtlayer") == 0) {
      switcher = std::make_unique<ml::LanguageSwitcher>();
      switcher->setChangeFont(false);
      switcher->setChangeDefaultLocale(false);
      if (!switcher->setLanguageFile(qtFileName)) return 1;
    }
  }
  QCoreApplication::processEvents();
  const std::int64_t held = HeapInUse() - before;
  std::printf("%lld\n", static_cast<long long>(held));
  std::fflush(stdout);
  delete form;
  fs::remove(file);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  if (argc == 3) {
    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    return Measure(argv[1], std::atoi(argv[2]));
  }
  for (const char* kind : {"qt", "components", "qtlayer"}) {
    long long held[2] = {-1, -1};
    const char* sizes[2] = {"1000", "10000"};
    for (int i = 0; i < 2; ++i) {
      const std::string command = std::string("'") + argv[0] + "' " + kind + " " + sizes[i] + " 2>/dev/null";
      FILE* child = popen(command.c_str(), "r");
      if (!child || std::fscanf(child, "%lld", &held[i]) != 1) held[i] = -1;
      if (child && pclose(child) != 0) held[i] = -1;
      if (held[i] < 0) return 1;
    }
    std::printf("label_memory kind=%s bytes_per_label=%lld held_1k=%lld held_10k=%lld\n", kind,
                (held[1] - held[0]) / 9000, held[0], held[1]);
  }
  return 0;
}
