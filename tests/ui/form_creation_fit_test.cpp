// A form built from its definition measures its menu bar and the labels
// that follow their text once, when the definition and OnCreate are
// through. OnCreate usually switches the language (a new font, new texts),
// so nothing is measured in the stored font first. Whatever OnCreate does,
// the geometry must come out as if every change had been measured at once.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include <QApplication>
#include <QMenuBar>
#include <QTabBar>
#include <QTabWidget>

#include "comctrls.h"
#include "font.h"
#include "formreader.h"
#include "forms.h"
#include "menus.h"
#include "registerclasses.h"
#include "stdctrls.h"

namespace {
// The parts of the demonstration's window whose size depends on their text:
// the menu bar, the tabs, a label that follows its caption, and the
// controls aligned against them.
constexpr const char* kDefinition = R"(object Form1: TForm
  Left = 20
  Top = 20
  ClientWidth = 460
  ClientHeight = 300
  Caption = 'Form1'
  Font.Height = -11
  Font.Name = 'MS Sans Serif'
  Menu = MainMenu1
  object PageControl1: TPageControl
    Left = 0
    Top = 0
    Width = 460
    Height = 220
    ActivePage = TabSheet1
    Align = alTop
    object TabSheet1: TTabSheet
      Caption = 'TabSheet1'
      object Label1: TLabel
        Left = 8
        Top = 8
        Width = 185
        Height = 16
        Caption = 'Label1'
      end
    end
    object TabSheet2: TTabSheet
      Caption = 'TabSheet2'
    end
  end
  object Panel1: TPanel
    Left = 0
    Top = 259
    Width = 460
    Height = 41
    Align = alBottom
  end
  object MainMenu1: TMainMenu
    object File1: TMenuItem
      Caption = '&File'
      object Open1: TMenuItem
        Caption = '&Open...'
      end
    end
    object Help1: TMenuItem
      Caption = '&Help'
    end
  end
end
)";

// What OnCreate does to the form it finishes.
using CreateStep = std::function<void(TForm&)>;

void SwitchLanguage(TForm& form, const std::string& fontName, int fontSize, const std::vector<std::string>& texts) {
  TFont wanted;
  wanted.Assign(form.Font());
  wanted.SetName(fontName);
  wanted.SetSize(fontSize);
  form.Font()->Assign(&wanted);
  dynamic_cast<TLabel*>(form.FindComponent("Label1"))->SetCaption(texts[0]);
  dynamic_cast<TTabSheet*>(form.FindComponent("TabSheet1"))->SetCaption(texts[1]);
  dynamic_cast<TMenuItem*>(form.FindComponent("File1"))->SetCaption(texts[2]);
  dynamic_cast<TMenuItem*>(form.FindComponent("Help1"))->SetCaption(texts[3]);
}

void ToChinese(TForm& form) {
  SwitchLanguage(form, "WenQuanYi Micro Hei", 9, {"一个更长的标签文字", "第一页", "文件(&F)", "帮助(&H)"});
}

void ToLargeEnglish(TForm& form) {
  SwitchLanguage(form, "MS Sans Serif", 16, {"A much longer label", "First page", "&File", "&Help"});
}

// A form whose OnCreate runs the given step, built either as forms are
// (measuring once, at the end) or step by step with every change measured
// as it comes.
class TStepForm : public TForm {
 public:
  enum class Build { OnceAtTheEnd, AsEachChangeComes };

  TStepForm(Build build, CreateStep onCreate) : TForm(nullptr) {
    SetOnCreate([this, onCreate](TObject*) { onCreate(*this); });
    if (build == Build::OnceAtTheEnd) {
      InitFromDefinition(kDefinition, "creation.dfm");
    } else {
      RegisterStandardClasses();
      ReadComponentDefinition(kDefinition, this, "creation.dfm");
      DoCreate();
    }
  }
};

// Everything the user sees placed: the window, its menu bar, the tabs and
// the controls.
struct Geometry {
  QRect form;
  int clientHeight;
  QRect menuBar;
  std::vector<QRect> tabs;
  std::vector<QRect> controls;

