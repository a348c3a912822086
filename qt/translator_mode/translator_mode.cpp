#include "translator_mode.h"

#include <QApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScreen>
#include <QTimer>
#include <QTreeWidget>
#include <QWidget>
#include <QWindow>
#include <algorithm>

#include "entry_editor.h"
#include "fit_probe.h"
#include "key_pictures.h"
#include "keyboard.h"
#include "LanguageFileRules.h"
#include "ml_window_objects.h"
#include "mode_texts.h"
#include "outline.h"
#include "placement.h"
#include "pointing.h"
#include "scene_elements.h"
#include "tool_window.h"

namespace LF = LanguageFile;

namespace ml::translator {

namespace {

// Holding these while moving the pointer points without the switch.
constexpr Qt::KeyboardModifiers kPointingModifiers = Qt::ControlModifier | Qt::ShiftModifier;
// The key that brings the tool window forward, its list focused.
bool isToolWindowKey(const QKeyEvent& key) {
  return key.key() == Qt::Key_F12 && (key.modifiers() & kPointingModifiers) == kPointingModifiers;
}
// The keys that go to the next text needing work, or review.
std::optional<TranslatorMode::Next> nextKey(const QKeyEvent& key) {
  if ((key.modifiers() & kPointingModifiers) != kPointingModifiers) return std::nullopt;
  if (key.key() == Qt::Key_J) return TranslatorMode::Next::NeedingWork;
  if (key.key() == Qt::Key_K) return TranslatorMode::Next::NeedingReview;
  return std::nullopt;
}
// How many keys the note beside the outline names.
constexpr std::size_t kKeysInNote = 4;

// The program window a widget belongs to: a menu or a combo box's list
// belongs to the window that opened it.
QWidget* ownerWindow(QWidget* widget) {
  // Climbs from a popup to its parent's window until it meets a window of the program's own. A
  // popup without a parent is returned itself, and null gives null.
  QWidget* window = widget ? widget->window() : nullptr;
  while (window && !detail::WindowObjects::isOwnWindow(window) && window->parentWidget()) {
    window = window->parentWidget()->window();
  }
  return window;
}

}  // namespace

bool TranslatorMode::askedForByEnvironment() {
  // An unset variable or one that is no number reads as 0, so it does not start the mode. The
  // application object has to exist before this is asked.
  return qEnvironmentVariableIntValue(kEnvironmentVariable) == 1 && canRun();
}

// A program with only a QCoreApplication or QGuiApplication fails the cast, as does one that has
// not made its application yet.
bool TranslatorMode::canRun() { return qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr; }

TranslatorMode::TranslatorMode(std::unique_ptr<TextSource> source, QObject* parent)
    : QObject(parent),
      source_(std::move(source)),
      modeTexts_(std::make_unique<ModeTexts>()),
      toolWindow_(std::make_unique<ToolWindow>()),
      editor_(std::make_unique<EntryEditor>()),
      outline_(std::make_unique<Outline>()),
      marks_(marksInTheFile()) {
  // Over the program's modal dialogs too the editor has the keyboard.
  editor_->setWindowModality(Qt::ApplicationModal);
  qApp->installEventFilter(this);
  connect(toolWindow_.get(), &ToolWindow::pointingToggled, this, [this](bool on) {
    if (!on) outline_->hide();
  });
  connect(toolWindow_.get(), &ToolWindow::editRequested, this, [this](const QString& key) { edit(key); });
  connect(toolWindow_.get(), &ToolWindow::keySelected, this, [this](const QString& key) {
    for (const ShownText& text : texts_) {
      if (keyLabel(text) != key) continue;
      if (!sceneElementsOf(text.object) && !bringIntoView(text.object)) return;
      if (const std::optional<QRect> area = areaShowing(text)) outline_->flash(*area);
      return;
    }
  });
  connect(toolWindow_.get(), &ToolWindow::undoRequested, this, &TranslatorMode::undo);
  connect(toolWindow_.get(), &ToolWindow::picturesRequested, this, [this] {
    // Beside the language file, in a folder of their own.
    const QString file = source_->languageFile();
    if (!file.isEmpty()) toolWindow_->setStatus(writePictures(file + QStringLiteral(".pictures")));
  });
  connect(editor_.get(), &EntryEditor::translationEdited, this, &TranslatorMode::reviewTyped);
  connect(editor_.get(), &EntryEditor::saveRequested, this, [this](const QString& typed) { save(typed); });
  connect(editor_.get(), &EntryEditor::suggestionChosen, this, [this](int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= suggestions_.size()) return;
    editor_->useText(suggestions_[static_cast<std::size_t>(index)].text, suggestions_[static_cast<std::size_t>(index)].isTerm);
  });
  connect(editor_.get(), &EntryEditor::saveAndNextRequested, this, [this](const QString& typed) {
    if (!save(typed)) return;
    // Once the windows showed the saved text (tr() texts change as they
    // handle the posted LanguageChange), the list knows what is left.
    QTimer::singleShot(0, this, [this] {
      refresh();
      editNext(Next::NeedingWork);
    });
  });
  connect(editor_.get(), &EntryEditor::cancelled, this, [this] {
    editing_.reset();
    outline_->hide();
    keyboardToToolWindow();
  });
  readFiles();
  retranslate();
  // Beside the program's windows, once they are shown.
  QTimer::singleShot(0, this, [this] {
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
      const QRect room = screen->availableGeometry();
      toolWindow_->adjustSize();
      toolWindow_->resize(toolWindowSize(toolWindow_->size(), room));
      toolWindow_->move(room.right() + 1 - toolWindow_->frameGeometry().width(), room.top());
    }
    toolWindow_->show();
    keepUsableOverModalDialog(toolWindow_.get(), editor_.get());
    refresh();
    // For a script under a virtual display: the first window's pictures.
    if (const QString folder = qEnvironmentVariable(kPicturesVariable); !folder.isEmpty()) {
      QTimer::singleShot(500, this, [this, folder] { writePictures(folder); });
    }
  });
}

