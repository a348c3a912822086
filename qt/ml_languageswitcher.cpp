#include "ml_languageswitcher.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QLocale>
#include <QMenu>
#include <QTimer>
#include <QTranslator>
#include <QWidget>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <initializer_list>

#include "LanguageFileRules.h"
#include "file_content.h"
#include "files.h"
#include "RecentLanguageFiles.h"
#include "inifiles.h"
#include "ml_answer_notes.h"
#include "ml_language_menu_title.h"
#include "ml_local_path.h"
#include "ml_shown_text_switch.h"
#include "ml_shown_texts.h"
#include "ml_switch_participants.h"
#include "ml_translator.h"
#include "ml_window_apply.h"
#include "ml_window_objects.h"
#include "plural_rules.h"
#include "qttranslation.h"
#include "translator_mode/mode_attach.h"

namespace LF = LanguageFile;

namespace ml {

namespace {

// Switches asked for by slots during a switch follow it, at most this many
// times: two windows whose slots switch to each other's file must not loop.
constexpr int kMaxFollowingSwitches = 8;
// An editor's save often comes as several changes (truncate, write, rename):
// they are waited out before the file is applied again.
constexpr int kReloadDelayMs = 50;

QString absolute(const QString& path) { return QFileInfo(path).absoluteFilePath(); }

// The folders in which the file can change: its own and, where it is a
// symbolic link, that of each file the link leads to, the last one
// included even while it is missing (translations kept elsewhere and linked
// in are deleted and made again there).
QStringList foldersLeadingTo(const QString& file) {
  QStringList folders;
  QFileInfo at(absolute(file));
  for (int hops = 0; hops < 40; ++hops) {
    folders << at.absolutePath();
    if (!at.isSymLink()) break;
    at = QFileInfo(at.symLinkTarget());
  }
  folders.removeDuplicates();
  return folders;
}

// Posted to the switcher when a window is handling a LanguageChange: it
// arrives once the window has handled it.
const QEvent::Type kApplyAfterLanguageChange = static_cast<QEvent::Type>(QEvent::registerEventType());
// Posted after a switch's LanguageChange events: it arrives once every
// window has handled them.
const QEvent::Type kReplaceShownTexts = static_cast<QEvent::Type>(QEvent::registerEventType());

// The program's windows, as guards: a slot run by a switch may destroy any.
std::vector<QPointer<QWidget>> ownWindows() {
  std::vector<QPointer<QWidget>> windows;
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    if (detail::WindowObjects::isOwnWindow(widget)) windows.emplace_back(widget);
  }
  return windows;
}

}  // namespace

LanguageSwitcher::LanguageSwitcher(QObject* parent)
    : QObject(parent),
      watcher_(new QFileSystemWatcher(this)),
      reloadTimer_(new QTimer(this)),
      files_(std::make_unique<LF::RecentLanguageFiles>()) {
  answers_ = std::make_shared<detail::AnswerNotes>();
  capture_ = TextCapture::fromEnvironment();
  if (QCoreApplication* app = QCoreApplication::instance()) {
    app->installEventFilter(this);
    seesEvents_ = true;
  }
  reloadTimer_->setSingleShot(true);
  reloadTimer_->setInterval(kReloadDelayMs);
  connect(reloadTimer_, &QTimer::timeout, this, &LanguageSwitcher::reloadAfterChange);
  connect(watcher_, &QFileSystemWatcher::fileChanged, reloadTimer_, qOverload<>(&QTimer::start));
  // A file replaced by renaming is no longer watched; its folder (and that
  // of a link's target) sees it.
  connect(watcher_, &QFileSystemWatcher::directoryChanged, reloadTimer_, qOverload<>(&QTimer::start));
  if (translator::modeAskedForByEnvironment()) setTranslatorMode(true);
}

void LanguageSwitcher::setTranslatorMode(bool on) {
  if (on == translatorMode() || (on && !translator::modeCanRun())) return;
  if (!on) {
    delete translatorMode_;
    translatorMode_ = nullptr;
    return;
  }
  QObject* mode = translator::startMode(translator::qtLayerTexts(this), this);
  translatorMode_ = mode;
  connect(this, &LanguageSwitcher::languageChanged, mode, [mode] { translator::followLanguage(mode); });
}

LanguageSwitcher::~LanguageSwitcher() {
  if (translator_ && QCoreApplication::instance()) QCoreApplication::removeTranslator(translator_);
}

std::shared_ptr<const IniDocument> LanguageSwitcher::currentDocument() const {
  return files_->Document(languageFileLocal_);
}

