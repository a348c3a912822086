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

// One line per class of the path table; "QWidget" gives every widget its
// tips.
constexpr const char* kDefaultControlProps[] = {
    "QWidget=toolTip|statusTip|whatsThis",
    "QAbstractButton=text",
    "QLabel=text",
    "QGroupBox=title",
    "QLineEdit=placeholderText",
    "QTextEdit=placeholderText",
    "QPlainTextEdit=placeholderText",
    "QComboBox=items",
    "QListWidget=items",
    "QTabWidget=tabText|tabToolTip",
    "QToolBox=itemText",
    "QTreeWidget=headerText",
    "QTableWidget=horizontalHeaderText|verticalHeaderText",
    "QMenu=title",
    "QAction=text|toolTip|statusTip",
    "QDockWidget=windowTitle",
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
    if (LF::SectionKindOf(section) != LF::SectionKind::Window) {
      result.error = QStringLiteral("a window named \"%1\" would write into %2 of %3; give it another objectName")
                         .arg(QString::fromStdString(section),
                              QString::fromLatin1(LF::RulesOf(LF::SectionKindOf(section)).description), path);
      return result;
    }
    // One writer for header and texts: the file is replaced once.
    TIniFile ini = LF::Open(file);
    if (!FileExists(file)) LF::WriteHeader(ini, newFileHeader(window, options));
    LF::TextWriter writer(ini);

    detail::WindowObjects objects(window);
    detail::TextRules rules(options.controlProps);
    detail::TextPaths paths;
    for (const auto& named : objects.objects()) {
      QObject* object = named.object.data();
      if (!object) continue;
      const std::string name = named.name.toStdString();
      if (!LF::ObjectNameProblem(name).empty()) {
        result.skippedNames.append(named.name);
        continue;
      }
      const auto write = [&](const std::string& textPath, const QString& text) {
        writer.Write(section, LF::FormatWindowKey(name, textPath), text.toStdString());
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