// Defined here, where the types behind the unique_ptr members are complete; the header only
// declares them.
TranslatorMode::~TranslatorMode() = default;

void TranslatorMode::setPointing(bool on) { toolWindow_->setPointing(on); }
bool TranslatorMode::pointing() const { return toolWindow_->pointing(); }

// Climbs the parents, so that a child such as a button of the editor counts as well.
bool TranslatorMode::isOwnPart(const QObject* object) const {
  for (const QObject* o = object; o; o = o->parent()) {
    if (o == toolWindow_.get() || o == editor_.get()) return true;
    if (o->objectName() == QLatin1String("TranslatorOutline") || o->objectName() == QLatin1String("TranslatorNote"))
      return true;
  }
  return false;
}

void TranslatorMode::setCurrentWindow(QWidget* window) {
  if (window == currentWindow_ && !currentScene_) return;
  currentWindow_ = window;
  currentScene_ = nullptr;
  refresh();
}

void TranslatorMode::setCurrentScene(QWindow* window) {
  if (window == currentScene_ && !currentWindow_) return;
  currentScene_ = window;
  currentWindow_ = nullptr;
  refresh();
}

void TranslatorMode::chooseCurrentWindow() {
  // The active program window, else the first one shown.
  QWidget* active = QApplication::activeWindow();
  if (active && !isOwnPart(active)) currentWindow_ = ownerWindow(active);
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (currentWindow_) return;
    if (window->isVisible() && detail::WindowObjects::isOwnWindow(window) && !isOwnPart(window))
      currentWindow_ = window;
  }
  const SceneElements* scene = sceneElements();
  if (currentWindow_ || !scene) return;
  QWindow* focused = QGuiApplication::focusWindow();
  if (focused && scene->drawsIn(focused)) {
    currentScene_ = focused;
    return;
  }
  for (QWindow* window : QGuiApplication::topLevelWindows()) {
    if (!window->isVisible() || !scene->drawsIn(window)) continue;
    currentScene_ = window;
    return;
  }
}

