// Inside the checks library: what each check file provides, and small
// helpers they share. Not installed.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "string_checks.h"

namespace TextChecks::detail {

// What a check is given, and where it puts what it finds.
struct Pair {
  std::string_view source, translation;
  const Options& options;
  std::string language;        // the translation's language subtag, lower case ("de", "zh"); "" unknown
  std::string sourceLanguage;  // the same for the source; "en" when unknown
  bool pseudo = false;         // a pseudo-locale
};

class Report {
 public:
  explicit Report(std::vector<Issue>& issues) : issues_(issues) {}
  // Adds a finding of the named check, with the check's own severity.
  void Add(CheckId check, std::string message);

 private:
  std::vector<Issue>& issues_;
};

void CheckPlaceholders(const Pair& pair, Report& report);
void CheckAccessKeys(const Pair& pair, Report& report);
void CheckBlanks(const Pair& pair, Report& report);
void CheckEndingPunctuation(const Pair& pair, Report& report);
void CheckUiSequences(const Pair& pair, Report& report);
void CheckCharacters(const Pair& pair, Report& report);
void CheckUnchanged(const Pair& pair, Report& report);
void CheckLength(const Pair& pair, Report& report);
void CheckMarkup(const Pair& pair, Report& report);
void CheckAddresses(const Pair& pair, Report& report);
void CheckNumbers(const Pair& pair, Report& report);
void CheckLineBreaks(const Pair& pair, Report& report);
void CheckMixedScripts(const Pair& pair, Report& report);

// The web and e-mail addresses of the text, in text order (views into it).
std::vector<std::string_view> AddressesOf(std::string_view text);

// "\"text\"" for messages.
std::string Quoted(std::string_view text);

// The text without the blanks at its ends (space, tab, no-break and
// ideographic space).
std::string_view TrimBlanks(std::string_view text);

// True when the character is one of those blanks.
bool IsBlank(char32_t c);

// The language subtag of a locale name, lower case: "zh" for "zh_CN".
std::string LanguageOf(std::string_view locale);

}  // namespace TextChecks::detail
