// The grammars of UI texts: placeholders, access keys, markup, and the
// spans a pseudo-translation keeps.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "access_keys.h"
#include "markup_spans.h"
#include "placeholders.h"
#include "text_spans.h"
#include "utf8_characters.h"

namespace {

using UiText::PlaceholderStyle;

// "text|style|number|conversion" per placeholder, or "!text: problem" for
// a malformed one.
std::vector<std::string> Described(std::string_view text) {
  std::vector<std::string> out;
  for (const UiText::Placeholder& p : UiText::FindPlaceholders(text)) {
    // A malformed placeholder is told by its problem alone; its style and numbers are left out of
    // the description.
    if (!p.problem.empty()) {
      out.push_back("!" + std::string(p.In(text)) + ": " + p.problem);
      continue;
    }
    const char* style = p.style == PlaceholderStyle::Printf   ? "printf"
                        : p.style == PlaceholderStyle::Pascal ? "pascal"
                        : p.style == PlaceholderStyle::Qt     ? "qt"
                                                              : "brace";
    // A number of -1 stands for a placeholder that names no argument, so "%d" reads
    // "%d|printf|-1|d" while "%1$s" reads "%1$s|printf|1|s".
    std::string line = std::string(p.In(text)) + "|" + style + "|" + std::to_string(p.number) + "|" + p.conversion;
    // Zero means that the width is no argument and adds nothing. A bare "*" gives -1, a numbered
    // one its number: "%*d" ends in "|w-1", "%2$*1$d" in "|w1".
    if (p.widthArgument) line += "|w" + std::to_string(p.widthArgument);
    if (p.precisionArgument) line += "|p" + std::to_string(p.precisionArgument);
    out.push_back(line);
  }
  return out;
}

TEST(UiTextPlaceholders, EveryFormAndWhatIsText) {
  struct Case {
    const char* text;
    // In the order of the text, and empty where the whole text is plain. A fixed brace width isn't
    // described: "{1,5}" gives "{1,5}|brace|1|", with nothing after the last bar.
    std::vector<std::string> expected;
  } cases[] = {
      // printf, with every part of a directive.
      {"Copied %d of %s", {"%d|printf|-1|d", "%s|printf|-1|s"}},
      {"%5.2f%-10ld%+#x%'d", {"%5.2f|printf|-1|f", "%-10ld|printf|-1|ld", "%+#x|printf|-1|x", "%'d|printf|-1|d"}},
      {"%hhu %lld %zu %jd %Lf", {"%hhu|printf|-1|hhu", "%lld|printf|-1|lld", "%zu|printf|-1|zu", "%jd|printf|-1|jd",
                                 "%Lf|printf|-1|Lf"}},
      {"%*d %.*f %2$*1$d", {"%*d|printf|-1|d|w-1", "%.*f|printf|-1|f|p-1", "%2$*1$d|printf|2|d|w1"}},
      {"%1$s and %2$s", {"%1$s|printf|1|s", "%2$s|printf|2|s"}},
      {"failed: %m", {"%m|printf|-1|m"}},
      // Object Pascal's index form.
      {"%0:s %1:-8d %s", {"%0:s|pascal|0|s", "%1:-8d|pascal|1|d", "%s|printf|-1|s"}},
      // Qt: two digits at most, and a two-digit one is not its first digit.
      {"%1 of %2", {"%1|qt|1|", "%2|qt|2|"}},
      {"%10 and %1", {"%10|qt|10|", "%1|qt|1|"}},
      {"%99%123", {"%99|qt|99|", "%12|qt|12|"}},
      {"%L1 files, %n left", {"%L1|qt|1|L", "%n|qt|-1|n"}},
      {"%Ln files", {"%Ln|qt|-1|Ln"}},
      // Brace forms.
      {"{0} {0:N2} {1,5} {2,-8:X}", {"{0}|brace|0|", "{0:N2}|brace|0|N2", "{1,5}|brace|1|", "{2,-8:X}|brace|2|X"}},
      // Text: escapes, a "%" before a blank or the end, braces without a number.
      {"100%% sure, 50 % done, 100%", {}},
      {"{{0}} {name} {0 x}", {}},
      {"%é %) %", {}},
      // Malformed: started, not finished.
      {"%1$ x", {"!%1$: \"%1$\" goes on with \" \", which is no conversion"}},
      {"size %.2", {"!%.2: \"%.2\" ends before its conversion"}},
      {"%-5y", {"!%-5: \"%-5\" goes on with \"y\", which is no conversion"}},
      {"%0", {"!%0: \"%0\" ends before its conversion"}},
      {"{0:N2 and {1,}", {"!{0:N2 and : \"{0:N2 and \" has no closing \"}\"", "!{1,: \"{1,\" has no width after \",\""}},
  };
  // The whole list is compared, so a placeholder found where there is only text fails a row just
  // as a missed one does. In "%99%123" the second one stops at "%12", which leaves the "3" as
  // text.
  for (const Case& c : cases) EXPECT_EQ(Described(c.text), c.expected) << c.text;
}

TEST(UiTextAccessKeys, MarksAndWhatIsNoMark) {
  struct Case {
    const char* text;
    std::vector<std::string> keys;  // "(x)" for the CJK form
    // The text as a user sees it: marks go, "&&" becomes one "&", and an "&" that marks nothing
    // stays. In "R&&&D" the first two make the literal "&" and the third marks the D, hence "R&D".
    // The CJK form loses its "&" but keeps the parentheses.
    const char* shown;
  } cases[] = {
      {"&File", {"f"}, "File"},
      {"Save &As...", {"a"}, "Save As..."},
      {"Fish && Chips", {}, "Fish & Chips"},
      {"Fish &&Chips", {}, "Fish &Chips"},  // the second "&" of "&&" marks nothing
      {"R&&&D", {"d"}, "R&D"},
      {"Save & Close", {}, "Save & Close"},
      {"Cut &/ Paste", {}, "Cut &/ Paste"},
      {"Stop&", {}, "Stop&"},
      {"Fish &amp; Chips", {}, "Fish &amp; Chips"},
      {"文件(&F)", {"(f)"}, "文件(F)"},
      {"文件（&F）", {"(f)"}, "文件（F）"},
      {"&Öffnen", {"Ö"}, "Öffnen"},
      {"&中文", {"中"}, "中文"},
      {"&Save &As", {"s", "a"}, "Save As"},
  };
  for (const Case& c : cases) {
    std::vector<std::string> keys;
    for (const UiText::AccessKeyMark& mark : UiText::FindAccessKeys(c.text)) {
      // The parentheses are added here to tell the CJK form from a plain mark; the key itself
      // comes without them. Keys in A-Z come back in lower case, others as written: "&File" gives
      // "f", "&Öffnen" gives "Ö".
      keys.push_back(mark.inParentheses ? "(" + mark.key + ")" : mark.key);
    }
    EXPECT_EQ(keys, c.keys) << c.text;
    EXPECT_EQ(UiText::WithoutAccessKeys(c.text), c.shown) << c.text;
  }
  EXPECT_EQ(UiText::AccessKeyOf("Fish && Chips"), std::nullopt);
  // The search goes on past the "&&" pair to the mark after it.
  EXPECT_EQ(UiText::AccessKeyOf("Fish && &Chips"), "c");
}

TEST(UiTextSpans, KeepsMarkupPlaceholdersAndKeysApart) {
  // One text with all four kinds, in which "&" plays three parts: it starts an entity, marks a
  // key, and stands doubled for itself.
  const std::string text = "<b>%1</b> &amp; &File && {0}";
  std::vector<std::string> spans;
  for (const UiText::TextSpan& span : UiText::FindTextSpans(text)) {
    const char* kind = span.kind == UiText::TextSpan::Kind::Markup        ? "markup"
                       : span.kind == UiText::TextSpan::Kind::Placeholder ? "placeholder"
                       : span.kind == UiText::TextSpan::Kind::AccessKey   ? "key"
                                                                          : "ampersand";
    // Offset and length count bytes of the UTF-8 text, as substr does.
    spans.push_back(std::string(kind) + ":" + text.substr(span.offset, span.length));
  }
  // What lies between the spans is in none of them: of "&File" only "&F" is kept, and "ile" is
  // left as text. "&amp;" counts as markup, not as an access key on "a".
  EXPECT_EQ(spans, (std::vector<std::string>{"markup:<b>", "placeholder:%1", "markup:</b>", "markup:&amp;", "key:&F",
                                             "ampersand:&&", "placeholder:{0}"}));
  // A placeholder inside a tag is the tag's; "a < b" is no tag.
  const std::string tag = "<a href=\"%1\">x</a> a < b > c";
  std::vector<std::string> parts;
  for (const UiText::TextSpan& span : UiText::FindTextSpans(tag)) parts.push_back(tag.substr(span.offset, span.length));
  EXPECT_EQ(parts, (std::vector<std::string>{"<a href=\"%1\">", "</a>"}));
}

TEST(UiTextCharacters, WalkAndWidth) {
  EXPECT_EQ(UiText::CharacterCount("Grüße 中文"), 8u);
  // Five letters and a blank take one column each, the two Chinese characters two each: 6 + 4 =
  // 10, against 8 characters.
  EXPECT_EQ(UiText::DisplayWidth("Grüße 中文"), 10u);
  EXPECT_EQ(UiText::DisplayWidth("e\xCC\x81"), 1u);  // e and a combining accent
  // A bad byte is one U+FFFD, and the walk goes on after it.
  EXPECT_EQ(UiText::CharacterAt("\xC3(", 0).code, U'\xFFFD');
  // A length of 1 leaves the "(" to be read as its own character, though the lead byte before it
  // announced a sequence of two.
  EXPECT_EQ(UiText::CharacterAt("\xC3(", 0).length, 1u);
  EXPECT_EQ(UiText::CharacterAt("\xE0\x80\x80", 0).code, U'\xFFFD');  // overlong
  // The literal is split because a hex escape takes in every hex digit that follows: "\xFFb" would
  // be read as one escape, too large for a char. The count is "a", one U+FFFD and "b".
  EXPECT_EQ(UiText::CharacterCount("a\xFF" "b"), 3u);
}

}  // namespace
