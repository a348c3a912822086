/*
 * Builds the whole window in one constructor run: menus and their shared actions, a tool bar, a
 * model filled from a fixed table, two tabs and the status bar. Actions come first because the
 * tool bar and the removal question reuse them, and the model is filled before its rows are
 * counted. Widgets made without a parent get one when a layout, tab widget or window takes them
 * in.
 */
#include "library_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QStandardItemModel>
#include <QStatusBar>
#include <QTabWidget>
#include <QToolBar>
#include <QTreeView>
#include <QVBoxLayout>

namespace {

struct Book {
  const char* title;
  const char* author;
  int year;
  bool onLoan;
};
// Each entry becomes one model row; Kokoro, with onLoan true, reads "On loan" in the fourth
// column, the other two "On the shelf".
constexpr Book kBooks[] = {
    {"Middlemarch", "George Eliot", 1871, false},
    {"Kokoro", "Natsume Soseki", 1914, true},
    {"Season of Migration to the North", "Tayeb Salih", 1966, false},
};

}  // namespace

LibraryWindow::LibraryWindow(const QString& reader, QWidget* parent) : QMainWindow(parent) {
  setWindowTitle(tr("Library"));

  QMenu* fileMenu = menuBar()->addMenu(tr("&File"));
  QAction* addBook = fileMenu->addAction(tr("&Add book..."));
  addBook->setStatusTip(tr("Adds a book to the library"));
  QAction* removeBook = fileMenu->addAction(tr("&Remove book"));
  removeBook->setToolTip(tr("Removes the selected book"));
  fileMenu->addSeparator();
  fileMenu->addAction(tr("&Quit"), qApp, &QApplication::closeAllWindows);
  QMenu* helpMenu = menuBar()->addMenu(tr("&Help"));
  // These texts are looked up at each click, not once when the window is built.
  helpMenu->addAction(tr("&About Library"), this, [this] {
    QMessageBox::about(this, tr("About Library"), tr("Library keeps the books you lend."));
  });
  helpMenu->addAction(tr("About &Qt"), qApp, &QApplication::aboutQt);

  QToolBar* tools = addToolBar(tr("Books"));
  tools->addAction(addBook);
  tools->addAction(removeBook);

  books_ = new QStandardItemModel(0, 4, this);
  books_->setHorizontalHeaderLabels({tr("Title"), tr("Author"), tr("Year"), tr("Where")});
  for (const Book& book : kBooks) {
    books_->appendRow({new QStandardItem(QString::fromUtf8(book.title)), new QStandardItem(QString::fromUtf8(book.author)),
                       new QStandardItem(QString::number(book.year)),
                       new QStandardItem(book.onLoan ? tr("On loan") : tr("On the shelf"))});
  }
  auto* tree = new QTreeView;
  tree->setModel(books_);
  tree->setRootIsDecorated(false);
  tree->header()->setStretchLastSection(true);
  // Needs the model set first: without its columns the header has no section 0 to resize.
  tree->setColumnWidth(0, 220);

  auto* search = new QWidget;
  auto* group = new QGroupBox(tr("Find a book"));
  auto* form = new QFormLayout(group);
  auto* words = new QLineEdit;
  words->setPlaceholderText(tr("Title or author"));
  form->addRow(tr("Words:"), words);
  auto* field = new QComboBox;
  field->addItems({tr("Every field"), tr("Title"), tr("Author")});
  form->addRow(tr("Look in:"), field);
  form->addRow(new QCheckBox(tr("Only books on loan")));
  (new QVBoxLayout(search))->addWidget(group);

  auto* tabs = new QTabWidget;
  tabs->addTab(tree, tr("Books"));
  tabs->addTab(search, tr("Search"));
  // Index 1 is the search tab, as the tree was added first; reordering the tabs moves this tip.
  tabs->setTabToolTip(1, tr("Find books by their words"));
  setCentralWidget(tabs);

  // The row count picks the plural form and replaces %n, here 3, so the rows must already be in
  // the model.
  count_ = new QLabel(tr("%n book(s)", nullptr, books_->rowCount()));
  statusBar()->addPermanentWidget(count_);
  statusBar()->showMessage(tr("Welcome, %1").arg(reader));

  removeQuestion_ = new QMessageBox(QMessageBox::Question, tr("Remove book"), tr("Remove the selected book?"),
                                    QMessageBox::Yes | QMessageBox::No, this);
  removeQuestion_->setInformativeText(tr("A removed book is gone from every list."));
  // The box is also the connection's context, so it must exist by now; open() returns without
  // waiting for the answer.
  connect(removeBook, &QAction::triggered, removeQuestion_, [this] { removeQuestion_->open(); });
}
