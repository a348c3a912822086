// The checks of "lgtool check": each file alone (its lines and header),
// against the reference (missing and obsolete keys, and the translators'
// checks of each text), against its windows (access keys shared in a menu
// or container, texts that read alike there, texts that do not fit), and
// the files against each other (one source translated two ways).
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "findings.h"
#include "loaded_file.h"
#include "window_fit.h"

// Which texts of a stored form share a menu or a container, so that their
// access keys must differ.
struct FormOutline {
  std::string formName;  // the section its texts sit in
  // Each group: the keys of the captions of one menu's items, or of one
  // container's controls, in definition order.
  std::vector<std::vector<std::string>> siblingGroups;
};

// The outline of the definition in the file; ToolFailure (tool_context.h)
// with the cause when it cannot be read.
FormOutline ReadFormOutline(const std::string& path);

// What the files are checked against, besides the rules of the format.
struct CheckAgainst {
  const LanguageText* reference = nullptr;  // missing, obsolete, untranslated keys, the texts' checks
  std::vector<FormOutline> outlines;      // access keys shared within a menu or container
  std::vector<std::string> keptWords;     // words that stay the same in every language
  bool strict = false;                    // a text that does not fit is an error, not a warning
};

// One check of several files: each is checked as it comes, the checks
// across them run at the end.
class CheckRun {
 public:
  explicit CheckRun(CheckAgainst against);
  ~CheckRun();
  CheckRun(const CheckRun&) = delete;
  CheckRun& operator=(const CheckRun&) = delete;

  // Checks one file, with what measuring it in its windows found. The file
  // (and the reference) must outlive the run: their texts are compared
  // with the other files' at the end. last: no file follows it, so the
  // reference's entries can go once it is compared with them.
  void Check(const LanguageText& file, const std::vector<WindowFit>& fits, Findings& findings, bool last);
  // The checks across the files; drops what the files' ignore comments
  // silence, and orders the findings by file and line.
  void Finish(Findings& findings);

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

// One file alone, without windows.
void CheckFile(const LanguageText& file, const CheckAgainst& against, Findings& findings);
