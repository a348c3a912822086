// The application's layout direction: right to left mirrors each window,
// placing controls from the right edge of their parent, with the bounds a
// program reads and sets staying as stored; back to left to right undoes it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMenuBar>
#include <QRadioButton>

#include "application.h"
#include "extctrls.h"
#include "formreader.h"
#include "forms.h"
#include "registerclasses.h"
#include "stdctrls.h"

namespace {

class BiDiMode : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterStandardClasses();
    ReadComponentDefinition(R"(object Form1: TForm
  Width = 400
  Height = 300
  object Button1: TButton
    Left = 10
    Top = 10
    Width = 80
    Height = 25
  end
  object Panel1: TPanel
    Width = 60
    Align = alLeft
  end
  object GroupBox1: TGroupBox
    Left = 100
    Top = 50
    Width = 200
    Height = 100
    object CheckBox1: TCheckBox
      Left = 8
      Top = 20
      Width = 90
      Height = 20
    end
  end
  object RadioGroup1: TRadioGroup
    Left = 100
    Top = 160
    Width = 200
    Height = 80
    Columns = 2
    Items.Strings = ('A' 'B')
  end
end)",
                            &form);
  }
  void TearDown() override { Application->SetBiDiMode(TBiDiMode::bdLeftToRight); }

  template <class T>
  T* Find(const char* name) {
    return dynamic_cast<T*>(form.FindComponent(name));
  }
  // Where the control's widget stands in its parent widget.
  static int WidgetLeft(TControl* control) { return control->Widget()->geometry().left(); }

  TForm form{nullptr};
};

TEST_F(BiDiMode, RightToLeftMirrorsEveryPlaceAndKeepsTheBounds) {
  auto* button = Find<TButton>("Button1");
  auto* panel = Find<TPanel>("Panel1");
  auto* box = Find<TGroupBox>("GroupBox1");
  auto* check = Find<TCheckBox>("CheckBox1");
  auto* radios = Find<TRadioGroup>("RadioGroup1");
  const int clientWidth = form.ClientWidget()->width();
  const int boxInner = box->ClientWidget()->width();
  const int checkLeft = WidgetLeft(check);
  const QRect firstRadio = radios->Button(0)->geometry();
  ASSERT_EQ(WidgetLeft(button), 10);
  ASSERT_LT(firstRadio.left(), radios->Button(1)->geometry().left());

  Application->SetBiDiMode(TBiDiMode::bdRightToLeft);
  EXPECT_EQ(Application->BiDiMode(), TBiDiMode::bdRightToLeft);
  EXPECT_EQ(WidgetLeft(button), clientWidth - 10 - 80);
  EXPECT_EQ(WidgetLeft(panel), clientWidth - 60);  // alLeft sticks to the right edge
  EXPECT_EQ(WidgetLeft(box), clientWidth - 100 - 200);
  EXPECT_EQ(WidgetLeft(check), boxInner - checkLeft - 90);
  // The first column of radio buttons is the rightmost.
  EXPECT_GT(radios->Button(0)->geometry().left(), radios->Button(1)->geometry().left());
  EXPECT_TRUE(form.Widget()->findChild<QMenuBar*>()->isRightToLeft());
  // What a program reads is what it stored.
  EXPECT_EQ(button->Left(), 10);
  EXPECT_EQ(panel->Left(), 0);
  EXPECT_EQ(check->Left(), 8);

  // Set, moved and resized while right to left.
  button->SetLeft(20);
  EXPECT_EQ(WidgetLeft(button), clientWidth - 20 - 80);
  form.SetBounds(form.Left(), form.Top(), 500, 300);
  const int widerClient = form.ClientWidget()->width();
  ASSERT_EQ(widerClient, clientWidth + 100);
  EXPECT_EQ(WidgetLeft(button), widerClient - 20 - 80);
  // Qt moving a widget moves the control by the mirror of it.
  form.Show();
  button->Widget()->move(widerClient - 30 - 80, 10);
  EXPECT_EQ(button->Left(), 30);

  Application->SetBiDiMode(TBiDiMode::bdLeftToRight);
  EXPECT_EQ(WidgetLeft(button), 30);
  EXPECT_EQ(WidgetLeft(panel), 0);
  EXPECT_EQ(WidgetLeft(check), checkLeft);
  EXPECT_EQ(radios->Button(0)->geometry(), firstRadio);
}

TEST_F(BiDiMode, AControlAddedRightToLeftIsMirroredAtOnce) {
  Application->SetBiDiMode(TBiDiMode::bdRightToLeft);
  auto* label = new TLabel(&form);
  label->SetAutoSize(false);
  label->SetBounds(5, 5, 50, 20);
  EXPECT_EQ(WidgetLeft(label), 5);  // no parent yet: nothing to mirror in
  label->SetParent(&form);
  EXPECT_EQ(WidgetLeft(label), form.ClientWidget()->width() - 5 - 50);
}

}  // namespace