std::unique_ptr<TIniFile> LanguageSwitcher::openFile() const {
  if (languageFileLocal_.empty() || !FileExists(languageFileLocal_)) return nullptr;
  return std::make_unique<TIniFile>(languageFileLocal_, currentDocument(), LF::CodePages());
}

bool LanguageSwitcher::setLanguageFile(const QString& path) {
  if (!FileExists(localPath(path))) return false;
  languageFile_ = path;
  languageFileLocal_ = localPath(path);
  if (switching_) {
    switchAgain_ = true;
    return true;
  }
  struct SwitchingFlag {
    bool& flag;
    explicit SwitchingFlag(bool& f) : flag(f) { flag = true; }
    ~SwitchingFlag() { flag = false; }
  } switching(switching_);
  int rounds = 0;
  do {
    switchAgain_ = false;
    switchTo(languageFile_);
  } while (switchAgain_ && ++rounds < kMaxFollowingSwitches);
  return true;
}

void LanguageSwitcher::switchTo(const QString& path) {
  ++generation_;
  const std::optional<FileStamp> stamp = CurrentFileStamp(languageFileLocal_);
  appliedStamp_ = stamp ? std::make_unique<FileStamp>(*stamp) : nullptr;
  watchCurrentFile();
  if (!shownTextsPosted_) localeBefore_ = QLocale();
  if (FileExists(languageFileLocal_)) {
    installTranslations(currentDocument());
    supersedeProgramTranslators();
    // Set every time: a direction the program set is kept, where Qt would
    // take one from the translations installed.
    const bool rightToLeft = LF::IsRightToLeft(translator_->locale().toStdString());
    QGuiApplication::setLayoutDirection(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
  }
  const std::vector<QPointer<QWidget>> windows = ownWindows();
  // Hidden windows get the file when next shown (eventFilter).
  for (const QPointer<QWidget>& window : windows) {
    if (window && window->isVisible() && languageFile_ == path) applyTo(window);
  }
  // Through the application, as installing a translator does: it posts
  // every window one LanguageChange (this switch's translators' own
  // included), which a window of thousands of widgets passes on to each,
  // and several switches in a row are delivered once.
  if (QCoreApplication* app = QCoreApplication::instance()) {
    QEvent languageChange(QEvent::LanguageChange);
    QCoreApplication::sendEvent(app, &languageChange);
    // After them: several switches in a row are walked once.
    if (!shownTextsPosted_) {
      shownTextsPosted_ = true;
      QCoreApplication::postEvent(this, new QEvent(kReplaceShownTexts));
    }
  }
  if (languageFile_ == path) {
    // Windows of other kinds (Qt Quick's) are switched by their libraries.
    const bool exists = FileExists(languageFileLocal_);
    detail::runSwitchParticipants({languageFile_, translator_ ? translator_->locale() : QString(),
                                   exists ? currentDocument() : nullptr, &applyOptions_, generation_, translator_,
                                   restoreFormTexts_});
  }
  for (auto& [menu, folder] : menus_) {
    if (menu) refillMenu(menu);
  }
  retitleLanguageMenus();
  emit languageChanged();
}

void LanguageSwitcher::installTranslations(const std::shared_ptr<const IniDocument>& document) {
  // The file's translator as made before, while the file is unchanged.
  if (!translators_[0].madeOf(document)) std::swap(translators_[0], translators_[1]);
  MadeTranslator& made = translators_[0];
  if (!made.madeOf(document)) {
    if (made.translator.get() == translator_ && translator_ && QCoreApplication::instance()) {
      QCoreApplication::removeTranslator(translator_);
      translator_ = nullptr;
    }
    made.translator = std::make_unique<Translator>();
    made.translator->loadDocument(*document, languageFile_);
    made.document = document;
  }
  Translator* next = made.translator.get();
  next->setCapture(capture_);
  next->setAnswerNotes(answers_);
  const std::string locale = next->locale().toStdString();
  // Qt's translation first, then the file's: the one installed last is
  // asked first, so a file may also give Qt's own texts.
  QtTranslation::Use(locale);
  if (QCoreApplication::instance()) {
    if (translator_) QCoreApplication::removeTranslator(translator_);
    QCoreApplication::installTranslator(next);
  }
  translator_ = next;
  if (changeDefaultLocale_) QLocale::setDefault(locale.empty() ? QLocale::system() : QLocale(QString::fromStdString(locale)));
}

void LanguageSwitcher::applyTo(QWidget* window) {
  if (applied_.find(window) == applied_.end()) {
    connect(window, &QObject::destroyed, this, [this](QObject* gone) {
      applied_.erase(gone);
      keptTexts_.erase(gone);
      windowObjects_.erase(gone);
      convertedTexts_.erase(gone);
    });
  }
  Applied& applied = applied_[window];
  applied.generation = generation_;
  detail::KeptTexts* kept = nullptr;
  if (restoreFormTexts_) {
    auto& slot = keptTexts_[window];
    if (!slot) slot = std::make_unique<detail::KeptTexts>();
    kept = slot.get();
  }
  ApplyReport report;
  if (const std::unique_ptr<TIniFile> file = openFile()) {
    const std::shared_ptr<const detail::WindowObjects> objects = objectsOf(window);
    report = detail::applyToWindow(window, *file, applyOptions_, kept, objects.get(),
                                   &convertedTextsOf(window, currentDocument()));
  }
  applied.hadSection = report.sectionFound || kept;
  emit windowApplied(window, report);
}

std::shared_ptr<const detail::WindowObjects> LanguageSwitcher::objectsOf(QWidget* window) {
  if (!seesEvents_) return std::make_shared<const detail::WindowObjects>(window);  // no change would be noticed
  std::shared_ptr<const detail::WindowObjects>& objects = windowObjects_[window];
  if (!objects || !objects->stillCurrent()) objects = std::make_shared<const detail::WindowObjects>(window);
  return objects;
}

detail::SectionTexts& LanguageSwitcher::convertedTextsOf(QWidget* window,
                                                        const std::shared_ptr<const IniDocument>& document) {
  const std::string section = detail::WindowObjects::sectionName(window).toStdString();
  const auto isOf = [&](const ConvertedSection& converted) {
    return converted.section == section && !converted.document.owner_before(document) &&
           !document.owner_before(converted.document) && !converted.document.expired();
  };
  std::array<ConvertedSection, 2>& both = convertedTexts_[window];
  if (!isOf(both[0])) std::swap(both[0], both[1]);
  if (!isOf(both[0])) both[0] = {document, section, {}};
  return both[0].texts;
}

// The indexes of the windows whose tree holds the object.
void LanguageSwitcher::forgetObjectsAround(QObject* changed) {
  if (windowObjects_.empty()) return;
  for (QObject* at = changed; at; at = at->parent()) windowObjects_.erase(at);
}

void LanguageSwitcher::applyAfterLanguageChange(QWidget* window) {
  for (const QPointer<QWidget>& pending : applyAfterLanguageChange_) {
    if (pending == window) return;
  }
  applyAfterLanguageChange_.emplace_back(window);
  if (!applyPosted_) {
    applyPosted_ = true;
    QCoreApplication::postEvent(this, new QEvent(kApplyAfterLanguageChange));
  }
}

void LanguageSwitcher::replaceShownTexts() {
  shownTextsPosted_ = false;
  if (!switchShownTexts_) {
    lastReport_ = SwitchReport();
    lastReport_.off = true;
  } else {
    // Hidden windows too: they show the old texts when shown again.
    const std::shared_ptr<const IniDocument> document = currentDocument();
    lastReport_ = detail::switchShownTexts(ownWindows(), answers_.get(), document.get(), localeBefore_,
                                           programTranslators_);
  }
  lastReport_.programTranslators = programTranslatorNames_;
  lastReport_.programTranslatorsRemoved = removeProgramTranslators_ && !programTranslatorNames_.isEmpty();
  programTranslators_.clear();
  programTranslatorNames_.clear();
  if (qEnvironmentVariableIntValue("ML_SWITCH_REPORT") != 0) {
    fprintf(stderr, "ml::LanguageSwitcher: switch to %s\n%s", qPrintable(languageFile_),
            qPrintable(lastReport_.toText()));
  }
  emit textsSwitched(lastReport_);
}

bool LanguageSwitcher::event(QEvent* event) {
  if (event->type() == kReplaceShownTexts) {
    replaceShownTexts();
    return true;
  }
  if (event->type() != kApplyAfterLanguageChange) return QObject::event(event);
  applyPosted_ = false;
  const std::vector<QPointer<QWidget>> windows = std::move(applyAfterLanguageChange_);
  applyAfterLanguageChange_.clear();
  for (const QPointer<QWidget>& window : windows) {
    if (window) applyTo(window);
  }
  return true;
}

bool LanguageSwitcher::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if (type == QEvent::ChildAdded || type == QEvent::ChildRemoved || type == QEvent::ParentChange) {
    forgetObjectsAround(watched);
  }
  if ((type == QEvent::Show || type == QEvent::LanguageChange) && watched->isWidgetType() && generation_ > 0) {
    auto* widget = static_cast<QWidget*>(watched);
    if (detail::WindowObjects::isOwnWindow(widget)) {
      const auto applied = applied_.find(widget);
      if (type == QEvent::Show) {
        if (applied == applied_.end() || applied->second.generation != generation_) applyTo(widget);
      } else if (applied != applied_.end() && applied->second.hadSection) {
        // Its changeEvent is about to set its tr() texts: its own entries
        // follow.
        applyAfterLanguageChange(widget);
      }
    }
  }
  return QObject::eventFilter(watched, event);
}

