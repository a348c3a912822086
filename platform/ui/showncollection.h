// Collections whose items a control shows (status panels, list columns,
// header sections): every change makes the control show the items again.
//
// A new item joins its collection from the base-class constructor, before
// its own fields exist, and the collection announces the change right then.
// So the control shows only the items that are ready: an item tells its
// collection when its constructor has finished, by calling Ready() last.
#pragma once

#include <functional>

#include "collection.h"

class TShownItem : public TCollectionItem {
  ORVO_CLASS(TShownItem, TCollectionItem)
 protected:
  explicit TShownItem(TCollection* collection) : TCollectionItem(collection) {}
  // Call at the end of the most derived constructor.
  void Ready();
};

class TShownCollection : public TCollection {
  ORVO_CLASS(TShownCollection, TCollection)
 public:
  // show() lays out items 0 .. ReadyCount()-1 again.
  TShownCollection(const TClassInfo& itemClass, ItemFactory factory, TPersistent* owner, std::function<void()> show);

  // The items whose constructors have finished.
  int ReadyCount() const { return constructing_ ? Count() - 1 : Count(); }

 protected:
  void Added(TCollectionItem* item) override { constructing_ = item; }
  void Deleting(TCollectionItem* item) override;
  void Update(TCollectionItem* item) override;

 private:
  friend class TShownItem;
  void ItemReady(TCollectionItem* item);

  std::function<void()> show_;
  TCollectionItem* constructing_ = nullptr;  // always the last item
};

// A shown collection of items of class Item (built from the collection).
template <class Item>
class TShownCollectionOf : public TShownCollection {
 public:
  TShownCollectionOf(TPersistent* owner, std::function<void()> show)
      : TShownCollection(Item::StaticClass(), [](TCollection* c) -> TCollectionItem* { return new Item(c); }, owner,
                         std::move(show)) {}
  Item* Add() { return static_cast<Item*>(TCollection::Add()); }
  Item* Items(int index) const { return static_cast<Item*>(TCollection::Items(index)); }
};
