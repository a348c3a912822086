/*
 * Shows a list as a flat QTreeWidget whose header follows a collection of columns. A column setter
 * that really changes something calls Changed, and the collection's callback then runs
 * ShowColumns, which compares the tree with the collection and updates only what differs.
 */
#include "listview.h"

#include <QHeaderView>
#include <QTreeWidget>

#include "published.h"

const TEnumInfo ViewStyleEnumInfo{{"vsIcon", "vsSmallIcon", "vsList", "vsReport"}};

// ---- TListColumn --------------------------------------------------------------

const TClassInfo& TListColumn::StaticClass() {
  static const TClassInfo info = ClassDef<TListColumn>("TListColumn").WithProps({
      Published::String<TListColumn>("Caption", &TListColumn::Caption, &TListColumn::SetCaption),
      Published::Integer<TListColumn>("Width", &TListColumn::Width, &TListColumn::SetWidth),
  });
  return info;
}

// The members are initialised before the body runs, so the column has its default values when it
// is declared ready.
TListColumn::TListColumn(TCollection* collection) : TShownItem(collection) { Ready(); }

void TListColumn::SetCaption(const std::string& caption) {
  if (caption == caption_) return;
  caption_ = caption;
  Changed();
}

void TListColumn::SetWidth(int width) {
  if (width == width_) return;
  width_ = width;
  Changed();
}

// ---- TListView ----------------------------------------------------------------

const TClassInfo& TListView::StaticClass() {
  static const TClassInfo info = ClassDef<TListView>("TListView").WithProps({
      Published::Object<TListView, TListColumns>("Columns", &TListView::Columns, &TListView::SetColumns),
      Published::Enumeration<TListView>("ViewStyle", ViewStyleEnumInfo, &TListView::ViewStyle,
                                        &TListView::SetViewStyle),
  });
  return info;
}

namespace {
QTreeWidget* NewReportView() {
  auto* tree = new QTreeWidget;
  // Rows are not meant to have children, so the space for expand marks at the left is dropped.
  tree->setRootIsDecorated(false);
  // A tree stretches its last column by default, which would override the width stored for it.
  tree->header()->setStretchLastSection(false);
  return tree;
}
}  // namespace

TListView::TListView(TComponent* owner) : TWinControl(owner, NewReportView()) {
  columns_ = std::make_unique<TListColumns>(this, [this] { ShowColumns(); });
  // Run once by hand so that a list without columns starts with its header hidden.
  ShowColumns();
}

TListView::~TListView() = default;

QTreeWidget* TListView::Tree() const { return WidgetAs<QTreeWidget>(); }

void TListView::SetColumns(TListColumns* columns) { columns_->Assign(columns); }

void TListView::ShowColumns() {
  QTreeWidget* tree = Tree();
  if (!tree || !columns_) return;
  const int count = columns_->ReadyCount();
  // A tree always has a column; without columns its header is hidden.
  if (tree->columnCount() != std::max(count, 1)) tree->setColumnCount(std::max(count, 1));
  // Depends on the real count, not on the tree's: with no columns the tree still has one, and the
  // loop below leaves it untouched.
  tree->setHeaderHidden(count == 0);
  QTreeWidgetItem* header = tree->headerItem();
  for (int i = 0; i < count; ++i) {
    const TListColumn* column = columns_->Items(i);
    const QString caption = QString::fromStdString(column->Caption());
    // Captions are matched by position, so after a deletion in the middle the later ones move one
    // column to the left.
    if (header->text(i) != caption) header->setText(i, caption);
    if (tree->columnWidth(i) != column->Width()) tree->setColumnWidth(i, column->Width());
  }
}