void TranslatorMode::refresh() {
  if (!currentWindow_ && !currentScene_) chooseCurrentWindow();
  texts_ = currentScene_ ? source_->textsOfScene(currentScene_) : source_->textsOf(currentWindow_);
  // The window's dialogs shown now (a question it asks) are in its list
  // too: the keyboard reaches their texts without pointing.
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (window == currentWindow_ || !window->isVisible() || isOwnPart(window) || !currentWindow_) continue;
    if (!window->parentWidget() || ownerWindow(window->parentWidget()) != currentWindow_) continue;
    std::vector<ShownText> dialogTexts = source_->textsOf(window);
    texts_.insert(texts_.end(), dialogTexts.begin(), dialogTexts.end());
  }
  readFiles();
  const LanguageFiles& files = *files_;
  // A window's key the file lacks, for a text tr() or [Strings] gives:
  // that other key is the text's (the window's would only shadow it).
  std::vector<ShownText> kept;
  for (const ShownText& text : texts_) {
    const bool shadowing =
        LF::SectionKindOf(text.section) == LF::SectionKind::Window && !files.translation(text) &&
        std::any_of(texts_.begin(), texts_.end(), [&](const ShownText& other) {
          return other.object == text.object && other.path == text.path &&
                 LF::SectionKindOf(other.section) != LF::SectionKind::Window;
        });
    if (!shadowing) kept.push_back(text);
  }
  texts_ = std::move(kept);
  const std::vector<std::optional<FitMeasure>> cuts = measureCuts(currentWindow_, texts_);
  reviews_.clear();
  std::vector<ToolWindow::Row> rows;
  const QString file = source_->languageFile();
  for (std::size_t i = 0; i < texts_.size(); ++i) {
    reviews_.push_back(reviewEntry(files, texts_[i], files.translation(texts_[i]), cuts[i]));
    const EntryState state = reviews_.back().state;
    const Mark mark = marks_->markOf(file, texts_[i]);
    QString shownState = stateName(state);
    // "Finished" is what a translated text is unless marked: only "to review" is said.
    if (mark == Mark::NeedsReview) shownState += QStringLiteral(", ") + modeTexts_->text("ToReview");
    rows.push_back({keyLabel(texts_[i]), shownState, texts_[i].shown, state != EntryState::Translated,
                    mark == Mark::NeedsReview, mark == Mark::Finished});
  }
  const Progress progress = progressOf(reviews_);
  const SceneElements* scene = sceneElements();
  toolWindow_->setWindowName(modeTexts_->text("Window").arg(
      currentWindow_  ? detail::WindowObjects::sectionName(currentWindow_)
      : currentScene_ && scene ? scene->sectionName(currentScene_)
                               : QString()));
  toolWindow_->setRows(rows, modeTexts_->text("Progress").arg(progress.translated).arg(progress.total));
  toolWindow_->setUndoEnabled(history_.canUndo());
}

QString TranslatorMode::stateName(EntryState state) const {
  switch (state) {
    case EntryState::Missing: return modeTexts_->text("Missing");
    case EntryState::Untranslated: return modeTexts_->text("Untranslated");
    case EntryState::SameAsSource: return modeTexts_->text("SameAsSource");
    case EntryState::HasFindings: return modeTexts_->text("HasFindings");
    case EntryState::Cut: return modeTexts_->text("Cut");
    case EntryState::Translated: break;
  }
  return modeTexts_->text("Translated");
}

