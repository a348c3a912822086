// Where controls and their parts go: aligned controls in stored order, tool
// buttons in a row, the label of a labelled edit, radio buttons, pages of
// page controls and notebooks, and the fonts of inner widgets.
#include <gtest/gtest.h>

#include <algorithm>

#include <QAccessible>
#include <QLabel>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

#include "comctrls.h"
#include "extctrls.h"
#include "font.h"
#include "formreader.h"
#include "forms.h"
#include "registerclasses.h"
#include "statusbar.h"
#include "stdctrls.h"
#include "tabs.h"
#include "toolbar.h"

namespace {
template <class W>
W* WidgetOf(TControl* control) {
  return dynamic_cast<W*>(control->Widget());
}
}  // namespace

// The page control is created before the tool bar, yet the tool bar is
// stored above it; of two bottom controls the one stored lower goes lowest.
TEST(ControlLayoutTest, StoredPositionsOrderAlignedControlsOfADefinition) {
  RegisterStandardClasses();
  TForm form(nullptr);
  ReadComponentDefinition(R"(object Form1: TForm
  Width = 500
  Height = 400
  object PageControl1: TPageControl
    Top = 29
    Height = 308
    Align = alTop
  end
  object ToolBar1: TToolBar
    Top = 0
    Height = 29
    Align = alTop
  end
  object StatusBar1: TStatusBar
    Top = 381
    Height = 19
  end
  object Panel1: TPanel
    Top = 350
    Height = 20
    Align = alBottom
  end
end
)",
                          &form);
  auto bounds = [&](const char* name) { return dynamic_cast<TControl*>(form.FindComponent(name))->BoundsRect(); };
  EXPECT_EQ(bounds("ToolBar1"), QRect(0, 0, 500, 29));
  EXPECT_EQ(bounds("PageControl1"), QRect(0, 29, 500, 308));
  EXPECT_EQ(bounds("StatusBar1"), QRect(0, 381, 500, 19));
  EXPECT_EQ(bounds("Panel1"), QRect(0, 361, 500, 20));
}

TEST(ControlLayoutTest, ToolBarLinesUpItsButtonsByPosition) {
  TForm form(nullptr);
  form.SetBounds(0, 0, 400, 300);
  auto* bar = new TToolBar(&form);
  bar->SetParent(&form);
  EXPECT_EQ(bar->Align(), alTop);
  EXPECT_EQ(bar->BoundsRect(), QRect(0, 0, 400, 29));
  bar->SetShowCaptions(true);
  bar->SetButtonWidth(65);
  bar->SetButtonHeight(21);
  auto add = [&](const char* caption, int left) {
    auto* button = new TToolButton(&form);
    button->SetCaption(caption);
    button->SetParent(bar);
    button->SetLeft(left);
    return button;
  };
  TToolButton* second = add("B", 65);
  TToolButton* first = add("A", 0);
  TToolButton* third = add("C", 130);
  EXPECT_EQ(first->BoundsRect(), QRect(0, 2, 65, 21));
  EXPECT_EQ(second->BoundsRect(), QRect(65, 2, 65, 21));
  EXPECT_EQ(third->BoundsRect(), QRect(130, 2, 65, 21));
  EXPECT_EQ(WidgetOf<QToolButton>(first)->toolButtonStyle(), Qt::ToolButtonTextOnly);

  // A caption that needs more room widens its button and moves the rest.
  second->SetCaption("A much longer caption than sixty-five pixels");
  EXPECT_GT(second->Width(), 65);
  EXPECT_EQ(third->Left(), 65 + second->Width());
  delete second;
  EXPECT_EQ(third->Left(), 65);
}

