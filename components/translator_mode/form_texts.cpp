#include "form_texts.h"

#include <QAbstractButton>
#include <QFile>
#include <QLabel>
#include <QStackedWidget>
#include <QTabWidget>
#include <QWidget>
#include <map>

#include "MLDesignUtil.h"
#include "MultiLanguages.h"
#include "controls.h"
#include "forms.h"
#include "menus.h"
#include "ml_local_path.h"
#include "sysutils.h"
#include "valedit.h"

namespace LF = LanguageFile;

namespace ml::translator {

namespace {

// Where the component's text is drawn: its widget, its menu entry's action,
// or for a page of a tab control, its tab.
std::pair<QObject*, int> whereShown(TComponent* component) {
  if (auto* item = dynamic_cast<TMenuItem*>(component)) return {item->Action(), -1};
  auto* control = dynamic_cast<TControl*>(component);
  QWidget* widget = control ? control->Widget() : nullptr;
  if (!widget) return {nullptr, -1};
  // QTabWidget keeps its pages in an inner QStackedWidget, so a page is recognised by its parent
  // and grandparent. The third page gives {tabs, 2}, because the tab bar draws its caption, not
  // the page.
  auto* stack = qobject_cast<QStackedWidget*>(widget->parentWidget());
  auto* tabs = stack ? qobject_cast<QTabWidget*>(stack->parentWidget()) : nullptr;
  if (tabs && tabs->indexOf(widget) >= 0) return {tabs, tabs->indexOf(widget)};
  return {widget, -1};
}

// Where a list view draws the entry: a value list editor's lines are its
// rows, its title captions its column headers.
void placeInView(TComponent* component, std::string_view path, ShownText& text) {
  if (!dynamic_cast<TValueListEditor*>(component)) return;
  if (path.starts_with("TitleCaptions.")) {
    text.part = ListPart::Header;
  } else {
    text.entryIsRow = true;
  }
}

// A text the program took from [Strings]: its identifier and number.
struct AskedString {
  std::string id;
  std::int64_t n = -1;
};

class FormTexts : public TextSource {
 public:
  explicit FormTexts(TMultiLanguages& languages) : languages_(languages) {
    TGenLangFile::GetSpecControllist(&rules_);
    languages_.SetStringAsked([this](const std::string& id, std::int64_t n, const std::string& given) {
      if (!given.empty()) asked_[given] = {id, n};
    });
  }
  ~FormTexts() override { languages_.SetStringAsked({}); }

  std::vector<ShownText> textsOf(QWidget* window) override {
    std::vector<ShownText> texts;
    TForm* form = ownerForm();
    if (!form || !window) return texts;
    // A message box the program built from [Strings]: those keys.
    if (form->Widget() != window) return stringsShownIn(window);
    LF::FormTextWalk(rules_).Form(form, [&](const std::string& key, const std::string& text) {
      if (text.empty()) return;
      TComponent* component = componentOf(form, key);
      const auto [object, tab] = component ? whereShown(component) : std::pair<QObject*, int>{};
      if (!object) return;
      // Each item of a list is an entry of the control's list.
      const int index = tab >= 0 ? tab : listIndexOfKey(key);
      const auto parts = LF::ParseWindowKey(key);
      texts.push_back({form->Name(), key, object, index, QString::fromStdString(text),
                       parts ? std::string(parts->path) : std::string()});
      placeInView(component, texts.back().path, texts.back());
      // A text the program put there from [Strings] (a status panel's
      // count) is that string's, not the window key's, which it overwrites.
      if (const auto found = asked_.find(text); found != asked_.end()) {
        texts.back().section = LF::kStringsSection;
        texts.back().key = found->second.id;
        texts.back().number = found->second.n;
      }
    });
    return texts;
  }

  QString languageFile() const override { return ml::qtPath(languages_.LanguageFile()); }

  void applyAgain() override { languages_.Refresh(ownerForm()); }

  void show(const ShownText& text, const QString& value) override {
    if (text.section == LF::kStringsSection) {
      showString(text, value);
      return;
    }
    TForm* form = ownerForm();
    TComponent* component = form ? componentOf(form, text.key) : nullptr;
    if (component) languages_.SetObjectProp(component, text.path, value.toStdString());
  }

 private:
  std::vector<ShownText> stringsShownIn(QWidget* window) const {
    std::vector<ShownText> texts;
    const auto add = [&](QObject* object, const std::string& path, const QString& shown) {
      const auto found = asked_.find(shown.toStdString());
      if (found == asked_.end()) return;
      ShownText text{LF::kStringsSection, found->second.id, object, -1, shown, path};
      text.number = found->second.n;
      texts.push_back(std::move(text));
    };
    add(window, "windowTitle", window->windowTitle());
    for (QLabel* label : window->findChildren<QLabel*>()) add(label, "text", label->text());
    for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) add(button, "text", button->text());
    return texts;
  }

  // Where the program put a free string: the Qt widget, or the component
  // whose widget shows it, through the text's path there.
  void showString(const ShownText& text, const QString& value) {
    // Known by what it shows: a message box built once shows the saved text.
    asked_[value.toStdString()] = {text.key, text.number};
    if (auto* label = qobject_cast<QLabel*>(text.object); label && text.path == "text") return label->setText(value);
    if (auto* button = qobject_cast<QAbstractButton*>(text.object); button && text.path == "text") {
      return button->setText(value);
    }
    auto* widget = qobject_cast<QWidget*>(text.object);
    if (widget && text.path == "windowTitle") return widget->setWindowTitle(value);
    TForm* form = ownerForm();
    if (!form) return;
    for (int i = 0; i < form->ComponentCount(); ++i) {
      TComponent* component = form->Components(i);
      if (whereShown(component).first == text.object) {
        languages_.SetObjectProp(component, text.path, value.toStdString());
        return;
      }
    }
  }

  TForm* ownerForm() const { return dynamic_cast<TForm*>(languages_.Owner()); }

  static TComponent* componentOf(TForm* form, const std::string& key) {
    const auto parts = LF::ParseWindowKey(key);
    if (!parts) return nullptr;
    // The form is not among the components it owns, so its own name is matched before
    // FindComponent.
    if (SameText(parts->name, form->Name())) return form;
    return form->FindComponent(parts->name);
  }

  TMultiLanguages& languages_;
  TStringList rules_;
  std::map<std::string, AskedString> asked_;  // as the program got it -> the string
};

}  // namespace

std::unique_ptr<TextSource> formTexts(TMultiLanguages& languages) { return std::make_unique<FormTexts>(languages); }

}  // namespace ml::translator
