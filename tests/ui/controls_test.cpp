/*
 * Checks what controls share whatever their kind: parents, fonts, visibility, alignment, popup
 * menus and lifetime, each seen both in the control's own properties and in the Qt widget behind
 * it. A control has two ties, an owner that destroys it and a parent that places it, and many
 * cases set these against each other. The first half changes a property and looks at the widget;
 * the later cases destroy or move things in awkward orders, or let Qt act on the widget first, and
 * check that the control keeps up.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "controls.h"
#include "forms.h"
#include "menus.h"
#include "stdctrls.h"

#include <QMenu>

namespace {
// A form with a panel-like container holding two controls, as a form
// definition nests them.
struct NestedForm {
  // The form must stay the first member: initializers run in declaration order, and the controls
  // below are created with it as owner. They are plain pointers because the form deletes them, so
  // a test must not.
  std::unique_ptr<TForm> form = std::make_unique<TForm>(nullptr);
  TWinControl* box = new TWinControl(form.get());
  TControl* inner = new TControl(form.get());
  TControl* direct = new TControl(form.get());

  // The form owns all three, but the box is the parent of inner. The form's own children are thus
  // box at index 0 and direct at index 1, an order the tests rely on.
  NestedForm() {
    box->SetParentComponent(form.get());
    inner->SetParentComponent(box);
    direct->SetParentComponent(form.get());
  }
};
}  // namespace

TEST(ControlsTest, NestingGivesParentAndWidgetParent) {
  NestedForm f;
  EXPECT_EQ(f.box->Parent(), f.form.get());
  EXPECT_EQ(f.inner->Parent(), f.box);
  EXPECT_EQ(f.inner->Widget()->parentWidget(), f.box->Widget());
  EXPECT_EQ(f.box->Widget()->parentWidget(), f.form->ClientWidget());
  EXPECT_EQ(f.form->ControlCount(), 2);
  EXPECT_EQ(f.form->Controls(1), f.direct);
  // Two children give the indices 0 and 1, so 2 is the first one out of range.
  EXPECT_THROW(f.form->Controls(2), EListError);

  // A new parent takes the control out of the old one's list and moves its widget as well. A
  // control made its own parent would close a loop, so that is refused with an exception.
  f.inner->SetParent(f.form.get());
  EXPECT_EQ(f.box->ControlCount(), 0);
  EXPECT_EQ(f.inner->Widget()->parentWidget(), f.form->ClientWidget());
  EXPECT_THROW(f.box->SetParent(static_cast<TWinControl*>(f.box)), EComponentError);
}

TEST(ControlsTest, FormFontReachesControlsThatFollowTheirParent) {
  NestedForm f;
  f.form->Font()->SetName("SimSun");
  f.form->Font()->SetSize(12);
  f.form->Font()->SetCharset(GB2312_CHARSET);
  // The casts give the list a single element type. Inner follows the box, which follows the form,
  // so it shows that a change passes down two levels.
  for (TControl* c : {static_cast<TControl*>(f.box), f.inner, f.direct}) {
    SCOPED_TRACE(c == f.inner ? "inner" : "outer");
    EXPECT_TRUE(c->ParentFont());
    EXPECT_TRUE(c->Font()->SameAs(*f.form->Font()));
    EXPECT_EQ(c->Widget()->font().family(), QStringLiteral("SimSun"));
    // 12 points at 96 pixels per inch are 12 * 96 / 72 = 16 pixels.
    EXPECT_EQ(c->Widget()->font().pixelSize(), 16);
  }
}

TEST(ControlsTest, ControlWithItsOwnFontKeepsIt) {
  NestedForm f;
  // Setting one attribute is enough to stop following the parent. The name and size then stay at
  // the values the font had at that moment, whatever the form's font becomes.
  f.inner->Font()->SetCharset(GB2312_CHARSET);  // as "Font.Charset = GB2312_CHARSET" in a definition
  EXPECT_FALSE(f.inner->ParentFont());
  f.form->Font()->SetName("Arial");
  f.form->Font()->SetSize(14);
  EXPECT_EQ(f.inner->Font()->Name(), "MS Sans Serif");
  EXPECT_EQ(f.inner->Font()->Size(), 8);
  EXPECT_EQ(f.inner->Font()->Charset(), GB2312_CHARSET);
  EXPECT_EQ(f.box->Font()->Name(), "Arial");

  // Assigning a font object counts as setting it too; ParentFont = True
  // takes the parent's font again.
  TFont other;
  other.SetName("Courier");
  f.direct->SetFont(&other);
  EXPECT_FALSE(f.direct->ParentFont());
  EXPECT_EQ(f.direct->Font()->Name(), "Courier");
  f.inner->SetParentFont(true);
  EXPECT_EQ(f.inner->Font()->Name(), "Arial");
  // Following the parent again replaces the whole font, so the charset set above is lost too.
  EXPECT_EQ(f.inner->Font()->Charset(), DEFAULT_CHARSET);
}

TEST(ControlsTest, HintIsTheToolTipAndStateReachesTheWidget) {
  TControl control(nullptr);
  control.SetHint("提示");
  EXPECT_EQ(control.Widget()->toolTip(), QStringLiteral("提示"));
  control.SetEnabled(false);
  EXPECT_FALSE(control.Widget()->isEnabled());
  control.SetBounds(3, 4, 50, 20);
  EXPECT_EQ(control.Widget()->geometry(), QRect(3, 4, 50, 20));
}

TEST(ControlsTest, VisibilityFollowsTheParentWithoutOpeningWindows) {
  NestedForm f;
  EXPECT_FALSE(f.direct->Widget()->isWindow());
  // No parent: never shown, on its own or anywhere else.
  TControl loose(nullptr);
  TLabel looseLabel(nullptr);
  // Qt would open a widget without a parent as a window of its own, so showing such a control must
  // leave the widget hidden.
  for (TControl* c : {&loose, static_cast<TControl*>(&looseLabel)}) {
    c->Show();
    EXPECT_FALSE(c->Widget()->isVisible());
    EXPECT_FALSE(c->Widget()->window()->isVisible());
  }
  f.form->Show();
  EXPECT_TRUE(f.direct->Widget()->isVisible());
  f.direct->SetVisible(false);
  EXPECT_FALSE(f.direct->Widget()->isVisible());
  f.form->Close();
  EXPECT_FALSE(f.form->Visible());
}

TEST(ControlsTest, AlignedControlsShareTheClientAreaWithoutOverlap) {
  TForm form(nullptr);
  form.SetBounds(0, 0, 400, 300);
  // The alignment comes last, once the stored top is known, since that decides the order along an
  // edge. The control keeps its size across the edge and is stretched along it: the toolbar goes
  // from 29 by 29 to 400 by 29.
  auto make = [&](TAlign align, int top, int size) {
    auto* c = new TControl(&form);
    c->SetParent(&form);
    c->SetBounds(0, top, size, size);
    c->SetAlign(align);
    return c;
  };
  TControl* toolbar = make(alTop, 0, 29);
  TControl* status = make(alBottom, 281, 19);
  TControl* pages = make(alClient, 29, 10);
  TControl* left = make(alLeft, 0, 40);
  TControl* secondTop = make(alTop, 50, 10);  // below the toolbar by position
  TControl* loose = make(alNone, 0, 10);
  loose->SetBounds(300, 200, 30, 30);

  // Top and bottom controls take full rows first: 0 to 29, 29 to 39, and 281 to 300. The left one
  // gets the height between, 281 - 39 = 242, and the client one the remaining width, 400 - 40 =
  // 360, though it was created before the left one.
  EXPECT_EQ(toolbar->BoundsRect(), QRect(0, 0, 400, 29));
  EXPECT_EQ(secondTop->BoundsRect(), QRect(0, 29, 400, 10));
  EXPECT_EQ(status->BoundsRect(), QRect(0, 281, 400, 19));
  EXPECT_EQ(left->BoundsRect(), QRect(0, 39, 40, 242));
  EXPECT_EQ(pages->BoundsRect(), QRect(40, 39, 360, 242));
  EXPECT_EQ(loose->BoundsRect(), QRect(300, 200, 30, 30));
  EXPECT_EQ(pages->Widget()->geometry(), pages->BoundsRect());

  // Resizing the form lays them out again; a hidden control takes no room.
  secondTop->SetVisible(false);
  form.SetBounds(0, 0, 500, 400);
  EXPECT_EQ(status->BoundsRect(), QRect(0, 381, 500, 19));
  // Without the second top row the area starts at 29: 381 - 29 = 352 high and 500 - 40 = 460 wide.
  EXPECT_EQ(pages->BoundsRect(), QRect(40, 29, 460, 352));
}

TEST(ControlsTest, MenuBarTakesItsRowAboveTheClientArea) {
  TForm form(nullptr);
  auto* menu = new TMainMenu(&form);
  auto* file = new TMenuItem(&form);
  file->SetCaption("&File");
  menu->Items()->Add(file);
  form.SetBounds(0, 0, 300, 200);
  auto* client = new TControl(&form);
  client->SetParent(&form);
  client->SetAlign(alClient);
  EXPECT_EQ(client->BoundsRect(), QRect(0, 0, 300, 200));

  form.SetMenu(menu);
  // The bar's height depends on style and font, so it is measured. This form was sized by its
  // outer bounds, so the bar's row comes out of the client area.
  const int barHeight = 200 - form.ClientHeight();
  EXPECT_GT(barHeight, 0);
  EXPECT_EQ(form.ClientWidget()->geometry().top(), barHeight);
  EXPECT_EQ(client->BoundsRect(), QRect(0, 0, 300, form.ClientHeight()));
  delete menu;  // the form lets go of it
  EXPECT_EQ(form.Menu(), nullptr);
  EXPECT_EQ(form.ClientHeight(), 200);
}

TEST(ControlsTest, FormSizedByItsClientAreaKeepsItWhenTheMenuArrives) {
  // Stored definitions give ClientHeight and assign the menu last.
  TForm form(nullptr);
  auto* menu = new TMainMenu(&form);
  auto* file = new TMenuItem(&form);
  file->SetCaption("&File");
  menu->Items()->Add(file);
  form.SetClientWidth(300);
  form.SetClientHeight(200);
  // Here the client size was asked for, so the form grows by the bar instead of giving up client
  // height.
  form.SetMenu(menu);
  EXPECT_EQ(form.ClientHeight(), 200);
  EXPECT_GT(form.Height(), 200);
}

TEST(ControlsTest, PopupMenuReferenceIsDroppedWhenTheMenuGoes) {
  TForm form(nullptr);
  auto* popup = new TPopupMenu(&form);
  auto* control = new TControl(&form);
  control->SetPopupMenu(popup);
  EXPECT_EQ(control->Widget()->contextMenuPolicy(), Qt::CustomContextMenu);
  auto* item = new TMenuItem(&form);
  item->SetCaption("English");
  popup->Items()->Add(item);
  // Emitted by hand in place of a right click, which Qt reports through this signal under the
  // custom policy.
  emit control->Widget()->customContextMenuRequested(QPoint(2, 2));
  EXPECT_TRUE(popup->Items()->SubMenu()->isVisible());
  popup->Items()->SubMenu()->hide();
  delete popup;
  EXPECT_EQ(control->PopupMenu(), nullptr);
  EXPECT_EQ(control->Widget()->contextMenuPolicy(), Qt::DefaultContextMenu);
}

TEST(ControlsTest, DestroyingAFormWithNestedControlsAndMenusIsSafe) {
  // Covers both orders of destruction between a container and the controls in it. The popup menu
  // is also referred to from two places.
  for (bool containerFirst : {false, true}) {
    SCOPED_TRACE(containerFirst);
    auto* form = new TForm(nullptr);
    // When the container is created last it is destroyed first, before
    // the controls it holds.
    TWinControl* box = containerFirst ? new TWinControl(form) : nullptr;
    auto* inner = new TControl(form);
    if (!box) box = new TWinControl(form);
    box->SetParent(form);
    inner->SetParent(box);
    auto* deeper = new TWinControl(form);
    deeper->SetParent(box);
    auto* menu = new TMainMenu(form);
    auto* item = new TMenuItem(form);
    menu->Items()->Add(item);
    auto* sub = new TMenuItem(form);
    item->Add(sub);
    form->SetMenu(menu);
    auto* popup = new TPopupMenu(form);
    inner->SetPopupMenu(popup);
    form->SetPopupMenu(popup);
    // The deletion is the test itself: nothing is compared afterwards, and a failure would show as
    // a crash.
    delete form;
  }
}

TEST(ControlsTest, ControlOwnedElsewhereOutlivesItsParent) {
  TControl survivor(nullptr);
  {
    // A Qt widget deletes its child widgets, so the dying form has to release the survivor's
    // widget first, or the control would be left without one.
    TForm form(nullptr);
    survivor.SetParent(&form);
    EXPECT_EQ(survivor.Widget()->parentWidget(), form.ClientWidget());
  }
  EXPECT_EQ(survivor.Parent(), nullptr);
  ASSERT_NE(survivor.Widget(), nullptr);
  EXPECT_EQ(survivor.Widget()->parentWidget(), nullptr);
}

TEST(ControlsTest, ControlWhoseWidgetQtDeletedStaysUsable) {
  TForm form(nullptr);
  auto* control = new TControl(&form);
  control->SetParent(&form);
  {
    QWidget foreignParent;  // a Qt container that takes the widget and goes
    // The foreign parent deletes the widget at the end of this block, without the control being
    // asked.
    control->Widget()->setParent(&foreignParent);
  }
  EXPECT_EQ(control->Widget(), nullptr);
  // With no widget left, the setters still have to store their values, and the form must cope with
  // such a child when its font changes.
  control->SetHint("still here");
  control->SetBounds(1, 2, 3, 4);
  control->Font()->SetName("Arial");
  control->SetVisible(false);
  form.Font()->SetSize(20);
  EXPECT_EQ(control->Hint(), "still here");
  EXPECT_EQ(control->BoundsRect(), QRect(1, 2, 3, 4));
  delete control;
  EXPECT_EQ(form.ControlCount(), 0);
}

TEST(ControlsTest, BoundsFollowWhereQtPutsTheWidget) {
  // A plain widget is watched from outside; a label's widget reports itself.
  for (const bool label : {false, true}) {
    SCOPED_TRACE(label ? "label" : "plain control");
    TForm form(nullptr);
    TControl* control = label ? new TLabel(&form) : new TControl(&form);
    control->SetParent(&form);
    // Qt puts off move and resize events of hidden widgets, so the form is shown first.
    form.Show();
    control->Widget()->setGeometry(5, 6, 70, 80);  // as a Qt layout would
    EXPECT_EQ(control->BoundsRect(), QRect(5, 6, 70, 80));
    control->Widget()->move(9, 10);
    EXPECT_EQ(control->BoundsRect(), QRect(9, 10, 70, 80));
    // Qt looks into the children of every sibling it paints over, so a
    // control hangs nothing on its widget.
    EXPECT_TRUE(control->Widget()->children().isEmpty());
  }
}

TEST(ControlsTest, WidgetsShowTheirControlsFontThroughEveryChange) {
  NestedForm f;
  auto* label = new TLabel(f.form.get());
  label->SetParent(f.box);
  // A widget that shows its parent's font inherits it rather than holding
  // a copy of its own: from the start, and after the changes below.
  EXPECT_FALSE(label->Widget()->testAttribute(Qt::WA_SetFont));
  const std::vector<TControl*> all{f.box, f.inner, f.direct, label};
  // The steps build on each other, so their order matters. The label goes from Arial to the box's
  // Courier, to Arial under the form, back to Courier, then to its own Times. The form's Verdana
  // reaches it only after the last two steps.
  const std::vector<std::pair<const char*, std::function<void()>>> steps{
      {"the form's font",
       [&] {
         f.form->Font()->SetName("Arial");
         f.form->Font()->SetSize(14);
       }},
      {"the box's own font", [&] { f.box->Font()->SetName("Courier"); }},
      {"the label moved to the form", [&] { label->SetParent(f.form.get()); }},
      {"the label back in the box", [&] { label->SetParent(f.box); }},
      {"the label's own font", [&] { label->Font()->SetName("Times"); }},
      {"the form's font again", [&] { f.form->Font()->SetName("Verdana"); }},
      {"the box following the form", [&] { f.box->SetParentFont(true); }},
      {"the label following the box", [&] { label->SetParentFont(true); }},
  };
  for (const auto& [step, change] : steps) {
    SCOPED_TRACE(step);
    change();
    for (TControl* c : all) {
      EXPECT_EQ(c->Widget()->font().family().toStdString(), c->Font()->Name());
      // A font height may be negative, a pixel size may not, hence the absolute value.
      EXPECT_EQ(c->Widget()->font().pixelSize(), std::abs(c->Font()->Height()));
    }
  }
  EXPECT_FALSE(label->Widget()->testAttribute(Qt::WA_SetFont));
}