std::vector<ShownText> TranslatorMode::pointAt(QWidget* widget, QPoint pos) {
  if (!widget || isOwnPart(widget)) return {};
  // A move without buttons reaches the first widget that tracks the mouse
  // (a tab widget over its check boxes): the text is the deepest widget's.
  if (QWidget* under = widget->childAt(pos)) {
    pos = under->mapFrom(widget, pos);
    widget = under;
  }
  QWidget* window = ownerWindow(widget);
  setCurrentWindow(window);
  for (QWidget* w = widget; w; w = w->parentWidget()) {
    const Pointed pointed = pointedAt(w, pos);
    std::vector<ShownText> found = textsOfObject(texts_, pointed.object, pointed.place());
    if (showPointed(found, pointed.area)) return found;
    if (w == window || !w->parentWidget()) break;
    pos = w->mapToParent(pos);
  }
  showNothingPointed();
  return {};
}

std::vector<ShownText> TranslatorMode::pointAtScene(QWindow* window, QPoint pos) {
  SceneElements* scene = sceneElements();
  if (!window || !scene || !scene->drawsIn(window)) return {};
  setCurrentScene(window);
  // A control's own parts (a button's label) lead to the control.
  for (QObject* element : scene->elementsAt(window, pos)) {
    std::vector<ShownText> found = textsOfObject(texts_, element);
    const std::optional<QRect> area = scene->areaOf(element);
    if (area && showPointed(found, *area)) return found;
  }
  showNothingPointed();
  return {};
}

bool TranslatorMode::showPointed(std::vector<ShownText>& found, const QRect& area) {
  if (found.empty()) return false;
  // A text both a name and tr() reach: the key whose entry gives it now
  // comes first (a name's entry wins where there is one).
  std::stable_partition(found.begin(), found.end(),
                        [this](const ShownText& text) { return files_->translation(text).has_value(); });
  outline_->show(area, describe(found));
  toolWindow_->setPointed(describe(found));
  return true;
}

void TranslatorMode::showNothingPointed() {
  outline_->hide();
  toolWindow_->setPointed(modeTexts_->text("NothingPointed"));
}

std::optional<QRect> TranslatorMode::areaShowing(const ShownText& text) const {
  if (const SceneElements* scene = sceneElementsOf(text.object)) return scene->areaOf(text.object);
  QRect area;
  if (widgetShowing(text.object, text.listIndex, &area)) return area;
  return std::nullopt;
}

void TranslatorMode::readFiles() {
  // Replaces the whole object, so a reference to the old one must not be kept across this call.
  files_ = std::make_unique<LanguageFiles>(source_->languageFile(),
                                           referenceFileFor(source_->languageFile(), referenceFile_));
}

QString TranslatorMode::describe(const std::vector<ShownText>& texts) const {
  QStringList lines;
  for (std::size_t i = 0; i < texts.size() && i < kKeysInNote; ++i) {
    const std::optional<std::string> reference = files_->reference(texts[i]);
    // Where the reference file has no entry, the text now on screen stands in for it.
    lines << keyLabel(texts[i]) + QStringLiteral("  \u2014  ") +
                 (reference ? QString::fromStdString(*reference) : texts[i].shown);
  }
  return lines.join(QLatin1Char('\n'));
}

bool TranslatorMode::edit(const QString& key) {
  // A scene's items change their texts without a word to the mode (a
  // binding, the texts a window is given as it is shown): the editor opens
  // on what is shown now.
  if (currentScene_) refresh();
  for (const ShownText& text : texts_) {
    if (keyLabel(text) == key) {
      toolWindow_->selectKey(key);
      openEditor(text);
      return true;
    }
  }
  return false;
}

