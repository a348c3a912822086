// A language file's texts as translators' tools see them: one unit per key
// of each form section and of [Strings], with the reference file's text as
// its source, and the header values that travel in the tool file's metadata.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "exceptions.h"

struct TranslationUnit {
  std::string section;  // "Form1", "Strings"
  std::string key;      // "Button1.Caption"
  std::string source;   // the reference's text
  std::string target;   // the translation; "" while untranslated
  bool fuzzy = false;   // marked for review by the tool or translator
  int line = 0;         // where a reader found it (0: not read from a file)
};

struct Catalog {
  // Header keys of the language file that travel with its texts ("Title",
  // ...; language_header.h), in file order, only those the file has.
  std::vector<std::pair<std::string, std::string>> header;
  std::string sourceLocale;  // the reference's Locale, "" when it has none
  std::vector<TranslationUnit> units;

  // The header value of a key, "" when absent.
  std::string HeaderValue(const std::string& key) const;
};

// Input a reader cannot take: the message names the file and line.
class InterchangeError : public Exception {
 public:
  InterchangeError(const std::string& file, int line, const std::string& message)
      : Exception(file + ":" + std::to_string(line) + ": " + message), line_(line) {}
  int Line() const { return line_; }

 private:
  int line_;
};

// Section and key joined into one context text ("Form1|Button1.Caption"), as
// PO's msgctxt and the ids of XLIFF and TS carry them, and split again at
// the first "|" (section names hold none). False when the text has no "|".
std::string JoinContext(const std::string& section, const std::string& key);
bool SplitContext(const std::string& context, std::string& section, std::string& key);
