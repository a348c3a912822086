// TCollection: an ordered list of items of one class, owned by the
// collection; TCollectionItem: one such item.
#pragma once

#include <functional>
#include <vector>

#include "object.h"

class TCollection;

class TCollectionItem : public TPersistent {
  ORVO_CLASS(TCollectionItem, TPersistent)
 public:
  // Adds itself to the collection (when one is given).
  explicit TCollectionItem(TCollection* collection);
  ~TCollectionItem() override;

  TCollection* Collection() const { return collection_; }
  // Position in the collection, or -1.
  int Index() const;

  // From an item of the same class: copies every published property that
  // can be written.
  void Assign(const TPersistent* source) override;

 protected:
  // Tells the collection that this item's content changed.
  void Changed();

 private:
  friend class TCollection;
  TCollection* collection_ = nullptr;
};

class TCollection : public TPersistent {
  ORVO_CLASS(TCollection, TPersistent)
 public:
  using ItemFactory = std::function<TCollectionItem*(TCollection*)>;

  TCollection(const TClassInfo& itemClass, ItemFactory factory, TPersistent* owner = nullptr);
  ~TCollection() override;

  // Creates a new item at the end.
  TCollectionItem* Add();
  int Count() const { return static_cast<int>(items_.size()); }
  // Raises EListError ("List index out of bounds (n)") for an index out of
  // range, negative included.
  TCollectionItem* Items(int index) const;
  void Delete(int index);
  void Clear();

  const TClassInfo& ItemClass() const { return itemClass_; }
  TPersistent* Owner() const { return owner_; }

  // Items of the same class are copied property by property.
  void Assign(const TPersistent* source) override;

  void BeginUpdate();
  void EndUpdate();

 protected:
  // Hooks for an owner that shows the items: an item was added or is about
  // to go, or an item's content (nullptr: everything) changed.
  virtual void Added(TCollectionItem* item);
  virtual void Deleting(TCollectionItem* item);
  virtual void Update(TCollectionItem* item);

 private:
  friend class TCollectionItem;
  void InsertItem(TCollectionItem* item);
  void RemoveItem(TCollectionItem* item);
  void Changed(TCollectionItem* item);

  const TClassInfo& itemClass_;
  ItemFactory factory_;
  TPersistent* owner_;
  std::vector<TCollectionItem*> items_;
  int updateCount_ = 0;
};

// A collection whose items are of class Item (constructed from the
// collection).
template <class Item>
class TOwnedCollection : public TCollection {
 public:
  explicit TOwnedCollection(TPersistent* owner = nullptr)
      : TCollection(Item::StaticClass(), [](TCollection* c) -> TCollectionItem* { return new Item(c); }, owner) {}
  Item* Add() { return static_cast<Item*>(TCollection::Add()); }
  Item* Items(int index) const { return static_cast<Item*>(TCollection::Items(index)); }
};
