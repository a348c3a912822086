// Qt Quick windows take part in every switch of ml::LanguageSwitcher: added
// as a switch participant when the program starts, by this library alone
// being linked (its CMake target keeps this file in the program).
#include <QCoreApplication>
#include <QTranslator>
#include <QElapsedTimer>
#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <algorithm>
#include <map>
#include <memory>
#include <vector>

#include "LanguageFileRules.h"
#include "inifiles.h"
#include "ml_quick.h"
#include "ml_quick_apply.h"
#include "ml_switch_participants.h"
#include "ml_window_apply.h"
#include "qttranslation.h"

namespace LF = LanguageFile;

namespace ml::quick {

namespace {

SwitchCost& lastCost() {
  static SwitchCost cost;
  return cost;
}

// The program's QQmlEngines: that of each Qt Quick window, or of the items
// of its scene (a QQuickView's window was not made by QML).
std::vector<QQmlEngine*> programEngines() {
  std::vector<QQmlEngine*> engines;
  const auto add = [&engines](QQmlEngine* engine) {
    if (engine && std::find(engines.begin(), engines.end(), engine) == engines.end()) engines.push_back(engine);
  };
  for (QWindow* window : QGuiApplication::allWindows()) {
    auto* quickWindow = qobject_cast<QQuickWindow*>(window);
    if (!quickWindow) continue;
    add(qmlEngine(quickWindow));
    for (QQuickItem* item : quickWindow->contentItem()->childItems()) add(qmlEngine(item));
  }
  return engines;
}

// Qt sends a window's LanguageChange down its scene only: the items of a
// closed pop-up are out of it, and Qt's own texts in them (a dialog's
// standard buttons) would stay in the language they were made in. Each gets
// the event here; the texts of the program's bindings follow the
// retranslate anyway.
void tellClosedPopups(QQuickWindow* window) {
  QEvent change(QEvent::LanguageChange);
  for (QObject* object : window->findChildren<QObject*>()) {
    if (!object->inherits("QQuickPopup")) continue;
    auto* content = object->property("contentItem").value<QQuickItem*>();
    QQuickItem* popupItem = content ? content->parentItem() : nullptr;
    if (popupItem && !popupItem->window()) QCoreApplication::sendEvent(popupItem, &change);
  }
}

// Keeps the current file for the windows shown after a switch.
class QuickSwitch : public QObject {
 public:
  static QuickSwitch& instance() {
    static QPointer<QuickSwitch> made;
    if (!made) made = new QuickSwitch(QCoreApplication::instance());
    return *made;
  }

  void switched(const LanguageSwitchStep& step) {
    generation_ = step.generation;
    document_ = step.document;
    path_ = step.languageFile;
    if (step.options) options_ = *step.options;
    restoreFormTexts_ = step.restoreFormTexts;
    // Qt Quick's own texts, as Qt's widgets' are: its catalogue for the
    // file's locale.
    QtTranslation::Use(step.locale.toStdString(), "qtdeclarative");
    if (step.translator) {
      // The file first again; the LanguageChange each posts is delivered once.
      QCoreApplication::removeTranslator(step.translator);
      QCoreApplication::installTranslator(step.translator);
    }
    SwitchCost cost;
    QElapsedTimer timer;
    timer.start();
    for (QQmlEngine* engine : programEngines()) {
      engine->retranslate();
      ++cost.engines;
    }
    cost.retranslateNs = timer.nsecsElapsed();
    timer.restart();
    std::vector<QPointer<QQuickWindow>> windows;
    for (QWindow* window : QGuiApplication::allWindows()) {
      auto* quickWindow = qobject_cast<QQuickWindow*>(window);
      if (quickWindow) tellClosedPopups(quickWindow);  // hidden windows' too
      if (quickWindow && quickWindow->isVisible()) windows.emplace_back(quickWindow);
    }
    for (const QPointer<QQuickWindow>& window : windows) {
      if (window && apply(window)) ++cost.windows;
    }
    cost.applyNs = timer.nsecsElapsed();
    lastCost() = cost;
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Show && generation_ > 0 && watched->isWindowType()) {
      if (auto* window = qobject_cast<QQuickWindow*>(watched)) {
        // A QML window is shown while its component completes: the texts
        // its onCompleted handlers set come after, and the file's after
        // them.
        QMetaObject::invokeMethod(
            this,
            [this, guarded = QPointer<QQuickWindow>(window)] {
              if (!guarded) return;
              const auto applied = applied_.find(guarded.data());
              if (applied == applied_.end() || applied->second != generation_) apply(guarded);
            },
            Qt::QueuedConnection);
      }
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  explicit QuickSwitch(QObject* parent) : QObject(parent) {
    if (parent) parent->installEventFilter(this);
  }

  bool apply(QQuickWindow* window) {
    if (applied_.find(window) == applied_.end()) {
      connect(window, &QObject::destroyed, this, [this](QObject* gone) {
        applied_.erase(gone);
        kept_.erase(gone);
      });
    }
    applied_[window] = generation_;
    ::ml::detail::KeptTexts* kept = nullptr;
    if (restoreFormTexts_) {
      std::unique_ptr<::ml::detail::KeptTexts>& slot = kept_[window];
      if (!slot) slot = std::make_unique<::ml::detail::KeptTexts>();
      kept = slot.get();
    }
    if (!document_) return false;
    const TIniFile file = LF::Open(path_.toStdString(), document_);
    detail::applyToQuickWindow(window, file, options_, kept);
    return true;
  }

  quint64 generation_ = 0;
  std::shared_ptr<const IniDocument> document_;
  QString path_;
  ApplyOptions options_;
  bool restoreFormTexts_ = false;
  std::map<const QObject*, quint64> applied_;
  // Per window, the texts it was made with, while restoreFormTexts is on.
  std::map<const QObject*, std::unique_ptr<::ml::detail::KeptTexts>> kept_;
};

void takePartInSwitch(const LanguageSwitchStep& step) {
  if (QCoreApplication::instance()) QuickSwitch::instance().switched(step);
}

}  // namespace

SwitchCost lastSwitchCost() { return lastCost(); }

}  // namespace ml::quick

namespace {
void addQuickWindowsToSwitches() { ml::addSwitchParticipant(&ml::quick::takePartInSwitch); }
}  // namespace
// Run by Qt when the application object is made; the symbol below is what
// the library's link options name, so that a static link keeps this file.
Q_COREAPP_STARTUP_FUNCTION(addQuickWindowsToSwitches)
extern "C" {
extern const int ml_quick_switch_participant;
const int ml_quick_switch_participant = 1;
}
