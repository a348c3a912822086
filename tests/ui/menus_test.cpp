/*
 * Exercises a tree of menu items together with the Qt actions and widgets that mirror it. Owner
 * and parent are separate here: the form owns the items and sets their lifetime, while a parent
 * item lists them and gives them their place. Most tests change the tree and then compare the
 * captions in it with the action texts in the drop-down or an attached bar. Items that log their
 * own destruction show which operations merely detach an entry and which destroy it.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include <QAction>
#include <QMenu>

#include "dialogseam.h"
#include "menus.h"

namespace {
// A menu item that writes its caption into a log when destroyed.
class LoggedItem : public TMenuItem {
 public:
  // The log is held by reference and written to in the destructor, so it must outlive the item.
  LoggedItem(TComponent* owner, std::string caption, std::vector<std::string>& log)
      : TMenuItem(owner), log_(log) {
    SetCaption(std::move(caption));
  }
  // The base part is still whole at this point, so the caption can be read.
  ~LoggedItem() override { log_.push_back(Caption()); }

 private:
  std::vector<std::string>& log_;
};

// The captions of an item's sub-items, and the texts of the actions its
// drop-down shows.
std::vector<std::string> Captions(const TMenuItem& item) {
  std::vector<std::string> out;
  for (int i = 0; i < item.Count(); ++i) out.push_back(item.Items(i)->Caption());
  return out;
}

// Reads the actions in the widget's own order. A separator yields an empty string here but "-" in
// Captions, so the two lists agree only for menus without lines.
std::vector<std::string> Shown(QWidget* host) {
  std::vector<std::string> out;
  for (QAction* a : host->actions()) out.push_back(a->text().toStdString());
  return out;
}

struct MenuFixture : ::testing::Test {
  std::vector<std::string> destroyed;  // outlives the form, which logs into it
  TComponent form{nullptr};
  TMenuItem* parent = new TMenuItem(&form);
  // The new item belongs to the form but is in no menu until a test adds it.
  TMenuItem* Item(const std::string& caption) { return new LoggedItem(&form, caption, destroyed); }
};
}  // namespace

TEST_F(MenuFixture, AddInsertAndIndexKeepOrderAndShowInTheDropDown) {
  TMenuItem* a = Item("A");
  TMenuItem* c = Item("C");
  parent->Add(a);
  parent->Add(c);
  TMenuItem* b = Item("B");
  parent->Insert(1, b);
  EXPECT_EQ(Captions(*parent), (std::vector<std::string>{"A", "B", "C"}));
  EXPECT_EQ(Shown(parent->SubMenu()), (std::vector<std::string>{"A", "B", "C"}));
  EXPECT_EQ(parent->Action()->menu(), parent->SubMenu());
  EXPECT_EQ(b->Parent(), parent);
  EXPECT_EQ(parent->IndexOf(c), 2);
  // Three entries make 0 to 2 the valid indexes, so 3 is the first one refused.
  EXPECT_THROW(parent->Items(3), EListError);
  EXPECT_THROW(parent->Items(-1), EListError);
  EXPECT_THROW(parent->Add(a), EMenuError);       // already listed
  EXPECT_THROW(a->Add(parent), EMenuError);       // would hold itself
  // Inserting at an index equal to the count appends; 9 lies beyond that.
  EXPECT_THROW(parent->Insert(9, Item("X")), EListError);
}

TEST_F(MenuFixture, DeleteDetachesWithoutDestroying) {
  TMenuItem* a = Item("A");
  TMenuItem* b = Item("B");
  parent->Add(a);
  parent->Add(b);
  parent->Delete(1);
  EXPECT_EQ(Captions(*parent), (std::vector<std::string>{"A"}));
  EXPECT_TRUE(destroyed.empty());
  EXPECT_EQ(b->Parent(), nullptr);
  // The items have captions but no component names, and an empty name must find nothing rather
  // than the first unnamed component.
  EXPECT_EQ(form.FindComponent(""), nullptr);
  EXPECT_EQ(b->Owner(), &form);
  EXPECT_EQ(Shown(parent->SubMenu()), (std::vector<std::string>{"A"}));
  parent->Remove(a);
  EXPECT_EQ(parent->Count(), 0);
  EXPECT_EQ(parent->Action()->menu(), nullptr);  // an empty item is a command again
  EXPECT_THROW(parent->Remove(a), EMenuError);
  parent->Add(b);  // a detached item can be listed again
  EXPECT_EQ(parent->Count(), 1);
}

// Entries join and leave the widgets that show them one at a time: after
// every step the drop-down and an attached bar list exactly the entries, in
// order, whether they were attached before or after the changes.
TEST_F(MenuFixture, WidgetsFollowEachInsertAndDeleteInPlace) {
  QWidget bar;  // stands for a form's menu bar
  // The bar is attached and the drop-down requested while the item is still empty, so both have to
  // follow from the very first insert.
  parent->AttachHost(&bar);
  parent->SubMenu();
  std::map<std::string, TMenuItem*> items;
  // Returns the same item whenever a caption comes back, so an entry deleted in one step is listed
  // again later as the same object, not as a new one.
  const auto Named = [&](const std::string& caption) {
    if (!items.count(caption)) items[caption] = Item(caption);
    return items[caption];
  };
  struct Step {
    char op;  // '+' insert at, '-' delete at
    int index;
    const char* caption;
  };
  const Step steps[] = {{'+', 0, "B"}, {'+', 0, "A"}, {'+', 2, "D"}, {'+', 2, "C"}, {'-', 1, ""},
                        {'+', 1, "B"}, {'-', 3, ""},  {'-', 0, ""},  {'+', 2, "D"}, {'+', 0, "A"}};
  // The list runs through B, AB, ABD, ABCD, ACD, ABCD, ABC, BC, BCD and ABCD, which covers
  // inserting and deleting at the front, in the middle and at the end.
  for (const Step& step : steps) {
    if (step.op == '+') {
      parent->Insert(step.index, Named(step.caption));
    } else {
      parent->Delete(step.index);
    }
    SCOPED_TRACE(std::string(1, step.op) + std::to_string(step.index) + step.caption);
    EXPECT_EQ(Shown(parent->SubMenu()), Captions(*parent));
    EXPECT_EQ(Shown(&bar), Captions(*parent));
  }
  EXPECT_EQ(Captions(*parent), (std::vector<std::string>{"A", "B", "C", "D"}));
  QWidget lateBar;
  parent->AttachHost(&lateBar);
  EXPECT_EQ(Shown(&lateBar), Captions(*parent));
  // The item outlives both local bars, so they are detached while they still exist.
  parent->DetachHost(&lateBar);
  parent->DetachHost(&bar);
}

TEST_F(MenuFixture, ClearDestroysEverySubItemLastFirst) {
  for (const char* caption : {"A", "B", "C"}) parent->Add(Item(caption));
  // Counted after the adds: the parent and its three entries make 4, and Clear must bring that
  // down to 1. Unlike Delete, it destroys the items, so the owner loses them too.
  const int owned = form.ComponentCount();
  parent->Clear();
  EXPECT_EQ(destroyed, (std::vector<std::string>{"C", "B", "A"}));
  EXPECT_EQ(parent->Count(), 0);
  EXPECT_EQ(form.ComponentCount(), owned - 3);
  // The drop-down can still be requested from an empty item; it just has no actions.
  EXPECT_TRUE(parent->SubMenu()->actions().isEmpty());
}

TEST_F(MenuFixture, SubItemDestroyedElsewhereLeavesItsParent) {
  TMenuItem* a = Item("A");
  TMenuItem* b = Item("B");
  parent->Add(a);
  parent->Add(b);
  // Nothing tells the parent beforehand, so the item's destruction itself has to take it off the
  // parent's list and out of the drop-down.
  delete a;
  EXPECT_EQ(Captions(*parent), (std::vector<std::string>{"B"}));
  EXPECT_EQ(Shown(parent->SubMenu()), (std::vector<std::string>{"B"}));

  // An item takes its own sub-items with it (the log holds the order in
  // which the destructors started).
  TMenuItem* child = Item("child");
  b->Add(child);
  delete b;
  EXPECT_EQ(destroyed, (std::vector<std::string>{"A", "B", "child"}));
  EXPECT_EQ(parent->Count(), 0);
}

TEST_F(MenuFixture, ClickRunsOnClickOnlyWhenEnabled) {
  TObject* sender = nullptr;
  int clicks = 0;
  parent->SetOnClick([&](TObject* s) {
    sender = s;
    ++clicks;
  });
  parent->Click();
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(sender, parent);
  parent->SetEnabled(false);
  // Click checks the enabled state itself, so a direct call is ignored just as a click by the user
  // would be.
  parent->Click();
  EXPECT_EQ(clicks, 1);
  EXPECT_FALSE(parent->Action()->isEnabled());
}

TEST_F(MenuFixture, TriggeringTheActionClicksAndKeepsTheCheckMark) {
  int clicks = 0;
  parent->SetOnClick([&](TObject*) { ++clicks; });
  parent->SetChecked(true);
  // Qt by itself flips a checkable action when it is triggered; a checked item must come out of
  // this still checked.
  parent->Action()->trigger();
  EXPECT_EQ(clicks, 1);
  EXPECT_TRUE(parent->Action()->isChecked());  // only Checked changes the mark
}

TEST_F(MenuFixture, ExceptionInAClickHandlerIsShownAndDoesNotEscape) {
  TScopedDialogSeam seam;
  parent->SetOnClick([](TObject*) { throw EListError("List index out of bounds"); });
  // Qt does not support exceptions passing through its signal delivery, so the error has to be
  // caught before it gets back to the action and shown as a message box instead.
  EXPECT_NO_THROW(parent->Action()->trigger());
  ASSERT_EQ(seam.MessageBoxes().size(), 1u);
  EXPECT_EQ(seam.MessageBoxes()[0].Text, "List index out of bounds.");
  EXPECT_EQ(seam.MessageBoxes()[0].Icon, TMsgIcon::Error);
}

TEST_F(MenuFixture, HandlerMayDestroyTheItemBeingTriggered) {
  TMenuItem* victim = Item("victim");
  parent->Add(victim);
  // Clear destroys the very item whose handler is running. Code that runs after the handler
  // returns must therefore not touch the item any more, nor any of its members.
  victim->SetOnClick([&](TObject*) { parent->Clear(); });
  // Fetched beforehand because the item is gone after the trigger. A QPointer becomes null when
  // its object is deleted, where a plain pointer would dangle.
  QPointer<QAction> action = victim->Action();
  action->trigger();
  EXPECT_EQ(destroyed, (std::vector<std::string>{"victim"}));
  EXPECT_EQ(parent->Count(), 0);
}

TEST_F(MenuFixture, CaptionSeparatorAndShortCutMapToTheAction) {
  parent->SetCaption("Save &As...");
  EXPECT_EQ(parent->Action()->text(), QStringLiteral("Save &As..."));
  EXPECT_FALSE(parent->Action()->isSeparator());
  parent->SetCaption("-");
  EXPECT_TRUE(parent->IsLine());
  EXPECT_TRUE(parent->Action()->isSeparator());
  // The line shows no text; the caption stays as set.
  EXPECT_EQ(parent->Action()->text(), QString());
  EXPECT_EQ(parent->Caption(), "-");
  parent->SetCaption("E&xit");
  EXPECT_FALSE(parent->Action()->isSeparator());
  EXPECT_EQ(parent->Action()->text(), QStringLiteral("E&xit"));

  struct Case {
    TShortCut shortCut;
    QKeySequence keys;
  };
  // A shortcut is a key code plus modifier flags: 16474 is 16384 for Ctrl plus 90 for Z. Letters
  // and digits use their character codes, while 0x73 and 0x2E are the virtual key codes of F4 and
  // Delete. The cases share one item, so the final 0 must also clear the Ctrl+1 set just before
  // it.
  const Case cases[] = {
      {16474, QKeySequence(Qt::CTRL | Qt::Key_Z)},
      {scCtrl + 'X', QKeySequence(Qt::CTRL | Qt::Key_X)},
      {scShift + scCtrl + 'S', QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)},
      {scAlt + 0x73, QKeySequence(Qt::ALT | Qt::Key_F4)},
      {0x2E, QKeySequence(Qt::Key_Delete)},
      {scCtrl + '1', QKeySequence(Qt::CTRL | Qt::Key_1)},
      {0, QKeySequence()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shortCut);
    parent->SetShortCut(c.shortCut);
    EXPECT_EQ(parent->ShortCut(), c.shortCut);
    EXPECT_EQ(parent->Action()->shortcut(), c.keys);
  }
}

// Qt takes a separator with text for a section heading, which some styles draw with its text. The
// "-" must therefore stay out of the action, or the line would look different from a plain one.
TEST_F(MenuFixture, SeparatorDrawsAsQtsOwnSeparator) {
  for (const char* caption : {"&Save", "-", "E&xit"}) parent->Add(Item(caption));
  QMenu reference;
  reference.addAction(QStringLiteral("&Save"));
  reference.addSeparator();
  reference.addAction(QStringLiteral("E&xit"));
  QMenu* shown = parent->SubMenu();
  // Both menus are drawn at their own size hint, so the images can be compared only if the hints
  // agree.
  ASSERT_EQ(shown->sizeHint(), reference.sizeHint());
  shown->resize(shown->sizeHint());
  reference.resize(reference.sizeHint());
  EXPECT_EQ(shown->grab().toImage(), reference.grab().toImage());
}

TEST(MenusTest, NestingInADefinitionBuildsTheTree) {
  TComponent form(nullptr);
  auto* mainMenu = new TMainMenu(&form);
  auto* popup = new TPopupMenu(&form);
  auto* file = new TMenuItem(&form);
  auto* exit = new TMenuItem(&form);
  auto* english = new TMenuItem(&form);
  // A menu given as parent files the entry under its root item, while a menu item given as parent
  // takes it as a sub-item.
  file->SetParentComponent(mainMenu);
  exit->SetParentComponent(file);
  english->SetParentComponent(popup);
  EXPECT_EQ(mainMenu->Items()->Items(0), file);
  EXPECT_EQ(file->Items(0), exit);
  EXPECT_EQ(popup->Items()->Items(0), english);
  // The exit item hangs two levels down; its menu is found by going up through the file item.
  EXPECT_EQ(exit->ParentMenu(), mainMenu);
  EXPECT_EQ(english->ParentMenu(), popup);
  EXPECT_EQ(popup->Items()->SubMenu()->actions().size(), 1);

  // The menu takes its entries with it.
  delete mainMenu;
  // Of the five components, the main menu takes the file item with it and that takes the exit
  // item, which leaves the popup and its English entry.
  EXPECT_EQ(form.ComponentCount(), 2);
  EXPECT_EQ(form.Components(0), popup);
}
