/*
 * Keeps one pointer to the installed seam and falls back to a Qt seam built on first need. Scoped
 * seams save that pointer and restore it, so nested ones must be destroyed in reverse order of
 * creation.
 */
#include "dialogseam.h"

#include "qtdialogseam.h"

namespace {
TDialogSeam* installedSeam = nullptr;
}  // namespace

TDialogSeam& DialogSeam() {
  if (installedSeam) return *installedSeam;
  static TQtDialogSeam qtSeam;
  return qtSeam;
}

void SetDialogSeam(TDialogSeam* seam) { installedSeam = seam; }

std::optional<std::string> TScriptedDialogSeam::RunFileDialog(const TFileDialogRequest& request) {
  // Recorded before the queue is checked, so cancelled requests count too.
  fileRequests_.push_back(request);
  if (answers_.empty()) return std::nullopt;
  std::optional<std::string> answer = std::move(answers_.front());
  answers_.pop_front();
  return answer;
}

void TScriptedDialogSeam::RunMessageBox(const TMessageBoxRequest& request) { messageBoxes_.push_back(request); }

TScopedDialogSeam::TScopedDialogSeam() : previous_(installedSeam) { SetDialogSeam(this); }

TScopedDialogSeam::~TScopedDialogSeam() { SetDialogSeam(previous_); }
