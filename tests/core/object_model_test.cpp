// Ownership, names and lookup of components; class names and class tests.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "component.h"
#include "published.h"

namespace {

// Tests how components own, name, find and watch one another. TProbe leaves traces for the tests
// to compare: its destructor adds its name to this shared list, and Notification stores each call
// in the probe itself. TDerivedProbe adds only another level of ancestry for the class tests. The
// list lives across tests, so a test that compares it has to clear it first. A component created
// with an owner is destroyed by that owner, so it needs no delete of its own.
std::vector<std::string> destroyed;

class TProbe : public TComponent {
  ORVO_CLASS(TProbe, TComponent)
 public:
  using TComponent::TComponent;
  // This body runs before the TComponent part is torn down, so Name() still works, and an owner
  // records itself before the components it owns.
  ~TProbe() override { destroyed.push_back(Name()); }
  std::vector<std::pair<TComponent*, TOperation>> notes;

 protected:
  void Notification(TComponent* c, TOperation op) override { notes.emplace_back(c, op); }
};

class TDerivedProbe : public TProbe {
  ORVO_CLASS(TDerivedProbe, TProbe)
 public:
  using TProbe::TProbe;
};

const TClassInfo& TProbe::StaticClass() {
  static const TClassInfo info = ClassDef<TProbe>("TProbe");
  return info;
}
const TClassInfo& TDerivedProbe::StaticClass() {
  static const TClassInfo info = ClassDef<TDerivedProbe>("TDerivedProbe");
  return info;
}

TEST(ObjectModel, ClassNameIsTheMostDerivedAndClassTestsFollowAncestry) {
  TComponent owner(nullptr);
  TObject* obj = new TDerivedProbe(&owner);
  EXPECT_EQ(obj->ClassName(), "TDerivedProbe");
  EXPECT_TRUE(obj->Is<TProbe>());
  EXPECT_TRUE(obj->Is<TComponent>());
  // Ancestry counts in one direction: a TProbe is a TComponent, but a plain TComponent is no
  // TProbe.
  EXPECT_FALSE(TComponent(nullptr).Is<TProbe>());
  EXPECT_EQ(As<TProbe>(obj), obj);
  // A null pointer passes through the cast as null; only an object of another class raises.
  EXPECT_EQ(As<TProbe>(nullptr), nullptr);
  TComponent plain(nullptr);
  try {
    As<TProbe>(&plain);
    FAIL() << "cast of another class must fail";
  } catch (const EInvalidCast& e) {
    EXPECT_EQ(e.Message(), "Invalid class typecast");
  }
}

TEST(ObjectModel, OwnerListsAndDestroysItsComponentsLastFirst) {
  // Probes of other tests add their names as well, such as the TDerivedProbe above when its owner
  // goes out of scope.
  destroyed.clear();
  auto* owner = new TProbe(nullptr);
  owner->SetName("Owner");
  // The constructor enters each probe in the owner's list, so the pointer need not be kept.
  for (const char* name : {"A", "B", "C"}) (new TProbe(owner))->SetName(name);
  ASSERT_EQ(owner->ComponentCount(), 3);
  EXPECT_EQ(owner->Components(1)->Name(), "B");
  EXPECT_EQ(owner->Components(2)->Owner(), owner);
  delete owner;
  EXPECT_EQ(destroyed, (std::vector<std::string>{"Owner", "C", "B", "A"}));
}

TEST(ObjectModel, ComponentsIndexOutOfRangeRaises) {
  TComponent owner(nullptr);
  new TComponent(&owner);
  for (int bad : {-1, 1, 100}) {
    SCOPED_TRACE(bad);
    EXPECT_THROW(owner.Components(bad), EListError);
  }
}

TEST(ObjectModel, FindComponentIgnoresCaseAndNeverFindsTheOwner) {
  TComponent owner(nullptr);
  owner.SetName("Form1");
  auto* button = new TComponent(&owner);
  button->SetName("Button1");
  new TComponent(&owner);  // unnamed
  EXPECT_EQ(owner.FindComponent("button1"), button);
  EXPECT_EQ(owner.FindComponent("BUTTON1"), button);
  // The owner holds an unnamed component, yet an empty name must not find it.
  EXPECT_EQ(owner.FindComponent(""), nullptr);
  EXPECT_EQ(owner.FindComponent("Form1"), nullptr);
  EXPECT_EQ(owner.FindComponent("Button2"), nullptr);
  // Renaming keeps the index right.
  button->SetName("OkButton");
  EXPECT_EQ(owner.FindComponent("Button1"), nullptr);
  EXPECT_EQ(owner.FindComponent("okbutton"), button);
  // Deleting a component directly takes it out of its owner's list and name lookup, leaving just
  // the unnamed one.
  delete button;
  EXPECT_EQ(owner.FindComponent("OkButton"), nullptr);
  EXPECT_EQ(owner.ComponentCount(), 1);
}

TEST(ObjectModel, InvalidOrDuplicateNamesRaiseNamingTheName) {
  TComponent owner(nullptr);
  auto* first = new TComponent(&owner);
  first->SetName("Edit1");
  auto* second = new TComponent(&owner);
  // The first two differ from "Edit1" in case only and count as duplicates; the others are no
  // valid identifiers.
  struct Case {
    const char* name;
  } cases[] = {{"edit1"}, {"EDIT1"}, {"1abc"}, {"a b"}, {"a.b"}, {"名字"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    try {
      second->SetName(c.name);
      FAIL() << "accepted " << c.name;
    } catch (const EComponentError& e) {
      EXPECT_NE(e.Message().find(c.name), std::string::npos) << e.Message();
    }
    // A refused name leaves the previous one in place, which is empty here.
    EXPECT_EQ(second->Name(), "");
  }
  // Several components may stay unnamed, and a component may keep its name.
  new TComponent(&owner);
  // The search for duplicates must not count the component itself, or setting the same name again
  // would raise.
  EXPECT_NO_THROW(first->SetName("Edit1"));
  EXPECT_NO_THROW(second->SetName("_Edit2"));
}

TEST(ObjectModel, DesigningReachesOwnedComponentsAndNewOnes) {
  TComponent owner(nullptr);
  auto* child = new TComponent(&owner);
  owner.SetDesigning(true);
  EXPECT_TRUE(child->HasState(csDesigning));
  // A component created later takes the designing state from its owner, without another call to
  // SetDesigning.
  auto* later = new TComponent(&owner);
  EXPECT_TRUE(later->HasState(csDesigning));
  owner.SetDesigning(false);
  EXPECT_FALSE(child->HasState(csDesigning));
}

TEST(ObjectModel, FreeNotificationTellsTheWatcherOnce) {
  TProbe watcher(nullptr);
  auto* watched = new TComponent(nullptr);
  watcher.FreeNotification(watched);
  delete watched;
  ASSERT_EQ(watcher.notes.size(), 1u);
  // The watched object is already gone, so its address is compared and nothing is read through it.
  EXPECT_EQ(watcher.notes[0].first, watched);
  EXPECT_EQ(watcher.notes[0].second, TOperation::opRemove);
  // The watcher going first must not leave the watched one pointing at it.
  auto* other = new TComponent(nullptr);
  {
    TProbe shortLived(nullptr);
    shortLived.FreeNotification(other);
  }
  delete other;  // would touch freed memory if the link survived
}

TEST(ObjectModel, ManyComponentsAreFoundByName) {
  TComponent owner(nullptr);
  constexpr int n = 20000;
  // Each new name has to be checked against the earlier ones. Comparing them one by one would take
  // about 20000 * 20000 / 2, or 200 million, comparisons, so a slow lookup shows in the running
  // time.
  for (int i = 0; i < n; ++i) (new TComponent(&owner))->SetName("C" + std::to_string(i));
  EXPECT_EQ(owner.FindComponent("c12345")->Name(), "C12345");
  EXPECT_EQ(owner.FindComponent("C" + std::to_string(n - 1))->ComponentIndex(), n - 1);
}

}  // namespace
