// Small components with texts in every shape a property path can reach:
// plain strings, sub-objects, string lists (sorted too) and collections.
// They need no widgets, so the language components can be tried on them
// alone.
#pragma once

#include <memory>
#include <string>

#include "collection.h"
#include "component.h"
#include "stringlist.h"

class TFixtureLabel : public TPersistent {
  ORVO_CLASS(TFixtureLabel, TPersistent)
 public:
  std::string caption;
};

class TFixturePanel : public TCollectionItem {
  ORVO_CLASS(TFixturePanel, TCollectionItem)
 public:
  using TCollectionItem::TCollectionItem;
  std::string text;
  int width = 50;
};

class TFixtureControl : public TComponent {
  ORVO_CLASS(TFixtureControl, TComponent)
 public:
  using TComponent::TComponent;

  std::string caption;
  std::string hint;
  std::string readOnlyText = "fixed";
  TFixtureLabel editLabel;
  TStringList items;
  TStringList lines;
  TStringList sortedItems;
  TOwnedCollection<TFixturePanel> panels{this};
  TFixtureControl* next = nullptr;  // for walks through object properties

  TFixtureLabel* EditLabel() const { return const_cast<TFixtureLabel*>(&editLabel); }
  TStrings* Items() const { return const_cast<TStringList*>(&items); }
  TStrings* Lines() const { return const_cast<TStringList*>(&lines); }
  TStrings* SortedItems() const { return const_cast<TStringList*>(&sortedItems); }
  TCollection* Panels() const { return const_cast<TOwnedCollection<TFixturePanel>*>(&panels); }
  TFixtureControl* Next() const { return next; }
  void SetNext(TFixtureControl* n) { next = n; }
};