void TranslatorMode::openEditor(const ShownText& text) {
  // An open menu would keep the keyboard from the editor.
  while (QWidget* popup = QApplication::activePopupWidget()) popup->close();
  editing_ = text;
  editingFile_ = source_->languageFile();
  openedValue_ = EntryHistory::stored(editingFile_, text);
  undoConflictShown_ = false;
  readFiles();  // as they are now: another program may have changed them
  const std::optional<std::string> stored = files_->translation(text);
  const std::optional<std::string> reference = files_->reference(text);
  // A text arg() filled in, or a plural's, is edited as its pattern.
  const QString pattern = reference ? QString::fromStdString(*reference) : text.shown;
  const QString start = stored && !stored->empty() ? QString::fromStdString(*stored)
                        : text.filledIn || text.number >= 0 ? pattern
                                                             : text.shown;
  editor_->setEntry(keyLabel(text) + (text.number >= 0 ? QLatin1Char(' ') + modeTexts_->text("ShownFor").arg(text.number) : QString()),
                    reference ? QString::fromStdString(*reference) : modeTexts_->text("NoReference"),
                    stored ? QString::fromStdString(*stored) : modeTexts_->text("NoEntry"), start);
  openPluralFields(text);
  editor_->setNeedsReview(marks_->markOf(editingFile_, text) == Mark::NeedsReview);
  showSuggestions(text, reference.value_or(std::string()));
  editor_->setMultiLine(text.number < 0 && (start.contains(QLatin1Char('\n')) || text.shown.contains(QLatin1Char('\n')) ||
                                            pattern.contains(QLatin1Char('\n'))));
  editor_->setTranslationDirection(QGuiApplication::layoutDirection());
  reviewTyped(editor_->translation());
  const std::optional<QRect> shownArea = areaShowing(text);
  // The text being edited stays outlined, the editor beside it.
  if (shownArea) outline_->show(*shownArea, {});
  const QRect area = shownArea.value_or(toolWindow_->frameGeometry());
  editor_->show();
  placeEditor(area);
  editor_->raise();
  editor_->activateWindow();
  editor_->focusTranslation();
}

void TranslatorMode::showSuggestions(const ShownText& text, const std::string& reference) {
  suggestions_ = suggestionsFor(text, reference, editingFile_, referenceFileFor(editingFile_, referenceFile_),
                                glossaryFileFor(glossaryFile_));
  QStringList lines;
  for (std::size_t i = 0; i < suggestions_.size(); ++i) {
    const Suggestion& s = suggestions_[i];
    lines << modeTexts_->text(s.isTerm ? "Term" : "Suggestion").arg(i + 1).arg(s.text, s.from);
  }
  editor_->setSuggestions(lines);
}

void TranslatorMode::openPluralFields(const ShownText& text) {
  openedVariants_.clear();
  if (text.number < 0) {
    editor_->setPluralFields({}, {});
    return;
  }
  // One field per category of the file's language, each with a number it
  // stands for: the one the window shows, else the smallest.
  QStringList captions, texts;
  const std::string shownCategory = files_->categoryOf(text.number);
  for (const std::string& category : files_->categories()) {
    std::int64_t example = text.number;
    for (std::int64_t n = 0; category != shownCategory && n <= 1000; ++n) {
      if (files_->categoryOf(n) != category) continue;
      example = n;
      break;
    }
    captions << QStringLiteral("%1 (%2)").arg(QString::fromStdString(category)).arg(example);
    const std::optional<std::string> variant = files_->variant(text, category);
    texts << (variant ? QString::fromStdString(*variant) : QString());
    ShownText entry = text;
    entry.key = variantKey(text, category);
    openedVariants_.push_back({entry.key, EntryHistory::stored(editingFile_, entry), variant.value_or(std::string())});
  }
  editor_->setPluralFields(captions, texts);
}

void TranslatorMode::placeEditor(const QRect& textArea) {
  const QScreen* screen = QGuiApplication::screenAt(textArea.center());
  if (!screen) screen = QGuiApplication::primaryScreen();
  if (!screen) return;
  const QSize frame = editor_->frameGeometry().size();
  editor_->move(editorPosition(frame, textArea, screen->availableGeometry(), toolWindow_->frameGeometry(),
                               QGuiApplication::layoutDirection()));
}

