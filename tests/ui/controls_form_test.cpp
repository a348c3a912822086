// A form holding every standard control, built from a stored definition the
// way the demonstration's main form is: the texts reach the widgets, and
// each page renders to a PNG in the working folder (the build folder under
// ctest) for a look at the layout.
#include <gtest/gtest.h>

#include <iostream>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTreeWidget>

#include "buttons.h"
#include "checklst.h"
#include "comctrls.h"
#include "extctrls.h"
#include "forms.h"
#include "headers.h"
#include "listview.h"
#include "statusbar.h"
#include "tabs.h"
#include "toolbar.h"
#include "valedit.h"

namespace {
// The tests below take their expected numbers and texts from this definition, so a change here has
// to be carried over to them. Stored values are not always the final ones: StatusBar1 is stored at
// top 400 and width 527, yet layout puts it at 427 with the form's width of 535. Numbers after #
// are character codes outside the quotes; #39033'2' must come back as 项2. Some properties are
// stored on purpose ahead of what they refer to, such as ItemIndex before Items and PageIndex
// before Pages.
constexpr const char* kDefinition = R"(object Form1: TForm
  Left = 218
  Top = 101
  Width = 535
  Height = 446
  Caption = 'Form1'
  Color = clBtnFace
  Font.Charset = DEFAULT_CHARSET
  Font.Color = clWindowText
  Font.Height = -11
  Font.Name = 'MS Sans Serif'
  Font.Style = []
  object PageControl1: TPageControl
    Left = 0
    Top = 29
    Width = 527
    Height = 308
    ActivePage = TabSheet1
    Align = alTop
    object TabSheet1: TTabSheet
      Caption = 'TabSheet1'
      object Label1: TLabel
        Left = 8
        Top = 8
        Width = 32
        Height = 13
        Caption = 'Label1'
      end
      object Label2: TLabel
        Left = 8
        Top = 28
        Width = 32
        Height = 13
        Caption = 'Label2'
      end
      object Memo1: TMemo
        Left = 8
        Top = 48
        Width = 185
        Height = 89
        Lines.Strings = (
          'Memo1')
      end
      object CheckBox1: TCheckBox
        Left = 208
        Top = 8
        Width = 113
        Height = 17
        Caption = 'CheckBox1'
      end
      object CheckBox2: TCheckBox
        Left = 208
        Top = 32
        Width = 113
        Height = 17
        Caption = 'CheckBox2'
      end
      object RadioButton2: TRadioButton
        Left = 208
        Top = 56
        Width = 113
        Height = 17
        Caption = 'RadioButton2'
      end
      object ListBox1: TListBox
        Left = 336
        Top = 8
        Width = 177
        Height = 97
        ItemHeight = 13
      end
      object ComboBox1: TComboBox
        Left = 208
        Top = 80
        Width = 121
        Height = 21
        ItemHeight = 13
        Text = 'ComboBox1'
        Items.Strings = (
          'ComboBoxItem0'
          'ComboBoxItem1'
          'ComboBoxItem2'
          'ComboBoxItem3')
      end
      object GroupBox1: TGroupBox
        Left = 8
        Top = 152
        Width = 185
        Height = 113
        Caption = 'GroupBox1'
        object CheckBox3: TCheckBox
          Left = 8
          Top = 24
          Width = 113
          Height = 17
          Caption = 'CheckBox3'
        end
        object CheckBox4: TCheckBox
          Left = 8
          Top = 48
          Width = 113
          Height = 17
          Caption = 'CheckBox4'
        end
        object CheckBox5: TCheckBox
          Left = 8
          Top = 72
          Width = 113
          Height = 17
          Caption = 'CheckBox5'
        end
      end
      object Edit2: TEdit
        Left = 208
        Top = 112
        Width = 121
        Height = 21
        Text = 'Edit2'
      end
      object RadioButton1: TRadioButton
        Left = 208
        Top = 144
        Width = 113
        Height = 17
        Caption = 'RadioButton1'
      end
    end
    object TabSheet2: TTabSheet
      Caption = 'TabSheet2'
      object SpeedButton1: TSpeedButton
        Left = 8
        Top = 8
        Width = 97
        Height = 22
        Caption = 'SpeedButton1'
      end
      object RadioGroup1: TRadioGroup
        Left = 8
        Top = 40
        Width = 185
        Height = 105
        Caption = 'RadioGroup1'
        ItemIndex = 0
        Items.Strings = (
          'RadioButton0'
          'RadioButton1'
          'RadioButton2')
      end
      object Panel1: TPanel
        Left = 208
        Top = 8
        Width = 185
        Height = 41
        Caption = 'Panel1'
      end
      object BitBtn1: TBitBtn
        Left = 208
        Top = 56
        Width = 89
        Height = 25
        Caption = 'BitBtn1'
      end
      object CheckListBox1: TCheckListBox
        Left = 400
        Top = 8
        Width = 113
        Height = 97
        ItemHeight = 13
        Items.Strings = (
          #22810#36873#21015#34920#26694#39033'0'
          #22810#36873#21015#34920#26694#39033'1'
          #22810#36873#21015#34920#26694#39033'2'
          #22810#36873#21015#34920#26694#39033'3')
      end
      object StaticText1: TStaticText
        Left = 312
        Top = 60
        Width = 65
        Height = 17
        Caption = 'StaticText1'
      end
      object ValueListEditor1: TValueListEditor
        Left = 208
        Top = 112
        Width = 305
        Height = 89
        Strings.Strings = (
          #39033'1='#25105#29233#20320
          #39033'2='#20320#29233#25105)
      end
      object LabeledEdit1: TLabeledEdit
        Left = 8
        Top = 176
        Width = 185
        Height = 21
        EditLabel.Width = 64
        EditLabel.Height = 13
        EditLabel.Caption = 'LabeledEdit1'
        LabelSpacing = 3
        Text = 'Text'
      end
    end
    object TabSheet3: TTabSheet
      Caption = 'TabSheet3'
      object TabControl1: TTabControl
        Left = 8
        Top = 8
        Width = 289
        Height = 89
        TabIndex = 0
        Tabs.Strings = (
          'TabControl0'
          'TabControl1'
          'TabControl2'
          'TabControl3')
      end
      object RichEdit1: TRichEdit
        Left = 312
        Top = 8
        Width = 201
        Height = 89
        Font.Charset = GB2312_CHARSET
        Font.Color = clWindowText
        Font.Height = -11
        Font.Name = 'MS Sans Serif'
        Font.Style = []
        Lines.Strings = (
          'RichEdit1')
        ParentFont = False
      end
      object TabSet1: TTabSet
        Left = 8
        Top = 104
        Width = 289
        Height = 21
        Font.Charset = DEFAULT_CHARSET
        Font.Color = clWindowText
        Font.Height = -11
        Font.Name = 'MS Sans Serif'
        Font.Style = []
        Tabs.Strings = (
          'TabSet0'
          'TabSet1'
          'TabSet2'
          'TabSet3')
        TabIndex = 0
      end
      object TabbedNotebook1: TTabbedNotebook
        Left = 8
        Top = 136
        Width = 289
        Height = 129
        PageIndex = 2
        TabFont.Charset = DEFAULT_CHARSET
        TabFont.Color = clBtnText
        TabFont.Height = -11
        TabFont.Name = 'MS Sans Serif'
        TabFont.Style = []
        Pages.Strings = (
          'Page0'
          'Page1'
          'Page2')
      end
      object Header1: THeader
        Left = 312
        Top = 104
        Width = 201
        Height = 25
        Sections.Strings = (
          'Header0'
          'Header1'
          'Header2')
      end
    end
    object TabSheet4: TTabSheet
      Caption = 'TabSheet4'
      object ListView1: TListView
        Left = 8
        Top = 8
        Width = 250
        Height = 120
        ViewStyle = vsReport
        Columns = <
          item
            Caption = 'Column0'
            Width = 100
          end
          item
            Caption = 'Column1'
            Width = 120
          end>
      end
      object HeaderControl1: THeaderControl
        Left = 8
        Top = 144
        Width = 250
        Height = 17
        Sections = <
          item
            Text = 'Section0'
            Width = 80
          end
          item
            Text = 'Section1'
            Width = 80
          end>
      end
    end
  end
  object ToolBar1: TToolBar
    Left = 0
    Top = 0
    Width = 527
    Height = 29
    ButtonHeight = 21
    ButtonWidth = 65
    Caption = 'ToolBar1'
    ShowCaptions = True
    object ToolButton1: TToolButton
      Left = 0
      Top = 2
      Caption = 'ToolButton1'
    end
    object ToolButton2: TToolButton
      Left = 65
      Top = 2
      Caption = 'ToolButton2'
    end
    object ToolButton3: TToolButton
      Left = 130
      Top = 2
      Caption = 'ToolButton3'
    end
  end
  object StatusBar1: TStatusBar
    Left = 0
    Top = 400
    Width = 527
    Height = 19
    Panels = <
      item
        Text = 'StatusPanel0'
        Width = 100
      end
      item
        Text = 'StatusPanel1'
        Width = 100
      end
      item
        Text = 'StatusPanel2'
        Width = 50
      end>
    SimplePanel = False
  end
  object Button1: TButton
    Left = 392
    Top = 344
    Width = 121
    Height = 25
    Caption = 'Save language data'
  end
  object Button2: TButton
    Left = 8
    Top = 344
    Width = 75
    Height = 25
    Caption = 'Dialog'
  end
end
)";

// GoogleTest makes a new fixture for each test, so each one reads the definition into a form of
// its own. That is why one test may change the form's font without disturbing the others.
class FormOfEveryControl : public ::testing::Test {
 protected:
  // Runs before the test body. An exception while the definition is read is reported as a failure,
  // and the body is then skipped.
  void SetUp() override { form_.InitFromDefinition(kDefinition, "Every.dfm"); }

  // Looks a component up by its stored name and checks its class in one step. The cast gives null
  // both for a name that is not found and for a component of another class, so one check covers
  // both.
  template <class T>
  T* Find(const char* name) {
    auto* component = dynamic_cast<T*>(form_.FindComponent(name));
    // An exception is used because the ASSERT macros only work in functions that return void.
    // GoogleTest turns it into a failure that carries the name, and callers can chain on the
    // result without a null check.
    if (!component) throw std::runtime_error(std::string(name) + " is missing or of another class");
    return component;
  }
  // Goes from the name to the control through Find, then to the Qt widget the control itself
  // shows. W has to be the class of that outer widget or a base of it; inner parts, such as the
  // tab bar of TabControl1 or a status panel's label, are reached through the control's own
  // accessors instead.
  template <class W>
  W* WidgetOf(const char* name) {
    auto* widget = dynamic_cast<W*>(Find<TControl>(name)->Widget());
    if (!widget) throw std::runtime_error(std::string(name) + " shows another widget");
    return widget;
  }

  // Has no owner and lives as a member, so it is destroyed with the fixture after each test.
  TForm form_{nullptr};
};
}  // namespace

// Follows stored texts to where they end up, in the Qt widget where one shows them directly and
// otherwise through the control's own accessors.
TEST_F(FormOfEveryControl, StoredTextsReachTheWidgets) {
  // Text is stored before the items and equals none of them, so filling the list must not replace
  // it.
  EXPECT_EQ(WidgetOf<QComboBox>("ComboBox1")->currentText(), QStringLiteral("ComboBox1"));
  // Index 3 is the last of the four stored items. Qt returns an empty text for an index past the
  // end, so a list cut short would fail here.
  EXPECT_EQ(WidgetOf<QComboBox>("ComboBox1")->itemText(3), QStringLiteral("ComboBoxItem3"));
  EXPECT_EQ(Find<TCheckListBox>("CheckListBox1")->Items()->Strings(2), "多选列表框项2");
  auto* values = WidgetOf<QTableWidget>("ValueListEditor1");
  // Row 1 is the second stored line, split at its equals sign: the name goes to column 0 and the
  // value to column 1.
  EXPECT_EQ(values->item(1, 0)->text(), QStringLiteral("项2"));
  EXPECT_EQ(values->item(1, 1)->text(), QStringLiteral("你爱我"));
  // The definition stores no column titles, so this is the control's default.
  EXPECT_EQ(values->horizontalHeaderItem(0)->text(), QStringLiteral("Key"));
  // The label is no object of its own in the definition, only a set of EditLabel properties, so it
  // is reached through its edit.
  auto* editLabel = Find<TLabeledEdit>("LabeledEdit1")->EditLabel();
  EXPECT_EQ(dynamic_cast<QLabel*>(editLabel->Widget())->text(), QStringLiteral("LabeledEdit1"));
  // The label's bottom edge plus the stored spacing of 3 meets the edit's top at 176. With the
  // stored height of 13 the label would start at 160, but the sum holds for whatever height the
  // font gives it.
  EXPECT_EQ(editLabel->Top() + editLabel->Height() + 3, 176);
  // This button comes from the group's third item, not from the component on the first page that
  // is also named RadioButton2.
  EXPECT_EQ(Find<TRadioGroup>("RadioGroup1")->Button(2)->text(), QStringLiteral("RadioButton2"));
  // ItemIndex 0 is read while the group still has no buttons, so the group has to keep it until
  // they are made.
  EXPECT_TRUE(Find<TRadioGroup>("RadioGroup1")->Button(0)->isChecked());
  EXPECT_EQ(Find<TStatusBar>("StatusBar1")->PanelLabel(2)->text(), QStringLiteral("StatusPanel2"));
  // The other two panels are 100 wide, so a mixed-up index would show. The last panel also keeps
  // its width instead of filling the rest of the bar.
  EXPECT_EQ(Find<TStatusBar>("StatusBar1")->PanelLabel(2)->width(), 50);
  EXPECT_EQ(WidgetOf<QTreeWidget>("ListView1")->headerItem()->text(1), QStringLiteral("Column1"));
  EXPECT_EQ(WidgetOf<QHeaderView>("HeaderControl1")->sectionSize(1), 80);
  EXPECT_EQ(WidgetOf<QTabWidget>("PageControl1")->tabText(3), QStringLiteral("TabSheet4"));
  // The stored page index 2 is read before the three pages exist and must still select the last
  // one.
  EXPECT_EQ(WidgetOf<QTabWidget>("TabbedNotebook1")->currentIndex(), 2);
  EXPECT_EQ(Find<TTabControl>("TabControl1")->TabBar()->tabText(1), QStringLiteral("TabControl1"));
  EXPECT_EQ(WidgetOf<QTabBar>("TabSet1")->tabText(3), QStringLiteral("TabSet3"));
  EXPECT_EQ(Find<THeader>("Header1")->Sections()->ToVector(),
            (std::vector<std::string>{"Header0", "Header1", "Header2"}));
  // A tool bar has no place of its own for a caption, so the text is looked for in the widget's
  // window title.
  EXPECT_EQ(Find<TToolBar>("ToolBar1")->Widget()->windowTitle(), QStringLiteral("ToolBar1"));
}

// Compares what was stored with what holds after loading: some values are taken as they stand,
// while aligned controls get bounds worked out from the form's size.
TEST_F(FormOfEveryControl, StoredValuesAndLayoutAreApplied) {
  // The definition names TabSheet1 before the sheet itself appears, so the reference can only be
  // settled once the sheet has been read.
  EXPECT_EQ(Find<TPageControl>("PageControl1")->ActivePage(), Find<TTabSheet>("TabSheet1"));
  // No Align is stored for the tool bar, yet it takes the top edge and the form's full width of
  // 535 in place of its stored 527.
  EXPECT_EQ(Find<TControl>("ToolBar1")->BoundsRect(), QRect(0, 0, 535, 29));
  // Stored before the tool bar but with the larger top, the page control goes below it and starts
  // where the bar's height of 29 ends.
  EXPECT_EQ(Find<TControl>("PageControl1")->BoundsRect(), QRect(0, 29, 535, 308));
  // The bar sits on the form's bottom edge: 446 less its height of 19 gives 427, whatever top was
  // stored.
  EXPECT_EQ(Find<TControl>("StatusBar1")->BoundsRect(), QRect(0, 427, 535, 19));
  // In a row, at least as wide as stored (a caption in a wider font than
  // the original's may need more).
  const QRect button1 = Find<TControl>("ToolButton1")->BoundsRect();
  const QRect button2 = Find<TControl>("ToolButton2")->BoundsRect();
  EXPECT_EQ(button1.topLeft(), QPoint(0, 2));
  // The second button starts exactly where the first ends, so this holds even when a caption has
  // widened the first beyond 65.
  EXPECT_EQ(button2.left(), button1.left() + button1.width());
  EXPECT_GE(button1.width(), 65);
  // The buttons store no size of their own; the height is the tool bar's ButtonHeight.
  EXPECT_EQ(button2.height(), 21);
  EXPECT_EQ(form_.Color(), clBtnFace);
  // Memo1 stores no font settings, so it goes on following its parent.
  EXPECT_TRUE(Find<TControl>("Memo1")->ParentFont());
  EXPECT_FALSE(Find<TControl>("RichEdit1")->ParentFont());
  EXPECT_EQ(Find<TControl>("RichEdit1")->Font()->Charset(), GB2312_CHARSET);
  // TabSet1 stores font settings but no ParentFont line, unlike RichEdit1. Setting a font of its
  // own is enough to stop it following the parent.
  EXPECT_FALSE(Find<TControl>("TabSet1")->ParentFont());
  EXPECT_EQ(Find<TTabbedNotebook>("TabbedNotebook1")->TabFont()->Color(), clBtnText);
  // One page for each line in Pages, and the notebook owns them rather than the form.
  EXPECT_EQ(Find<TTabbedNotebook>("TabbedNotebook1")->ComponentCount(), 3);

  // A new form font reaches the controls that follow it, not those with
  // their own.
  form_.Font()->SetName("SimSun");
  // The change has to pass through the page control and the sheet to get here, and on into the Qt
  // widget.
  EXPECT_EQ(Find<TControl>("Memo1")->Widget()->font().family(), QStringLiteral("SimSun"));
  // One level deeper than the memo, inside GroupBox1.
  EXPECT_EQ(Find<TControl>("CheckBox3")->Font()->Name(), "SimSun");
  EXPECT_EQ(Find<TControl>("RichEdit1")->Font()->Name(), "MS Sans Serif");
  EXPECT_EQ(Find<TControl>("TabSet1")->Font()->Name(), "MS Sans Serif");
}

// Checks only that each page can be drawn at the form's size and saved. Whether the layout looks
// right is left to whoever opens the pictures.
TEST_F(FormOfEveryControl, EachPageRendersToAPicture) {
  auto* pages = Find<TPageControl>("PageControl1");
  form_.Show();
  for (int i = 0; i < pages->PageCount(); ++i) {
    pages->SetActivePageIndex(i);
    // Lets the pending layout and paint work of the newly chosen page finish before the picture is
    // taken.
    QApplication::processEvents();
    const QImage image = form_.Widget()->grab().toImage();
    // A grabbed image is measured in device pixels, so these numbers are the form's stored size at
    // a screen scale of 1.
    ASSERT_EQ(image.size(), QSize(535, 446));
    // File names count from 1, so page index 0 is saved as controls_form_page1.png. A later run in
    // the same folder writes over the earlier pictures.
    const QString file = QDir::current().absoluteFilePath(QStringLiteral("controls_form_page%1.png").arg(i + 1));
    ASSERT_TRUE(image.save(file));
    std::cout << "saved " << file.toStdString() << '\n';
  }
  form_.Close();
}
