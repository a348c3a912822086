#include "qt_layer_texts.h"

#include <QAction>
#include <QAbstractItemView>
#include <QHeaderView>
#include <QListWidget>
#include <QMenu>
#include <QRegularExpression>
#include <QTableWidget>
#include <QTreeWidget>
#include <limits>
#include <optional>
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
#include "scene_elements.h"

namespace LF = LanguageFile;

namespace ml::translator {

namespace {

// A status bar's message is no property: the mode's own path for it.
constexpr const char* kStatusMessage = "currentMessage";

}  // namespace

QtLayerTexts::QtLayerTexts(LanguageSwitcher* switcher) : switcher_(switcher) {
  if (!switcher_) return;
  switcher_->setCaptureTexts(true);
  // The windows made before the mode ask for their translations again, so
  // that their answers are noted too (a QML engine asks only when
  // retranslated).
  applyAgain();
  switcher_->setStringAsked([this](const QString& id, qint64 n, const QString& given) {
    if (given.isEmpty()) return;
    if (n < 0) {
      askedStrings_[id] = given;
    } else {
      askedPlurals_[id] = {n, given};
    }
  });
}

QtLayerTexts::~QtLayerTexts() {
  if (switcher_) switcher_->setStringAsked({});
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

namespace {

// The key a shown text came from.
struct Source {
  std::string section, key;
  std::int64_t number = -1;  // a plural text's number
  bool filledIn = false;     // arg() put values into its pattern
};

// The numbers a text shows, in any digits, grouped or not ("1,234", "١٢").
std::vector<std::int64_t> numbersIn(const QString& text) {
  std::vector<std::int64_t> numbers;
  std::int64_t value = -1;
  for (qsizetype i = 0; i <= text.size(); ++i) {
    const QChar c = i < text.size() ? text[i] : QChar();
    const bool grouping = value >= 0 && i + 1 < text.size() && text[i + 1].isDigit() &&
                          QStringView(u",. \u066C\u00A0\u202F").contains(c);
    if (c.isDigit() && value < (std::int64_t{1} << 50)) {
      value = (value < 0 ? 0 : value * 10) + c.digitValue();
    } else if (!grouping && value >= 0) {
      numbers.push_back(value);
      value = -1;
    }
  }
  return numbers;
}

// From what a window shows to the key it came from: exactly, as a plural
// text for some number, or as a pattern arg() filled in.
class SourceMatcher {
 public:
  explicit SourceMatcher(const Translator* translator) : translator_(translator) {}

  void addExact(const QString& shown, Source source) { exact_.try_emplace(shown, std::move(source)); }
  void addPlural(const TextCapture::Noted& noted, Source source) { plurals_.push_back({noted, std::move(source)}); }
  void addPattern(const QString& pattern, Source source) {
    static const QRegularExpression placeholder(QStringLiteral("%L?[1-9]"));
    const QStringList parts = pattern.split(placeholder);
    if (parts.size() < 2) return;  // no placeholder
    QStringList escaped;
    for (const QString& part : parts) escaped << QRegularExpression::escape(part);
    const QString expression = escaped.join(QStringLiteral("(.+?)"));
    source.filledIn = true;
    patterns_.push_back({QRegularExpression(QLatin1Char('^') + expression + QLatin1Char('$')), std::move(source)});
  }
  bool empty() const { return exact_.empty() && plurals_.empty() && patterns_.empty(); }

  std::optional<Source> match(const QString& shown) const {
    if (const auto found = exact_.find(shown); found != exact_.end()) return found->second;
    if (translator_ && !plurals_.empty()) {
      // The number it shows, or one of each category where a variant
      // leaves the number out ("one order").
      std::vector<std::int64_t> numbers = numbersIn(shown);
      numbers.insert(numbers.end(), {0, 1, 2, 3, 5, 11, 21, 100, 101});
      for (const auto& [noted, source] : plurals_) {
        for (const std::int64_t n : numbers) {
          if (n > std::numeric_limits<int>::max()) continue;
          // As tr() makes it: the variant of n (the source without one),
          // with the count put in.
          QString made = translator_->translate(noted.context.c_str(), noted.source.c_str(),
                                                noted.disambiguation.empty() ? nullptr : noted.disambiguation.c_str(),
                                                static_cast<int>(n));
          if (made.isEmpty()) made = QString::fromStdString(noted.source);
          made = QString::fromStdString(LF::PutCount(made.toStdString(), n, translator_->locale().toStdString()));
          if (made != shown) continue;
          Source found = source;
          found.number = n;
          return found;
        }
      }
    }
    for (const auto& [expression, source] : patterns_) {
      if (expression.match(shown).hasMatch()) return source;
    }
    return std::nullopt;
  }

 private:
  const Translator* translator_;
  std::map<QString, Source> exact_;
  std::vector<std::pair<TextCapture::Noted, Source>> plurals_;
  std::vector<std::pair<QRegularExpression, Source>> patterns_;
};

// A view's model: its header sections and cells, by the mode's own paths
// (no file key leads there; tr() texts do).
constexpr const char* kModelHeader = "modelHeader";
constexpr const char* kModelItems = "modelItems";

bool showsItsOwnItems(const QAbstractItemView* view) {
  return qobject_cast<const QTreeWidget*>(view) || qobject_cast<const QTableWidget*>(view) ||
         qobject_cast<const QListWidget*>(view) || qobject_cast<const QHeaderView*>(view);
}

template <class Visit>
void forEachModelText(QAbstractItemView* view, const Visit& visit) {
  QAbstractItemModel* model = view->model();
  if (!model || showsItsOwnItems(view)) return;
  const int columns = model->columnCount(), rows = std::min(model->rowCount(), 200);
  for (int column = 0; column < columns; ++column) {
    const QString header = model->headerData(column, Qt::Horizontal).toString();
    if (!header.isEmpty()) visit(column, ListPart::Header, std::string(kModelHeader) + "[" + std::to_string(column) + "]", header);
  }
  for (int row = 0; row < rows; ++row) {
    for (int column = 0; column < columns; ++column) {
      const QString cell = model->index(row, column).data().toString();
      const int entry = row * columns + column;
      if (!cell.isEmpty()) visit(entry, ListPart::Entry, std::string(kModelItems) + "[" + std::to_string(entry) + "]", cell);
    }
  }
}

}  // namespace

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
  addTranslatedTexts(
      [window](const TextVisit& visit) {
        // Every text the writer's rules name, on any widget or action of
        // the window: those inside Qt's own widgets (menus of a menu bar,
        // the actions of a menu) show tr() texts as well.
        detail::WindowTextWalk walk(window, defaultControlProps());
        for (QObject* object : textObjectsOf(window)) {
          // The message a program shows in its status bar, by the text it came from.
          if (auto* bar = qobject_cast<QStatusBar*>(object); bar && !bar->currentMessage().isEmpty()) {
            visit(bar, -1, ListPart::Entry, kStatusMessage, bar->currentMessage());
          }
          if (auto* view = qobject_cast<QAbstractItemView*>(object)) {
            forEachModelText(view, [&](int listIndex, ListPart part, const std::string& path, const QString& shown) {
              visit(view, listIndex, part, path, shown);
            });
          }
          walk.forEachText(object, [&](const std::string& path, const QString& shown) {
            visit(object, listIndexOfKey(path), listPartOfPath(path), path, shown);
          });
        }
      },
      texts);
  return texts;
}

std::vector<ShownText> QtLayerTexts::textsOfScene(QWindow* window) {
  SceneElements* scene = sceneElements();
  if (!window || !scene || !scene->drawsIn(window)) return {};
  std::vector<ShownText> texts = scene->namedTextsOf(window);
  addTranslatedTexts(
      [&](const TextVisit& visit) {
        scene->forEachShownText(window, [&](QObject* element, const std::string& path, const QString& shown) {
          visit(element, listIndexOfKey(path), ListPart::Entry, path, shown);
        });
      },
      texts);
  return texts;
}

void QtLayerTexts::addTranslatedTexts(const TextWalk& walk, std::vector<ShownText>& texts) {
  const Translator* translator = switcher_ ? switcher_->translator() : nullptr;
  SourceMatcher sources(translator);
  // A [Strings] text is the program's own choice of text: it stands for the
  // window's key on the same place, which would make a section for it.
  for (const auto& [id, given] : askedStrings_) {
    sources.addExact(given, {std::string(LF::kStringsSection), id.toStdString()});
  }
  for (const auto& [id, asked] : askedPlurals_) {
    sources.addExact(asked.second, {std::string(LF::kStringsSection), id.toStdString(), asked.first});
  }
  // What each text asked for through tr() shows now, as the translator
  // answers it (the source text where it has no translation). A text
  // asked for with a number shows as many ways as there are numbers.
  const std::vector<TextCapture::Noted> asked =
      translator && translator->capture() ? translator->capture()->noted() : std::vector<TextCapture::Noted>();
  std::vector<std::pair<QString, Source>> patterns;
  for (const TextCapture::Noted& noted : asked) {
    const auto key = LF::FormatContextKey({noted.source, noted.disambiguation, std::nullopt});
    if (!key) continue;
    Source source{LF::ContextSectionFor(noted.context), *key};
    if (noted.plural) {
      sources.addPlural(noted, source);
      continue;
    }
    QString shown = translator->translate(noted.context.c_str(), noted.source.c_str(),
                                          noted.disambiguation.empty() ? nullptr : noted.disambiguation.c_str());
    if (shown.isEmpty()) shown = QString::fromStdString(noted.source);
    sources.addExact(shown, source);
    patterns.emplace_back(shown, source);
  }
  for (auto& [pattern, source] : patterns) sources.addPattern(pattern, std::move(source));
  if (sources.empty()) return;

  const auto add = [&](QObject* object, int listIndex, ListPart part, const std::string& path, const QString& shown) {
    const std::optional<Source> found = sources.match(shown);
    if (!found) return;
    if (found->section == LF::kStringsSection) {
      std::erase_if(texts, [&](const ShownText& t) {
        return t.object == object && t.path == path && LF::SectionKindOf(t.section) == LF::SectionKind::Window;
      });
    }
    ShownText text{found->section, found->key, object, listIndex, shown, path, part};
    text.number = found->number;
    text.filledIn = found->filledIn;
    texts.push_back(std::move(text));
  };
  walk(add);
}

QString QtLayerTexts::languageFile() const { return switcher_ ? switcher_->languageFile() : QString(); }

void QtLayerTexts::applyAgain() {
  if (switcher_ && !switcher_->languageFile().isEmpty()) switcher_->setLanguageFile(switcher_->languageFile());
}

void QtLayerTexts::show(const ShownText& text, const QString& value) {
  if (!text.object) return;
  // A [Strings] text is known by what it shows: a message box the program
  // built once shows the saved text from now on, still under its key.
  if (text.section == LF::kStringsSection) {
    const QString id = QString::fromStdString(text.key);
    if (text.number < 0) {
      askedStrings_[id] = value;
    } else {
      askedPlurals_[id] = {text.number, value};
    }
  }
  if (auto* bar = qobject_cast<QStatusBar*>(text.object); bar && text.path == kStatusMessage) {
    bar->showMessage(value);
    return;
  }
  if (auto* view = qobject_cast<QAbstractItemView*>(text.object); view && view->model() && text.listIndex >= 0) {
    QAbstractItemModel* model = view->model();
    if (text.path.starts_with(kModelHeader)) {
      model->setHeaderData(text.listIndex, Qt::Horizontal, value);
      return;
    }
    if (text.path.starts_with(kModelItems) && model->columnCount() > 0) {
      const int columns = model->columnCount();
      model->setData(model->index(text.listIndex / columns, text.listIndex % columns), value);
      return;
    }
  }
  if (SceneElements* scene = sceneElementsOf(text.object)) {
    scene->show(text, value);
    return;
  }
  detail::TextPaths paths;
  if (const auto target = paths.resolve(text.object, text.path)) detail::TextPaths::write(*target, value);
}

}  // namespace ml::translator
