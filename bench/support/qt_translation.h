// Qt's own translation files for the benchmarks that compare with Qt's path:
// a .ts of source texts and their translations, compiled to a .qm by
// lrelease.
#pragma once

#include <QCoreApplication>
#include <QLabel>
#include <QLibraryInfo>
#include <QProcess>
#include <QString>
#include <QTranslator>
#include <array>
#include <filesystem>
#include <fstream>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

// lrelease of the Qt installation we build against, else the one on PATH.
inline QString LReleasePath() {
  const QString beside = QLibraryInfo::path(QLibraryInfo::BinariesPath) + "/lrelease";
  return std::filesystem::exists(beside.toStdString()) ? beside : QStringLiteral("lrelease");
}

// Writes ts (n messages: source(i) translated as translation(i), in the
// context contextOf(i), messages of one context next to each other) and
// compiles it into qm.
inline void WriteQtTranslation(const std::string& ts, const QString& qm, const char* language, int n,
                               const std::function<std::string(int)>& contextOf,
                               const std::function<std::string(int)>& source,
                               const std::function<std::string(int)>& translation) {
  {
    std::ofstream out(ts, std::ios::binary);
    out << "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!DOCTYPE TS>\n<TS version=\"2.1\" language=\"" << language
        << "\">\n";
    std::string context;
    for (int i = 0; i < n; ++i) {
      if (i == 0 || contextOf(i) != context) {
        context = contextOf(i);
        out << (i > 0 ? "</context>\n" : "") << "<context>\n<name>" << context << "</name>\n";
      }
      out << "<message><source>" << source(i) << "</source><translation>" << translation(i)
          << "</translation></message>\n";
    }
    out << "</context>\n</TS>\n";
  }
  const int exitCode = QProcess::execute(LReleasePath(), {"-silent", QString::fromStdString(ts), "-qm", qm});
  if (exitCode != 0) throw std::runtime_error("lrelease failed on " + ts);
}

// The same, every message in one context.
inline void WriteQtTranslation(const std::string& ts, const QString& qm, const char* context, const char* language,
                               int n, const std::function<std::string(int)>& source,
                               const std::function<std::string(int)>& translation) {
  WriteQtTranslation(ts, qm, language, n, [context](int) { return std::string(context); }, source, translation);
}

// Qt's own language switch: the other language's .qm installed in place of
// the last one, then every label's text translated again from its source
// (and, for labels that follow their text, sized to it).
template <std::size_t Languages>
class QtTranslatorSwitch {
 public:
  QtTranslatorSwitch() = default;
  QtTranslatorSwitch(const QtTranslatorSwitch&) = delete;
  QtTranslatorSwitch& operator=(const QtTranslatorSwitch&) = delete;
  ~QtTranslatorSwitch() {
    if (installed_) QCoreApplication::removeTranslator(installed_);
  }

  void To(std::size_t language, const QString& qm, const char* context, const std::vector<QLabel*>& labels,
          const std::vector<std::string>& sources, bool followText = false) {
    if (installed_) QCoreApplication::removeTranslator(installed_);
    installed_ = &translators_[language];
    if (!installed_->load(qm)) throw std::runtime_error("cannot load a .qm file");
    QCoreApplication::installTranslator(installed_);
    for (std::size_t i = 0; i < labels.size(); ++i) {
      labels[i]->setText(QCoreApplication::translate(context, sources[i].c_str()));
      if (followText) labels[i]->adjustSize();
    }
  }

 private:
  std::array<QTranslator, Languages> translators_;
  QTranslator* installed_ = nullptr;
};
