// Measures how much of a Qt Designer form switches language through the Qt
// layer's default rules: the form is loaded with QUiLoader, its texts are
// written into a language file, a pseudo-language file is made of that (as
// "lgtool pseudo" makes it), and applied to a freshly loaded copy. Each
// text lupdate lists is then read back with Qt's own accessors.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <vector>

#include "lupdate_texts.h"
#include "ml_languagefile.h"
#include "ui_text_sites.h"

namespace formswitch {

enum class Outcome {
  Switched,     // the copy shows another text after the pseudo-language file
  Stayed,       // it shows the same text
  NotInWindow,  // the loaded window has no such object or text (a custom widget built as its base class)
  NoSite,       // the line lupdate names holds no string of an object
};

struct TextResult {
  ListedText listed;
  TextSite site;
  Outcome outcome = Outcome::NoSite;
  bool dynamicProperty = false;  // a property the form sets that the class does not declare
  QString before, after;
};

struct FormResult {
  QString form;
  QString error;  // the form could not be loaded, or its files written
  std::vector<TextResult> texts;
  QList<ml::SkippedObject> skipped;  // what the writer could not give a key
};

// The texts listed are lupdate's for any set of files; those of this form
// are measured. Files are made in workFolder; the language file is written
// with the options (the default rules unless they name others). With a
// pictures folder, the form before and after the pseudo-language file is
// saved there (NAME.png, NAME.pseudo.png), to look at.
FormResult measureForm(const QString& uiPath, const std::vector<ListedText>& listed, const QString& workFolder,
                       const ml::WriteOptions& options = {}, const QString& picturesFolder = {});

// The program's forms put together as a program puts them: every form whose
// top is a plain widget, inside the first main window among the forms (or
// one window of their own). The composed window's language file is
// written with the options, a pseudo-language made of it and applied to a
// second copy, as measureForm does for one form; then each text lupdate
// lists is read back on the object its form made. Objects of one form that
// share a name with another's are reached by qualified names.
struct ComposedResult {
  int forms = 0;           // forms in the window
  int texts = 0;           // texts lupdate lists in them that the window shows
  int switched = 0;
  int sharedTexts = 0;     // texts on objects whose name another object of the window has
  int sharedSwitched = 0;  // of those, the ones that switched
  // Texts that stay and are none the window shows: the title of a form
  // placed inside it, and dynamic properties (style classes, ids).
  int placedTitles = 0;
  int dynamicProperties = 0;
  QStringList sharedNames;
  QStringList stays;       // what stays, to know it by
  QList<ml::SkippedObject> skipped;  // what the writer could not give a key
  QString error;
};
ComposedResult measureComposed(const QStringList& forms, const std::vector<ListedText>& listed,
                               const QString& workFolder, const ml::WriteOptions& options = {});

}  // namespace formswitch
