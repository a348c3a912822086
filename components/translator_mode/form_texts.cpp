#include "form_texts.h"

#include <QStackedWidget>
#include <QTabWidget>
#include <QWidget>

#include "MLDesignUtil.h"
#include "MultiLanguages.h"
#include "controls.h"
#include "forms.h"
#include "menus.h"
#include "ml_local_path.h"
#include "sysutils.h"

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
  auto* stack = qobject_cast<QStackedWidget*>(widget->parentWidget());
  auto* tabs = stack ? qobject_cast<QTabWidget*>(stack->parentWidget()) : nullptr;
  if (tabs && tabs->indexOf(widget) >= 0) return {tabs, tabs->indexOf(widget)};
  return {widget, -1};
}

class FormTexts : public TextSource {
 public:
  explicit FormTexts(TMultiLanguages& languages) : languages_(languages) {
    TGenLangFile::GetSpecControllist(&rules_);
  }

  std::vector<ShownText> textsOf(QWidget* window) override {
    std::vector<ShownText> texts;
    TForm* form = ownerForm();
    if (!form || !window || form->Widget() != window) return texts;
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
    });
    return texts;
  }

  QString languageFile() const override { return ml::qtPath(languages_.LanguageFile()); }

  void applyAgain() override { languages_.Refresh(ownerForm()); }

  void show(const ShownText& text, const QString& value) override {
    TForm* form = ownerForm();
    TComponent* component = form ? componentOf(form, text.key) : nullptr;
    if (component) languages_.SetObjectProp(component, text.path, value.toStdString());
  }

 private:
  TForm* ownerForm() const { return dynamic_cast<TForm*>(languages_.Owner()); }

  static TComponent* componentOf(TForm* form, const std::string& key) {
    const auto parts = LF::ParseWindowKey(key);
    if (!parts) return nullptr;
    if (SameText(parts->name, form->Name())) return form;
    return form->FindComponent(parts->name);
  }

  TMultiLanguages& languages_;
  TStringList rules_;
};

}  // namespace

std::unique_ptr<TextSource> formTexts(TMultiLanguages& languages) { return std::make_unique<FormTexts>(languages); }

}  // namespace ml::translator
