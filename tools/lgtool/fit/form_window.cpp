// A stored form definition (.dfm) built as a plain TForm: the form's own
// class and event handlers belong to its program, so the root is read as a
// TForm and every event binding is left out. The form's language component
// then applies the file, and TextFit measures every page.
#include <QApplication>

#include <filesystem>
#include <memory>

#include "MultiLanguages.h"
#include "exceptions.h"
#include "file_content.h"
#include "formparser.h"
#include "formreader.h"
#include "language_keys.h"
#include "forms.h"
#include "qt_window_measure.h"
#include "registercomponents.h"
#include "registerclasses.h"
#include "shown_text_key.h"
#include "textfit.h"
#include "textfitbatch.h"
#include "typinfo.h"

namespace {

// Leaves out the properties that bind event handlers.
void DropEventBindings(TDefObject& object, const TClassInfo& cls) {
  std::erase_if(object.Properties, [&cls](const TDefProperty& property) {
    const TPropInfo* info = cls.FindProp(property.Path.substr(0, property.Path.find('.')));
    return info && info->Kind == TTypeKind::tkMethod;
  });
  for (TDefObject& child : object.Children) {
    if (const TClassInfo* childClass = FindClass(child.ClassName)) DropEventBindings(child, *childClass);
  }
}

}  // namespace

WindowFit MeasureFormDefinition(const std::string& definition, const std::string& languageFile) {
  WindowFit fit;
  RegisterStandardClasses();
  RegisterLanguageComponents();
  const std::optional<std::string> text = ReadFileContent(definition);
  if (!text) {
    fit.error = "cannot read " + definition;
    return fit;
  }
  auto form = std::make_unique<TForm>(nullptr);
  try {
    TDefObject root = ParseFormDefinition(*text, definition);
    root.ClassName = form->ClassName();
    DropEventBindings(root, form->ClassType());
    TextFit::Batch fits;
    ReadComponentDefinition(root, form.get(), definition);
    fits.End();
  } catch (const Exception& e) {
    fit.error = e.Message();
    return fit;
  }
  fit.section = form->Name();
  auto* languages = new TMultiLanguages(form.get());
  languages->SetLanguageFile(std::filesystem::absolute(languageFile).string());
  form->Show();
  QApplication::processEvents();

  const IniDocument file(ReadFileContent(languageFile).value_or(std::string()));
  file.ForEachEntry(fit.section, [&](std::string_view key, std::string_view) {
    const auto parts = LanguageFile::ParseWindowKey(key);
    const std::string object(parts ? parts->name : key);
    if (SameText(object, form->Name()) || form->FindComponent(object)) fit.placedKeys.emplace_back(key);
  });
  for (const TextFit::Finding& found : TextFit::ReportEveryPage(form.get())) {
    if (found.What != TextFit::Finding::Problem::Clipped) continue;
    std::vector<std::string> names;
    if (found.Component) names.push_back(found.Component->Name());
    names.push_back(form->Name());
    const std::string key = KeyOfShownText(file, fit.section, names, found.Text);
    if (key.empty()) continue;  // a text of the form's own, not the file's
    std::string where = found.Component ? found.Component->Name() : form->Name();
    if (!found.Item.empty()) where += " (" + found.Item + ")";
    fit.cut.push_back({key, where, found.Needed, found.Available});
  }
  return fit;
}
