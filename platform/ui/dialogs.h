// File dialogs and message boxes as components; they show through the
// dialog seam.
#pragma once

#include <string>

#include "component.h"
#include "dialogseam.h"

class TCommonDialog : public TComponent {
  ORVO_CLASS(TCommonDialog, TComponent)
 public:
  explicit TCommonDialog(TComponent* owner) : TComponent(owner) {}
  // Shows the dialog; true when the user confirmed.
  virtual bool Execute() = 0;
};

// A dialog that asks for the name of a file to open.
class TOpenDialog : public TCommonDialog {
  ORVO_CLASS(TOpenDialog, TCommonDialog)
 public:
  explicit TOpenDialog(TComponent* owner) : TCommonDialog(owner) {}

  // Added (with its dot) to a name chosen without an extension.
  const std::string& DefaultExt() const { return defaultExt_; }
  void SetDefaultExt(const std::string& ext) { defaultExt_ = ext; }
  // The full name chosen.
  const std::string& FileName() const { return fileName_; }
  void SetFileName(const std::string& name) { fileName_ = name; }
  // "description|pattern|description|pattern..."; patterns split by ";".
  const std::string& Filter() const { return filter_; }
  void SetFilter(const std::string& filter) { filter_ = filter; }
  // 1-based position in Filter of the filter selected at first.
  int FilterIndex() const { return filterIndex_; }
  void SetFilterIndex(int index) { filterIndex_ = index; }
  const std::string& InitialDir() const { return initialDir_; }
  void SetInitialDir(const std::string& dir) { initialDir_ = dir; }
  const std::string& Title() const { return title_; }
  void SetTitle(const std::string& title) { title_ = title; }

  bool Execute() override;

 protected:
  virtual bool IsSaveDialog() const { return false; }

 private:
  std::string defaultExt_;
  std::string fileName_;
  std::string filter_;
  int filterIndex_ = 1;
  std::string initialDir_;
  std::string title_;
};

// A dialog that asks for the name to save a file under.
class TSaveDialog : public TOpenDialog {
  ORVO_CLASS(TSaveDialog, TOpenDialog)
 public:
  explicit TSaveDialog(TComponent* owner) : TOpenDialog(owner) {}

 protected:
  bool IsSaveDialog() const override { return true; }
};

// An open dialog that offers picture files at first.
class TOpenPictureDialog : public TOpenDialog {
  ORVO_CLASS(TOpenPictureDialog, TOpenDialog)
 public:
  explicit TOpenPictureDialog(TComponent* owner);
};

// A save dialog that offers picture files at first.
class TSavePictureDialog : public TOpenPictureDialog {
  ORVO_CLASS(TSavePictureDialog, TOpenPictureDialog)
 public:
  explicit TSavePictureDialog(TComponent* owner) : TOpenPictureDialog(owner) {}

 protected:
  bool IsSaveDialog() const override { return true; }
};

// A message box with one OK button and no owner window.
void ShowMessageBox(const std::string& text, const std::string& caption, TMsgIcon icon = TMsgIcon::None);
