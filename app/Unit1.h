// The demonstration's main form: a wide sample of standard controls whose
// texts the language components switch and save.
#pragma once

#include "MLDesignUtil.h"
#include "registercomponents.h"
#include "MultiLanguages.h"
#include "buttons.h"
#include "checklst.h"
#include "comctrls.h"
#include "dialogs.h"
#include "extctrls.h"
#include "forms.h"
#include "headers.h"
#include "menus.h"
#include "statusbar.h"
#include "stdctrls.h"
#include "tabs.h"
#include "toolbar.h"
#include "valedit.h"

// Every component the stored definition creates, in its order: the form's
// published fields, filled in by name when the definition is read.
#define TFORM1_COMPONENTS(X)                                                                       \
  X(TPageControl, PageControl1) X(TTabSheet, TabSheet1) X(TLabel, Label1) X(TLabel, Label2)         \
  X(TMemo, Memo1) X(TCheckBox, CheckBox1) X(TCheckBox, CheckBox2) X(TRadioButton, RadioButton2)     \
  X(TListBox, ListBox1) X(TComboBox, ComboBox1) X(TGroupBox, GroupBox1) X(TCheckBox, CheckBox3)     \
  X(TCheckBox, CheckBox4) X(TCheckBox, CheckBox5) X(TEdit, Edit2) X(TRadioButton, RadioButton1)     \
  X(TTabSheet, TabSheet2) X(TSpeedButton, SpeedButton1) X(TRadioGroup, RadioGroup1)                 \
  X(TPanel, Panel1) X(TBitBtn, BitBtn1) X(TCheckListBox, CheckListBox1) X(TStaticText, StaticText1) \
  X(TValueListEditor, ValueListEditor1) X(TLabeledEdit, LabeledEdit1) X(TTabSheet, TabSheet3)       \
  X(TTabControl, TabControl1) X(TRichEdit, RichEdit1) X(TTabSet, TabSet1)                           \
  X(TTabbedNotebook, TabbedNotebook1) X(THeader, Header1) X(TTabSheet, TabSheet4)                   \
  X(TToolBar, ToolBar1) X(TToolButton, ToolButton1) X(TToolButton, ToolButton2)                     \
  X(TToolButton, ToolButton3) X(TStatusBar, StatusBar1) X(TButton, Button1) X(TButton, Button2)     \
  X(TMainMenu, MainMenu1) X(TMenuItem, File1) X(TMenuItem, New1) X(TMenuItem, Open1)                \
  X(TMenuItem, Save1) X(TMenuItem, SaveAs1) X(TMenuItem, N2) X(TMenuItem, Print1)                   \
  X(TMenuItem, PrintSetup1) X(TMenuItem, N1) X(TMenuItem, Exit1) X(TMenuItem, Edit1)                \
  X(TMenuItem, Undo1) X(TMenuItem, Repeatcommand1) X(TMenuItem, N5) X(TMenuItem, Cut1)              \
  X(TMenuItem, Copy1) X(TMenuItem, Paste1) X(TMenuItem, PasteSpecial1) X(TMenuItem, N4)             \
  X(TMenuItem, Find1) X(TMenuItem, Replace1) X(TMenuItem, GoTo1) X(TMenuItem, N3)                   \
  X(TMenuItem, Links1) X(TMenuItem, Object1) X(TMenuItem, L1) X(TMenuItem, E1) X(TMenuItem, N7)     \
  X(TMenuItem, N8) X(TMenuItem, S1) X(TMenuItem, N9) X(TMenuItem, FL) X(TMenuItem, Help1)           \
  X(TMenuItem, Contents1) X(TMenuItem, SearchforHelpOn1) X(TMenuItem, HowtoUseHelp1)                \
  X(TMenuItem, About1) X(TPopupMenu, PopupMenu1) X(TMenuItem, C1) X(TMenuItem, N6)                  \
  X(TOpenDialog, OpenDialog1) X(TSaveDialog, SaveDialog1) X(TMultiLanguages, MultiLanguages1)       \
  X(TGenLangFile, GenLangFile1)

class TForm1 : public TForm {
  ORVO_CLASS(TForm1, TForm)
 public:
  // Builds the form from its stored definition, then runs FormCreate.
  explicit TForm1(TComponent* owner);

#define ORVO_DECLARE_FIELD(Class, Name) Class* Name = nullptr;
  TFORM1_COMPONENTS(ORVO_DECLARE_FIELD)
#undef ORVO_DECLARE_FIELD

  // Handlers, bound by name from the definition.
  void FormCreate(TObject* Sender);
  void N7Click(TObject* Sender);
  void E1Click(TObject* Sender);
  void S1Click(TObject* Sender);
  void Button1Click(TObject* Sender);
  void Button2Click(TObject* Sender);
  void Exit1Click(TObject* Sender);

  // After each language switch: the first status panel counts the
  // language files of the file list menu's folder, in the language just
  // applied (a plural free string, LanguageCount).
  void ShowLanguageCount(TObject* Sender);

 private:
  // What the language file gave the first status panel before the count
  // took its place: the text a save writes for it.
  std::string statusTextOfFile_;
};

extern TForm1* Form1;

// The stored definition of TForm1 (app/Unit1.dfm, built into the program).
extern const char* const kUnit1Definition;
