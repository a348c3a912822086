// The translator mode: point at a text of the running program to see its
// key, type its translation, see it at once. Pointing (the tool window's
// switch, or Ctrl+Shift held) outlines the text under the pointer and names
// its key and reference text; a click opens the editor; Enter saves the
// entry into the current language file and applies the file again; Escape
// leaves everything as it was; the last saves can be undone. The tool
// window lists every key of the current window with its state;
// Ctrl+Shift+F12 brings it forward from anywhere, for the keyboard alone.
//
// Off unless a program or the environment (ML_TRANSLATOR_MODE=1) asks for
// it: nothing of it runs otherwise, and no file's content can turn it on.
// It writes only into the current language file, one entry at a time.
#pragma once

#include <QObject>
#include <QPoint>
#include <QRect>
#include <QPointer>
#include <QString>
#include <QWindow>  // held in a QPointer
#include <memory>
#include <optional>
#include <vector>

#include "entry_history.h"
#include "entry_marks.h"
#include "entry_review.h"
#include "shown_text.h"
#include "suggestions.h"

class QWidget;

namespace ml::translator {

class EntryEditor;
class ModeTexts;
class Outline;
class ToolWindow;

class TranslatorMode : public QObject {
  Q_OBJECT
 public:
  explicit TranslatorMode(std::unique_ptr<TextSource> source, QObject* parent = nullptr);
  ~TranslatorMode() override;

  // The environment variable that starts a program in the mode ("1").
  static constexpr const char* kEnvironmentVariable = "ML_TRANSLATOR_MODE";
  // True when the environment asks for the mode and the program has the
  // widgets it needs (a QApplication).
  static bool askedForByEnvironment();
  static bool canRun();

  // The file the translations are checked against (see referenceFileFor).
  void setReferenceFile(const QString& file) { referenceFile_ = file; }
  // The glossary of terms shown beside the editor (see suggestions.h).
  void setGlossaryFile(const QString& file) { glossaryFile_ = file; }

  // Hovering outlines texts and a click edits them.
  void setPointing(bool on);
  bool pointing() const;

  // The texts drawn at pos of the widget, its parents' when it shows none;
  // the pointer's hover, without the pointer. Outlines them.
  std::vector<ShownText> pointAt(QWidget* widget, QPoint pos);
  // The same in a window that is a scene of items (scene_elements.h): the
  // deepest element at pos (the window's coordinates) that shows a text, or
  // the nearest one it lies in.
  std::vector<ShownText> pointAtScene(QWindow* window, QPoint pos);
  // Opens the editor on the key of the current window; false when it has
  // no such key.
  bool edit(const QString& key);
  // Shows the keys of the window in the list (the window under the pointer
  // or the active one otherwise).
  void setCurrentWindow(QWidget* window);
  QWidget* currentWindow() const { return currentWindow_; }
  // A scene window's keys in the list in place of a widget window's.
  void setCurrentScene(QWindow* window);
  QWindow* currentScene() const { return currentScene_; }
  // Reads the window's texts and the file again and redraws the list.
  void refresh();
  // Where the translators' marks are kept (the run's memory at first).
  void setMarks(std::unique_ptr<EntryMarks> marks);
  const EntryMarks& marks() const { return *marks_; }
  // Opens the editor on the next text after the selected one that needs
  // work (not translated, cut, with findings: Ctrl+Shift+J), or that is
  // marked for review (Ctrl+Shift+K); false when there is none.
  enum class Next { NeedingWork, NeedingReview };
  bool editNext(Next which);
  // Writes a picture per key of the current window and their index into
  // the folder (key_pictures.h); the index's path, or the reason it could not.
  static constexpr const char* kPicturesVariable = "ML_TRANSLATOR_PICTURES";
  QString writePictures(const QString& folder);
  // Undoes the last save; the reason when it cannot, else empty. When the
  // entry was changed by another program since, says so with both texts
  // and undoes nothing; undo again puts the old text back over it.
  QString undo();
  // The texts of the current window and how each stands, in list order.
  const std::vector<ShownText>& texts() const { return texts_; }
  const std::vector<EntryReview>& reviews() const { return reviews_; }

  ToolWindow* toolWindow() const { return toolWindow_.get(); }
  EntryEditor* editor() const { return editor_.get(); }
  const Outline& outline() const { return *outline_; }

 public slots:
  // The program switched files: the mode's own texts follow its language.
  void languageChanged();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool isOwnPart(const QObject* object) const;
  // Reads the current file and its reference again.
  void readFiles();
  QString describe(const std::vector<ShownText>& texts) const;
  // Outlines the texts found at the area and names them; false for none.
  bool showPointed(std::vector<ShownText>& found, const QRect& area);
  void showNothingPointed();
  // Where the text is drawn now, in global coordinates.
  std::optional<QRect> areaShowing(const ShownText& text) const;
  // The program's window shown first when none is current.
  void chooseCurrentWindow();
  void openEditor(const ShownText& text);
  // A plural text: a field per category of the file's language.
  void openPluralFields(const ShownText& text);
  void showSuggestions(const ShownText& text, const std::string& reference);
  std::vector<EntryHistory::Change> pluralChanges() const;
  // What the object shows once the typed text is saved.
  QString shownAfterSave(const ShownText& text, const QString& typed) const;
  // Beside the text, whole on the screen, clear of the tool window.
  void placeEditor(const QRect& textArea);
  void keepEditorOnScreen();
  void reviewTyped(const QString& typed);
  // Saves the typed text, marks it; true when it was saved.
  bool save(const QString& typed);
  // After the editor: the keys go to the list of the tool window.
  void keyboardToToolWindow();
  void retranslate();
  // A stored value as the mode shows it, quoted; "(no entry)" for none.
  QString shownValue(const std::optional<std::string>& value) const;
  void refreshAfterLanguageChange();
  QString stateName(EntryState state) const;

  std::unique_ptr<TextSource> source_;
  std::unique_ptr<ModeTexts> modeTexts_;
  std::unique_ptr<ToolWindow> toolWindow_;
  std::unique_ptr<EntryEditor> editor_;
  std::unique_ptr<Outline> outline_;
  std::unique_ptr<EntryMarks> marks_;
  EntryHistory history_;
  QString referenceFile_;
  QString glossaryFile_;
  std::vector<Suggestion> suggestions_;  // the open editor's
  QPointer<QWidget> currentWindow_;
  QPointer<QWindow> currentScene_;  // when the current window is a scene
  std::vector<ShownText> texts_;
  std::vector<EntryReview> reviews_;
  std::unique_ptr<LanguageFiles> files_;  // as read by the last refresh, or the editor's opening
  std::optional<ShownText> editing_;
  QString editingFile_;  // the program's file when the editor opened
  std::optional<std::string> openedValue_;  // the entry as stored then; a save expects it still
  struct OpenedVariant {
    std::string key;
    std::optional<std::string> stored;  // as stored when the editor opened
    std::string text;                   // its text, as the field started
  };
  std::vector<OpenedVariant> openedVariants_;  // a plural text's
  bool undoConflictShown_ = false;  // the last undo was refused for another program's edit
  QString undoConflictKey_;
  bool eatRelease_ = false;
  bool refreshPending_ = false;
};

}  // namespace ml::translator