QString LanguageSwitcher::text(const QString& id, const QString& fallback) const {
  const std::unique_ptr<TIniFile> file = openFile();
  const std::string value = file ? LF::ReadText(*file, LF::kStringsSection, id.toStdString(), "") : std::string();
  const QString given = value.empty() ? fallback : QString::fromStdString(value);
  if (stringAsked_) stringAsked_(id, -1, given);
  return given;
}

QString LanguageSwitcher::text(const QString& id, qint64 n, const QString& fallback) const {
  const std::unique_ptr<TIniFile> file = openFile();
  const std::string value = file ? LF::PluralText(*file, id.toStdString(), n) : std::string();
  const QString given =
      !value.empty() ? QString::fromStdString(value)
                     : QString::fromStdString(LF::PutCount(fallback.toStdString(), n, file ? LF::LocaleOfFile(*file) : ""));
  if (stringAsked_) stringAsked_(id, n, given);
  return given;
}

// ---- Texts the program asks for ---------------------------------------------------

void LanguageSwitcher::setCaptureTexts(bool on) {
  if (on == (capture_ != nullptr)) return;
  capture_ = on ? std::make_shared<TextCapture>() : nullptr;
  for (MadeTranslator& made : translators_) {
    if (made.translator) made.translator->setCapture(capture_);
  }
}