  bool operator==(const Geometry&) const = default;
};

void PrintTo(const Geometry& g, std::ostream* out) {
  const auto rect = [out](const QRect& r) {
    *out << "(" << r.x() << "," << r.y() << " " << r.width() << "x" << r.height() << ")";
  };
  *out << "form ";
  rect(g.form);
  *out << " client height " << g.clientHeight << " menu bar ";
  rect(g.menuBar);
  *out << " tabs";
  for (const QRect& r : g.tabs) rect(r);
  *out << " controls";
  for (const QRect& r : g.controls) rect(r);
}

Geometry Measure(TForm& form) {
  Geometry g;
  g.form = form.BoundsRect();
  g.clientHeight = form.ClientHeight();
  const auto* bar = form.Widget()->findChild<QMenuBar*>();
  g.menuBar = bar ? bar->geometry() : QRect();
  auto* pages = dynamic_cast<TPageControl*>(form.FindComponent("PageControl1"));
  const QTabBar* tabBar = static_cast<QTabWidget*>(pages->Widget())->tabBar();
  for (int i = 0; i < tabBar->count(); ++i) g.tabs.push_back(tabBar->tabRect(i));
  for (const char* name : {"PageControl1", "TabSheet1", "Label1", "Panel1"}) {
    g.controls.push_back(dynamic_cast<TControl*>(form.FindComponent(name))->BoundsRect());
  }
  return g;
}

struct CreationCase {
  const char* name;
  CreateStep onCreate;
};

void PrintTo(const CreationCase& c, std::ostream* out) { *out << c.name; }

class FormCreationFitTest : public ::testing::TestWithParam<CreationCase> {};

// Built both ways, the form has the same geometry once constructed, once
// shown, and after the next language switch.
TEST_P(FormCreationFitTest, GeometryIsAsIfEveryChangeWasMeasuredAtOnce) {
  TStepForm once(TStepForm::Build::OnceAtTheEnd, GetParam().onCreate);
  TStepForm stepwise(TStepForm::Build::AsEachChangeComes, GetParam().onCreate);
  const Geometry expected = Measure(stepwise);
  EXPECT_EQ(Measure(once), expected);
  // The bar shows every entry: it was measured at all.
  EXPECT_GT(expected.menuBar.height(), 0);

  once.Show();
  stepwise.Show();
  QApplication::processEvents();
  EXPECT_EQ(Measure(once), Measure(stepwise));

  ToLargeEnglish(once);
  ToLargeEnglish(stepwise);
  QApplication::processEvents();
  EXPECT_EQ(Measure(once), Measure(stepwise));
  once.Close();
  stepwise.Close();
}

const CreationCase kCases[] = {
    {"NothingChanged", [](TForm&) {}},
    {"LanguageSwitched", ToChinese},
    {"LargerFont", ToLargeEnglish},
    // Sizes read while OnCreate runs are the measured ones.
    {"SizesReadMidway",
     [](TForm& form) {
       ToChinese(form);
       const int height = form.Height();
       const int labelWidth = dynamic_cast<TControl*>(form.FindComponent("Label1"))->Width();
       ToLargeEnglish(form);
       // Read back after a second switch: still what each switch measured.
       EXPECT_GT(form.Height(), height);
       EXPECT_NE(dynamic_cast<TControl*>(form.FindComponent("Label1"))->Width(), labelWidth);
     }},
    // The form's size is set after the switch: the bar is fitted first, so
    // the size set wins, as it would have.
    {"SizeSetAfterTheSwitch",
     [](TForm& form) {
       ToChinese(form);
       form.SetBounds(form.Left(), form.Top(), 500, 280);
     }},
    {"ClientHeightSetAfterTheSwitch",
     [](TForm& form) {
       ToLargeEnglish(form);
       form.SetClientHeight(250);
     }},
};

INSTANTIATE_TEST_SUITE_P(OnCreate, FormCreationFitTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<CreationCase>& info) { return info.param.name; });

}  // namespace
