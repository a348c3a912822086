// Characters that do not show but change what is shown: invisible format
// characters (ICU's default-ignorable format characters: the byte-order
// mark, zero-width space and joiners, direction marks and controls, word
// joiner) and control characters the source lacks. Each language that
// writes with one keeps it: Thai and its neighbours break words with a
// zero-width space, Persian and the Indic scripts shape with the joiners,
// the right-to-left languages steer numbers and Latin words with the
// direction marks. A line break is no control character here: the
// line-breaks check counts them.
#include <unicode/uchar.h>

#include <algorithm>
#include <set>

#include "check_parts.h"
#include "utf8_characters.h"

namespace TextChecks::detail {

namespace {
bool IsControl(char32_t c) { return c != '\n' && (c < 0x20 || c == 0x7F || (c >= 0x80 && c <= 0x9F)); }

// Invisible and formatting: ICU's format characters that are default
// ignorable. The soft hyphen is one, but it shows where it breaks a word
// and is a translator's right tool.
bool IsInvisibleFormat(char32_t c) {
  if (c == 0xAD) return false;
  const auto code = static_cast<UChar32>(c);
  return u_charType(code) == U_FORMAT_CHAR && u_hasBinaryProperty(code, UCHAR_DEFAULT_IGNORABLE_CODE_POINT);
}

bool IsBidiControl(char32_t c) { return u_hasBinaryProperty(static_cast<UChar32>(c), UCHAR_BIDI_CONTROL); }

bool LanguageIn(std::string_view language, std::initializer_list<std::string_view> languages) {
  return std::find(languages.begin(), languages.end(), language) != languages.end();
}

// Whether the language writes with the character.
bool LanguageUses(std::string_view language, char32_t c) {
  if (c == 0x200B) return LanguageIn(language, {"km", "lo", "th", "my", "bo", "dz", "jv"});
  if (c == 0x200C || c == 0x200D) {
    return LanguageIn(language, {"fa", "ur", "ps", "ckb", "ku", "sd", "hi", "mr", "ne", "sa", "bn", "as", "gu", "pa",
                                 "or", "ta", "te", "kn", "ml", "si"});
  }
  if (IsBidiControl(c)) return LanguageIn(language, {"ar", "he", "fa", "ur", "ps", "yi", "sd", "ug", "dv", "ckb"});
  return false;
}

template <class Keep>
std::set<char32_t> CharactersOf(std::string_view text, const Keep& keep) {
  std::set<char32_t> found;
  for (std::size_t i = 0; i < text.size();) {
    const UiText::Character c = UiText::CharacterAt(text, i);
    if (keep(c.code)) found.insert(c.code);
    i += c.length;
  }
  return found;
}

std::string CodeName(char32_t c) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out = "U+";
  for (int shift = c > 0xFFFF ? 16 : 12; shift >= 0; shift -= 4) out += kHex[(c >> shift) & 0xF];
  return out;
}

// "U+FEFF (ZERO WIDTH NO-BREAK SPACE)"
std::string Described(char32_t c) {
  char name[128];
  UErrorCode status = U_ZERO_ERROR;
  const int32_t length = u_charName(static_cast<UChar32>(c), U_UNICODE_CHAR_NAME, name, sizeof name, &status);
  if (U_FAILURE(status) || length <= 0) return CodeName(c);
  return CodeName(c) + " (" + std::string(name, static_cast<std::size_t>(length)) + ")";
}

// The characters of the translation the keep test picks that the source lacks.
template <class Keep>
std::string Added(const Pair& pair, const Keep& keep) {
  const std::set<char32_t> source = CharactersOf(pair.source, keep);
  std::string added;
  for (const char32_t c : CharactersOf(pair.translation, keep)) {
    if (!source.count(c)) added += (added.empty() ? "" : ", ") + Described(c);
  }
  return added;
}
}  // namespace

void CheckCharacters(const Pair& pair, Report& report) {
  const std::string invisible =
      Added(pair, [&](char32_t c) { return IsInvisibleFormat(c) && !LanguageUses(pair.language, c); });
  if (!invisible.empty()) {
    report.Add(CheckId::InvisibleCharacters, "invisible characters the source does not have: " + invisible);
  }
  const std::string controls = Added(pair, IsControl);
  if (!controls.empty()) {
    report.Add(CheckId::ControlCharacters, "control characters the source does not have: " + controls);
  }
}

}  // namespace TextChecks::detail
