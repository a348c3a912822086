// The fit report: which texts of a shown form are cut, and which hold
// characters no font can draw, for each kind of control that shows a text.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <tuple>
#include <vector>

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

#include "formreader.h"
#include "forms.h"
#include "registerclasses.h"
#include "textfit.h"

namespace {

// Pairs of controls, one whose text fits and one whose text is cut or
// cannot be drawn; a long German text in a narrow control is the usual
// case a translator meets.
constexpr const char* kForm = R"(object Form1: TForm
  Width = 520
  Height = 420
  Font.Name = 'DejaVu Sans'
  Font.Height = -12
  Menu = MainMenu1
  object LabelFits: TLabel
    Left = 8
    Top = 8
    Width = 200
    Height = 16
    AutoSize = False
    Caption = 'First label'
  end
  object LabelCut: TLabel
    Left = 8
    Top = 28
    Width = 40
    Height = 16
    AutoSize = False
    Caption = 'Erste Beschriftung'
  end
  object LabelPastTheEdge: TLabel
    Left = 460
    Top = 48
    Caption = 'Beyond the window'
  end
  object LabelChinese: TLabel
    Left = 8
    Top = 48
    Width = 200
    Height = 16
    AutoSize = False
    Caption = '简体中文'
  end
  object LabelUndrawable: TLabel
    Left = 8
    Top = 68
    Width = 200
    Height = 16
    AutoSize = False
    Caption = 'x'#888'y'
  end
  object ListUndrawable: TListBox
    Left = 300
    Top = 8
    Width = 100
    Height = 60
    Items.Strings = (
      'fine'
      'x'#888'y')
  end
  object EditFine: TEdit
    Left = 300
    Top = 70
    Width = 100
    Height = 21
    Text = 'Grüße 简体'
  end
  object ButtonFits: TButton
    Left = 8
    Top = 90
    Width = 75
    Height = 25
    Caption = 'OK'
  end
  object ButtonCut: TButton
    Left = 100
    Top = 90
    Width = 75
    Height = 25
    Caption = 'Sprachdaten speichern'
  end
  object CheckFits: TCheckBox
    Left = 8
    Top = 120
    Width = 150
    Height = 17
    Caption = '&Bold'
  end
  object CheckCut: TCheckBox
    Left = 160
    Top = 120
    Width = 80
    Height = 17
    Caption = 'Werkzeugleiste anzeigen'
  end
  object RadioFits: TRadioButton
    Left = 8
    Top = 140
    Width = 150
    Height = 17
    Caption = 'Left'
  end
  object RadioCut: TRadioButton
    Left = 160
    Top = 140
    Width = 80
    Height = 17
    Caption = 'Linksbündig ausrichten'
  end
  object GroupFits: TGroupBox
    Left = 8
    Top = 160
    Width = 150
    Height = 40
    Caption = 'Options'
  end
  object GroupCut: TGroupBox
    Left = 160
    Top = 160
    Width = 60
    Height = 40
    Caption = 'Optionen mit langem Titel'
  end
  object PageControl1: TPageControl
    Left = 8
    Top = 205
    Width = 160
    Height = 60
    object TabSheet1: TTabSheet
      Caption = 'Standard'
    end
    object TabSheet2: TTabSheet
      Caption = 'Register und Text'
    end
  end
  object ListView1: TListView
    Left = 180
    Top = 205
    Width = 300
    Height = 60
    ViewStyle = vsReport
    Columns = <
      item
        Caption = 'Name'
        Width = 100
      end
      item
        Caption = 'Spalte mit langem Namen'
        Width = 60
      end>
  end
  object StatusBar1: TStatusBar
    Left = 0
    Top = 380
    Width = 520
    Height = 19
    Panels = <
      item
        Text = 'Bereit'
        Width = 100
      end
      item
        Text = 'Feststelltaste'
        Width = 50
      end>
  end
  object MainMenu1: TMainMenu
    object File1: TMenuItem
      Caption = '&Datei'
    end
    object Edit1: TMenuItem
      Caption = 'Bearbeiten mit einem sehr langen Namen'
    end
    object Languages1: TMenuItem
      Caption = 'Sprachen mit einem noch viel längeren Namen'
    end
    object Help1: TMenuItem
      Caption = 'Hilfe und noch mehr Hilfe und noch mehr'
    end
  end
end
)";

using Finding = std::tuple<std::string, std::string, TextFit::Finding::Problem>;  // control, item, problem

// The form is built from its text definition and shown, and the report is reduced to a set of
// keys. That set is then compared in both directions: each row of the table against the findings,
// and each finding against the table. A new control in the form therefore needs a row only if
// something about it is to be reported, or if its absence from the report is worth stating.
TEST(TextFitReport, ListsCutAndUndrawableTextsOfEveryKindOfControl) {
  // The definition names its classes as text, such as TLabel, so they have to be registered before
  // it is read.
  RegisterStandardClasses();
  TForm form(nullptr);
  ReadComponentDefinition(kForm, &form);
  // Showing the form and letting Qt handle its pending events gives the menu bar, the tabs and the
  // list sections their real sizes. A report made earlier would measure widgets that are not laid
  // out yet.
  form.Show();
  QApplication::processEvents();

  // Findings with the same control, item and problem fall together here. Both panels of StatusBar1
  // would have an empty item, so the key tells that a panel is cut but not which one.
  std::set<Finding> found;
  std::vector<std::string> menuItemsCut;
  for (const TextFit::Finding& fit : TextFit::Report(&form)) {
    // Stops the test before the component's name is read through a null pointer, and gives the
    // text of the finding at fault.
    ASSERT_NE(fit.Component, nullptr) << fit.Text;
    found.insert({fit.Component->Name(), fit.Item, fit.What});
    // Strictly greater: a text that needs exactly the width it has is not cut.
    if (fit.What == TextFit::Finding::Problem::Clipped) {
      EXPECT_GT(fit.Needed, fit.Available) << TextFit::Describe(fit);
    }
    if (fit.What == TextFit::Finding::Problem::Undrawable) {
      // The form writes the character as #888, in decimal, and 888 is hexadecimal 378. Only that
      // character may be listed, without the x and y around it, which the font can draw.
      EXPECT_EQ(fit.Missing, "\u0378");
    }
  }

  using P = TextFit::Finding::Problem;
  // A row with reported false is a check too: that very problem must be absent for that control,
  // while another problem of the same control needs a row of its own.
  struct Case {
    Finding finding;
    bool reported;
  };
  // Tabs and sections are counted from 0, so "tab 1" is the second page. LabelPastTheEdge starts
  // at 460 in a form 520 wide, which leaves it at most 60 pixels, however wide the label itself
  // is. LabelUndrawable has two rows, because a character without a glyph must not make the text
  // count as cut as well.
  const Case cases[] = {
      {{"LabelFits", "", P::Clipped}, false},
      {{"LabelCut", "", P::Clipped}, true},
      {{"LabelPastTheEdge", "", P::Clipped}, true},  // cut by the window's edge
      {{"LabelChinese", "", P::Undrawable}, false},  // drawn by a fallback font
      {{"LabelUndrawable", "", P::Undrawable}, true},
      {{"LabelUndrawable", "", P::Clipped}, false},
      {{"ListUndrawable", "", P::Undrawable}, true},  // an item of a list
      {{"EditFine", "", P::Undrawable}, false},
      {{"ButtonFits", "", P::Clipped}, false},
      {{"ButtonCut", "", P::Clipped}, true},
      {{"CheckFits", "", P::Clipped}, false},
      {{"CheckCut", "", P::Clipped}, true},
      {{"RadioFits", "", P::Clipped}, false},
      {{"RadioCut", "", P::Clipped}, true},
      {{"GroupFits", "", P::Clipped}, false},
      {{"GroupCut", "", P::Clipped}, true},
      {{"PageControl1", "tab 0", P::Clipped}, false},
      {{"PageControl1", "tab 1", P::Clipped}, true},  // behind the scroll arrows
      {{"ListView1", "section 0", P::Clipped}, false},
      {{"ListView1", "section 1", P::Clipped}, true},
      {{"StatusBar1", "", P::Clipped}, true},  // the second panel
      {{"File1", "", P::Clipped}, false},
      {{"Help1", "", P::Clipped}, true},  // behind the menu bar's "»"
  };
  for (const Case& c : cases) {
    // A set holds a key once or not at all, so the count is 0 or 1 and can be compared with the
    // flag directly.
    EXPECT_EQ(found.count(c.finding) == 1, c.reported)
        << std::get<0>(c.finding) << " " << std::get<1>(c.finding)
        << (std::get<2>(c.finding) == P::Clipped ? " cut" : " undrawable");
  }
  // Nothing else: every finding is one of the table's.
  std::set<Finding> expected;
  // Rows that must not be reported stay out, so such a finding fails in the loop below as well as
  // in the one above.
  for (const Case& c : cases) {
    if (c.reported) expected.insert(c.finding);
  }
  // The table alone would miss a finding it has no row for, such as an undrawable text in
  // ListView1.
  for (const Finding& f : found) {
    // Either outcome passes for these two long captions. File1 before them has to fit and Help1
    // after them has to be cut, and both of those are still checked.
    if (std::get<0>(f) == "Edit1" || std::get<0>(f) == "Languages1") continue;  // as the bar's width allows
    EXPECT_EQ(expected.count(f), 1u) << "unexpected: " << std::get<0>(f) << " " << std::get<1>(f);
  }
}

TEST(TextFitReport, DescribesEachFindingForAMessage) {
  TForm form(nullptr);
  form.SetName("Form1");
  using P = TextFit::Finding::Problem;
  TextFit::Finding cut{{P::Clipped, nullptr, nullptr, "tab 2", "Register 2", 85, 49, {}}, &form};
  EXPECT_EQ(TextFit::Describe(cut), "Form1 tab 2: \"Register 2\" is cut: it needs 85 px, has 49 px");
  TextFit::Finding undrawable{{P::Undrawable, nullptr, nullptr, {}, "x\u0378", 0, 0, "\u0378"}, &form};
  EXPECT_EQ(TextFit::Describe(undrawable), "Form1: \"x\u0378\" has characters its font cannot draw: \u0378");
  // A plain Qt widget is named by its object name.
  QLabel label;
  label.setObjectName("titleLabel");
  const WidgetFit::Finding plain{P::Clipped, &label, nullptr, {}, "Title", 60, 40, {}};
  EXPECT_EQ(WidgetFit::Describe(plain), "titleLabel: \"Title\" is cut: it needs 60 px, has 40 px");
}

// A shown window whose label gets a longer text: until the layout is
// settled the label still has the old text's width and reads as cut; once
// settled it has the room its layout gives it. A label of fixed width stays
// cut either way.
TEST(TextFitReport, MeasuresTheRoomTheSettledLayoutGives) {
  QWidget window;
  window.resize(400, 80);
  auto* row = new QHBoxLayout(&window);
  auto* laidOut = new QLabel("Street", &window);
  auto* fixed = new QLabel("Zip", &window);
  fixed->setFixedWidth(30);
  row->addWidget(laidOut);
  row->addWidget(new QLineEdit(&window), 1);
  row->addWidget(fixed);
  window.show();
  QApplication::processEvents();
  const auto cutLabels = [&] {
    std::set<const QWidget*> cut;
    for (const WidgetFit::Finding& f : WidgetFit::Report(&window)) {
      if (f.What == WidgetFit::Finding::Problem::Clipped) cut.insert(f.Widget);
    }
    return cut;
  };
  laidOut->setText("Street and house number");
  fixed->setText("Postcode");
  EXPECT_EQ(cutLabels(), (std::set<const QWidget*>{laidOut, fixed}));  // the old text's room
  WidgetFit::SettleLayouts();
  EXPECT_EQ(cutLabels(), (std::set<const QWidget*>{fixed}));
}

}  // namespace