void TranslatorMode::keepEditorOnScreen() {
  const QScreen* screen = editor_->screen();
  if (!screen || !editor_->isVisible()) return;
  const QRect frame = editor_->frameGeometry();
  const QPoint corner = keptInside(frame.topLeft(), frame.size(), screen->availableGeometry());
  if (corner != frame.topLeft()) editor_->move(corner);
}

void TranslatorMode::reviewTyped(const QString& typed) {
  if (!editing_) return;
  const std::optional<FitMeasure> cut = measureCut(*source_, *editing_, typed);
  const EntryReview review = reviewEntry(*files_, *editing_, typed.toStdString(), cut);
  QStringList findings;
  for (const TextChecks::Issue& issue : review.findings) {
    // In the mode's language where its file says what the check finds.
    const QString reason = modeTexts_->checkReason(issue.check);
    findings << QString::fromUtf8(issue.check.data(), static_cast<qsizetype>(issue.check.size())) +
                    QStringLiteral(": ") + (reason.isEmpty() ? QString::fromStdString(issue.message) : reason);
  }
  editor_->setFindings(findings.isEmpty() ? modeTexts_->text("NoFindings") : findings.join(QLatin1Char('\n')));
  if (cut) {
    editor_->setFit(modeTexts_->text("Needs").arg(cut->needed).arg(cut->available));
  } else {
    editor_->setFit(modeTexts_->text(measurable(*editing_) ? "Fits" : "NotMeasured"));
  }
  // A finding that wraps makes the editor taller.
  keepEditorOnScreen();
}

bool TranslatorMode::save(const QString& typed) {
  if (!editing_) return false;
  const QString file = source_->languageFile();
  // The translation is of the file the editor was opened on.
  if (file != editingFile_) {
    editor_->setError(modeTexts_->text("Switched").arg(editingFile_, file));
    keepEditorOnScreen();
    return false;
  }
  const EntryHistory::Outcome saved = editing_->number >= 0
                                         ? history_.save(file, *editing_, pluralChanges())
                                         : history_.save(file, *editing_, typed.toStdString(), openedValue_);
  if (saved.conflict) {
    // Another program wrote this entry since the editor read it: both
    // texts are shown, and Enter again saves this one over it.
    openedValue_ = saved.inFile;
    for (OpenedVariant& variant : openedVariants_) {
      if (variant.key == saved.key) variant.stored = saved.inFile;
    }
    editor_->setInFile(shownValue(saved.inFile));
    editor_->setError(modeTexts_->text("Conflict").arg(keyLabel(*editing_), shownValue(saved.inFile)));
    keepEditorOnScreen();
    return false;
  }
  if (!saved.ok()) {
    editor_->setError(saved.error);
    keepEditorOnScreen();
    return false;
  }
  const ShownText edited = *editing_;
  marks_->setMark(file, edited, editor_->needsReview() ? Mark::NeedsReview : Mark::Finished);
  history_.markWritten();
  const QString key = keyLabel(edited);
  editing_.reset();
  editor_->hide();
  outline_->hide();
  source_->applyAgain();
  // A free string shows again only when the program builds its text anew.
  if (edited.section == "Strings") source_->show(edited, shownAfterSave(edited, typed));
  refresh();
  refreshAfterLanguageChange();
  toolWindow_->setStatus(modeTexts_->text("Saved").arg(key, file));
  keyboardToToolWindow();
  return true;
}

std::vector<EntryHistory::Change> TranslatorMode::pluralChanges() const {
  std::vector<EntryHistory::Change> changes;
  const QStringList typed = editor_->pluralTranslations();
  for (std::size_t i = 0; i < openedVariants_.size() && i < static_cast<std::size_t>(typed.size()); ++i) {
    const OpenedVariant& variant = openedVariants_[i];
    const std::string text = typed[static_cast<qsizetype>(i)].toStdString();
    // Only the variants the translator changed: the others stay as they are.
    if (text == variant.text && (variant.stored || text.empty())) continue;
    changes.push_back({variant.key, text, variant.stored});
  }
  return changes;
}

