// Included by a public QML program's main() for scripts/measure-qml-programs.sh:
// counts the texts its window shows, switches to $ML_MEASURE_FILE live and
// counts those that changed; then does the same for each page of
// $ML_MEASURE_PAGES (a resource folder of pages pushed on the window's
// StackView), and prints one line per view and a total. With
// $ML_MEASURE_SHOTS (a path prefix) it saves the first view in English
// (PREFIX-english.png) and switched live (PREFIX-switched.png) to
// $ML_MEASURE_SHOT_FILE, else to $ML_MEASURE_FILE, and with
// $ML_MEASURE_SHOT_POPUP one pop-up open in it (PREFIX-popup.png).
#pragma once

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QFile>
#include <QHash>
#include <QPointer>
#include <QThread>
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

// Every text the window shows (or the items under root: a pop-up's): visible
// Text, TextInput (its placeholder when empty) and TextEdit items, with the
// object that shows it.
inline QList<QPair<QObject*, QString>> shownTexts(QQuickWindow* window, QQuickItem* root = nullptr) {
  QList<QPair<QObject*, QString>> texts;
  if (!root && !window->title().isEmpty()) texts.append({window, window->title()});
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
  walk(root ? root : window->contentItem());
  return texts;
}

inline void settle() {
  for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
}

// Until a pop-up's enter transition (shown) or exit transition is over.
inline void settlePopup(const QPointer<QObject>& popup, bool shown) {
  for (int i = 0; i < 200 && popup && popup->property(shown ? "opened" : "visible").toBool() != shown; ++i) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    QThread::msleep(10);
  }
  settle();
}

struct Counts {
  int shown = 0, switched = 0, data = 0;
  QStringList stayed;
};

// The program's source texts (lupdate's), mnemonics removed, each with the
// base names of the QML files that ask for it ("text<TAB>file<TAB>file").
inline const QHash<QString, QStringList>& sourceTexts() {
  static const QHash<QString, QStringList> sources = [] {
    QHash<QString, QStringList> read;
    QFile file(qEnvironmentVariable("ML_MEASURE_SOURCES"));
    if (file.open(QIODevice::ReadOnly)) {
      for (const QString& line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
        QStringList fields = line.split(QLatin1Char('\t'));
        const QString text = fields.takeFirst().trimmed();
        if (!text.isEmpty()) read[text] += fields;
      }
    }
    return read;
  }();
  return sources;
}

// The QML files an item's text may come from: its own and those of the
// items above it (a style's label shows its control's text).
inline QStringList filesAround(QObject* object) {
  QStringList files;
  for (QObject* at = object; at;) {
    if (const QQmlContext* context = qmlContext(at)) files.append(context->baseUrl().fileName());
    auto* item = qobject_cast<QQuickItem*>(at);
    at = item && item->parentItem() ? item->parentItem() : at->parent();
  }
  return files;
}

// A text that stayed is one of the program's qsTr() texts when a file it
// may come from asks for it; else it is a plain literal that reads like one
// asked for elsewhere (a "+" button).
inline bool askedForAround(QObject* object, const QString& text) {
  const auto found = sourceTexts().find(text);
  if (found == sourceTexts().end()) return false;
  for (const QString& file : filesAround(object)) {
    if (found->contains(file)) return true;
  }
  return false;
}

// Shown before the switch, and changed by it (the pseudo-translation marks
// every translated text).
inline Counts measureView(QQuickWindow* window, ml::LanguageSwitcher& switcher, const QString& english,
                          const QString& pseudo, QQuickItem* root = nullptr) {
  switcher.setLanguageFile(english);
  settle();
  const auto before = shownTexts(window, root);
  switcher.setLanguageFile(pseudo);
  settle();
  Counts counts;
  const auto after = shownTexts(window, root);
  for (const auto& [object, text] : before) {
    bool changed = false, still = false;
    for (const auto& [now, nowText] : after) {
      if (now == object) {
        still = true;
        changed = nowText != text;
      }
    }
    if (!still) continue;  // hidden by the switch (an animation ended): not judged
    if (!changed && !askedForAround(object, QString(text).remove(QLatin1Char('&')))) {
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
  if (const QString shots = qEnvironmentVariable("ML_MEASURE_SHOTS"); !shots.isEmpty()) {
    const QString shotFile = qEnvironmentVariable("ML_MEASURE_SHOT_FILE");
    switcher.setLanguageFile(english);
    settle();
    window->grabWindow().save(shots + QStringLiteral("-english.png"));
    switcher.setLanguageFile(shotFile.isEmpty() ? pseudo : shotFile);
    settle();
    window->grabWindow().save(shots + QStringLiteral("-switched.png"));
    // And one pop-up ($ML_MEASURE_SHOT_POPUP: its id or objectName) open.
    const QString named = qEnvironmentVariable("ML_MEASURE_SHOT_POPUP");
    for (QObject* object : window->findChildren<QObject*>()) {
      const QQmlContext* context = qmlContext(object);
      if (named.isEmpty() || !object->inherits("QQuickPopup")) continue;
      if (object->objectName() != named && !(context && context->nameForObject(object) == named)) continue;
      QMetaObject::invokeMethod(object, "open");
      settlePopup(object, true);
      window->grabWindow().save(shots + QStringLiteral("-popup.png"));
      QMetaObject::invokeMethod(object, "close");
      settlePopup(object, false);
      break;
    }
    switcher.setLanguageFile(english);
    settle();
  }
  // Each pop-up the window holds (menus, dialogs), opened one at a time.
  QList<QObject*> popups;
  for (QObject* object : window->findChildren<QObject*>()) {
    if (object->inherits("QQuickPopup") && !object->inherits("QQuickToolTip") && !object->property("visible").toBool()) popups.append(object);
  }
  for (QObject* popup : popups) {
    QPointer<QObject> alive(popup);
    QMetaObject::invokeMethod(popup, "open");
    settlePopup(alive, true);
    auto* content = alive ? popup->property("contentItem").value<QQuickItem*>() : nullptr;
    if (!content || !popup->property("visible").toBool()) continue;
    QString view = popup->objectName();
    if (view.isEmpty() && qmlContext(popup)) view = qmlContext(popup)->nameForObject(popup);
    if (view.isEmpty()) view = QString::fromLatin1(popup->metaObject()->className());
    // The pop-up's own item holds its content, header and footer.
    report(view, measureView(window, switcher, english, pseudo, content->parentItem() ? content->parentItem() : content));
    QMetaObject::invokeMethod(popup, "close");
    settlePopup(alive, false);
  }
  // Each other window it declares (a settings window), shown one at a time.
  for (QQuickWindow* other : window->findChildren<QQuickWindow*>()) {
    if (other->isVisible()) continue;
    other->show();
    settle();
    QString view = other->objectName();
    if (view.isEmpty() && qmlContext(other)) view = qmlContext(other)->nameForObject(other);
    report(view.isEmpty() ? QStringLiteral("window") : view, measureView(other, switcher, english, pseudo));
    other->hide();
    settle();
  }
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

inline int run(QQmlApplicationEngine* engine, ml::LanguageSwitcher& switcher) { return run(*engine, switcher); }

}  // namespace measure