TEST(ControlLayoutTest, EditLabelBelongsToTheEditAndSitsAboveIt) {
  TForm form(nullptr);
  auto* box = new TPanel(&form);
  box->SetParent(&form);
  auto* edit = new TLabeledEdit(&form);
  edit->SetParent(&form);
  edit->SetBounds(20, 50, 120, 21);
  TBoundLabel* label = edit->EditLabel();
  SetStrProp(GetObjectProp(edit, "EditLabel"), "Caption", "LabeledEdit1");

  EXPECT_EQ(label->Owner(), edit);
  EXPECT_EQ(form.ComponentCount(), 2);  // the panel and the edit only
  EXPECT_EQ(label->Parent(), &form);
  EXPECT_EQ(label->Left(), 20);
  EXPECT_EQ(label->Top() + label->Height() + 3, 50);
  EXPECT_GT(label->Width(), 0);

  edit->SetBounds(30, 80, 120, 21);
  edit->SetLabelSpacing(6);
  EXPECT_EQ(label->Left(), 30);
  EXPECT_EQ(label->Top() + label->Height() + 6, 80);
  edit->SetLabelPosition(lpLeft);
  EXPECT_EQ(label->Left() + label->Width() + 6, 30);

  edit->SetParent(box);
  EXPECT_EQ(label->Parent(), box);
  EXPECT_EQ(label->Widget()->parentWidget(), edit->Widget()->parentWidget());
  edit->SetVisible(false);
  EXPECT_FALSE(label->Visible());
  edit->SetVisible(true);
  EXPECT_TRUE(label->Visible());

  delete edit;
  EXPECT_EQ(box->ControlCount(), 0);
}

TEST(ControlLayoutTest, EditLabelSurvivesItsParentGoingFirst) {
  auto form = std::make_unique<TForm>(nullptr);
  auto* edit = new TLabeledEdit(form.get());
  {
    TPanel box(nullptr);  // owned elsewhere, destroyed before the edit
    edit->SetParent(&box);
    EXPECT_EQ(edit->EditLabel()->Parent(), &box);
  }
  EXPECT_EQ(edit->Parent(), nullptr);
  EXPECT_EQ(edit->EditLabel()->Parent(), nullptr);
  edit->SetParent(form.get());
  EXPECT_EQ(edit->EditLabel()->Parent(), form.get());
  EXPECT_TRUE(edit->EditLabel()->Visible());
}

TEST(ControlLayoutTest, RadioGroupChecksTheItemIndexOnceTheButtonsExist) {
  TForm form(nullptr);
  auto* group = new TRadioGroup(&form);
  group->SetParent(&form);
  group->SetBounds(0, 0, 185, 105);
  // A definition stores ItemIndex before Items.
  group->SetItemIndex(1);
  for (const char* caption : {"RadioButton0", "RadioButton1", "RadioButton2"}) group->Items()->Add(caption);
  ASSERT_NE(group->Button(2), nullptr);
  EXPECT_EQ(group->Button(3), nullptr);
  EXPECT_TRUE(group->Button(1)->isChecked());
  // The buttons share the box below its caption, one above the other.
  EXPECT_LT(group->Button(0)->y() + group->Button(0)->height(), group->Button(1)->y() + 1);
  EXPECT_LE(group->Button(2)->geometry().bottom(), 105);

  group->Button(2)->click();
  EXPECT_EQ(group->ItemIndex(), 2);
  EXPECT_FALSE(group->Button(1)->isChecked());
  group->SetItemIndex(-1);
  for (int i = 0; i < 3; ++i) EXPECT_FALSE(group->Button(i)->isChecked());
  group->Items()->Delete(0);
  EXPECT_EQ(group->Button(0)->text(), QStringLiteral("RadioButton1"));
  EXPECT_EQ(group->Button(2), nullptr);
}

