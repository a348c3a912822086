// Numbers: each of the source's stands in the translation with the same
// digits. The language's own digits ("٣", "३") and separators ("1.000,5"
// for "1,000.5", "10 000") are the same number; placeholders, tags and
// addresses are not numbers here (their checks compare them), nor are the
// digits of a word ("Label1", "MP3", "UTF-8" aside, a name's own).
#include <unicode/uchar.h>

#include <algorithm>
#include <string>
#include <vector>

#include "check_parts.h"
#include "markup_spans.h"
#include "placeholders.h"
#include "utf8_characters.h"

namespace TextChecks::detail {

namespace {

int DigitOf(char32_t c) { return u_isdigit(static_cast<UChar32>(c)) ? u_charDigitValue(static_cast<UChar32>(c)) : -1; }

// Group and decimal separators of the world's locales; a plain space only
// before a group of three digits.
bool IsSeparator(char32_t c) {
  return c == '.' || c == ',' || c == '\'' || c == 0x2019 || c == 0xA0 || c == 0x202F || c == 0x2009 || c == 0x066B ||
         c == 0x066C || c == 0x3001;
}

// The text with placeholders, tags and addresses blanked out.
std::string WithoutNonNumbers(std::string_view text) {
  std::string out(text);
  const auto blank = [&](std::size_t offset, std::size_t length) { std::fill_n(out.begin() + static_cast<std::ptrdiff_t>(offset), length, ' '); };
  for (const UiText::Placeholder& p : UiText::FindPlaceholders(text)) blank(p.offset, p.length);
  for (const UiText::MarkupSpan& m : UiText::FindMarkup(text)) blank(m.offset, m.length);
  for (const std::string_view a : AddressesOf(text)) blank(static_cast<std::size_t>(a.data() - text.data()), a.size());
  return out;
}

struct Number {
  std::string digits;  // in ASCII, without separators: "1,000.5" gives "10005"
  std::string_view shown;
};

// The numbers of the text, in text order; with wordDigits, the digits
// glued to a word too (a translation may glue the source's number to its
// word: "项0" for "item 0").
std::vector<Number> NumbersOf(std::string_view original, bool wordDigits) {
  const std::string text = WithoutNonNumbers(original);
  std::vector<Number> numbers;
  std::string current;
  std::size_t start = 0;
  const auto isLetter = [](char32_t c) { return u_isalpha(static_cast<UChar32>(c)) != 0; };
  bool afterLetter = false;  // the number is glued to the word before it
  const auto finish = [&](std::size_t end) {
    const bool beforeLetter = end < text.size() && isLetter(UiText::CharacterAt(text, end).code);
    if (wordDigits || (!afterLetter && !beforeLetter)) numbers.push_back({std::move(current), original.substr(start, end - start)});
    current.clear();
  };
  for (std::size_t i = 0; i < text.size();) {
    const UiText::Character c = UiText::CharacterAt(text, i);
    const int digit = DigitOf(c.code);
    if (digit >= 0) {
      if (current.empty()) start = i;
      current += static_cast<char>('0' + digit);
      i += c.length;
      continue;
    }
    if (!current.empty()) {
      // A separator between digits, or a space before a group of three, goes on with the number.
      const std::size_t next = i + c.length;
      int following = 0;
      for (std::size_t j = next; j < text.size() && DigitOf(UiText::CharacterAt(text, j).code) >= 0;
           j += UiText::CharacterAt(text, j).length) {
        ++following;
      }
      if ((IsSeparator(c.code) && following > 0) || (c.code == ' ' && following == 3)) {
        i = next;
        continue;
      }
      finish(i);
    }
    afterLetter = isLetter(c.code);
    i += c.length;
  }
  if (!current.empty()) finish(text.size());
  return numbers;
}

// A small number written as a CJK numeral ("零" for 0, "三" for 3), as
// Chinese and Japanese write them in a sentence.
bool WrittenAsCjkNumeral(const Number& number, std::string_view translation, std::string_view language) {
  if (language != "zh" && language != "ja" && language != "yue") return false;
  static constexpr std::string_view kNumerals[] = {"零", "一", "二", "三", "四", "五", "六", "七", "八", "九", "十"};
  if (number.digits.size() > 2) return false;
  const int value = std::stoi(number.digits);
  if (value > 10) return false;
  return translation.find(kNumerals[value]) != std::string_view::npos ||
         (value == 0 && translation.find("〇") != std::string_view::npos) ||
         (value == 2 && translation.find("两") != std::string_view::npos);
}

}  // namespace

void CheckNumbers(const Pair& pair, Report& report) {
  const std::vector<Number> source = NumbersOf(pair.source, false);
  if (source.empty()) return;
  std::vector<Number> translation = NumbersOf(pair.translation, true);
  std::string lost;
  for (const Number& number : source) {
    const auto found = std::find_if(translation.begin(), translation.end(),
                                    [&](const Number& n) { return n.digits == number.digits; });
    if (found != translation.end()) {
      translation.erase(found);
    } else if (!WrittenAsCjkNumeral(number, pair.translation, pair.language)) {
      lost += (lost.empty() ? "" : ", ") + std::string(number.shown);
    }
  }
  if (!lost.empty()) report.Add(CheckId::Numbers, "the source's number " + lost + " is not in the translation");
}

}  // namespace TextChecks::detail
