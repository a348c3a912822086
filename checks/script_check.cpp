// Mixed scripts, as the confusable checks of the platforms and of ICU's
// spoof checker find them: a word whose letters come from two alphabets
// that look alike (a Cyrillic "е" or Greek "ο" in a Latin word, a Latin
// "a" in a Cyrillic one), and in Chinese, Japanese and Korean a character
// of a neighbour's script (a hiragana "の" in Chinese, a hangul in
// Japanese), which an input method gives in a slip. A mixture the source
// has itself is kept. Latin beside Han in one run ("Qt文件") is how CJK
// text is written and is no mixture.
#include <unicode/uchar.h>
#include <unicode/uscript.h>

#include <algorithm>
#include <set>
#include <vector>

#include "check_parts.h"
#include "utf8_characters.h"

namespace TextChecks::detail {

namespace {

UScriptCode ScriptOf(char32_t c) {
  UErrorCode status = U_ZERO_ERROR;
  const UScriptCode script = uscript_getScript(static_cast<UChar32>(c), &status);
  return U_FAILURE(status) ? USCRIPT_COMMON : script;
}

// The alphabets whose letters pass for each other's.
bool IsLookAlikeAlphabet(UScriptCode script) {
  return script == USCRIPT_LATIN || script == USCRIPT_CYRILLIC || script == USCRIPT_GREEK ||
         script == USCRIPT_ARMENIAN || script == USCRIPT_CHEROKEE;
}

bool IsEastAsian(UScriptCode script) {
  return script == USCRIPT_HAN || script == USCRIPT_HIRAGANA || script == USCRIPT_KATAKANA ||
         script == USCRIPT_HANGUL || script == USCRIPT_BOPOMOFO;
}

// The East Asian scripts a language writes with; empty for the others.
std::set<UScriptCode> EastAsianScriptsOf(std::string_view language) {
  if (language == "zh" || language == "yue") return {USCRIPT_HAN, USCRIPT_BOPOMOFO};
  if (language == "ja") return {USCRIPT_HAN, USCRIPT_HIRAGANA, USCRIPT_KATAKANA};
  if (language == "ko") return {USCRIPT_HANGUL, USCRIPT_HAN};
  return {};
}

bool IsWordPart(char32_t c) {
  const auto code = static_cast<UChar32>(c);
  return u_isalpha(code) || u_getIntPropertyValue(code, UCHAR_GENERAL_CATEGORY_MASK) & U_GC_M_MASK;
}

struct Word {
  std::string_view text;
  std::set<UScriptCode> alphabets;  // the look-alike alphabets of its letters
};

std::vector<Word> WordsOf(std::string_view text) {
  std::vector<Word> words;
  for (std::size_t i = 0; i < text.size();) {
    UiText::Character c = UiText::CharacterAt(text, i);
    if (!IsWordPart(c.code)) {
      i += c.length;
      continue;
    }
    Word word;
    const std::size_t start = i;
    while (i < text.size() && IsWordPart((c = UiText::CharacterAt(text, i)).code)) {
      if (const UScriptCode script = ScriptOf(c.code); IsLookAlikeAlphabet(script)) word.alphabets.insert(script);
      i += c.length;
    }
    word.text = text.substr(start, i - start);
    words.push_back(word);
  }
  return words;
}

std::set<UScriptCode> ScriptsOf(std::string_view text) {
  std::set<UScriptCode> scripts;
  for (std::size_t i = 0; i < text.size();) {
    const UiText::Character c = UiText::CharacterAt(text, i);
    scripts.insert(ScriptOf(c.code));
    i += c.length;
  }
  return scripts;
}

std::string ScriptName(UScriptCode script) { return uscript_getName(script); }

}  // namespace

void CheckMixedScripts(const Pair& pair, Report& report) {
  std::string found;
  const std::vector<Word> sourceWords = WordsOf(pair.source);
  for (const Word& word : WordsOf(pair.translation)) {
    if (word.alphabets.size() < 2) continue;
    const bool inSource = std::any_of(sourceWords.begin(), sourceWords.end(), [&](const Word& w) { return w.text == word.text; });
    if (inSource) continue;
    std::string names;
    for (const UScriptCode script : word.alphabets) names += (names.empty() ? "" : " and ") + ScriptName(script);
    found += (found.empty() ? "" : "; ") + Quoted(word.text) + " mixes " + names;
  }
  const std::set<UScriptCode> wanted = EastAsianScriptsOf(pair.language);
  if (!wanted.empty()) {
    const std::set<UScriptCode> sourceScripts = ScriptsOf(pair.source);
    std::set<UScriptCode> foreign;
    for (const UScriptCode script : ScriptsOf(pair.translation)) {
      if (IsEastAsian(script) && !wanted.count(script) && !sourceScripts.count(script)) foreign.insert(script);
    }
    for (const UScriptCode script : foreign) {
      found += (found.empty() ? "" : "; ") + ScriptName(script) + " in a " + pair.language + " text";
    }
  }
  if (!found.empty()) report.Add(CheckId::MixedScripts, "mixed scripts: " + found);
}

}  // namespace TextChecks::detail
