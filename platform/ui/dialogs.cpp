/*
 * Gathers the properties of a file dialog into one request, runs it through the dialog seam in use
 * and keeps the name that comes back. Save and picture dialogs share that one Execute; they differ
 * in the flag IsSaveDialog returns and the filter set at construction. Message boxes go through
 * the same seam without an answer.
 */
#include "dialogs.h"

#include <filesystem>

#include "published.h"

const TClassInfo& TCommonDialog::StaticClass() {
  static const TClassInfo info = ClassDef<TCommonDialog>("TCommonDialog");
  return info;
}

const TClassInfo& TOpenDialog::StaticClass() {
  static const TClassInfo info = ClassDef<TOpenDialog>("TOpenDialog").WithProps({
      Published::String<TOpenDialog>("DefaultExt", &TOpenDialog::DefaultExt, &TOpenDialog::SetDefaultExt),
      Published::String<TOpenDialog>("FileName", &TOpenDialog::FileName, &TOpenDialog::SetFileName),
      Published::String<TOpenDialog>("Filter", &TOpenDialog::Filter, &TOpenDialog::SetFilter),
      Published::Integer<TOpenDialog>("FilterIndex", &TOpenDialog::FilterIndex, &TOpenDialog::SetFilterIndex),
      Published::String<TOpenDialog>("InitialDir", &TOpenDialog::InitialDir, &TOpenDialog::SetInitialDir),
      Published::String<TOpenDialog>("Title", &TOpenDialog::Title, &TOpenDialog::SetTitle),
  });
  return info;
}

const TClassInfo& TSaveDialog::StaticClass() {
  static const TClassInfo info = ClassDef<TSaveDialog>("TSaveDialog");
  return info;
}

const TClassInfo& TOpenPictureDialog::StaticClass() {
  static const TClassInfo info = ClassDef<TOpenPictureDialog>("TOpenPictureDialog");
  return info;
}

const TClassInfo& TSavePictureDialog::StaticClass() {
  static const TClassInfo info = ClassDef<TSavePictureDialog>("TSavePictureDialog");
  return info;
}

TOpenPictureDialog::TOpenPictureDialog(TComponent* owner) : TOpenDialog(owner) {
  SetFilter("Pictures (*.bmp;*.png;*.jpg;*.ico)|*.bmp;*.png;*.jpg;*.ico|All files (*.*)|*.*");
}

bool TOpenDialog::Execute() {
  // Filled by position, so the order must match TFileDialogRequest; the five strings in a row
  // would compile in any order.
  const TFileDialogRequest request{IsSaveDialog(), title_,      filter_, defaultExt_,
                                   fileName_,      initialDir_, filterIndex_};
  std::optional<std::string> chosen = DialogSeam().RunFileDialog(request);
  // A cancelled dialog leaves fileName_ as it was.
  if (!chosen) return false;
  std::string name = std::move(*chosen);
  std::string ext = defaultExt_;
  if (!ext.empty() && ext.front() == '.') ext.erase(0, 1);
  // With "txt" or ".txt" as default, "notes" becomes "notes.txt" and "notes.old" stays. A trailing
  // dot counts as an extension, so "notes." stays too.
  if (!ext.empty() && !std::filesystem::path(name).has_extension()) name += "." + ext;
  fileName_ = name;
  return true;
}

void ShowMessageBox(const std::string& text, const std::string& caption, TMsgIcon icon) {
  DialogSeam().RunMessageBox({text, caption, icon});
}
