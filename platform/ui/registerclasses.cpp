/*
 * Fills the registries in which names from stored definitions are looked up. The classes go first,
 * then the named colours and character sets as integer constants. The list holds addresses, so it
 * relies on StaticClass() returning a reference to an object that lasts.
 */
#include "registerclasses.h"

#include "buttons.h"
#include "checklst.h"
#include "comctrls.h"
#include "controls.h"
#include "dialogs.h"
#include "extctrls.h"
#include "font.h"
#include "formreader.h"
#include "forms.h"
#include "headers.h"
#include "listview.h"
#include "menus.h"
#include "statusbar.h"
#include "stdctrls.h"
#include "tabs.h"
#include "toolbar.h"
#include "typinfo.h"
#include "valedit.h"

// A class missing from the list is not registered here, even when it is the base of a listed one,
// as with TMenu and TCustomEdit. Collection items such as TStatusPanel and TListColumn are not
// listed either: their collection creates them through its own factory.
void RegisterStandardClasses() {
  // One line per class; keep it a plain list.
  const TClassInfo* classes[] = {
      &TFont::StaticClass(),
      &TControl::StaticClass(),
      &TWinControl::StaticClass(),
      &TForm::StaticClass(),
      &TMenuItem::StaticClass(),
      &TMainMenu::StaticClass(),
      &TPopupMenu::StaticClass(),
      &TOpenDialog::StaticClass(),
      &TSaveDialog::StaticClass(),
      &TOpenPictureDialog::StaticClass(),
      &TSavePictureDialog::StaticClass(),
      &TLabel::StaticClass(),
      &TEdit::StaticClass(),
      &TMemo::StaticClass(),
      &TButton::StaticClass(),
      &TCheckBox::StaticClass(),
      &TRadioButton::StaticClass(),
      &TListBox::StaticClass(),
      &TComboBox::StaticClass(),
      &TGroupBox::StaticClass(),
      &TStaticText::StaticClass(),
      &TBitBtn::StaticClass(),
      &TSpeedButton::StaticClass(),
      &TPanel::StaticClass(),
      &TRadioGroup::StaticClass(),
      &TLabeledEdit::StaticClass(),
      &TCheckListBox::StaticClass(),
      &TValueListEditor::StaticClass(),
      &TPageControl::StaticClass(),
      &TTabSheet::StaticClass(),
      &TTabControl::StaticClass(),
      &TRichEdit::StaticClass(),
      &TTabSet::StaticClass(),
      &TTabbedNotebook::StaticClass(),
      &TTabPage::StaticClass(),
      &THeader::StaticClass(),
      &THeaderControl::StaticClass(),
      &TListView::StaticClass(),
      &TToolBar::StaticClass(),
      &TToolButton::StaticClass(),
      &TStatusBar::StaticClass(),
  };
  for (const TClassInfo* info : classes) RegisterClass(*info);

  // Lets a definition give a colour or character set by name where the property holds an integer.
  for (const TNamedColor& color : ColorNames()) RegisterIntegerConstant(color.Name, color.Value);
  for (const TNamedCharset& charset : CharsetNames()) RegisterIntegerConstant(charset.Name, charset.Value);
}
