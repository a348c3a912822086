// Applies arbitrary language files to the Qt Widgets example's window and
// its preferences dialog, beside a second window the files must not reach.
// After each input: every named object of the windows is still there under
// its name, the other window's texts are as they were, and a second apply
// of the same file reports the same unmatched keys (resolution does not
// depend on what an earlier text did).
//
// Input: the bytes of a language file.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "demo_window.h"
#include "ml_languagefile.h"
#include "ml_languageswitcher.h"
#include "preferences_dialog.h"

namespace {
QApplication* application = nullptr;
QString languageFile;

[[noreturn]] void fail(const char* what, const QString& detail = {}) {
  std::fprintf(stderr, "fuzz_qt_apply: %s %s\n", what, qPrintable(detail));
  std::abort();
}

// Every named object under the window with its name. Qt may add helpers
// of its own when a text first needs them (a combo box's list view); no
// object may go or change its name.
std::vector<std::pair<QPointer<QObject>, QString>> namedObjects(QObject* root) {
  std::vector<std::pair<QPointer<QObject>, QString>> objects;
  for (QObject* object : root->findChildren<QObject*>()) {
    if (!object->objectName().isEmpty()) objects.emplace_back(object, object->objectName());
  }
  return objects;
}

void checkUnchanged(const std::vector<std::pair<QPointer<QObject>, QString>>& before) {
  for (const auto& [object, name] : before) {
    if (!object) fail("an object was destroyed:", name);
    if (object->objectName() != name) fail("an object was renamed:", name + " -> " + object->objectName());
  }
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  application = new QApplication(*argc, *argv);
  languageFile = QDir::temp().filePath(QStringLiteral("fuzz_qt_apply-%1.lg").arg(QCoreApplication::applicationPid()));
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  {
    QFile file(languageFile);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) fail("cannot write", languageFile);
    file.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size));
  }
  ml::LanguageSwitcher switcher;
  auto* window = new DemoWindow(switcher, QString());
  auto* dialog = new PreferencesDialog(window);
  // Another window, named like objects of the example: no key may reach it.
  auto* other = new QWidget;
  other->setObjectName(QStringLiteral("OtherWindow"));
  auto* otherLabel = new QLabel(QStringLiteral("untouched"), other);
  otherLabel->setObjectName(QStringLiteral("labelName"));
  auto* otherButton = new QPushButton(QStringLiteral("untouched"), other);
  otherButton->setObjectName(QStringLiteral("buttonOk"));

  const auto windowObjects = namedObjects(window);
  const auto otherObjects = namedObjects(other);
  const ml::ApplyReport first = ml::applyLanguageFile(window, languageFile);
  ml::applyLanguageFile(dialog, languageFile);
  const ml::ApplyReport second = ml::applyLanguageFile(window, languageFile);
  if (first.unmatchedKeys != second.unmatchedKeys) fail("a second apply matched other keys");
  checkUnchanged(windowObjects);
  checkUnchanged(otherObjects);
  if (otherLabel->text() != QLatin1String("untouched") || otherButton->text() != QLatin1String("untouched")) {
    fail("a text of another window changed");
  }
  delete other;
  delete window;
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  return 0;
}