CaptureWriteResult LanguageSwitcher::writeMissingTexts(const QString& path) const {
  if (!capture_) {
    CaptureWriteResult result;
    result.error = QStringLiteral("no texts were noted: capturing is off (setCaptureTexts, ML_CAPTURE_TEXTS)");
    return result;
  }
  return capture_->writeMissing(path, translator_ ? translator_->locale() : QString());
}

// ---- Language menu ---------------------------------------------------------------

void LanguageSwitcher::fillMenu(QMenu* menu, const QString& folder) {
  if (!menu) return;
  bool known = false;
  for (auto& [filled, itsFolder] : menus_) {
    if (filled == menu) {
      itsFolder = folder;
      known = true;
    }
  }
  if (!known) {
    menus_.emplace_back(menu, folder);
    connect(menu, &QMenu::aboutToShow, this, [this, menu] { refillMenu(menu); });
  }
  refillMenu(menu);
}

void LanguageSwitcher::refillMenu(QMenu* menu) {
  QString folder;
  for (const auto& [filled, itsFolder] : menus_) {
    if (filled == menu) folder = itsFolder;
  }
  menu->clear();
  const QString current = languageFile_.isEmpty() ? QString() : absolute(languageFile_);
  const QFileInfoList files =
      QDir(folder).entryInfoList({QString::fromLatin1(LF::kFileMask)}, QDir::Files | QDir::Readable, QDir::Name);
  for (const QFileInfo& info : files) {
    const QString path = info.absoluteFilePath();
    const TIniFile file = LF::Open(localPath(path));
    QString title = QString::fromStdString(LF::ReadText(file, LF::kHeaderSection, LF::kTitleKey, LF::kDefaultTitle));
    // A "&" of a title is a letter, not a shortcut mark.
    QAction* entry = menu->addAction(title.replace(QLatin1Char('&'), QLatin1String("&&")));
    entry->setCheckable(true);
    entry->setChecked(path == current);
    entry->setData(path);
    connect(entry, &QAction::triggered, this, [this, path] { setLanguageFile(path); });
  }
}

QMenu* LanguageSwitcher::languageMenu(const QString& folder, QWidget* parent) {
  auto* menu = new QMenu(parent);
  // Its title is set at each switch, and its entries name each language
  // in its own: no switch walk is to set them again.
  menu->setProperty(detail::kKeepTextsProperty, true);
  menu->menuAction()->setProperty(detail::kKeepTextsProperty, true);
  languageMenus_.emplace_back(menu);
  fillMenu(menu, folder);
  retitleLanguageMenus();
  return menu;
}

