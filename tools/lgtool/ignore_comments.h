// Findings silenced in the file itself: a comment on the line above an
// entry names the checks that are not to report it,
//
//   ; lgtool: ignore same-text, ending-punctuation
//   Label1.Caption=Status
//
// so the translator's decision travels with the text. A name that is no
// check is itself reported (a typo would silence nothing).
#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "findings.h"
#include "loaded_file.h"

class IgnoreComments {
 public:
  // Reads the file's ignore comments; names that are no check go to
  // findings.
  IgnoreComments(const LanguageText& file, Findings& findings);
  // True when the line's entry is not to be reported by the check.
  bool Silences(int line, const std::string& check) const;
  // True when the file silences nothing.
  bool Empty() const { return ignoredByLine_.empty(); }

 private:
  std::unordered_map<int, std::vector<std::string>> ignoredByLine_;  // entry line -> check names
};
