// Language files for Qt Quick (QML) windows: the same files, the same
// switcher as for Qt Widgets windows.
//
// Linking MultiLanguages::QtQuick is all a QML program needs for its
// windows to follow ml::LanguageSwitcher: at each switch every QQmlEngine
// of the program (found through its windows) is retranslated, so every
// qsTr() / qsTranslate() / qsTrId() binding answers from the new file;
// then each Qt Quick window gets its name-keyed texts, the header's font
// and, for a language written right to left, a mirrored layout. A window
// shown later gets them when it is shown.
//
//   [Context:Main]            qsTr() texts of Main.qml
//   Open=Öffnen
//   %n file(s)[one]=%n Datei
//   [Ids]                     qsTrId() texts, by id
//   greeting-id=Hallo
//   [MainWindow]              the window's section (its objectName);
//                             items by objectName, else by their QML id
//   statusLabel.text=Bereit   a text set from JavaScript, re-set by name
//   sendButton.ToolTip.text=Senden
//   sizeBox.model[0]=Klein
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include "ml_languagefile.h"

class QQuickWindow;

namespace ml {

class LanguageSwitcher;

namespace quick {

// Gives the window the texts of its section, the header's font and the
// file's writing direction (see ml::applyLanguageFile). The section is the
// window's objectName, else its root item's, else the base name of the
// QML file that made it.
ApplyReport applyLanguageFile(QQuickWindow* window, const QString& path, const ApplyOptions& options = {});

// The writer's rules for Qt Quick and Qt Quick Controls types (in the form
// of ml::defaultControlProps): text of Text, Label, buttons, menu items,
// tab buttons and actions, title of windows, pages, dialogs, group boxes
// and menus, placeholderText of text fields, ToolTip.text of any item, the
// model of a combo box given as a plain list of strings.
QStringList defaultQuickTextProps();

// Writes the window's texts into its section as ml::writeLanguageFile does
// for a Widgets window; objects without a name are listed as skipped.
WriteResult writeLanguageFile(QQuickWindow* window, const QString& path, WriteOptions options = {});

// What the last switch cost the Qt Quick windows, for tools and benches.
struct SwitchCost {
  int engines = 0;          // QQmlEngines retranslated
  int windows = 0;          // windows given their section
  qint64 retranslateNs = 0; // in QQmlEngine::retranslate()
  qint64 applyNs = 0;       // in the name-keyed texts, font and direction
};
SwitchCost lastSwitchCost();

// A language menu for QML: the ".lg" files of a folder, for a ListView or
// a Menu's Instantiator, and the switch to one of them.
//
//   ml::quick::LanguageChoice choice(&switcher, "languages");
//   engine.rootContext()->setContextProperty("languages", &choice);
//   // QML: Repeater { model: languages.files; MenuItem { text: modelData.title
//   //        onTriggered: languages.choose(modelData.file) } }
class LanguageChoice : public QObject {
  Q_OBJECT
  Q_PROPERTY(QVariantList files READ files NOTIFY filesChanged)
  Q_PROPERTY(QString current READ current NOTIFY currentChanged)
 public:
  LanguageChoice(LanguageSwitcher* switcher, const QString& folder, QObject* parent = nullptr);
  // One {title, file} map per file, by file name.
  QVariantList files() const { return files_; }
  QString current() const;
  Q_INVOKABLE bool choose(const QString& file);
  Q_INVOKABLE void refresh();

 signals:
  void filesChanged();
  void currentChanged();

 private:
  LanguageSwitcher* switcher_;
  QString folder_;
  QVariantList files_;
};

}  // namespace quick
}  // namespace ml
