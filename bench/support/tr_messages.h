// The messages of the tr() benchmarks: N messages in N/100 contexts (or in
// one), in two languages, written as language files ([Context:...] sections) and as the
// .qm that lrelease makes of a .ts of the same messages, in a folder of
// their own that goes when the program ends.
#pragma once

#include <QCoreApplication>
#include <QString>
#include <array>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include <benchmark/benchmark.h>

#include "qt_translation.h"
#include "settled_file.h"

namespace trbench {

namespace fs = std::filesystem;

constexpr int kPerContext = 100;
constexpr int kLanguages = 2;  // 0: English, 1: Chinese

inline std::string SourceOf(int i) { return "Label number " + std::to_string(i) + " of the window"; }
inline std::string TranslationOf(int language, int i) {
  return language == 0 ? "Label " + std::to_string(i) + " of the window" : "窗口的第 " + std::to_string(i) + " 号标签";
}

// How the messages fall into contexts: perContext messages to a context
// named name and its number, or with perContext 0 all in the one context
// name.
struct Layout {
  std::string name = "Window";
  int perContext = kPerContext;
  std::string contextOf(int i) const { return perContext ? name + std::to_string(i / perContext) : name; }
};

// Both languages' N messages as language files and as lrelease's .qm.
struct Messages {
  explicit Messages(int n, const Layout& layout = {})
      : folder(fs::temp_directory_path() / ("orvo-bench-tr-" + layout.name + "-" +
                                            std::to_string(QCoreApplication::applicationPid()) + "-" +
                                            std::to_string(n))) {
    fs::create_directories(folder);
    for (int i = 0; i < n; ++i) {
      contexts.push_back(layout.contextOf(i));
      sources.push_back(SourceOf(i));
    }
    for (int language = 0; language < kLanguages; ++language) {
      const std::string stem = (language == 0 ? "English-" : "Chinese-") + std::to_string(n);
      lg[language] = (folder / (stem + ".lg")).string();
      {
        std::ofstream out(lg[language], std::ios::binary);
        out << "[General]\r\nLocale=" << (language == 0 ? "en" : "zh_CN") << "\r\n";
        for (int i = 0; i < n; ++i) {
          if (i == 0 || contexts[i] != contexts[i - 1]) out << "[Context:" << contexts[i] << "]\r\n";
          out << sources[i] << "=" << TranslationOf(language, i) << "\r\n";
        }
      }
      qm[language] = QString::fromStdString((folder / (stem + ".qm")).string());
      WriteQtTranslation((folder / (stem + ".ts")).string(), qm[language], language == 0 ? "en" : "zh_CN", n,
                         [&](int i) { return contexts[i]; }, SourceOf,
                         [language](int i) { return TranslationOf(language, i); });
      WaitUntilSettled(lg[language]);
    }
  }
  ~Messages() { fs::remove_all(folder); }

  fs::path folder;
  std::vector<std::string> contexts, sources;
  std::array<std::string, kLanguages> lg;
  std::array<QString, kLanguages> qm;
};

inline Messages& MessagesOf(int n, const Layout& layout = {}) {
  static std::map<std::tuple<std::string, int, int>, std::unique_ptr<Messages>> made;
  auto& slot = made[{layout.name, layout.perContext, n}];
  if (!slot) slot = std::make_unique<Messages>(n, layout);
  return *slot;
}

template <class Translator>
void TranslateAll(const Translator& translator, const Messages& m) {
  for (std::size_t i = 0; i < m.sources.size(); ++i) {
    benchmark::DoNotOptimize(translator.translate(m.contexts[i].c_str(), m.sources[i].c_str()));
  }
}

template <class Translator>
bool TranslatesAll(const Translator& translator, const Messages& m) {
  for (std::size_t i = 0; i < m.sources.size(); ++i) {
    if (translator.translate(m.contexts[i].c_str(), m.sources[i].c_str()).toStdString() !=
        TranslationOf(1, static_cast<int>(i))) {
      return false;
    }
  }
  return true;
}

}  // namespace trbench