QString TranslatorMode::shownAfterSave(const ShownText& text, const QString& typed) const {
  if (text.number < 0) return typed;
  const QStringList variants = editor_->pluralTranslations();
  const std::vector<std::string> categories = files_->categories();
  const std::string category = files_->categoryOf(text.number);
  for (std::size_t i = 0; i < categories.size() && i < static_cast<std::size_t>(variants.size()); ++i) {
    if (categories[i] != category) continue;
    return QString::fromStdString(LF::PutCount(variants[static_cast<qsizetype>(i)].toStdString(), text.number,
                                               files_->checkOptions().locale));
  }
  return text.shown;
}

QString TranslatorMode::shownValue(const std::optional<std::string>& value) const {
  return value ? QStringLiteral("\u201c%1\u201d").arg(QString::fromStdString(*value)) : modeTexts_->text("NoEntry");
}

void TranslatorMode::keyboardToToolWindow() {
  keepUsableOverModalDialog(toolWindow_.get(), editor_.get());
  giveKeyboardTo(toolWindow_.get(), toolWindow_->keyList());
}

QString TranslatorMode::undo() {
  const QString key = history_.lastKey();
  const QString file = source_->languageFile();
  // A second undo right after a conflict was shown puts the old text back
  // over the other one: the translator was asked.
  const bool overwrite = undoConflictShown_ && undoConflictKey_ == key;
  const EntryHistory::Outcome undone = history_.undo(file, *source_, overwrite);
  undoConflictShown_ = undone.conflict;
  undoConflictKey_ = key;
  QString said = undone.error;
  if (undone.conflict) {
    said = modeTexts_->text("UndoConflict").arg(key, shownValue(undone.inFile), shownValue(undone.ours));
  } else if (undone.ok()) {
    said = modeTexts_->text("Undone").arg(key);
  }
  toolWindow_->setStatus(said);
  refresh();
  refreshAfterLanguageChange();
  return undone.ok() ? QString() : said;
}

QString TranslatorMode::writePictures(const QString& folder) {
  refresh();
  const PicturesWritten written = currentScene_ ? writeKeyPictures(currentScene_.data(), texts_, folder)
                                                : writeKeyPictures(currentWindow_.data(), texts_, folder);
  return written.error.isEmpty() ? modeTexts_->text("PicturesWritten").arg(written.pictures).arg(written.index)
                                 : written.error;
}

void TranslatorMode::setMarks(std::unique_ptr<EntryMarks> marks) {
  if (!marks) return;
  marks_ = std::move(marks);
  refresh();
}

bool TranslatorMode::editNext(Next which) {
  if (texts_.empty()) return false;
  const QString current = editing_ ? keyLabel(*editing_) : toolWindow_->selectedKey();
  std::size_t start = texts_.size() - 1;  // none selected: from the first
  for (std::size_t i = 0; i < texts_.size(); ++i) {
    if (keyLabel(texts_[i]) != current) continue;
    start = i;
    break;
  }
  const QString file = source_->languageFile();
  for (std::size_t step = 1; step <= texts_.size(); ++step) {
    const std::size_t i = (start + step) % texts_.size();
    const QString key = keyLabel(texts_[i]);
    if (key == current) continue;
    const bool wanted = which == Next::NeedingWork ? reviews_[i].state != EntryState::Translated
                                                   : marks_->markOf(file, texts_[i]) == Mark::NeedsReview;
    if (wanted) return edit(key);
  }
  toolWindow_->setStatus(modeTexts_->text(which == Next::NeedingWork ? "NoneNeedsWork" : "NoneToReview"));
  return false;
}

void TranslatorMode::languageChanged() {
  // The mode's own texts change first, so that refresh() writes the state names in the new
  // language.
  retranslate();
  refresh();
  refreshAfterLanguageChange();
}

