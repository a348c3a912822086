#include "ml_languagefile.h"

#include <QFile>
#include <QFileInfo>
#include <QWidget>

#include "LanguageFileRules.h"
#include "files.h"
#include "inifiles.h"
#include "ml_file_header.h"
#include "ml_local_path.h"
#include "ml_text_paths.h"
#include "ml_window_apply.h"
#include "ml_window_objects.h"
#include "ml_window_texts.h"
#include "sysutils.h"

namespace LF = LanguageFile;

namespace ml {

namespace {

// One line per class of the path table: every text Qt Designer lets a form
// give and Qt's lupdate lists for translation. "QWidget" gives every widget
// its tips and the names screen readers speak. Contents a user types or a
// program loads (a line edit's text, a text edit's document) are no part of
// the window's language; a text browser's document, which the window shows
// as it shows a label, is.
constexpr const char* kDefaultControlProps[] = {
    "QWidget=toolTip|statusTip|whatsThis|accessibleName|accessibleDescription",
    "QAbstractButton=text|shortcut",
    "QCommandLinkButton=description",
    "QLabel=text",
    "QGroupBox=title",
    "QLineEdit=placeholderText",
    "QTextEdit=placeholderText",
    "QTextBrowser=html",
    "QPlainTextEdit=placeholderText",
    "QComboBox=items|placeholderText",
    "QAbstractSpinBox=specialValueText",
    "QSpinBox=prefix|suffix",
    "QDoubleSpinBox=prefix|suffix",
    "QProgressBar=format",
    "QListWidget=items|itemToolTip|itemStatusTip|itemWhatsThis",
    "QTabWidget=tabText|tabToolTip|tabWhatsThis",
    "QToolBox=itemText|itemToolTip",
    "QTreeWidget=headerText|headerToolTip|headerStatusTip|headerWhatsThis|items|itemToolTip|itemStatusTip|"
    "itemWhatsThis",
    "QTableWidget=horizontalHeaderText|horizontalHeaderToolTip|horizontalHeaderStatusTip|horizontalHeaderWhatsThis|"
    "verticalHeaderText|verticalHeaderToolTip|verticalHeaderStatusTip|verticalHeaderWhatsThis|items|itemToolTip|"
    "itemStatusTip|itemWhatsThis",
    "QMenu=title",
    "QToolBar=windowTitle",
    "QAction=text|iconText|toolTip|statusTip|whatsThis|shortcut",
    "QDockWidget=windowTitle",
    "QWizard=buttonText",
    "QWizardPage=title|subTitle",
};

}  // namespace

ApplyReport applyLanguageFile(QWidget* window, const QString& path, const ApplyOptions& options) {
  const std::string file = localPath(path);
  if (!window || !FileExists(file)) return {};
  const TIniFile ini = LF::Open(file);
  return detail::applyToWindow(window, ini, options);
}

QStringList defaultControlProps() {
  QStringList rules;
  for (const char* rule : kDefaultControlProps) rules.append(QString::fromLatin1(rule));
  return rules;
}

WriteResult writeLanguageFile(QWidget* window, const QString& path, const WriteOptions& options) {
  WriteResult result;
  if (!window) {
    result.error = QStringLiteral("no window to write into %1").arg(path);
    return result;
  }
  const std::string file = localPath(path);
  try {
    const std::string section = detail::WindowObjects::sectionName(window).toStdString();
    result.error = detail::sectionRefusal(section, path);
    if (!result.ok()) return result;
    // One writer for header and texts: the file is replaced once.
    TIniFile ini = LF::Open(file);
    if (!FileExists(file)) detail::writeNewFileHeader(ini, window->font(), options);
    LF::TextWriter writer(ini);

    detail::WindowObjects objects(window, true);
    detail::WindowTextWalk walk(window, options.controlProps);
    const auto forEachText = [&](QObject* object, const auto& visit) { walk.forEachText(object, visit); };
    std::vector<detail::WindowObjects::Named> unkeyable;  // names no key can hold
    std::vector<detail::WindowObjects::Named> unreachable;  // shared names no qualified one tells apart
    const auto writeTexts = [&](const detail::WindowObjects::Named& named) {
      QObject* object = named.object.data();
      if (!object) return;
      if (!LF::ObjectNameProblem(named.name.toStdString()).empty()) {
        unkeyable.push_back(named);
        return;
      }
      // A name another object of the window shares is written qualified.
      const std::string name = objects.keyName(named).toStdString();
      if (name.empty()) {
        unreachable.push_back(named);
        return;
      }
      forEachText(object, [&](const std::string& textPath, const QString& text) {
        writer.Write(section, LF::FormatWindowKey(name, textPath), text.toStdString());
        ++result.written;
      });
    };
    for (const auto& named : objects.objects()) writeTexts(named);
    for (const auto& named : objects.hidden()) writeTexts(named);
    // What no key can reach, so that a programmer knows what stays as it is.
    const auto tellSkipped = [&](QObject* object, const QString& name, SkippedObject::Reason reason) {
      detail::listSkipped(result, object, name, reason, forEachText);
    };
    for (const auto& named : unkeyable) {
      if (named.object) tellSkipped(named.object.data(), named.name, SkippedObject::Reason::NameNoKeyCanHold);
    }
    for (const auto& hidden : unreachable) {
      if (hidden.object) tellSkipped(hidden.object.data(), hidden.name, SkippedObject::Reason::DuplicateName);
    }
    for (const QPointer<QObject>& unnamed : objects.unnamed()) {
      if (unnamed) tellSkipped(unnamed.data(), QString(), SkippedObject::Reason::NoName);
    }
    ini.UpdateFile();
  } catch (const std::exception& e) {
    detail::failWrite(result, e);
  }
  return result;
}

}  // namespace ml
