// A form built from a stored definition: nesting, fonts, menus, references
// and OnCreate all meet here.
#include <gtest/gtest.h>

#include <QAction>

#include "dialogseam.h"
#include "forms.h"
#include "menus.h"
#include "published.h"

namespace {
// Menu and PopupMenu name components that are declared further down, so these references can be
// settled only once the whole text has been read. Handler names must match the methods TSampleForm
// publishes, and the names of its published fields must match objects here.
constexpr const char* kDefinition = R"(object Form1: TSampleForm
  Left = 218
  Top = 101
  Width = 300
  Height = 200
  Caption = 'Form1'
  Color = clBtnFace
  Font.Charset = DEFAULT_CHARSET
  Font.Color = clWindowText
  Font.Height = -11
  Font.Name = 'MS Sans Serif'
  Font.Style = []
  Menu = MainMenu1
  PopupMenu = PopupMenu1
  OnCreate = FormCreate
  object Box1: TWinControl
    Align = alClient
    object Inner1: TControl
      Hint = '提示'
    end
    object Own1: TControl
      Font.Charset = GB2312_CHARSET
      Font.Style = [fsBold]
      ParentFont = False
    end
  end
  object Top1: TControl
    Height = 29
    Align = alTop
  end
  object MainMenu1: TMainMenu
    object File1: TMenuItem
      Caption = '&File'
      object Exit1: TMenuItem
        Caption = 'E&xit'
        ShortCut = 16474
        OnClick = Exit1Click
      end
      object N1: TMenuItem
        Caption = '-'
      end
    end
  end
  object PopupMenu1: TPopupMenu
    object C1: TMenuItem
      Caption = 'English'
      OnClick = Exit1Click
    end
  end
  object OpenDialog1: TOpenDialog
    Filter = '语言文件(*.lg)|*.lg|所有文件|*.*'
    Title = '打开语言文件'
  end
end
)";

// The form under test. The reader knows its members only through the names registered in
// StaticClass, so a renamed object or handler has to be changed both there and in the definition.
class TSampleForm : public TForm {
  ORVO_CLASS(TSampleForm, TForm)
 public:
  // The definition is read in this constructor's body, after the member initializers have run.
  // Were it read in the base constructor, the nullptr initializers below would wipe the pointers
  // the reader had bound.
  explicit TSampleForm(TComponent* owner, const char* definition = kDefinition) : TForm(owner) {
    InitFromDefinition(definition, "Sample.dfm");
  }
  void FormCreate(TObject*) {
    // Recorded before the throw, so the flag keeps its value although the handler fails.
    createdWithMenu = Menu() == MainMenu1;
    throw EConvertError("load failed");
  }
  void Exit1Click(TObject* sender) { clickedBy = sender; }

  TMainMenu* MainMenu1 = nullptr;
  TMenuItem* Exit1 = nullptr;
  TControl* Inner1 = nullptr;
  TControl* Own1 = nullptr;
  TWinControl* Box1 = nullptr;
  bool createdWithMenu = false;
  TObject* clickedBy = nullptr;
};

// Built once, on the first call, and shared by every instance. Objects without a field entry, such
// as Top1 or File1, still exist and are reached with FindComponent.
const TClassInfo& TSampleForm::StaticClass() {
  static const TClassInfo info = ClassDef<TSampleForm>("TSampleForm")
                                     .WithMethods({
                                         Published::Method<TSampleForm>("FormCreate", &TSampleForm::FormCreate),
                                         Published::Method<TSampleForm>("Exit1Click", &TSampleForm::Exit1Click),
                                     })
                                     .WithFields({
                                         Published::Field<TSampleForm, TMainMenu>("MainMenu1", &TSampleForm::MainMenu1),
                                         Published::Field<TSampleForm, TMenuItem>("Exit1", &TSampleForm::Exit1),
                                         Published::Field<TSampleForm, TControl>("Inner1", &TSampleForm::Inner1),
                                         Published::Field<TSampleForm, TControl>("Own1", &TSampleForm::Own1),
                                         Published::Field<TSampleForm, TWinControl>("Box1", &TSampleForm::Box1),
                                     });
  return info;
}
}  // namespace