void TranslatorMode::refreshAfterLanguageChange() {
  // Texts from tr() change as the windows handle the switch's posted
  // LanguageChange: the list reads them again once that is done.
  if (refreshPending_) return;
  refreshPending_ = true;
  QTimer::singleShot(0, this, [this] {
    // Cleared before the refresh, so that a call made during it can ask for another.
    refreshPending_ = false;
    refresh();
  });
}

void TranslatorMode::retranslate() {
  modeTexts_->chooseFor(source_->languageFile());
  modeTexts_->apply(toolWindow_.get());
  modeTexts_->apply(editor_.get());
  // While an outline is shown, the label describes the text inside it and is left as it is.
  if (!outline_->isShown()) toolWindow_->setPointed(modeTexts_->text("NothingPointed"));
}

bool TranslatorMode::eventFilter(QObject* watched, QEvent* event) {
  if (editor_->isVisible() && isTypingEvent(*event) && !isOwnPart(watched)) {
    // The editor owns the keyboard: what was typed goes into it, never to
    // the program.
    if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) {
      if (QWidget* focus = editor_->focusWidget()) QCoreApplication::sendEvent(focus, event);
    }
    return true;
  }
  if (event->type() == QEvent::KeyPress) {
    if (const std::optional<Next> next = nextKey(*static_cast<QKeyEvent*>(event))) {
      // From anywhere, the editor too: on to the next text to translate.
      if (editor_->isVisible()) {
        editing_.reset();
        editor_->hide();
      }
      editNext(*next);
      return true;
    }
  }
  if (event->type() == QEvent::KeyPress && isToolWindowKey(*static_cast<QKeyEvent*>(event))) {
    // From anywhere in the program to the list of keys, by keyboard alone.
    keyboardToToolWindow();
    return true;
  }
  if ((event->type() == QEvent::Show || event->type() == QEvent::Hide) && watched->isWidgetType() &&
      static_cast<QWidget*>(watched)->isModal() && !isOwnPart(watched)) {
    // A modal dialog of the program blocks every other window but its own.
    keepUsableOverModalDialog(toolWindow_.get(), editor_.get());
    return false;
  }
  switch (event->type()) {
    case QEvent::MouseMove:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
      break;
    default:
      return false;
  }
  // A scene's window gets the pointer before its items do.
  const SceneElements* scene = sceneElements();
  auto* sceneWindow = watched->isWindowType() && scene && scene->drawsIn(static_cast<QWindow*>(watched))
                          ? static_cast<QWindow*>(watched)
                          : nullptr;
  if ((!watched->isWidgetType() && !sceneWindow) || isOwnPart(watched)) return false;
  auto* mouse = static_cast<QMouseEvent*>(event);
  // Only the release of the press the mode took is the mode's: one that
  // never came here (the editor took it) leaves the next click alone.
  if (event->type() == QEvent::MouseButtonPress) eatRelease_ = false;
  if (event->type() == QEvent::MouseButtonRelease && eatRelease_) {
    eatRelease_ = false;
    return true;
  }
  const bool pointingNow = pointing() || (mouse->modifiers() & kPointingModifiers) == kPointingModifiers;
  if (!pointingNow) {
    if (outline_->isShown() && event->type() == QEvent::MouseMove && !editor_->isVisible()) outline_->hide();
    return false;
  }
  const std::vector<ShownText> pointed =
      sceneWindow ? pointAtScene(sceneWindow, mouse->position().toPoint())
                  : pointAt(static_cast<QWidget*>(watched), mouse->position().toPoint());
  if (event->type() == QEvent::MouseMove || pointed.empty() || mouse->button() != Qt::LeftButton) return false;
  // A click on a text edits it, and the program does not see the click.
  if (event->type() == QEvent::MouseButtonPress) {
    edit(keyLabel(pointed.front()));
    eatRelease_ = true;
  }
  return true;
}

}  // namespace ml::translator
