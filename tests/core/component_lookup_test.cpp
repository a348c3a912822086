// FindComponent guesses the next component in creation order before it
// asks the name index. Whatever the order of the lookups, it must answer as
// the index does: the owned component of that name (A-Z case ignored), or
// nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "component.h"
#include "sysutils.h"

namespace {

std::unique_ptr<TComponent> OwnerOf(int count, const std::string& prefix) {
  auto owner = std::make_unique<TComponent>(nullptr);
  for (int i = 0; i < count; ++i) (new TComponent(owner.get()))->SetName(prefix + std::to_string(i));
  return owner;
}

TComponent* ByScan(const TComponent& owner, const std::string& name) {
  for (int i = 0; i < owner.ComponentCount(); ++i) {
    if (SameText(owner.Components(i)->Name(), name)) return owner.Components(i);
  }
  return nullptr;
}

TEST(ComponentLookup, AnyOrderFindsWhatTheIndexFinds) {
  constexpr int kCount = 300;
  std::vector<std::string> inOrder;
  for (int i = 0; i < kCount; ++i) inOrder.push_back("Item" + std::to_string(i));
  std::vector<std::string> reversed(inOrder.rbegin(), inOrder.rend());
  std::vector<std::string> shuffled = inOrder;
  std::shuffle(shuffled.begin(), shuffled.end(), std::mt19937(7));
  std::vector<std::string> repeatedAndSkipping;
  for (int i = 0; i < kCount; i += 3) {
    for (const char* suffix : {"", "", "x"}) repeatedAndSkipping.push_back("ITEM" + std::to_string(i) + suffix);
  }
  repeatedAndSkipping.push_back("Item" + std::to_string(kCount));  // one past the end: no such name
  const std::vector<std::pair<const char*, std::vector<std::string>>> orders = {
      {"in order", inOrder},
      {"reversed", reversed},
      {"shuffled", shuffled},
      {"repeated, other case, missing names", repeatedAndSkipping},
  };
  for (const auto& [title, names] : orders) {
    SCOPED_TRACE(title);
    auto owner = OwnerOf(kCount, "Item");
    for (const std::string& name : names) ASSERT_EQ(owner->FindComponent(name), ByScan(*owner, name)) << name;
  }
}

TEST(ComponentLookup, ChangesBetweenLookupsAndOtherOwnersAreSeen) {
  auto first = OwnerOf(20, "A");
  auto second = OwnerOf(20, "A");  // the same names, other components
  EXPECT_EQ(first->FindComponent("A0"), first->Components(0));
  EXPECT_EQ(first->FindComponent("A1"), first->Components(1));
  EXPECT_EQ(second->FindComponent("A2"), second->Components(2));
  EXPECT_EQ(first->FindComponent("A2"), first->Components(2));

  // Renamed, freed, and a new one at the end, between two lookups in order.
  first->Components(3)->SetName("Renamed");
  EXPECT_EQ(first->FindComponent("A3"), nullptr);
  EXPECT_EQ(first->FindComponent("Renamed"), first->Components(3));
  TComponent* fourth = first->Components(4);
  delete first->Components(5);
  EXPECT_EQ(first->FindComponent("A4"), fourth);
  EXPECT_EQ(first->FindComponent("A5"), nullptr);
  EXPECT_EQ(first->FindComponent("A6"), ByScan(*first, "A6"));
  auto* added = new TComponent(first.get());
  added->SetName("A5");
  EXPECT_EQ(first->FindComponent("a5"), added);
  EXPECT_EQ(first->FindComponent(""), nullptr);
}

}  // namespace
