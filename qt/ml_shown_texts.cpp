/*
 * Walks the widgets, actions and item models of one window and offers the non-empty texts it finds
 * to a callback, setting whatever text comes back. replaceShownTexts first gathers widgets and
 * actions; replaceKinds then runs each through a table of getters and setters, and
 * replaceModelTexts goes through the model behind a view or combo box. Setting a text can run the
 * program's slots, so objects are held in QPointer meanwhile. The ShownTextsWalk passed in carries
 * the cell count and the models seen from one window to the next.
 */
#include "ml_shown_texts.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractProxyModel>
#include <QAction>
#include <QCommandLinkButton>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProgressBar>
#include <QSpinBox>
#include <QStatusBar>
#include <QTabBar>
#include <QTextEdit>
#include <QToolBox>
#include <QWizard>
#include <QWizardPage>
#include <vector>

namespace ml::detail {

// Gives "item 3,0" for a cell, "tabText 2" for a list entry and "text" for a single text.
QString TextPlace::toString() const {
  QString place = QString::fromLatin1(name);
  if (row >= 0 && column >= 0) return place + QStringLiteral(" %1,%2").arg(row).arg(column);
  if (row >= 0) return place + QStringLiteral(" %1").arg(row);
  return place;
}

namespace {

// One kind of text: a single one (count null) or a list by index.
struct ShownTextKind {
  // The row applies to objects whose class is this one or derives from it.
  const QMetaObject* objectClass;
  const char* name;
  QString (*get)(QObject*, int);
  void (*set)(QObject*, int, const QString&);
  int (*count)(QObject*) = nullptr;
};

// The cast is unchecked: replaceKinds calls a row's functions only after inherits() has confirmed
// objectClass.
template <class T>
T* widgetAs(QObject* object) {
  return static_cast<T*>(object);
}

// The accessors are template arguments, so the lambdas capture nothing and convert to the plain
// function pointers a row holds.
template <class T, QString (T::*Get)() const, void (T::*Set)(const QString&)>
ShownTextKind single(const char* name) {
  return {&T::staticMetaObject, name, [](QObject* o, int) { return (widgetAs<T>(o)->*Get)(); },
          [](QObject* o, int, const QString& text) { (widgetAs<T>(o)->*Set)(text); }};
}

template <class T, int (T::*Count)() const, QString (T::*Get)(int) const, void (T::*Set)(int, const QString&)>
ShownTextKind indexed(const char* name) {
  return {&T::staticMetaObject, name, [](QObject* o, int i) { return (widgetAs<T>(o)->*Get)(i); },
          [](QObject* o, int i, const QString& text) { (widgetAs<T>(o)->*Set)(i, text); },
          [](QObject* o) { return (widgetAs<T>(o)->*Count)(); }};
}

// The texts of widgets, by class; an object gets every row its class
// derives from, in this order.
const std::vector<ShownTextKind>& widgetKinds() {
  // Rows add up along the class hierarchy: a QCommandLinkButton gets the six QWidget rows, then
  // QAbstractButton's text, then its own description.
  static const std::vector<ShownTextKind> kinds = {
      single<QWidget, &QWidget::windowTitle, &QWidget::setWindowTitle>("windowTitle"),
      single<QWidget, &QWidget::toolTip, &QWidget::setToolTip>("toolTip"),
      single<QWidget, &QWidget::statusTip, &QWidget::setStatusTip>("statusTip"),
      single<QWidget, &QWidget::whatsThis, &QWidget::setWhatsThis>("whatsThis"),
      single<QWidget, &QWidget::accessibleName, &QWidget::setAccessibleName>("accessibleName"),
      single<QWidget, &QWidget::accessibleDescription, &QWidget::setAccessibleDescription>("accessibleDescription"),
      single<QAbstractButton, &QAbstractButton::text, &QAbstractButton::setText>("text"),
      single<QCommandLinkButton, &QCommandLinkButton::description, &QCommandLinkButton::setDescription>(
          "description"),
      single<QLabel, &QLabel::text, &QLabel::setText>("text"),
      single<QGroupBox, &QGroupBox::title, &QGroupBox::setTitle>("title"),
      single<QLineEdit, &QLineEdit::placeholderText, &QLineEdit::setPlaceholderText>("placeholderText"),
      single<QTextEdit, &QTextEdit::placeholderText, &QTextEdit::setPlaceholderText>("placeholderText"),
      single<QPlainTextEdit, &QPlainTextEdit::placeholderText, &QPlainTextEdit::setPlaceholderText>(
          "placeholderText"),
      single<QComboBox, &QComboBox::placeholderText, &QComboBox::setPlaceholderText>("placeholderText"),
      single<QAbstractSpinBox, &QAbstractSpinBox::specialValueText, &QAbstractSpinBox::setSpecialValueText>(
          "specialValueText"),
      single<QSpinBox, &QSpinBox::prefix, &QSpinBox::setPrefix>("prefix"),
      single<QSpinBox, &QSpinBox::suffix, &QSpinBox::setSuffix>("suffix"),
      single<QDoubleSpinBox, &QDoubleSpinBox::prefix, &QDoubleSpinBox::setPrefix>("prefix"),
      single<QDoubleSpinBox, &QDoubleSpinBox::suffix, &QDoubleSpinBox::setSuffix>("suffix"),
      single<QProgressBar, &QProgressBar::format, &QProgressBar::setFormat>("format"),
      // A tab widget's tabs are its tab bar's.
      indexed<QTabBar, &QTabBar::count, &QTabBar::tabText, &QTabBar::setTabText>("tabText"),
      indexed<QTabBar, &QTabBar::count, &QTabBar::tabToolTip, &QTabBar::setTabToolTip>("tabToolTip"),
      indexed<QTabBar, &QTabBar::count, &QTabBar::tabWhatsThis, &QTabBar::setTabWhatsThis>("tabWhatsThis"),
      indexed<QToolBox, &QToolBox::count, &QToolBox::itemText, &QToolBox::setItemText>("itemText"),
      indexed<QToolBox, &QToolBox::count, &QToolBox::itemToolTip, &QToolBox::setItemToolTip>("itemToolTip"),
      // A menu's title is its own action's text, walked with the actions.
      single<QMessageBox, &QMessageBox::text, &QMessageBox::setText>("text"),
      single<QMessageBox, &QMessageBox::informativeText, &QMessageBox::setInformativeText>("informativeText"),
      single<QMessageBox, &QMessageBox::detailedText, &QMessageBox::setDetailedText>("detailedText"),
      single<QWizardPage, &QWizardPage::title, &QWizardPage::setTitle>("title"),
      single<QWizardPage, &QWizardPage::subTitle, &QWizardPage::setSubTitle>("subTitle"),
      {&QWizard::staticMetaObject, "buttonText",
       [](QObject* o, int i) { return widgetAs<QWizard>(o)->buttonText(static_cast<QWizard::WizardButton>(i)); },
       [](QObject* o, int i, const QString& text) {
         widgetAs<QWizard>(o)->setButtonText(static_cast<QWizard::WizardButton>(i), text);
       },
       [](QObject*) { return static_cast<int>(QWizard::NStandardButtons); }},
      // The message shown now; one shown for a while stays until replaced.
      {&QStatusBar::staticMetaObject, "currentMessage", [](QObject* o, int) { return widgetAs<QStatusBar>(o)->currentMessage(); },
       [](QObject* o, int, const QString& text) { widgetAs<QStatusBar>(o)->showMessage(text); }},
  };
  return kinds;
}

// The texts of actions (menu entries, tool bar buttons, menus' titles).
// The text first: a tool tip or icon text Qt makes from it follows by itself.
const std::vector<ShownTextKind>& actionKinds() {
  static const std::vector<ShownTextKind> kinds = {
      single<QAction, &QAction::text, &QAction::setText>("text"),
      single<QAction, &QAction::iconText, &QAction::setIconText>("iconText"),
      single<QAction, &QAction::toolTip, &QAction::setToolTip>("toolTip"),
      single<QAction, &QAction::statusTip, &QAction::setStatusTip>("statusTip"),
      single<QAction, &QAction::whatsThis, &QAction::setWhatsThis>("whatsThis"),
  };
  return kinds;
}

// The roles of a model's cells and headers that hold texts a user reads.
constexpr int kTextRoles[] = {Qt::DisplayRole, Qt::ToolTipRole, Qt::StatusTipRole, Qt::WhatsThisRole};

// Only real strings count. A number or date in a cell gives an empty string, which is skipped, so
// data is not turned into text.
QString stringIn(const QVariant& value) {
  return value.typeId() == QMetaType::QString ? value.toString() : QString();
}

// The model whose data a view shows: through proxies, the one that holds it.
QAbstractItemModel* holdingModel(QAbstractItemModel* model) {
  // The limit of 16 ends the loop even if proxies refer to each other in a circle. A proxy without
  // a source model is returned itself.
  for (int hops = 0; hops < 16; ++hops) {
    auto* proxy = qobject_cast<QAbstractProxyModel*>(model);
    if (!proxy || !proxy->sourceModel()) break;
    model = proxy->sourceModel();
  }
  return model;
}

// Reads and sets the holding model, not the proxy, so rows and columns in a TextPlace are the
// holding model's, and rows a filter hides are reached too.
void replaceModelTexts(QObject* owner, QAbstractItemModel* shown, const ReplaceText& replace, ShownTextsWalk& walk) {
  QPointer<QAbstractItemModel> model = holdingModel(shown);
  if (!model || walk.modelsSeen.contains(model)) return;
  walk.modelsSeen.insert(model);
  const auto replaceOne = [&](const QString& text, const TextPlace& place) -> std::optional<QString> {
    // Empty texts never reach the callback, which counts each call as a text read.
    if (text.isEmpty()) return std::nullopt;
    return replace(owner, place, text);
  };
  for (const Qt::Orientation orientation : {Qt::Horizontal, Qt::Vertical}) {
    const int sections = orientation == Qt::Horizontal ? model->columnCount() : model->rowCount();
    for (int section = 0; section < sections && model; ++section) {
      for (const int role : kTextRoles) {
        // The section number goes into the row and column stays -1, so the place reads
        // "horizontalHeader 2".
        const TextPlace place{orientation == Qt::Horizontal ? "horizontalHeader" : "verticalHeader", section};
        if (auto text = replaceOne(stringIn(model->headerData(section, orientation, role)), place); text && model) {
          model->setHeaderData(section, orientation, *text, role);
        }
      }
    }
  }
  // Cells, each branch to its end; a parent a slot removed meanwhile is
  // left.
  std::vector<QPersistentModelIndex> parents;
  // The root is an invalid index, and so is a parent whose row was removed. This flag tells them
  // apart: the first round takes the root, later rounds skip invalid parents.
  bool root = true;
  while ((root || !parents.empty()) && model) {
    QModelIndex parent;
    if (!root) {
      parent = parents.back();
      parents.pop_back();
      if (!parent.isValid()) continue;
    }
    root = false;
    const int rows = model->rowCount(parent);
    const int columns = model->columnCount(parent);
    for (int row = 0; row < rows && model; ++row) {
      for (int column = 0; column < columns && model; ++column) {
        // Past the limit the loop goes on only to count: a flat table of 100000 rows and 3 columns
        // gives 200000 cells read and 100000 not read. Children of unread cells are neither
        // visited nor counted.
        if (walk.cellsRead >= ShownTextsWalk::kMaxCells) {
          ++walk.cellsNotRead;
          continue;
        }
        ++walk.cellsRead;
        const QModelIndex cell = model->index(row, column, parent);
        for (const int role : kTextRoles) {
          if (auto text = replaceOne(stringIn(model->data(cell, role)), TextPlace{"item", row, column}); text && model) {
            model->setData(cell, *text, role);
          }
        }
        // Children are looked for under column 0 only, where Qt's tree models usually keep them.
        // The persistent index follows its row if a slot inserts or removes others before the
        // branch is taken up.
        if (column == 0 && model && model->hasChildren(cell)) parents.emplace_back(cell);
      }
    }
  }
}

// Runs one object through the table rows its class fits. The callback and the setter can both lead
// to the object's deletion, so alive is tested before each row, each entry and each set.
void replaceKinds(QObject* object, const std::vector<ShownTextKind>& kinds, const ReplaceText& replace) {
  QPointer<QObject> alive(object);
  for (const ShownTextKind& kind : kinds) {
    if (!alive) return;
    if (!object->metaObject()->inherits(kind.objectClass)) continue;
    // A single text is one round with index 0, which its getter ignores. A list's length is taken
    // once, so entries added during the loop are not visited.
    const int count = kind.count ? kind.count(object) : 1;
    for (int i = 0; i < count && alive; ++i) {
      const QString shown = kind.get(object, i);
      if (shown.isEmpty()) continue;
      if (std::optional<QString> text = replace(object, TextPlace{kind.name, kind.count ? i : -1}, shown); text && alive) {
        kind.set(object, i, *text);
      }
    }
  }
}

// An object without the property gives an invalid QVariant, which reads as false.
bool keepsTexts(const QObject* object) { return object->property(kKeepTextsProperty).toBool(); }

}  // namespace

void replaceShownTexts(QWidget* window, const ReplaceText& replace, ShownTextsWalk& walk) {
  if (!window || keepsTexts(window)) return;
  // Found first, then changed: a text set may run the program's slots,
  // which may delete any of them.
  std::vector<QPointer<QWidget>> widgets;
  std::vector<QPointer<QAction>> actions;
  // One action can be in a menu, in a tool bar and among an object's children; it is processed
  // once.
  QSet<const QAction*> actionsSeen;
  const auto addAction = [&](QAction* action) {
    if (!action || keepsTexts(action) || actionsSeen.contains(action)) return;
    actionsSeen.insert(action);
    actions.emplace_back(action);
  };
  // Plain pointers will do here, as this first pass only reads and sets no text.
  std::vector<QObject*> pending{window};
  while (!pending.empty()) {
    QObject* object = pending.back();
    pending.pop_back();
    if (object->isWidgetType()) {
      auto* widget = static_cast<QWidget*>(object);
      widgets.emplace_back(widget);
      for (QAction* action : widget->actions()) addAction(action);
    } else if (auto* action = qobject_cast<QAction*>(object)) {
      addAction(action);
    }
    // Children that are neither widgets nor actions are descended into as well, since actions may
    // lie below them.
    const QObjectList& children = object->children();
    // Pushed in reverse because pending is a stack: children a, b go in as b, a, and a comes out
    // first, with all below it before b.
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
      QObject* child = *it;
      if (keepsTexts(child)) continue;
      // Other windows are walked as their own; a menu belongs to this one.
      if (child->isWidgetType() && static_cast<QWidget*>(child)->isWindow() && !qobject_cast<QMenu*>(child)) continue;
      pending.push_back(child);
    }
  }
  for (const QPointer<QWidget>& widget : widgets) {
    if (!widget) continue;
    replaceKinds(widget, widgetKinds(), replace);
    // Setting the widget's own texts may have deleted it, so it is tested again before its model
    // is asked for.
    if (!widget) continue;
    // The header views of a table or tree are item views on the same model. They come after their
    // parent in widgets, and modelsSeen keeps the model from being walked again for them.
    if (auto* view = qobject_cast<QAbstractItemView*>(widget.data()); view && view->model()) {
      replaceModelTexts(view, view->model(), replace, walk);
    } else if (auto* combo = qobject_cast<QComboBox*>(widget.data()); combo && combo->model()) {
      replaceModelTexts(combo, combo->model(), replace, walk);
    }
  }
  // Widgets' slots have run by now; an action they deleted is null here and is skipped.
  for (const QPointer<QAction>& action : actions) {
    if (action) replaceKinds(action, actionKinds(), replace);
  }
}

}  // namespace ml::detail
