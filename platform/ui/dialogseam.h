// Every dialog and message box of the library goes through one seam, so a
// test can answer them and see what was asked, and the product shows real
// Qt dialogs.
#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

struct TFileDialogRequest {
  bool save = false;
  std::string Title;
  std::string Filter;  // "description|pattern|description|pattern..."
  std::string DefaultExt;
  std::string FileName;
  std::string InitialDir;
  int FilterIndex = 1;  // 1-based, as the Filter lists them
};

enum class TMsgIcon { None, Error, Warning, Information, Question };

// A message box with one OK button.
struct TMessageBoxRequest {
  std::string Text;
  std::string Caption;
  TMsgIcon Icon = TMsgIcon::None;
};

class TDialogSeam {
 public:
  virtual ~TDialogSeam() = default;
  // The full name of the file chosen, or nothing when cancelled.
  virtual std::optional<std::string> RunFileDialog(const TFileDialogRequest& request) = 0;
  virtual void RunMessageBox(const TMessageBoxRequest& request) = 0;
};

// The seam in use: the one installed, else real Qt dialogs without an owner
// window.
TDialogSeam& DialogSeam();
// Installs a seam (not owned); nullptr goes back to the real dialogs.
void SetDialogSeam(TDialogSeam* seam);

// A seam for tests: file dialogs take their answers from a queue (an empty
// queue cancels), and every request is recorded.
class TScriptedDialogSeam : public TDialogSeam {
 public:
  // The next file dialog chooses this name.
  void AnswerFile(std::string fileName) { answers_.emplace_back(std::move(fileName)); }
  // The next file dialog is cancelled.
  void Cancel() { answers_.emplace_back(std::nullopt); }

  const std::vector<TFileDialogRequest>& FileRequests() const { return fileRequests_; }
  const std::vector<TMessageBoxRequest>& MessageBoxes() const { return messageBoxes_; }

  std::optional<std::string> RunFileDialog(const TFileDialogRequest& request) override;
  void RunMessageBox(const TMessageBoxRequest& request) override;

 private:
  std::deque<std::optional<std::string>> answers_;
  std::vector<TFileDialogRequest> fileRequests_;
  std::vector<TMessageBoxRequest> messageBoxes_;
};

// A scripted seam installed for its own lifetime; the seam in use before is
// back afterwards.
class TScopedDialogSeam : public TScriptedDialogSeam {
 public:
  TScopedDialogSeam();
  ~TScopedDialogSeam() override;
  TScopedDialogSeam(const TScopedDialogSeam&) = delete;
  TScopedDialogSeam& operator=(const TScopedDialogSeam&) = delete;

 private:
  TDialogSeam* previous_;
};
