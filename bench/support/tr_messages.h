// The messages of the tr() benchmarks: N messages in N/100 contexts, in two
// languages, written as language files ([Context:...] sections) and as the
// .qm that lrelease makes of a .ts of the same messages, in a folder of
// their own that goes when the program ends.
#pragma once

#include <QCoreApplication>
#include <QProcess>
#include <QString>
#include <array>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "qt_translation.h"
#include "settled_file.h"

namespace trbench {

namespace fs = std::filesystem;

constexpr int kPerContext = 100;
constexpr int kLanguages = 2;  // 0: English, 1: Chinese

inline std::string ContextOf(int i) { return "Window" + std::to_string(i / kPerContext); }
inline std::string SourceOf(int i) { return "Label number " + std::to_string(i) + " of the window"; }
inline std::string TranslationOf(int language, int i) {
  return language == 0 ? "Label " + std::to_string(i) + " of the window" : "窗口的第 " + std::to_string(i) + " 号标签";
}

// Both languages' N messages as language files and as lrelease's .qm.
struct Messages {
  explicit Messages(int n)
      : folder(fs::temp_directory_path() /
               ("orvo-bench-tr-" + std::to_string(QCoreApplication::applicationPid()) + "-" + std::to_string(n))) {
    fs::create_directories(folder);
    for (int i = 0; i < n; ++i) {
      contexts.push_back(ContextOf(i));
      sources.push_back(SourceOf(i));
    }
    for (int language = 0; language < kLanguages; ++language) {
      const std::string stem = (language == 0 ? "English-" : "Chinese-") + std::to_string(n);
      lg[language] = (folder / (stem + ".lg")).string();
      {
        std::ofstream out(lg[language], std::ios::binary);
        out << "[General]\r\nLocale=" << (language == 0 ? "en" : "zh_CN") << "\r\n";
        for (int i = 0; i < n; ++i) {
          if (i % kPerContext == 0) out << "[Context:" << contexts[i] << "]\r\n";
          out << sources[i] << "=" << TranslationOf(language, i) << "\r\n";
        }
      }
      qm[language] = QString::fromStdString((folder / (stem + ".qm")).string());
      std::ofstream ts((folder / (stem + ".ts")).string(), std::ios::binary);
      ts << "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!DOCTYPE TS>\n<TS version=\"2.1\" language=\""
         << (language == 0 ? "en" : "zh_CN") << "\">\n";
      for (int i = 0; i < n; ++i) {
        if (i % kPerContext == 0) ts << (i > 0 ? "</context>\n" : "") << "<context>\n<name>" << contexts[i] << "</name>\n";
        ts << "<message><source>" << sources[i] << "</source><translation>" << TranslationOf(language, i)
           << "</translation></message>\n";
      }
      ts << "</context>\n</TS>\n";
      ts.close();
      if (QProcess::execute(LReleasePath(), {"-silent", QString::fromStdString((folder / (stem + ".ts")).string()),
                                             "-qm", qm[language]}) != 0) {
        throw std::runtime_error("lrelease failed");
      }
      WaitUntilSettled(lg[language]);
    }
  }
  ~Messages() { fs::remove_all(folder); }

  fs::path folder;
  std::vector<std::string> contexts, sources;
  std::array<std::string, kLanguages> lg;
  std::array<QString, kLanguages> qm;
};

inline Messages& MessagesOf(int n) {
  static std::map<int, std::unique_ptr<Messages>> made;
  auto& slot = made[n];
  if (!slot) slot = std::make_unique<Messages>(n);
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
