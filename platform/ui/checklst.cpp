/*
 * Reads and writes the check marks held by Qt's list items, through one lookup that checks the
 * index.
 */
#include "checklst.h"

#include <QListWidget>

#include "published.h"
#include "sysutils.h"

const TClassInfo& TCheckListBox::StaticClass() {
  static const TClassInfo info = ClassDef<TCheckListBox>("TCheckListBox");
  return info;
}

namespace {
QListWidgetItem* ItemAt(QListWidget* list, int index) {
  // item() gives null past the last line, so one test covers both ends: with 3 lines, -1 and 3
  // both throw.
  QListWidgetItem* item = list && index >= 0 ? list->item(index) : nullptr;
  if (!item) throw EListError("List index out of bounds (" + IntToStr(index) + ")");
  return item;
}
}  // namespace

bool TCheckListBox::Checked(int index) const { return ItemAt(ListWidget(), index)->checkState() == Qt::Checked; }

void TCheckListBox::SetChecked(int index, bool checked) {
  ItemAt(ListWidget(), index)->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
}
