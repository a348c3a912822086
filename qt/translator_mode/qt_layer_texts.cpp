#include "qt_layer_texts.h"

#include <QAction>
#include <QMenu>
#include <QStatusBar>
#include <QWidget>
#include <map>

#include "LanguageFileRules.h"
#include "ml_languagefile.h"
#include "ml_languageswitcher.h"
#include "ml_textcapture.h"
#include "ml_translator.h"
#include "ml_window_objects.h"
#include "ml_window_texts.h"

namespace LF = LanguageFile;

namespace ml::translator {

namespace {

// A status bar's message is no property: the mode's own path for it.
constexpr const char* kStatusMessage = "currentMessage";

}  // namespace

QtLayerTexts::QtLayerTexts(LanguageSwitcher* switcher) : switcher_(switcher) {
  if (!switcher_) return;
  switcher_->setCaptureTexts(true);
  switcher_->setStringAsked([this](const QString& id, qint64 n, const QString& given) {
    if (n < 0 && !given.isEmpty()) askedStrings_[id] = given;
  });
}

QtLayerTexts::~QtLayerTexts() {
  if (switcher_) switcher_->setStringAsked({});
}

std::vector<ShownText> QtLayerTexts::textsOf(QWidget* window) {
  std::vector<ShownText> texts;
  if (!window) return texts;
  const std::string section = detail::WindowObjects::sectionName(window).toStdString();
  // A window named like another kind of section has no texts of its own.
  if (LF::SectionKindOf(section) != LF::SectionKind::Window) return texts;
  detail::WindowObjects objects(window);
  detail::WindowTextWalk walk(window, defaultControlProps());
  for (const auto& named : objects.objects()) {
    QObject* object = named.object.data();
    const std::string name = named.name.toStdString();
    if (!object || !LF::ObjectNameProblem(name).empty()) continue;
    walk.forEachText(object, [&](const std::string& path, const QString& shown) {
      const std::string key = LF::FormatWindowKey(name, path);
      texts.push_back({section, key, object, listIndexOfKey(key), shown, path, listPartOfPath(path)});
    });
  }
  addTranslatedTexts(window, texts);
  return texts;
}

namespace {

// The window, and its widgets and actions but those of other windows (its
// dialogs) and the actions that stand for a menu (the menu has the text).
std::vector<QObject*> textObjectsOf(QWidget* window) {
  std::vector<QObject*> objects{window};
  for (QObject* object : window->findChildren<QObject*>()) {
    QWidget* widget = qobject_cast<QWidget*>(object);
    auto* action = qobject_cast<QAction*>(object);
    if (action) {
      if (action->menu()) continue;
      widget = qobject_cast<QWidget*>(action->parent());
    }
    if (!widget) continue;
    QWidget* own = widget->window();
    while (own != window && !detail::WindowObjects::isOwnWindow(own) && own->parentWidget()) {
      own = own->parentWidget()->window();
    }
    if (own == window) objects.push_back(object);
  }
  return objects;
}

}  // namespace

void QtLayerTexts::addTranslatedTexts(QWidget* window, std::vector<ShownText>& texts) {
  std::map<QString, std::pair<std::string, std::string>> byShown;  // shown -> section, key
  // A [Strings] text is the program's own choice of text: it stands for the
  // window's key on the same place, which would make a section for it.
  for (const auto& [id, given] : askedStrings_) {
    byShown.try_emplace(given, std::string(LF::kStringsSection), id.toStdString());
  }
  const Translator* translator = switcher_ ? switcher_->translator() : nullptr;
  const bool fromStrings = !byShown.empty();
  if ((!translator || !translator->capture()) && !fromStrings) return;
  // What each text asked for through tr() shows now, as the translator
  // answers it (the source text where it has no translation). A text
  // asked for with a number shows as many ways as there are numbers.
  const std::vector<TextCapture::Noted> asked =
      translator && translator->capture() ? translator->capture()->noted() : std::vector<TextCapture::Noted>();
  for (const TextCapture::Noted& noted : asked) {
    if (noted.plural) continue;
    const auto key = LF::FormatContextKey({noted.source, noted.disambiguation, std::nullopt});
    if (!key) continue;
    QString shown = translator->translate(noted.context.c_str(), noted.source.c_str(),
                                          noted.disambiguation.empty() ? nullptr : noted.disambiguation.c_str());
    if (shown.isEmpty()) shown = QString::fromStdString(noted.source);
    byShown.try_emplace(shown, LF::ContextSectionFor(noted.context), *key);
  }
  if (byShown.empty()) return;
  // Every text the writer's rules name, on any widget or action of the
  // window: those inside Qt's own widgets (menus of a menu bar, the
  // actions of a menu) show tr() texts as well.
  detail::WindowTextWalk walk(window, defaultControlProps());
  for (QObject* object : textObjectsOf(window)) {
    // The message a program shows in its status bar, by the text it came from.
    if (auto* bar = qobject_cast<QStatusBar*>(object); bar && !bar->currentMessage().isEmpty()) {
      if (const auto found = byShown.find(bar->currentMessage()); found != byShown.end()) {
        texts.push_back({found->second.first, found->second.second, bar, -1, bar->currentMessage(), kStatusMessage});
      }
    }
    walk.forEachText(object, [&](const std::string& path, const QString& shown) {
      const auto found = byShown.find(shown);
      if (found == byShown.end()) return;
      if (found->second.first == LF::kStringsSection) {
        std::erase_if(texts, [&](const ShownText& t) {
          return t.object == object && t.path == path && LF::SectionKindOf(t.section) == LF::SectionKind::Window;
        });
      }
      texts.push_back({found->second.first, found->second.second, object, listIndexOfKey(path), shown, path,
                       listPartOfPath(path)});
    });
  }
}

QString QtLayerTexts::languageFile() const { return switcher_ ? switcher_->languageFile() : QString(); }

void QtLayerTexts::applyAgain() {
  if (switcher_ && !switcher_->languageFile().isEmpty()) switcher_->setLanguageFile(switcher_->languageFile());
}

void QtLayerTexts::show(const ShownText& text, const QString& value) {
  if (!text.object) return;
  if (auto* bar = qobject_cast<QStatusBar*>(text.object); bar && text.path == kStatusMessage) {
    bar->showMessage(value);
    return;
  }
  detail::TextPaths paths;
  if (const auto target = paths.resolve(text.object, text.path)) detail::TextPaths::write(*target, value);
}

}  // namespace ml::translator
