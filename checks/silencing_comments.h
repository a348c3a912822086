// Checks silenced in a language file itself: a comment on the line above an
// entry names the checks that are not to report it,
//
//   ; lgtool: ignore same-text, ending-punctuation
//   Label1.Caption=Status
//
// so the translator's decision travels with the text; lgtool and the
// translator mode read them alike.
#pragma once

#include <string>
#include <string_view>
#include <vector>

class IniDocument;

namespace TextChecks {

// The check names of an ignore comment line ("; lgtool: ignore a, b");
// nothing for any other line.
std::vector<std::string> IgnoredChecks(std::string_view commentLine);

// Each entry an ignore comment stands above, and the checks it silences.
struct SilencedEntry {
  int line = 0;  // the entry's line, from 1
  std::string section, key;
  std::vector<std::string> checks;
};
std::vector<SilencedEntry> SilencedEntries(const IniDocument& document);
// The same for a document of the file's text, read without building one.
std::vector<SilencedEntry> SilencedEntries(std::string_view fileText);

}  // namespace TextChecks