TEST(ControlLayoutTest, PageControlShowsItsSheetsAsTabs) {
  TForm form(nullptr);
  auto* pages = new TPageControl(&form);
  pages->SetParentComponent(&form);
  TTabSheet* sheets[3];
  for (int i = 0; i < 3; ++i) {
    sheets[i] = new TTabSheet(&form);
    sheets[i]->SetParentComponent(pages);
    sheets[i]->SetCaption("TabSheet" + std::to_string(i + 1));
  }
  auto* tabs = WidgetOf<QTabWidget>(pages);
  ASSERT_EQ(tabs->count(), 3);
  EXPECT_EQ(tabs->tabText(2), QStringLiteral("TabSheet3"));
  EXPECT_EQ(sheets[1]->PageControl(), pages);
  EXPECT_EQ(pages->ActivePage(), sheets[0]);

  SetObjectProp(pages, GetPropInfo(pages, "ActivePage"), sheets[2]);
  EXPECT_EQ(tabs->currentWidget(), sheets[2]->Widget());
  TPageControl other(nullptr);
  TTabSheet stranger(nullptr);
  stranger.SetParent(&other);
  pages->SetActivePage(&stranger);
  EXPECT_EQ(pages->ActivePage(), sheets[2]);

  delete sheets[1];
  EXPECT_EQ(tabs->count(), 2);
  EXPECT_EQ(tabs->tabText(1), QStringLiteral("TabSheet3"));
}

TEST(ControlLayoutTest, NotebookPagesComeFromItsLinesAndBelongToIt) {
  TForm form(nullptr);
  auto* notebook = new TTabbedNotebook(&form);
  notebook->SetParent(&form);
  // As a definition reads it: the page index before the pages.
  notebook->SetLoading(true);
  SetOrdProp(notebook, "PageIndex", 2);
  for (const char* page : {"Page0", "Page1", "Page2"}) notebook->Pages()->Add(page);
  notebook->Loaded();

  auto* tabs = WidgetOf<QTabWidget>(notebook);
  ASSERT_EQ(tabs->count(), 3);
  EXPECT_EQ(tabs->currentIndex(), 2);
  EXPECT_EQ(notebook->PageIndex(), 2);
  EXPECT_EQ(form.ComponentCount(), 1);
  EXPECT_EQ(notebook->ComponentCount(), 3);
  EXPECT_EQ(notebook->Page(0)->Owner(), notebook);
  EXPECT_TRUE(notebook->Page(0)->Name().empty());
  EXPECT_EQ(notebook->Page(1)->Caption(), "Page1");

  notebook->Pages()->Insert(1, "Inserted");
  EXPECT_EQ(tabs->tabText(1), QStringLiteral("Inserted"));
  EXPECT_EQ(notebook->Page(1)->Caption(), "Inserted");
  notebook->Pages()->Delete(0);
  EXPECT_EQ(notebook->ComponentCount(), 3);
  EXPECT_EQ(notebook->Pages()->ToVector(), (std::vector<std::string>{"Inserted", "Page1", "Page2"}));

  // The tabs take the tab font; the notebook keeps following the form.
  SetStrProp(GetObjectProp(notebook, "TabFont"), "Name", "Courier");
  form.Font()->SetName("Arial");
  EXPECT_EQ(tabs->tabBar()->font().family(), QStringLiteral("Courier"));
  EXPECT_EQ(notebook->Font()->Name(), "Arial");
  EXPECT_TRUE(notebook->ParentFont());
}

TEST(ControlLayoutTest, InnerWidgetsShowTheControlsFont) {
  TForm form(nullptr);
  auto* tabControl = new TTabControl(&form);
  auto* panel = new TPanel(&form);
  auto* group = new TRadioGroup(&form);
  auto* bar = new TStatusBar(&form);
  for (TControl* c : std::initializer_list<TControl*>{tabControl, panel, group, bar}) c->SetParent(&form);
  tabControl->Tabs()->Add("tab");
  group->Items()->Add("item");
  bar->Panels()->Add();
  form.Font()->SetName("Courier");
  const std::pair<const char*, QWidget*> inner[] = {
      {"tab bar", tabControl->TabBar()},
      {"panel caption", panel->Widget()->findChild<QLabel*>()},
      {"radio button", group->Button(0)},
      {"status panel", bar->PanelLabel(0)},
  };
  for (const auto& [what, widget] : inner) {
    SCOPED_TRACE(what);
    ASSERT_NE(widget, nullptr);
    EXPECT_EQ(widget->font().family(), QStringLiteral("Courier"));
  }
}

