/*
 * Builds a window with a table of orders, menus and a tool bar, and sets the texts of its lasting
 * widgets in retranslate. The constructor makes them without texts and ends with that call, which
 * a LanguageChange event repeats. Selection changes update the status bar count through
 * showSelection, and the delete action asks through one reused message box.
 */
#include "order_window.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QStandardItemModel>
#include <QStatusBar>
#include <QTableView>
#include <QToolBar>

namespace {

struct Order {
  const char* customer;
  int quantity;
  double price;
};
constexpr Order kOrders[] = {
    {"Aster & Co.", 12, 1499.5}, {"Birke GmbH", 3, 89.9}, {"Cedar Ltd", 250, 12.25}, {"Dattel SA", 1, 4200.0},
};

}  // namespace

OrderWindow::OrderWindow(QWidget* parent) : QMainWindow(parent) {
  fileMenu_ = menuBar()->addMenu(QString());
  newAction_ = fileMenu_->addAction(QString());
  newAction_->setShortcut(QKeySequence::New);
  deleteAction_ = fileMenu_->addAction(QString());
  deleteAction_->setShortcut(QKeySequence::Delete);
  fileMenu_->addSeparator();
  quitAction_ = fileMenu_->addAction(QString(), qApp, &QApplication::closeAllWindows);
  editMenu_ = menuBar()->addMenu(QString());
  // The same action object sits in both menus and the tool bar, so one setText changes it in all
  // of them.
  editMenu_->addAction(deleteAction_);
  languageMenu_ = menuBar()->addMenu(QString());
  helpMenu_ = menuBar()->addMenu(QString());
  aboutAction_ = helpMenu_->addAction(QString(), this, [this] {
    QMessageBox::about(this, tr("About Orders"), tr("Orders keeps the orders of your customers."));
  });
  aboutQtAction_ = helpMenu_->addAction(QString(), qApp, &QApplication::aboutQt);

  toolBar_ = addToolBar(QString());
  toolBar_->addAction(newAction_);
  toolBar_->addAction(deleteAction_);

  orders_ = new QStandardItemModel(0, 3, this);
  for (const Order& order : kOrders) {
    // Columns 1 and 2 get items at once, since retranslate calls setText on what item() returns,
    // which is null for a cell without one.
    orders_->appendRow({new QStandardItem(QString::fromUtf8(order.customer)), new QStandardItem(),
                        new QStandardItem()});
  }
  table_ = new QTableView(this);
  table_->setModel(orders_);
  table_->setSelectionBehavior(QAbstractItemView::SelectRows);
  table_->horizontalHeader()->setStretchLastSection(true);
  table_->selectRow(0);
  // Adds row 2 to the selection without clearing row 0, so the window starts with two orders
  // selected.
  table_->selectionModel()->select(orders_->index(2, 0),
                                   QItemSelectionModel::Select | QItemSelectionModel::Rows);
  setCentralWidget(table_);
  selection_ = new QLabel(this);
  statusBar()->addPermanentWidget(selection_);
  // Connected after setModel, which gives the view a new selection model; an earlier connection
  // would stay on the old one.
  connect(table_->selectionModel(), &QItemSelectionModel::selectionChanged, this, &OrderWindow::showSelection);
  connect(deleteAction_, &QAction::triggered, this, &OrderWindow::deleteSelected);

  deleteQuestion_ = new QMessageBox(QMessageBox::Question, QString(), QString(),
                                    QMessageBox::Yes | QMessageBox::Cancel, this);
  // Comes last because it writes to the menus, actions, model and labels made above.
  retranslate();
}

void OrderWindow::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LanguageChange) retranslate();
  QMainWindow::changeEvent(event);
}

void OrderWindow::retranslate() {
  setWindowTitle(tr("Orders"));
  fileMenu_->setTitle(tr("&File"));
  newAction_->setText(tr("&New order"));
  newAction_->setStatusTip(tr("Adds an empty order"));
  // The second argument is a disambiguation, part of the lookup, that sets this Delete apart from
  // others with the same source text.
  deleteAction_->setText(tr("&Delete", "order"));
  deleteAction_->setStatusTip(tr("Deletes the selected orders"));
  quitAction_->setText(tr("&Quit"));
  editMenu_->setTitle(tr("&Edit"));
  languageMenu_->setTitle(tr("&Language"));
  helpMenu_->setTitle(tr("&Help"));
  aboutAction_->setText(tr("&About Orders"));
  aboutQtAction_->setText(tr("About &Qt"));
  toolBar_->setWindowTitle(tr("Orders tool bar"));
  orders_->setHorizontalHeaderLabels({tr("Customer"), tr("Quantity"), tr("Total")});
  // Numbers and money in the language's own way (the default locale).
  const QLocale locale;
  for (int row = 0; row < orders_->rowCount(); ++row) {
    const Order& order = kOrders[row];
    orders_->item(row, 1)->setText(locale.toString(order.quantity));
    // The total comes from quantity and unit price: 12 at 1499.5 give 17994. The euro sign is
    // fixed, while digits and layout follow the locale.
    orders_->item(row, 2)->setText(locale.toCurrencyString(order.quantity * order.price, QStringLiteral("€")));
  }
  deleteQuestion_->setWindowTitle(tr("Orders"));
  deleteQuestion_->setText(tr("Delete the selected orders?"));
  deleteQuestion_->setInformativeText(tr("Deleted orders cannot be restored."));
  statusBar()->showMessage(tr("Ready"));
  showSelection();
}

void OrderWindow::showSelection() {
  const int rows = static_cast<int>(table_->selectionModel()->selectedRows().size());
  // The row count replaces %n and selects the plural form in a translation.
  selection_->setText(tr("%n order(s) selected", nullptr, rows));
}

void OrderWindow::deleteSelected() {
  // exec() waits for the answer; Cancel or Escape leaves the orders as they are.
  if (deleteQuestion_->exec() != QMessageBox::Yes) return;
  const QModelIndexList rows = table_->selectionModel()->selectedRows();
  for (auto row = rows.rbegin(); row != rows.rend(); ++row) orders_->removeRow(row->row());
  statusBar()->showMessage(tr("%n order(s) deleted", nullptr, static_cast<int>(rows.size())), 3000);
}
