// applyLanguageFile and writeLanguageFile for Qt Quick windows.
#include <QFont>
#include <QGuiApplication>
#include <QQuickWindow>

#include "LanguageFileRules.h"
#include "files.h"
#include "inifiles.h"
#include "ml_file_header.h"
#include "ml_local_path.h"
#include "ml_quick.h"
#include "ml_quick_apply.h"
#include "ml_quick_items.h"
#include "ml_quick_texts.h"
#include "sysutils.h"

namespace LF = LanguageFile;

namespace ml::quick {

namespace {

// The C++ classes of the QML types, as their meta-objects name them.
constexpr const char* kQuickTextProps[] = {
    "QQuickItem=ToolTip.text",
    "QQuickWindow=title",
    "QQuickText=text",
    "QQuickAbstractButton=text",  // Button, CheckBox, MenuItem, TabButton, ...
    "QQuickAction=text",
    "QQuickTextField=placeholderText",
    "QQuickTextArea=placeholderText",
    "QQuickPage=title",
    "QQuickDialog=title",
    "QQuickGroupBox=title",
    "QQuickMenu=title",
    "QQuickComboBox=model",
};

}  // namespace

QStringList defaultQuickTextProps() {
  QStringList rules;
  for (const char* rule : kQuickTextProps) rules.append(QString::fromLatin1(rule));
  return rules;
}

// Runs without a KeptTexts, so a text the file lacks stays as the window shows it now, where the
// switch can put the earlier one back. A null window or a missing file ends before
// applyToQuickWindow, which is what sets fileRead.
ApplyReport applyLanguageFile(QQuickWindow* window, const QString& path, const ApplyOptions& options) {
  const std::string file = localPath(path);
  if (!window || !FileExists(file)) return {};
  return detail::applyToQuickWindow(window, LF::Open(file), options);
}

WriteResult writeLanguageFile(QQuickWindow* window, const QString& path, WriteOptions options) {
  WriteResult result;
  if (!window) {
    result.error = QStringLiteral("no window to write into %1").arg(path);
    return result;
  }
  // Options still holding the Widgets rules mean the caller chose none, so the Qt Quick rules take
  // their place; any other list is used as given. The options are a copy, so the caller's stay
  // unchanged.
  if (options.controlProps == defaultControlProps()) options.controlProps = defaultQuickTextProps();
  const std::string file = localPath(path);
  try {
    const std::string section = detail::QuickItems::sectionName(window).toStdString();
    // Checked before the file is opened, so a refused section name returns with nothing written.
    result.error = ::ml::detail::sectionRefusal(section, path);
    if (!result.ok()) return result;
    TIniFile ini = LF::Open(file);
    // Only a new file gets a header; an existing one keeps its own. A plain Window has no font
    // property, so the application's font is used there.
    if (!FileExists(file)) {
      const QVariant font = window->property("font");
      ::ml::detail::writeNewFileHeader(ini, font.metaType() == QMetaType::fromType<QFont>() ? font.value<QFont>() : QGuiApplication::font(),
                                       options);
    }
    LF::TextWriter writer(ini);
    const detail::QuickItems items(window);
    detail::QuickTextWalk walk(options.controlProps);
    const auto forEachText = [&walk](QObject* object, const auto& visit) { walk.forEachText(object, visit); };
    const auto tellSkipped = [&](QObject* object, const QString& name, SkippedObject::Reason reason) {
      ::ml::detail::listSkipped(result, object, name, reason, forEachText);
    };
    // Shared by the named and the hidden items, so both follow the same rules for skipping and
    // counting.
    const auto writeTexts = [&](const detail::QuickItems::Named& named) {
      QObject* object = named.object.data();
      if (!object) return;
      if (!LF::ObjectNameProblem(named.name.toStdString()).empty()) {
        tellSkipped(object, named.name, SkippedObject::Reason::NameNoKeyCanHold);
        return;
      }
      // A name another item of the window shares is written qualified.
      const std::string name = items.keyName(named).toStdString();
      if (name.empty()) {
        tellSkipped(object, named.name, SkippedObject::Reason::DuplicateName);
        return;
      }
      // One object can give several entries, and written counts texts, not objects: a button with
      // text and ToolTip.text adds two, such as sendButton.text and sendButton.ToolTip.text.
      forEachText(object, [&](const std::string& textPath, const QString& text) {
        writer.Write(section, LF::FormatWindowKey(name, textPath), text.toStdString());
        ++result.written;
      });
    };
    for (const auto& named : items.named()) writeTexts(named);
    for (const auto& named : items.hidden()) writeTexts(named);
    // What no key can reach, so that a programmer knows what stays as it is.
    for (const QPointer<QObject>& unnamed : items.unnamed()) {
      // The window may lack a name and still have a section, taken from its root item or QML file,
      // so it isn't listed as skipped.
      if (unnamed && unnamed.data() != window) tellSkipped(unnamed.data(), QString(), SkippedObject::Reason::NoName);
    }
    // Kept inside the try so that an exception while saving also ends up in the result instead of
    // reaching the caller.
    ini.UpdateFile();
  } catch (const std::exception& e) {
    ::ml::detail::failWrite(result, e);
  }
  return result;
}

}  // namespace ml::quick
