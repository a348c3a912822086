#include "ml_languagefile.h"

#include <QFile>
#include <QFileInfo>
#include <QFontInfo>
#include <QWidget>

#include "LanguageFileRules.h"
#include "files.h"
#include "inifiles.h"
#include "ml_text_paths.h"
#include "ml_text_rules.h"
#include "ml_window_apply.h"
#include "ml_window_objects.h"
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

std::string localPath(const QString& path) { return QFile::encodeName(path).toStdString(); }

LF::Header newFileHeader(const QWidget* window, const WriteOptions& options) {
  const QFont font = window->font();
  int size = options.fontSize;
  if (size <= 0) size = font.pointSize() > 0 ? font.pointSize() : QFontInfo(font).pointSize();
  return {options.title.isEmpty() ? std::string(LF::kDefaultTitle) : options.title.toStdString(),
          (options.fontName.isEmpty() ? font.family() : options.fontName).toStdString(), LF::kDefaultCharset, size};
}

}  // namespace

ApplyReport applyLanguageFile(QWidget* window, const QString& path, const ApplyOptions& options) {
  const std::string file = localPath(path);
  if (!window || !FileExists(file)) return {};
  const TIniFile ini(file);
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
    // One writer for header and texts: the file is replaced once.
    TIniFile ini(file);
    if (!FileExists(file)) LF::WriteHeader(ini, newFileHeader(window, options));

    const std::string section = detail::WindowObjects::sectionName(window).toStdString();
    detail::WindowObjects objects(window);
    detail::TextRules rules(options.controlProps);
    detail::TextPaths paths;
    for (const auto& named : objects.objects()) {
      QObject* object = named.object.data();
      if (!object) continue;
      const std::string name = named.name.toStdString();
      const auto write = [&](const std::string& textPath, const QString& text) {
        ini.WriteString(section, name + "." + textPath, text.toStdString());
        ++result.written;
      };
      if (object == window) paths.forEachText(object, "windowTitle", write);
      for (const std::string& textPath : rules.pathsFor(object->metaObject())) {
        if (object == window && SameText(textPath, "windowTitle")) continue;
        paths.forEachText(object, textPath, write);
      }
    }
    ini.UpdateFile();
  } catch (const std::exception& e) {
    result.written = 0;
    result.error = QString::fromUtf8(e.what());
  }
  return result;
}

}  // namespace ml
