// The frame of a form: its menu bar, which must keep every entry in sight
// whatever the form's font, and what assistive technology sees of it.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QMenuBar>
#include <QToolButton>

#include "forms.h"
#include "menus.h"
#include "stdctrls.h"

namespace {
// A form sized by its client area with the demonstration's top-level menus,
// each with an entry, as a stored definition builds it.
struct MenuForm : ::testing::Test {
  TForm form{nullptr};
  TMainMenu* menu = new TMainMenu(&form);

  void SetUp() override {
    for (const char* caption : {"&File", "&Edit", "Languages", "新菜单", "&Help"}) {
      auto* top = new TMenuItem(&form);
      top->SetCaption(caption);
      auto* entry = new TMenuItem(&form);
      entry->SetCaption("&Open...");
      top->Add(entry);
      menu->Items()->Add(top);
    }
    form.SetClientWidth(527);
    form.SetClientHeight(392);
    form.SetMenu(menu);
    form.Show();
    QApplication::processEvents();
  }
  void TearDown() override { form.Close(); }

  QMenuBar* Bar() const { return form.Widget()->findChild<QMenuBar*>(); }

  // Every top-level entry whose place lies outside the bar: those Qt hides
  // behind the bar's extension button.
  std::vector<std::string> EntriesOutOfSight() const {
    std::vector<std::string> out;
    QMenuBar* bar = Bar();
    for (QAction* action : bar->actions()) {
      const QRect place = bar->actionGeometry(action);
      if (place.isEmpty() || !bar->rect().contains(place)) out.push_back(action->text().toStdString());
    }
    return out;
  }
  bool ExtensionShown() const {
    auto* extension = Bar()->findChild<QToolButton*>(QStringLiteral("qt_menubar_ext_button"));
    return extension && extension->isVisible();
  }
};
}  // namespace

TEST_F(MenuForm, MenuBarKeepsEveryEntryInSightAtEachFontSize) {
  // Down and up again: a smaller font must give the room back too.
  for (int size : {8, 9, 10, 11, 12, 13, 14, 15, 16, 12, 8}) {
    SCOPED_TRACE(size);
    form.Font()->SetSize(size);
    QApplication::processEvents();
    QMenuBar* bar = Bar();
    EXPECT_EQ(bar->height(), bar->sizeHint().height());
    EXPECT_TRUE(EntriesOutOfSight().empty());
    EXPECT_FALSE(ExtensionShown());
    // The client area keeps its stored height below the bar.
    EXPECT_EQ(form.ClientHeight(), 392);
    EXPECT_EQ(form.ClientWidget()->geometry(), QRect(0, bar->height(), 527, 392));
    EXPECT_EQ(form.Height(), 392 + bar->height());
  }
}

TEST_F(MenuForm, FormSizedByTheUserKeepsItsWindowWhenTheBarGrows) {
  form.SetBounds(form.Left(), form.Top(), 527, 400);
  form.Font()->SetSize(16);
  QApplication::processEvents();
  EXPECT_TRUE(EntriesOutOfSight().empty());
  EXPECT_EQ(form.Height(), 400);
  EXPECT_EQ(form.ClientHeight(), 400 - Bar()->height());
  EXPECT_EQ(form.ClientWidget()->geometry().top(), Bar()->height());
}

namespace {
QAccessibleInterface* Accessible(QObject* object) {
  QAccessibleInterface* found = QAccessible::queryAccessibleInterface(object);
  if (!found) throw std::runtime_error("no accessible interface");
  return found;
}
}  // namespace

TEST_F(MenuForm, FormIsAWindowNamedByItsCaptionAndKeepsTheNamesInside) {
  auto* button = new TButton(&form);
  button->SetParent(&form);
  button->SetCaption("Save language data");
  auto* edit = new TEdit(&form);
  edit->SetParent(&form);
  edit->SetText("Edit2");
  form.SetCaption("Form1");

  QAccessibleInterface* window = Accessible(form.Widget());
  EXPECT_EQ(window->role(), QAccessible::Window);
  EXPECT_EQ(window->text(QAccessible::Name), QStringLiteral("Form1"));
  form.SetCaption("多语言演示");
  EXPECT_EQ(window->text(QAccessible::Name), QStringLiteral("多语言演示"));

  QAccessibleInterface* bar = Accessible(Bar());
  EXPECT_EQ(bar->role(), QAccessible::MenuBar);
  ASSERT_EQ(bar->childCount(), 5);
  const char* const names[] = {"File", "Edit", "Languages", "新菜单", "Help"};
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(bar->child(i)->role(), QAccessible::MenuItem);
    EXPECT_EQ(bar->child(i)->text(QAccessible::Name).toStdString(), names[i]);
  }
  QAccessibleInterface* pushButton = Accessible(button->Widget());
  EXPECT_EQ(pushButton->role(), QAccessible::Button);
  EXPECT_EQ(pushButton->text(QAccessible::Name), QStringLiteral("Save language data"));
  QAccessibleInterface* field = Accessible(edit->Widget());
  EXPECT_EQ(field->role(), QAccessible::EditableText);
  EXPECT_EQ(field->text(QAccessible::Value), QStringLiteral("Edit2"));
}

// An empty menu bar takes no room; entries added while the program runs
// give it its row, outside a client area the form was sized by.
TEST(FormMenuBar, EntriesAddedLaterGiveTheBarItsRow) {
  TForm form(nullptr);
  auto* menu = new TMainMenu(&form);
  form.SetClientWidth(300);
  form.SetClientHeight(200);
  form.SetMenu(menu);
  form.Show();
  QApplication::processEvents();
  EXPECT_EQ(form.Height(), 200);

  auto* file = new TMenuItem(&form);
  file->SetCaption("&File");
  menu->Items()->Add(file);
  QApplication::processEvents();
  auto* bar = form.Widget()->findChild<QMenuBar*>();
  ASSERT_NE(bar, nullptr);
  EXPECT_TRUE(bar->isVisible());
  EXPECT_GT(bar->height(), 0);
  EXPECT_EQ(bar->height(), bar->sizeHint().height());
  EXPECT_TRUE(bar->rect().contains(bar->actionGeometry(file->Action())));
  EXPECT_EQ(form.ClientHeight(), 200);
  EXPECT_EQ(form.ClientWidget()->geometry(), QRect(0, bar->height(), 300, 200));
  form.Close();
}
