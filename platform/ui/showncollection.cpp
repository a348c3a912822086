/*
 * Calls the control's show function on each update and again when a new item reports itself built,
 * with constructing_ marking the item that ReadyCount must leave out until then.
 */
#include "showncollection.h"

#include "published.h"

const TClassInfo& TShownItem::StaticClass() {
  static const TClassInfo info = ClassDef<TShownItem>("TShownItem");
  return info;
}

const TClassInfo& TShownCollection::StaticClass() {
  static const TClassInfo info = ClassDef<TShownCollection>("TShownCollection");
  return info;
}

void TShownItem::Ready() {
  // The collection may be null or of another type; then there is nothing to tell.
  if (auto* shown = dynamic_cast<TShownCollection*>(Collection())) shown->ItemReady(this);
}

TShownCollection::TShownCollection(const TClassInfo& itemClass, ItemFactory factory, TPersistent* owner,
                                   std::function<void()> show)
    : TCollection(itemClass, std::move(factory), owner), show_(std::move(show)) {}

void TShownCollection::Deleting(TCollectionItem* item) {
  // An item whose constructor failed goes before it was ready.
  if (item == constructing_) constructing_ = nullptr;
}

void TShownCollection::Update(TCollectionItem*) { show_(); }

void TShownCollection::ItemReady(TCollectionItem* item) {
  // A second Ready call finds the mark cleared and does nothing.
  if (item != constructing_) return;
  constructing_ = nullptr;
  show_();
}