void LanguageSwitcher::retitleLanguageMenus() {
  const std::string locale = translator_ ? translator_->locale().toStdString() : std::string("en");
  const char* source = "&Language";
  QString title = QCoreApplication::translate("ml::LanguageSwitcher", source);
  if (title == QLatin1String(source)) title = detail::languageMenuTitle(locale);
  for (const QPointer<QMenu>& menu : languageMenus_) {
    if (menu) menu->setTitle(title);
  }
}

QString LanguageSwitcher::fileForLanguages(const QString& folder, const QStringList& languages,
                                           const QString& fallback) {
  struct Candidate {
    QString path;
    QString locale;  // lowered, "_" between language and country
  };
  std::vector<Candidate> files;
  const QFileInfoList found =
      QDir(folder).entryInfoList({QString::fromLatin1(LF::kFileMask)}, QDir::Files | QDir::Readable, QDir::Name);
  for (const QFileInfo& info : found) {
    const TIniFile file = LF::Open(localPath(info.absoluteFilePath()));
    files.push_back({info.absoluteFilePath(),
                     QString::fromStdString(LF::LocaleOfFile(file)).toLower().replace(QLatin1Char('-'), QLatin1Char('_'))});
  }
  const auto languageOf = [](const QString& locale) { return locale.section(QLatin1Char('_'), 0, 0); };
  for (QString wanted : languages) {
    wanted = wanted.toLower().replace(QLatin1Char('-'), QLatin1Char('_'));
    const QString language = languageOf(wanted);
    // The whole locale, then the language alone, then the language anywhere.
    for (const auto& fits : std::initializer_list<std::function<bool(const QString&)>>{
             [&](const QString& locale) { return locale == wanted; },
             [&](const QString& locale) { return locale == language; },
             [&](const QString& locale) { return languageOf(locale) == language; }}) {
      for (const Candidate& file : files) {
        if (!file.locale.isEmpty() && fits(file.locale)) return file.path;
      }
    }
  }
  const QString fallbackPath = QDir(folder).filePath(fallback);
  return QFileInfo::exists(fallbackPath) ? fallbackPath : QString();
}

bool LanguageSwitcher::setSystemLanguage(const QString& folder, const QString& fallback) {
  const QString path = fileForLanguages(folder, QLocale::system().uiLanguages(), fallback);
  return !path.isEmpty() && setLanguageFile(path);
}

void LanguageSwitcher::supersedeProgramTranslators() {
  std::vector<QObject*> roots;
  if (QCoreApplication* app = QCoreApplication::instance()) roots.push_back(app);
  for (QWidget* window : QApplication::topLevelWidgets()) roots.push_back(window);
  for (QObject* root : roots) {
    for (QTranslator* translator : root->findChildren<QTranslator*>()) {
      if (qobject_cast<Translator*>(translator) || translator->isEmpty()) continue;
      // Removed, or superseded (the switcher's is asked first): either way
      // the texts it gave are old answers.
      if (removeProgramTranslators_ && !QCoreApplication::removeTranslator(translator)) continue;
      if (std::find(programTranslators_.begin(), programTranslators_.end(), translator) != programTranslators_.end()) {
        continue;
      }
      programTranslators_.emplace_back(translator);
      programTranslatorNames_ << (translator->filePath().isEmpty() ? QStringLiteral("a QTranslator")
                                                                   : translator->filePath());
    }
  }
}

// ---- Reloading -------------------------------------------------------------------

void LanguageSwitcher::setAutoReload(bool on) {
  autoReload_ = on;
  if (!on) reloadTimer_->stop();
  watchCurrentFile();
}

void LanguageSwitcher::watchCurrentFile() {
  const QStringList watched = watcher_->files() + watcher_->directories();
  if (!watched.isEmpty()) watcher_->removePaths(watched);
  if (!autoReload_ || languageFile_.isEmpty()) return;
  // Resolved anew each time: the link may lead elsewhere by now.
  watcher_->addPath(languageFile_);
  watcher_->addPaths(foldersLeadingTo(languageFile_));
}

void LanguageSwitcher::reloadAfterChange() {
  // The file itself may have been replaced (and so dropped by the watcher)
  // or be gone for now; a switch watches it again. Other files of its
  // folder change too (an editor's backup): they are no reason to switch.
  if (!autoReload_ || languageFile_.isEmpty()) return;
  const std::optional<FileStamp> stamp = CurrentFileStamp(languageFileLocal_);
  if (!stamp || (appliedStamp_ && *stamp == *appliedStamp_)) {
    watchCurrentFile();
    return;
  }
  setLanguageFile(languageFile_);
}

}  // namespace ml
