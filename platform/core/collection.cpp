#include "collection.h"

#include <algorithm>

#include "published.h"
#include "sysutils.h"

const TClassInfo& TCollectionItem::StaticClass() {
  static const TClassInfo info = ClassDef<TCollectionItem>("TCollectionItem");
  return info;
}

const TClassInfo& TCollection::StaticClass() {
  static const TClassInfo info = ClassDef<TCollection>("TCollection");
  return info;
}

TCollectionItem::TCollectionItem(TCollection* collection) {
  if (collection) collection->InsertItem(this);
}

TCollectionItem::~TCollectionItem() {
  if (collection_) collection_->RemoveItem(this);
}

int TCollectionItem::Index() const {
  if (!collection_) return -1;
  const auto& items = collection_->items_;
  auto it = std::find(items.begin(), items.end(), this);
  return it == items.end() ? -1 : static_cast<int>(it - items.begin());
}

void TCollectionItem::Assign(const TPersistent* source) {
  if (!source || &source->ClassType() != &ClassType()) {
    TPersistent::Assign(source);
    return;
  }
  for (const TPropInfo* p : ClassType().Props()) {
    if (!p->IsWritable()) continue;
    if (IsStringKind(p->Kind)) SetStrProp(this, p, GetStrProp(source, p));
    else if (p->GetOrd) SetOrdProp(this, p, GetOrdProp(source, p));
    else if (p->Kind == TTypeKind::tkFloat) SetFloatProp(this, p, GetFloatProp(source, p));
  }
}

void TCollectionItem::Changed() {
  if (collection_) collection_->Changed(this);
}

TCollection::TCollection(const TClassInfo& itemClass, ItemFactory factory, TPersistent* owner)
    : itemClass_(itemClass), factory_(std::move(factory)), owner_(owner) {}

TCollection::~TCollection() {
  // No Update hooks while going: the owner may be half destroyed.
  updateCount_ = 1;
  while (!items_.empty()) {
    TCollectionItem* last = items_.back();
    items_.pop_back();
    last->collection_ = nullptr;
    delete last;
  }
}

TCollectionItem* TCollection::Add() { return factory_(this); }

TCollectionItem* TCollection::Items(int index) const {
  if (index < 0 || index >= Count()) {
    throw EListError("List index out of bounds (" + IntToStr(index) + ")");
  }
  return items_[static_cast<std::size_t>(index)];
}

void TCollection::Delete(int index) { delete Items(index); }

void TCollection::Clear() {
  if (items_.empty()) return;
  BeginUpdate();
  while (!items_.empty()) delete items_.back();
  EndUpdate();
}

void TCollection::InsertItem(TCollectionItem* item) {
  items_.push_back(item);
  item->collection_ = this;
  Added(item);
  Changed(nullptr);
}

void TCollection::RemoveItem(TCollectionItem* item) {
  Deleting(item);
  if (!items_.empty() && items_.back() == item) {
    items_.pop_back();
  } else {
    items_.erase(std::remove(items_.begin(), items_.end(), item), items_.end());
  }
  item->collection_ = nullptr;
  Changed(nullptr);
}

void TCollection::Changed(TCollectionItem* item) {
  if (updateCount_ == 0) Update(item);
}

void TCollection::BeginUpdate() { ++updateCount_; }

void TCollection::EndUpdate() {
  if (updateCount_ > 0 && --updateCount_ == 0) Update(nullptr);
}

void TCollection::Assign(const TPersistent* source) {
  const auto* other = dynamic_cast<const TCollection*>(source);
  if (!other) {
    TPersistent::Assign(source);
    return;
  }
  if (other == this) return;
  BeginUpdate();
  Clear();
  for (int i = 0; i < other->Count(); ++i) {
    TCollectionItem* from = other->Items(i);
    TCollectionItem* to = Add();
    to->Assign(from);
  }
  EndUpdate();
}

void TCollection::Added(TCollectionItem*) {}
void TCollection::Deleting(TCollectionItem*) {}
void TCollection::Update(TCollectionItem*) {}
