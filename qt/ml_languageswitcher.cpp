#include "ml_languageswitcher.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QMenu>
#include <QTimer>
#include <QWidget>

#include "LanguageFileRules.h"
#include "file_content.h"
#include "files.h"
#include "ini_file_cache.h"
#include "inifiles.h"
#include "ml_window_apply.h"
#include "ml_window_objects.h"
#include "plural_rules.h"
#include "translator_mode/qt_layer_texts.h"
#include "translator_mode/translator_mode.h"

namespace LF = LanguageFile;

namespace ml {

namespace {

// Switches asked for by slots during a switch follow it, at most this many
// times: two windows whose slots switch to each other's file must not loop.
constexpr int kMaxFollowingSwitches = 8;
// An editor's save often comes as several changes (truncate, write, rename):
// they are waited out before the file is applied again.
constexpr int kReloadDelayMs = 50;

std::string localPath(const QString& path) { return QFile::encodeName(path).toStdString(); }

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

// The language file, read through the cache; nothing when it is gone.
std::unique_ptr<TIniFile> openFile(const std::string& path, IniFileCache& cache) {
  if (path.empty() || !FileExists(path)) return nullptr;
  return std::make_unique<TIniFile>(path, cache.Document(path, LF::CodePages()), LF::CodePages());
}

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
      cache_(std::make_unique<IniFileCache>()) {
  if (QCoreApplication* app = QCoreApplication::instance()) app->installEventFilter(this);
  reloadTimer_->setSingleShot(true);
  reloadTimer_->setInterval(kReloadDelayMs);
  connect(reloadTimer_, &QTimer::timeout, this, &LanguageSwitcher::reloadAfterChange);
  connect(watcher_, &QFileSystemWatcher::fileChanged, reloadTimer_, qOverload<>(&QTimer::start));
  // A file replaced by renaming is no longer watched; its folder (and that
  // of a link's target) sees it.
  connect(watcher_, &QFileSystemWatcher::directoryChanged, reloadTimer_, qOverload<>(&QTimer::start));
  if (translator::TranslatorMode::askedForByEnvironment()) setTranslatorMode(true);
}

void LanguageSwitcher::setTranslatorMode(bool on) {
  if (on == translatorMode() || (on && !translator::TranslatorMode::canRun())) return;
  if (!on) {
    delete translatorMode_;
    translatorMode_ = nullptr;
    return;
  }
  translatorMode_ = new translator::TranslatorMode(std::make_unique<translator::QtLayerTexts>(this), this);
  connect(this, &LanguageSwitcher::languageChanged, translatorMode_, &translator::TranslatorMode::languageChanged);
}

LanguageSwitcher::~LanguageSwitcher() = default;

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
  if (const std::unique_ptr<TIniFile> file = openFile(languageFileLocal_, *cache_)) {
    // Set every time: a direction the program set is kept, where Qt would
    // take one from the translations installed.
    QGuiApplication::setLayoutDirection(LF::IsRightToLeft(LF::LocaleOfFile(*file)) ? Qt::RightToLeft : Qt::LeftToRight);
  }
  const std::vector<QPointer<QWidget>> windows = ownWindows();
  // Hidden windows get the file when next shown (eventFilter).
  for (const QPointer<QWidget>& window : windows) {
    if (window && window->isVisible() && languageFile_ == path) applyTo(window);
  }
  // Posted, as Qt's own translators post it: a window of thousands of
  // widgets passes it on to each, and several switches in a row are
  // delivered once.
  for (const QPointer<QWidget>& window : windows) {
    if (window) QCoreApplication::postEvent(window, new QEvent(QEvent::LanguageChange));
  }
  for (auto& [menu, folder] : menus_) {
    if (menu) refillMenu(menu);
  }
  emit languageChanged();
}

void LanguageSwitcher::applyTo(QWidget* window) {
  if (appliedGeneration_.find(window) == appliedGeneration_.end()) {
    connect(window, &QObject::destroyed, this, [this](QObject* gone) {
      appliedGeneration_.erase(gone);
      keptTexts_.erase(gone);
    });
  }
  appliedGeneration_[window] = generation_;
  detail::KeptTexts* kept = nullptr;
  if (restoreFormTexts_) {
    auto& slot = keptTexts_[window];
    if (!slot) slot = std::make_unique<detail::KeptTexts>();
    kept = slot.get();
  }
  ApplyReport report;
  if (FileExists(languageFileLocal_)) {
    const TIniFile file = LF::Open(languageFileLocal_, cache_->Document(languageFileLocal_, LF::CodePages()));
    report = detail::applyToWindow(window, file, applyOptions_, kept);
  }
  emit windowApplied(window, report);
}

bool LanguageSwitcher::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Show && watched->isWidgetType() && generation_ > 0) {
    auto* widget = static_cast<QWidget*>(watched);
    if (detail::WindowObjects::isOwnWindow(widget)) {
      const auto applied = appliedGeneration_.find(widget);
      if (applied == appliedGeneration_.end() || applied->second != generation_) applyTo(widget);
    }
  }
  return QObject::eventFilter(watched, event);
}

QString LanguageSwitcher::text(const QString& id, const QString& fallback) const {
  const std::unique_ptr<TIniFile> file = openFile(languageFileLocal_, *cache_);
  if (!file) return fallback;
  const std::string value = LF::ReadText(*file, LF::kStringsSection, id.toStdString(), "");
  return value.empty() ? fallback : QString::fromStdString(value);
}

QString LanguageSwitcher::text(const QString& id, qint64 n, const QString& fallback) const {
  const std::unique_ptr<TIniFile> file = openFile(languageFileLocal_, *cache_);
  const std::string value = file ? LF::PluralText(*file, id.toStdString(), n) : std::string();
  if (!value.empty()) return QString::fromStdString(value);
  return QString::fromStdString(LF::PutCount(fallback.toStdString(), n, file ? LF::LocaleOfFile(*file) : ""));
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
