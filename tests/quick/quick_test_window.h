// The Qt Quick layer's test window (qml/Main.qml), loaded by a real QML
// engine on the offscreen platform, and language files for it.
#pragma once

#include <QCoreApplication>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickWindow>
#include <QVariant>
#include <memory>

#include "../qt/qt_test_files.h"

namespace quicktest {

// The folder is a string literal from the build, joined to "/" by the compiler, so the macro can't
// be replaced by a variable.
inline QString qmlFile(const char* name) { return QStringLiteral(ORVO_QUICK_QML_DIR "/") + QLatin1String(name); }

class MainWindow {
 public:
  // A local file is loaded before load() returns, so the root object can be taken at once. A
  // failed load, or a root that is no window, leaves window_ null; the lookups below need it
  // non-null.
  MainWindow() {
    engine_.load(QUrl::fromLocalFile(qmlFile("Main.qml")));
    window_ = engine_.rootObjects().isEmpty() ? nullptr : qobject_cast<QQuickWindow*>(engine_.rootObjects().first());
  }
  QQuickWindow* window() const { return window_; }
  QQmlEngine& engine() { return engine_; }
  // An objectName wins over an id of the same spelling.
  QObject* object(const char* name) const {
    QObject* found = window_->findChild<QObject*>(QLatin1String(name));
    return found ? found : qmlContext(window_)->objectForName(QLatin1String(name));  // by its id
  }
  // findChild() never returns the object it is called on, so the window's own name is compared
  // first. A missing object gives "<no NAME>", which then shows in the failed comparison.
  QString text(const char* name, const char* property = "text") const {
    QObject* found = QLatin1String(name) == window_->objectName() ? window_ : object(name);
    return found ? found->property(property).toString() : QStringLiteral("<no %1>").arg(QLatin1String(name));
  }
  QString windowProperty(const char* property) const { return window_->property(property).toString(); }

 private:
  QQmlApplicationEngine engine_;
  // Owned by the engine and valid only as long as it lives.
  QQuickWindow* window_ = nullptr;
};

// Posted events (deferred deletes, layouts, the switcher's own) run.
inline void settle() {
  // Handling one event may post another, such as a layout after a text change; later rounds pick
  // those up.
  for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
}

// Has no [Context:...] section, since source texts serve as English. The id needs its entry:
// qsTrId() without one returns "files-welcome" itself.
constexpr char kEnglish[] = R"([General]
Title=English
Locale=en
FontName=
[Ids]
files-welcome=Welcome
[MainWindow]
status.text=Ready
)";

// "Open" stands twice: the part after the bar is the disambiguation, so a verb gets "Aufmachen"
// and the action "Öffnen".
constexpr char kGerman[] = R"([General]
Title=Deutsch
Locale=de
FontName=
[Context:Main]
Files=Dateien
Open=Öffnen
Open|verb=Aufmachen
%n file(s)[one]=%n Datei
%n file(s)[other]=%n Dateien
First page=Erste Seite
Second page=Zweite Seite
[Context:Shared]
Close=Schließen
[Ids]
files-welcome=Willkommen
[MainWindow]
status.text=Bereit
sendButton.ToolTip.text=Schickt die Dateien
sizeBox.model[1]=Groß
nameField.placeholderText=Ihr Name
confirmDialog.title=Bestätigen
quitItem.text=Beenden
note.text=Notiz
)";

constexpr char kArabic[] = R"([General]
Title=العربية
Locale=ar
FontName=DejaVu Sans
FontSize=13
[Context:Main]
Files=ملفات
[MainWindow]
status.text=جاهز
)";

}  // namespace quicktest
