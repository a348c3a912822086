#include "registerclasses.h"

#include "controls.h"
#include "dialogs.h"
#include "font.h"
#include "formreader.h"
#include "forms.h"
#include "menus.h"
#include "typinfo.h"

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
  };
  for (const TClassInfo* info : classes) RegisterClass(*info);

  for (const TNamedColor& color : ColorNames()) RegisterIntegerConstant(color.Name, color.Value);
  for (const TNamedCharset& charset : CharsetNames()) RegisterIntegerConstant(charset.Name, charset.Value);
}
