// A Qt Designer form (.ui) loaded with Qt's form loader, the language file
// applied as the Qt layer applies it (texts and the header's font), shown
// offscreen at its designed size and measured page by page. Its menus and
// containers tell which texts sit side by side.
#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QTabWidget>
#include <QUiLoader>

#include <memory>

#include "entry_table.h"
#include "loaded_file.h"
#include "ml_languagefile.h"
#include "ml_window_objects.h"
#include "qt_window_measure.h"
#include "shown_text_key.h"
#include "sysutils.h"
#include "widget_fit.h"

namespace {

// The key of a widget's own caption: "name.text" or "name.title".
std::string CaptionKey(const QObject* object) {
  const std::string name = object->objectName().toStdString();
  if (name.empty()) return {};
  if (qobject_cast<const QGroupBox*>(object) || qobject_cast<const QMenu*>(object)) return name + ".title";
  if (qobject_cast<const QAbstractButton*>(object) || qobject_cast<const QLabel*>(object) ||
      qobject_cast<const QAction*>(object)) {
    return name + ".text";
  }
  return {};
}

void AddGroup(std::vector<std::string> keys, std::vector<std::vector<std::string>>& groups) {
  std::erase(keys, std::string());
  if (keys.size() > 1) groups.push_back(std::move(keys));
}

// The texts shown side by side: each menu's items, the menu bar's menus,
// each container's controls, each tab widget's tabs.
std::vector<std::vector<std::string>> SiblingGroups(QWidget* window) {
  std::vector<std::vector<std::string>> groups;
  const auto menuItems = [](const QWidget* menu) {
    std::vector<std::string> keys;
    for (const QAction* action : menu->actions()) keys.push_back(action->menu() ? CaptionKey(action->menu()) : CaptionKey(action));
    return keys;
  };
  for (const QMenuBar* bar : window->findChildren<QMenuBar*>()) AddGroup(menuItems(bar), groups);
  for (const QMenu* menu : window->findChildren<QMenu*>()) AddGroup(menuItems(menu), groups);
  QList<QWidget*> containers = window->findChildren<QWidget*>();
  containers.prepend(window);
  for (const QWidget* container : containers) {
    std::vector<std::string> keys;
    for (const QWidget* child : container->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
      if (!qobject_cast<const QMenu*>(child)) keys.push_back(CaptionKey(child));
    }
    AddGroup(std::move(keys), groups);
  }
  for (const QTabWidget* tabs : window->findChildren<QTabWidget*>()) {
    std::vector<std::string> keys;
    for (int i = 0; i < tabs->count(); ++i) {
      keys.push_back(tabs->objectName().toStdString() + ".tabText[" + std::to_string(i) + "]");
    }
    AddGroup(std::move(keys), groups);
  }
  return groups;
}

// The widget and its parents up to the window, by name: the objects whose
// key may hold a text it shows.
std::vector<std::string> NamesUp(const QWidget* widget, const QWidget* window) {
  std::vector<std::string> names;
  for (const QWidget* w = widget; w; w = w == window ? nullptr : w->parentWidget()) {
    if (!w->objectName().isEmpty()) names.push_back(w->objectName().toStdString());
  }
  return names;
}

}  // namespace

WindowFit MeasureDesignerForm(const std::string& definition, const std::string& languageFile) {
  WindowFit fit;
  QFile form(QString::fromStdString(definition));
  if (!form.open(QIODevice::ReadOnly)) {
    fit.error = "cannot read " + definition;
    return fit;
  }
  QUiLoader loader;
  const std::unique_ptr<QWidget> window(loader.load(&form));
  if (!window) {
    fit.error = definition + ": " + loader.errorString().toStdString();
    return fit;
  }
  fit.section = ml::detail::WindowObjects::sectionName(window.get()).toStdString();
  const ml::ApplyReport applied = ml::applyLanguageFile(window.get(), QString::fromStdString(languageFile));
  window->show();
  QApplication::processEvents();

  const std::optional<LoadedFile> file = LoadFile(languageFile);
  if (!file) {
    fit.error = "cannot read " + languageFile;
    return fit;
  }
  const EntryTable table(file->document);
  if (const SectionEntries* section = table.Find(fit.section)) {
    for (const EntryInfo& entry : section->entries) {
      const bool unmatched = applied.unmatchedKeys.contains(QString::fromUtf8(entry.key().data(), static_cast<qsizetype>(entry.key().size())),
                                                            Qt::CaseInsensitive);
      if (!unmatched) fit.placedKeys.emplace_back(entry.key());
    }
  }
  fit.siblingGroups = SiblingGroups(window.get());
  for (const WidgetFit::Finding& found : WidgetFit::ReportEveryPage(window.get())) {
    if (found.What != WidgetFit::Finding::Problem::Clipped) continue;
    const std::vector<std::string> names = NamesUp(found.Widget, window.get());
    const std::string key = KeyOfShownText(file->document, fit.section, names, found.Text);
    if (key.empty()) continue;  // a text of the form's own, not the file's
    std::string where = names.empty() ? fit.section : names.front();
    if (!found.Item.empty()) where += " (" + found.Item + ")";
    fit.cut.push_back({key, where, found.Needed, found.Available});
  }
  return fit;
}
