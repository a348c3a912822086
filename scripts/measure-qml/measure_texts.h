// Included by a public QML program's main() for scripts/measure-qml-programs.sh:
// counts the texts its window shows, switches to $ML_MEASURE_FILE live and
// counts those that changed; then does the same for each page of
// $ML_MEASURE_PAGES (a resource folder of pages pushed on the window's
// StackView), and prints one line per view and a total.
#pragma once

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QFile>
#include <QSet>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQmlExpression>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTextStream>
#include <QTimer>
#include <QUrl>
#include <cstdio>

#include <MultiLanguages/ml_languageswitcher.h>

namespace measure {

// Every text the window shows: visible Text, TextInput (its placeholder
// when empty) and TextEdit items, with the object that shows it.
inline QList<QPair<QObject*, QString>> shownTexts(QQuickWindow* window) {
  QList<QPair<QObject*, QString>> texts;
  if (!window->title().isEmpty()) texts.append({window, window->title()});
  const std::function<void(QQuickItem*)> walk = [&](QQuickItem* item) {
    if (!item->isVisible() || item->opacity() == 0) return;
    const char* property = nullptr;
    if (item->inherits("QQuickText") || item->inherits("QQuickTextEdit")) property = "text";
    if (item->inherits("QQuickTextInput")) property = item->property("text").toString().isEmpty() ? "placeholderText" : "text";
    if (property) {
      const QString text = item->property(property).toString().trimmed();
      if (!text.isEmpty()) texts.append({item, text});
    }
    for (QQuickItem* child : item->childItems()) walk(child);
  };
  walk(window->contentItem());
  return texts;
}

inline void settle() {
  for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
}

struct Counts {
  int shown = 0, switched = 0, data = 0;
  QStringList stayed;
};

// The program's source texts (lupdate's), mnemonics removed.
inline const QSet<QString>& sourceTexts() {
  static const QSet<QString> sources = [] {
    QSet<QString> read;
    QFile file(qEnvironmentVariable("ML_MEASURE_SOURCES"));
    if (file.open(QIODevice::ReadOnly)) {
      for (const QString& line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) read.insert(line.trimmed());
    }
    return read;
  }();
  return sources;
}

// Shown before the switch, and changed by it (the pseudo-translation marks
// every translated text).
inline Counts measureView(QQuickWindow* window, ml::LanguageSwitcher& switcher, const QString& english,
                          const QString& pseudo) {
  switcher.setLanguageFile(english);
  settle();
  const auto before = shownTexts(window);
  switcher.setLanguageFile(pseudo);
  settle();
  Counts counts;
  const auto after = shownTexts(window);
  for (const auto& [object, text] : before) {
    bool changed = false;
    for (const auto& [now, nowText] : after) {
      if (now == object) changed = nowText != text;
    }
    if (!changed && !sourceTexts().contains(QString(text).remove(QLatin1Char('&')))) {
      ++counts.data;  // not one of the program's qsTr() texts
      if (qEnvironmentVariableIsSet("ML_MEASURE_VERBOSE")) std::fprintf(stderr, "data: %s\n", qPrintable(text));
      continue;
    }
    ++counts.shown;
    if (changed) ++counts.switched;
    else counts.stayed.append(text);
  }
  return counts;
}

inline int run(QQmlApplicationEngine& engine, ml::LanguageSwitcher& switcher) {
  auto* window = engine.rootObjects().isEmpty() ? nullptr : qobject_cast<QQuickWindow*>(engine.rootObjects().first());
  if (!window) return 1;
  const QString english = qEnvironmentVariable("ML_MEASURE_ENGLISH"), pseudo = qEnvironmentVariable("ML_MEASURE_FILE");
  QTextStream out(stdout);
  Counts total;
  const auto report = [&](const QString& view, const Counts& counts) {
    out << view << ": " << counts.switched << " of " << counts.shown << " texts switched (" << counts.data
        << " shown texts are no qsTr() texts: data or plain literals)";
    if (!counts.stayed.isEmpty()) out << "; stayed: " << counts.stayed.join(" | ");
    out << "\n";
    total.shown += counts.shown;
    total.switched += counts.switched;
  };
  settle();
  report(QStringLiteral("start"), measureView(window, switcher, english, pseudo));
  const QString pages = qEnvironmentVariable("ML_MEASURE_PAGES");
  QObject* stack = nullptr;
  for (QObject* object : window->findChildren<QObject*>()) {
    if (!stack && object->inherits("QQuickStackView")) stack = object;
  }
  if (!pages.isEmpty() && stack) {
    QStringList found;
    for (QDirIterator it(pages, {QStringLiteral("*Page.qml")}, QDir::Files, QDirIterator::Subdirectories); it.hasNext();) {
      found.append(it.next());
    }
    found.sort();
    for (const QString& path : found) {
      const QString page = QFileInfo(path).fileName();
      const QString url = QStringLiteral("qrc") + path;
      QQmlExpression(qmlContext(stack), stack, QStringLiteral("replace(\"%1\")").arg(url)).evaluate();
      settle();
      report(page, measureView(window, switcher, english, pseudo));
    }
  }
  out << "total: " << total.switched << " of " << total.shown << " texts switched ("
      << (total.shown ? 100.0 * total.switched / total.shown : 0) << " %)\n";
  out.flush();
  return 0;
}

}  // namespace measure