TEST(FormDefinitionTest, BuildsTheFormThenRunsOnCreateShowingItsError) {
  // The seam must come before the form: OnCreate runs and fails inside the form's constructor, and
  // its message box has to find the seam in place.
  TScopedDialogSeam seam;
  TSampleForm form(nullptr);

  EXPECT_EQ(form.Name(), "Form1");
  EXPECT_EQ(form.Widget()->windowTitle(), QStringLiteral("Form1"));
  EXPECT_EQ(form.Color(), clBtnFace);
  EXPECT_EQ(form.BoundsRect(), QRect(218, 101, 300, 200));
  ASSERT_NE(form.Exit1, nullptr);
  EXPECT_EQ(form.Menu(), form.MainMenu1);
  EXPECT_EQ(form.PopupMenu(), form.FindComponent("PopupMenu1"));

  // OnCreate ran after the references were in place; its error was shown.
  EXPECT_TRUE(form.createdWithMenu);
  ASSERT_EQ(seam.MessageBoxes().size(), 1u);
  // The handler threw "load failed"; the full stop is added when the error is shown.
  EXPECT_EQ(seam.MessageBoxes()[0].Text, "load failed.");

  // Nesting gave the visual parents and the menu tree.
  EXPECT_EQ(form.Inner1->Parent(), form.Box1);
  EXPECT_EQ(form.Box1->Parent(), &form);
  EXPECT_EQ(form.Exit1->Parent()->Name(), "File1");
  // 16474 is 16384 for Ctrl plus 90, the code of Z.
  EXPECT_EQ(form.Exit1->Action()->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Z));
  EXPECT_TRUE(static_cast<TMenuItem*>(form.FindComponent("N1"))->Action()->isSeparator());
  EXPECT_EQ(form.Inner1->Widget()->toolTip(), QStringLiteral("提示"));

  // Layout: the top control above, the box fills the rest of the client area.
  auto* top = static_cast<TControl*>(form.FindComponent("Top1"));
  // Top1 stands after Box1 in the definition but takes its 29 rows first, because alClient gets
  // what the other alignments leave. Neither control stores a width; alignment stretches both to
  // 300.
  EXPECT_EQ(top->BoundsRect(), QRect(0, 0, 300, 29));
  EXPECT_EQ(form.Box1->BoundsRect(), QRect(0, 29, 300, form.ClientHeight() - 29));

  // Fonts: Inner1 follows the form, Own1 keeps the font it was given.
  EXPECT_EQ(form.Own1->Font()->Charset(), GB2312_CHARSET);
  EXPECT_EQ(form.Own1->Font()->Style(), FontStyleBit(fsBold));
  form.Font()->SetName("SimSun");
  EXPECT_EQ(form.Inner1->Font()->Name(), "SimSun");
  // Own1 stores a charset and a style but no font name, so this one came from the form. With
  // ParentFont off, the later change to SimSun no longer reaches it.
  EXPECT_EQ(form.Own1->Font()->Name(), "MS Sans Serif");

  // Handlers bound by name run with the clicked item as sender.
  form.Exit1->Action()->trigger();
  EXPECT_EQ(form.clickedBy, form.Exit1);
}

TEST(FormDefinitionTest, ADefinitionThatCannotBeReadRaises) {
  const char* broken = "object Form1: TSampleForm\n  object X1: TNoSuchClass\n  end\nend\n";
  try {
    TSampleForm form(nullptr, broken);
    ADD_FAILURE() << "no error raised";
  } catch (const EFilerError& e) {
    // The unknown class is on the second line of the text, and the message must give the source
    // name with that line.
    EXPECT_NE(e.Message().find("Sample.dfm(2)"), std::string::npos) << e.Message();
  }
}
