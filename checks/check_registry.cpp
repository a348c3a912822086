// The table of every check and the run of the text checks.
#include <algorithm>
#include <cstdlib>

#include "check_parts.h"
#include "sysutils.h"
#include "utf8_characters.h"

namespace TextChecks {

namespace {
using enum CheckId;
using enum CheckScope;
constexpr Severity kError = Severity::Error;
constexpr Severity kWarning = Severity::Warning;
// Ranks below a warning. The access-key-letter row uses it because another letter is often the
// right choice there.
constexpr Severity kNote = Severity::Note;

// The table, in CheckId order (checked once at start-up).
const std::vector<CheckInfo> kChecks = {
    // The file's own form.
    {Syntax, "syntax", kError, File, "a line the reader skips: no section, no \"=\", no key, a header without \"]\""},
    {Duplicate, "duplicate", kError, File, "a section or key that appears again: the first wins, the rest is ignored"},
    {KeyPath, "key-path", kError, File,
     "a key its section cannot take: a window key that reaches no text (\"Component.Property\", "
     "\"List.Strings[3]\"), an unknown plural category, a bad source-text key"},
    {Escape, "escape", kError, File,
     "a bad escape (\"\\q\", a \"\\\" at the end) in a file that declares escapes: the text reads as empty"},
    {Header, "header", kError, File, "[General] missing or wrong: no title, a font size or charset the reader cannot take"},
    {Encoding, "encoding", kWarning, File, "a file that is not UTF-8"},
    {Undecodable, "undecodable", kError, File, "a line with bytes that are no text (read as U+FFFD), on every line it happens"},
    {Plural, "plural", kError, File,
     "a plural text ([Strings] or tr()) without a variant for a category the file's language uses (an error), with "
     "one for a category it never uses, or in a file that names no Locale (warnings)"},
    {StateEntry, "state", kError, File,
     "a [State:...] entry with no or an unknown state name (an error); one whose key names no text of its section, "
     "a plural variant's key, a state its section overrides, a state section for no section's texts (warnings)"},
    {IgnoreComment, "ignore-comment", kWarning, File, "a \"; lgtool: ignore\" comment naming no check"},
    // The file against its reference.
    {MissingSection, "missing-section", kError, Reference, "a section of the reference that the file lacks"},
    {MissingKey, "missing-key", kError, Reference, "a key of the reference that the file lacks"},
    {Untranslated, "untranslated", kWarning, Reference, "an empty text where the source has one"},
    {KeyTypo, "key-typo", kError, Reference, "a key the reference lacks, close to one it has"},
    {ObsoleteKey, "obsolete-key", kWarning, Reference, "a key the reference no longer has"},
    {UnknownSection, "unknown-section", kWarning, Reference, "a form section the reference does not have"},
    // One text against its source (a tr() text's source is its key).
    {Placeholders, "placeholders", kError, Text,
     "a placeholder of the source is missing, added, or takes another type or argument (Qt's and brace "
     "placeholders compare as sets, in any order)",
     &detail::CheckPlaceholders},
    {PlaceholderSyntax, "placeholder-syntax", kError, Text,
     "a placeholder that starts but is malformed, or mixes numbered and unnumbered arguments, in the source's grammar"},
    {AccessKey, "access-key", kError, Text, "no access key where the source has one, or more than one",
     &detail::CheckAccessKeys},
    {AccessKeyLetter, "access-key-letter", kNote, Text,
     "another access key, while the source's letter is in the text too (often right: the word changed)"},
    {BlankOnly, "blank-only", kError, Text, "a translation of blanks only", &detail::CheckBlanks},
    {LeadingBlanks, "leading-blanks", kWarning, Text, "other blanks at the start than the source's"},
    {TrailingBlanks, "trailing-blanks", kWarning, Text, "other blanks at the end than the source's"},
    {DoubleSpace, "double-space", kWarning, Text, "two spaces in a row that the source lacks"},
    {EndingPunctuation, "ending-punctuation", kWarning, Text,
     "another final full stop, colon, question or exclamation mark, ellipsis or semicolon than the source's "
     "(per script; sources of four characters or fewer are skipped)",
     &detail::CheckEndingPunctuation},
    {Separator, "separator", kError, Text, "a menu separator (\"-\") that is no longer one, or a text that became one",
     &detail::CheckUiSequences},
    {UiSequences, "ui-sequences", kWarning, Text, "\"...\", \">>\", \"<<\" or \"&&\" on one side only"},
    {Markup, "markup", kError, Text,
     "rich-text tags other than the source's, unbalanced, or typed with full-width brackets (\"\uFF1Cb\uFF1E\")",
     &detail::CheckMarkup},
    {Addresses, "addresses", kError, Text, "a web or e-mail address of the source changed or lost",
     &detail::CheckAddresses},
    {Numbers, "numbers", kWarning, Text,
     "a number of the source changed or lost (the language's digits and separators are the same number)",
     &detail::CheckNumbers},
    {LineBreaks, "line-breaks", kWarning, Text,
     "another count of line breaks than the source's, or \"/n\" or a literal \"\\n\" typed for one",
     &detail::CheckLineBreaks},
    {MixedScripts, "mixed-scripts", kError, Text,
     "a word mixing scripts, a look-alike from another (a Cyrillic \"\u0435\" in a Latin word, a kana in Chinese)",
     &detail::CheckMixedScripts},
    {InvisibleCharacters, "invisible-characters", kError, Text,
     "an invisible format character the source lacks: U+FEFF, U+200B-U+200F, U+2060, bidi controls (each where "
     "the language has no use for it)",
     &detail::CheckCharacters},
    {ControlCharacters, "control-characters", kError, Text, "a control character the source lacks (a line break is "
     "the line-breaks check's)"},
    {SameText, "same-text", kWarning, Text,
     "the same text as the source (skipped: one character, all capitals, digits and punctuation, web and e-mail "
     "addresses, file names, shortcut names, words that stay, language names)",
     &detail::CheckUnchanged},
    {Length, "length", kWarning, Text,
     "much longer or shorter than the source: a guess, made only where no window measures it", &detail::CheckLength},
    // Texts against each other.
    {Inconsistent, "inconsistent", kWarning, AcrossTexts, "one source text translated two ways in the files checked"},
    {SiblingSameText, "sibling-same-text", kWarning, AcrossTexts,
     "two texts of one menu or container that read the same (access keys aside), where their sources differ"},
    // Texts in their window.
    {AccessKeyClash, "access-key-clash", kError, Window, "two texts of one menu or container with the same access key"},
    {Fit, "fit", kWarning, Window, "a text wider than its widget, measured in the window (an error with --strict)"},
};

// Tests that each row stands at the index equal to its CheckId, which Check(id) relies on. Escape
// has the value 3, so its row must be kChecks[3]; swapping it with Header would return false. The
// loop compares the rows present, so an id added at the end of the enum needs its own row as well.
bool InIdOrder() {
  for (std::size_t i = 0; i < kChecks.size(); ++i) {
    if (static_cast<std::size_t>(kChecks[i].id) != i) return false;
  }
  return true;
}
}  // namespace

// The order is tested on the first call and the result kept, so later calls cost only a flag test.
// kChecks is filled while this file's globals are initialised, so call this only after that, not
// from the initialiser of a global elsewhere.
const std::vector<CheckInfo>& Checks() {
  static const bool ordered = InIdOrder();
  // A plain abort rather than an assert, so the test also holds in builds that define NDEBUG.
  if (!ordered) std::abort();  // a row out of place: Check(id) would answer another check
  return kChecks;
}

// Uses the id as an index instead of searching. Going through Checks() means the order is verified
// before the first lookup. There is no range test, so the id must be one of the named enumerators.
const CheckInfo& Check(CheckId id) { return Checks()[static_cast<std::size_t>(id)]; }

// A linear search for names that arrive as text; code that already has a CheckId should use
// Check(id). The match is exact and case-sensitive, and the pointer refers to the shared table
// row, so the caller must not free it.
const CheckInfo* FindCheck(std::string_view name) {
  const auto found = std::find_if(Checks().begin(), Checks().end(), [&](const CheckInfo& c) { return c.name == name; });
  return found == Checks().end() ? nullptr : &*found;
}

// The name is normalised before comparing, so "ar-XB" and "ar_xb" are the same. A suffix defeats
// the two whole-name comparisons: "en_XA.UTF-8" folds to "en_xa.utf_8" and is not recognised,
// whereas whatever follows "qps" is accepted.
bool IsPseudoLocale(std::string_view locale) {
  std::string folded;
  for (const char c : locale) folded += (c == '-') ? '_' : FoldAscii(c);
  return folded == "en_xa" || folded == "ar_xb" || folded.starts_with("qps");
}

// Lets the table drive the run: a new text check takes part once its row carries a function, with
// no change here. Issues therefore come in row order, and within one function in the order it adds
// them.
std::vector<Issue> CheckTranslation(std::string_view source, std::string_view translation, const Options& options) {
  std::vector<Issue> issues;
  // An empty text counts as not yet translated, which the untranslated check covers, so comparing
  // it with the source would only add noise.
  if (translation.empty()) return issues;
  // The initialisers follow the member order of Pair. Both texts are views and options is a
  // reference, so the caller's objects must outlive this call. An unset source locale means
  // English, while an unset translation locale leaves the language as "".
  detail::Pair pair{source, translation, options, detail::LanguageOf(options.locale),
                    options.sourceLocale.empty() ? "en" : detail::LanguageOf(options.sourceLocale),
                    IsPseudoLocale(options.locale)};
  detail::Report report(issues);
  for (const CheckInfo& check : Checks()) {
    // Rows of the other scopes have no function, and neither do text checks that share one with an
    // earlier row. CheckCharacters, for example, reports both InvisibleCharacters and
    // ControlCharacters but stands only beside the first; naming it in both rows would report each
    // finding twice.
    if (check.run) check.run(pair, report);
  }
  return issues;
}

namespace detail {

// Callers supply only the id and the message. Name and severity are read from the table, so
// changing a row there changes every finding of that check.
void Report::Add(CheckId check, std::string message) {
  const CheckInfo& info = Check(check);
  issues_.push_back({info.id, info.name, info.severity, std::move(message)});
}

// Quotes inside the text are not escaped, so the result is meant for people to read and not for
// parsing.
std::string Quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

// Expects a decoded code point, not a byte: 0xA0 is the no-break space here, but as a UTF-8 byte
// it is also the second half of "à" (C3 A0). A line break is not a blank, so trimming stops at
// one.
bool IsBlank(char32_t c) { return c == ' ' || c == '\t' || c == 0xA0 || c == 0x3000; }

// Works on UTF-8 without splitting a character. For "OK" followed by an ideographic space, the
// bytes are 4F 4B E3 80 80: the back loop steps over the two continuation bytes to E3, decodes
// U+3000 and sets the end to 2, leaving "OK". The result views the caller's bytes and must not
// outlive them.
std::string_view TrimBlanks(std::string_view text) {
  std::size_t start = 0;
  while (start < text.size()) {
    const UiText::Character c = UiText::CharacterAt(text, start);
    if (!IsBlank(c.code)) break;
    start += c.length;
  }
  std::size_t end = text.size();
  // The bound is start rather than 0, so a text of blanks only ends as an empty view and the
  // length below cannot underflow.
  while (end > start) {
    // Step back to the start of the last character.
    std::size_t last = end - 1;
    while (last > start && (static_cast<unsigned char>(text[last]) & 0xC0) == 0x80) --last;
    if (!IsBlank(UiText::CharacterAt(text, last).code)) break;
    end = last;
  }
  return text.substr(start, end - start);
}

// Yields the bare code that the language lists compare with: "fa_IR" and "fa-IR" both give "fa",
// which LanguageUses looks up. Codes of three letters such as "ckb" come through whole, because
// the cut is at a separator and not at a fixed length.
std::string LanguageOf(std::string_view locale) {
  std::string language;
  for (const char c : locale) {
    if (c == '_' || c == '-' || c == '.' || c == '@') break;
    language += FoldAscii(c);
  }
  return language;
}

}  // namespace detail

}  // namespace TextChecks