// While a form is locked, new texts of fixed-size controls hold nothing
// back; the first control that moves or resizes holds back the repaints of
// the whole form until the last unlock, which lets them through again.
TEST(ControlLayoutTest, ALockedFormHoldsRepaintsOnceAControlMoves) {
  TForm form(nullptr);
  form.SetBounds(0, 0, 300, 200);
  auto* fixed = new TLabel(&form);
  fixed->SetParent(&form);
  fixed->SetAutoSize(false);
  fixed->SetBounds(0, 0, 50, 15);
  auto* sized = new TLabel(&form);
  sized->SetParent(&form);
  sized->SetBounds(0, 20, 50, 15);
  form.Show();
  QWidget* window = form.Widget();

  form.LockDrawing();
  form.LockDrawing();
  fixed->SetCaption("A much longer text than before");
  EXPECT_TRUE(window->updatesEnabled()) << "nothing moved";
  sized->SetCaption("A much longer text than before");
  EXPECT_GT(sized->Width(), 50);
  EXPECT_FALSE(window->updatesEnabled()) << "a label grew";
  form.UnlockDrawing();
  EXPECT_FALSE(window->updatesEnabled()) << "one lock is still held";
  form.UnlockDrawing();
  EXPECT_TRUE(window->updatesEnabled());
  form.UnlockDrawing();  // one unlock too many changes nothing
  EXPECT_TRUE(window->updatesEnabled());
}

// The demonstration's group: three check boxes stored 24 pixels apart below
// a caption the original drew 13 pixels high. Whatever the font, they clear
// Qt's caption and frame, in their stored order and spacing, and move no
// further than that; their stored positions stay as they are.
TEST(ControlLayoutTest, GroupChildrenClearTheCaptionAndFrameAtEveryFontSize) {
  RegisterStandardClasses();
  TForm form(nullptr);
  ReadComponentDefinition(R"(object Form1: TForm
  Width = 535
  Height = 446
  object GroupBox1: TGroupBox
    Left = 368
    Top = 8
    Width = 145
    Height = 105
    Caption = 'GroupBox1'
    object CheckBox3: TCheckBox
      Left = 8
      Top = 20
      Width = 129
      Height = 17
      Caption = 'CheckBox3'
    end
    object CheckBox4: TCheckBox
      Left = 8
      Top = 44
      Width = 129
      Height = 17
      Caption = 'CheckBox4'
    end
    object CheckBox5: TCheckBox
      Left = 8
      Top = 68
      Width = 129
      Height = 17
      Caption = 'CheckBox5'
    end
  end
end
)",
                          &form);
  auto* group = dynamic_cast<TGroupBox*>(form.FindComponent("GroupBox1"));
  ASSERT_NE(group, nullptr);
  QWidget* box = group->Widget();
  const int storedTops[] = {20, 44, 68};
  const char* const names[] = {"CheckBox3", "CheckBox4", "CheckBox5"};
  bool movedOnce = false;
  for (int size : {8, 9, 10, 11, 12, 13, 14, 15, 16, 8}) {
    SCOPED_TRACE(size);
    form.Font()->SetSize(size);
    const QRect inside = box->contentsRect();  // within the frame, below the caption
    ASSERT_GT(inside.top(), 0);
    const int shift = std::max(inside.top() - storedTops[0], 0);
    movedOnce = movedOnce || shift > 0;
    for (int i = 0; i < 3; ++i) {
      SCOPED_TRACE(names[i]);
      auto* check = dynamic_cast<TControl*>(form.FindComponent(names[i]));
      const QRect shown(check->Widget()->mapTo(box, QPoint(0, 0)), check->Widget()->size());
      EXPECT_EQ(shown, QRect(8, storedTops[i] + shift, 129, 17));
      EXPECT_TRUE(inside.contains(shown.topLeft()));
      EXPECT_EQ(check->BoundsRect(), QRect(8, storedTops[i], 129, 17));
    }
  }
  EXPECT_TRUE(movedOnce);  // a large font draws Qt's caption below the stored top
}

// A child moved above the caption at run time takes the others along; an
// aligned child fills the area inside the frame below the caption.
TEST(ControlLayoutTest, GroupChildrenFollowAChildMovedOntoTheCaption) {
  TForm form(nullptr);
  form.SetBounds(0, 0, 300, 300);
  auto* group = new TGroupBox(&form);
  group->SetParent(&form);
  group->SetBounds(0, 0, 200, 150);
  group->SetCaption("Group");
  auto* first = new TCheckBox(&form);
  auto* second = new TCheckBox(&form);
  first->SetParent(group);
  second->SetParent(group);
  first->SetBounds(8, 30, 100, 17);
  second->SetBounds(8, 54, 100, 17);
  QWidget* box = group->Widget();
  const QRect inside = box->contentsRect();
  ASSERT_LT(inside.top(), 30);
  EXPECT_EQ(second->Widget()->mapTo(box, QPoint(0, 0)), QPoint(8, 54));

  first->SetTop(0);
  EXPECT_EQ(first->Widget()->mapTo(box, QPoint(0, 0)), QPoint(8, inside.top()));
  EXPECT_EQ(second->Widget()->mapTo(box, QPoint(0, 0)), QPoint(8, inside.top() + 54));
  EXPECT_EQ(first->Top(), 0);

  auto* filler = new TControl(&form);
  filler->SetParent(group);
  filler->SetAlign(alClient);
  const QRect filled(filler->Widget()->mapTo(box, QPoint(0, 0)), filler->Widget()->size());
  EXPECT_EQ(filled, inside);

  // The first child back in place lets the rest return too.
  first->SetTop(30);
  EXPECT_EQ(second->Widget()->mapTo(box, QPoint(0, 0)), QPoint(8, 54));
  EXPECT_EQ(QRect(filler->Widget()->mapTo(box, QPoint(0, 0)), filler->Widget()->size()), inside);
}

TEST(ControlLayoutTest, EditLabelNamesItsEditForTheAccessKeyAndScreenReaders) {
  TForm form(nullptr);
  auto* first = new TEdit(&form);
  first->SetParent(&form);
  auto* edit = new TLabeledEdit(&form);
  edit->SetParent(&form);
  edit->SetBounds(20, 50, 120, 21);
  SetStrProp(GetObjectProp(edit, "EditLabel"), "Caption", "&Name");
  form.Show();
  form.Widget()->activateWindow();
  first->Widget()->setFocus();
  ASSERT_TRUE(QTest::qWaitForWindowActive(form.Widget()));
  ASSERT_TRUE(first->Widget()->hasFocus());

  QTest::keyClick(first->Widget(), Qt::Key_N, Qt::AltModifier);
  EXPECT_TRUE(edit->Widget()->hasFocus());

  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(edit->Widget());
  ASSERT_NE(accessible, nullptr);
  const auto labels = accessible->relations(QAccessible::Label);
  ASSERT_EQ(labels.size(), 1);
  EXPECT_EQ(labels.front().first->object(), edit->EditLabel()->Widget());

  // A caption without a mark has no key; a new mark takes the new key.
  first->Widget()->setFocus();
  SetStrProp(GetObjectProp(edit, "EditLabel"), "Caption", "Name");
  QTest::keyClick(first->Widget(), Qt::Key_N, Qt::AltModifier);
  EXPECT_TRUE(first->Widget()->hasFocus());
  SetStrProp(GetObjectProp(edit, "EditLabel"), "Caption", "Na&me");
  QTest::keyClick(first->Widget(), Qt::Key_M, Qt::AltModifier);
  EXPECT_TRUE(edit->Widget()->hasFocus());
}
