// Each per-string check on a table of translations: the faults it must find
// beside clean translations it must leave alone.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "consistency.h"
#include "string_checks.h"

namespace {

// Braces fill a row in member order, so the locale comes last and can be left out. A row whose
// rule depends on the script or language names its own, such as "el" for the Greek question mark.
struct Case {
  const char* source;
  const char* translation;
  const char* expected;         // the check's one message; "" when it must find nothing
  const char* locale = "de";
};

// The messages the named check gives for the pair.
std::vector<std::string> MessagesOf(std::string_view check, const Case& c, TextChecks::Options options = {}) {
  // The row's locale overwrites the one in the options passed in, so a locale set by a caller of
  // ExpectTable has no effect. The pseudo-locale test calls CheckTranslation directly for its own
  // locale. Taking the options by value keeps this change from reaching the next row.
  options.locale = c.locale;
  std::vector<std::string> out;
  for (const TextChecks::Issue& issue : TextChecks::CheckTranslation(c.source, c.translation, options)) {
    // Checked for the issues of other checks too, before they are filtered out below, so a row
    // also fails when it raises an issue under a name FindCheck does not know.
    EXPECT_NE(TextChecks::FindCheck(issue.check), nullptr) << issue.check;
    // A row marked clean is therefore clean for the named check alone. A misspelt check name gives
    // an empty list here, which clean rows accept; only a row with a message shows that the name
    // is right.
    if (issue.check == check) out.push_back(issue.message);
  }
  return out;
}

// Compares the whole list of messages, not just whether the expected one is among them: a check
// that reports a pair twice fails its row. Two swapped arguments must therefore share one message,
// joined by "; ".
void ExpectTable(std::string_view check, std::initializer_list<Case> cases, const TextChecks::Options& options = {}) {
  for (const Case& c : cases) {
    // An empty literal starts with its terminating NUL, so the test on the first character picks
    // the empty list. A list holding one empty string would not equal the empty list of a clean
    // pair.
    const std::vector<std::string> expected =
        *c.expected ? std::vector<std::string>{c.expected} : std::vector<std::string>{};
    // The loop goes on after a failed row, and every row fails at this same place, so the pair is
    // printed to tell the rows apart.
    EXPECT_EQ(MessagesOf(check, c, options), expected) << check << ": \"" << c.source << "\" -> \"" << c.translation << "\"";
  }
}

TEST(StringChecks, PlaceholdersByArgumentAndType) {
  // In "%*d" the star takes argument 1 as the width and the number is argument 2. A lone "%d"
  // reads argument 1, an integer like the width, so only argument 2 is reported missing. "%10" is
  // read whole, not as "%1" and a zero; otherwise the row with "%1" twice would look complete.
  ExpectTable("placeholders", {
      // Unnumbered directives read the arguments in order: swapping them swaps the types.
      {"Copied %d of %s", "%s von %d kopiert",
       "placeholders differ from the reference's \"Copied %d of %s\": argument 1 is %s here but %d in the "
       "reference; argument 2 is %d here but %s in the reference"},
      {"%s files", "%d Dateien",
       "placeholders differ from the reference's \"%s files\": argument 1 is %d here but %s in the reference"},
      {"%ld items", "%d Elemente",
       "placeholders differ from the reference's \"%ld items\": argument 1 is %d here but %ld in the reference"},
      {"%*d", "%d", "placeholders differ from the reference's \"%*d\": argument 2 (%*d) is missing"},
      {"Saved %s", "Gespeichert %s %s",
       "placeholders differ from the reference's \"Saved %s\": %s reads argument 2, which the reference does not pass"},
      {"%1 of %10", "%1 von %1", "placeholders differ from the reference's \"%1 of %10\": %10 is missing"},
      {"{0} of {1}", "{0} von {0}", "placeholders differ from the reference's \"{0} of {1}\": {1} is missing"},
      {"%n file(s)", "Dateien", "placeholders differ from the reference's \"%n file(s)\": %n is missing"},
      {"Error: %m", "Fehler", "placeholders differ from the reference's \"Error: %m\": %m is missing"},
      {"%1 files", "%1 Dateien %2", "placeholders differ from the reference's \"%1 files\": %2 is not in the reference"},
      // Clean: numbered arguments reorder, %i is %d, Qt's and Format's forms.
      {"Copied %d of %s", "%2$s: %1$d kopiert", ""},
      {"%1 of %2", "%2 von %1", ""},
      {"%s of %s", "%1:s von %0:s", ""},
      {"%d items", "%i Elemente", ""},
      {"%.*f", "%.*f", ""},
      {"%L1 files", "%1 Dateien", ""},
      {"Size {0:N2}", "Größe {0}", ""},
      // A source without placeholders is no format string.
      {"50 % done", "50 %ige Arbeit", ""},
  });
  // tr()'s count: %Ln is %n in the locale's digits; a plural variant for a
  // category of one number alone may leave it out ("ملف واحد" for 1).
  ExpectTable("placeholders", {
      {"%n files", "%Ln Dateien", ""},
      {"%n file", "ملف واحد", "placeholders differ from the reference's \"%n file\": %n is missing", "ar"},
      {"%1 files", "%1 %n Dateien", "placeholders differ from the reference's \"%1 files\": %n is not in the reference"},
  });
  TextChecks::Options oneNumber;
  // Releases "%n" and nothing else: the Arabic "%n file" reported above is now clean, while the
  // next row leaves out both "%n" and "%1" and is still reported for "%1".
  oneNumber.countMayBeLeftOut = true;
  ExpectTable("placeholders",
              {
                  {"%n file", "ملف واحد", "", "ar"},
                  {"%n of %1 files", "ملفان", "placeholders differ from the reference's \"%n of %1 files\": %1 is missing",
                   "ar"},
              },
              oneNumber);
  // Looks at how a placeholder is written rather than whether it matches the source. The "%" in
  // "(100%)" begins no placeholder, so that row stays clean beside its "%2" and "%1".
  ExpectTable("placeholder-syntax", {
      {"Copied %d", "Kopiert %1$", "malformed placeholder: \"%1$\" ends before its conversion"},
      {"%s and %s", "%1$s und %s", "numbered (%1$s) and unnumbered (%s) arguments in one text"},
      {"Total {0}", "Summe {0:N2", "malformed placeholder: \"{0:N2\" has no closing \"}\""},
      {"%1 of %2", "%2 von %1 (100%)", ""},
  });
}

TEST(StringChecks, AccessKeys) {
  // Keys are named in lower case, so "&Spei&chern" gives "s" and "c". An "&" before a blank, as in
  // "Save & Close", is plain text and not a missing or extra key.
  ExpectTable("access-key", {
      {"&File", "Datei", "no access key (\"&\"), while the reference's \"&File\" has one"},
      // A key the source lacks may be added ("语言(&L)" for a design text).
      {"File", "&Datei", ""},
      {"Languages", "语言(&L)", ""},
      {"&Save", "&Spei&chern", "2 access keys (\"s\", \"c\"), where one is read"},
      // The second "&" of "&&" is an ampersand, not a key.
      {"Fish && Chips", "Fisch &&Pommes", ""},
      {"&Fish && Chips", "Fisch && &Pommes", ""},
      {"Save & Close", "Speichern & schließen", ""},
      {"&File", "文件(&F)", ""},
      {"&File", "&Datei", ""},
  });
  // Reported only when the source's letter could have been kept: "Bearbeiten" contains an "e", but
  // "Öffnen" has no "o" ("Ö" does not count as one) and "Beenden" no "x".
  ExpectTable("access-key-letter", {
      {"&Edit", "&Bearbeiten", "access key \"b\", while the reference's \"e\" is in the text too"},
      {"&Open", "Ö&ffnen", ""},
      {"E&xit", "&Beenden", ""},
      {"&File", "文件(&F)", ""},
  });
}

TEST(StringChecks, Blanks) {
  // The number of blanks is compared in both directions, so added blanks are a fault as well as
  // lost ones, and two against two is clean.
  ExpectTable("leading-blanks", {
      {" Name", "Name", "starts with no blank, the reference with 1 blank"},
      {"Name", "  Name", "starts with 2 blanks, the reference with no blank"},
      {"  Name", "  Nom", ""},
  });
  ExpectTable("trailing-blanks", {
      {"Name: ", "Name:", "ends with no blank, the reference with 1 blank"},
      {"Name: ", "Name: ", ""},
  });
  // A source that is itself only blanks allows the same in its translation.
  ExpectTable("blank-only", {{"Name", "   ", "the text is blanks only: the control shows nothing"}, {" ", " ", ""}});
  ExpectTable("double-space", {
      {"Save file", "Datei  speichern", "two spaces in a row, which the reference does not have"},
      {"End.  Next", "Ende.  Weiter", ""},
  });
}

TEST(StringChecks, EndingPunctuationPerScript) {
  // The locale decides which marks count. A Greek ";" asks a question, the Armenian question mark
  // stands inside the word rather than at its end, and Thai may end without any mark. Closing tags
  // are looked through, so "Warning.</b>" ends with a full stop. "Quit" is too short a source for
  // an added full stop to be reported, unlike "Save the file".
  ExpectTable("ending-punctuation", {
      {"Save the file.", "Datei speichern", "ends without a full stop, the reference with one"},
      {"Loading...", "Laden.", "ends with a full stop, the reference with an ellipsis"},
      {"Your name:", "Ihr Name", "ends without a colon, the reference with one"},
      {"Are you sure?", "Sind Sie sicher", "ends without a question mark, the reference with one"},
      {"Well done!", "Gut gemacht.", "ends with a full stop, the reference with an exclamation mark"},
      {"Pick one;", "Eins wählen", "ends without a semicolon, the reference with one"},
      {"Save the file", "Datei speichern.", "ends with a full stop, the reference without"},
      {"<b>Warning.</b>", "<b>Warnung</b>", "ends without a full stop, the reference with one"},
      // Clean: "…" for "...", a short source, each script's own marks.
      {"Loading...", "Laden…", ""},
      {"Quit", "Beenden.", ""},
      {"Your name:", "姓名：", "", "zh_CN"},
      {"Delete the file?", "確定要刪除？", "", "zh_TW"},
      {"Delete the file?", "هل تريد حذف الملف؟", "", "ar"},
      {"Are you sure?", "Είστε σίγουροι;", "", "el"},
      {"File saved.", "ファイルを保存しました。", "", "ja"},
      {"Options:", "オプション。", "", "ja"},
      {"File saved.", "บันทึกไฟล์แล้ว", "", "th"},
      {"Are you sure?", "Համոզվա՞ծ եք։", "", "hy"},
      {"Loading...", "加载中……", "", "zh_CN"},
  });
}

TEST(StringChecks, UiSequencesAndSeparators) {
  // Only the exact text "-" makes a separator, so a typographic dash is reported although it looks
  // much the same.
  ExpectTable("separator", {
      {"-", "—", "the reference is a menu separator (\"-\"): this text must be \"-\" too"},
      {"Open", "-", "\"-\" makes a menu separator of this text, which the reference's \"Open\" is not"},
      {"-", "-", ""},
  });
  // Sequences are compared both ways, lost and added. "…" stands for "..." here too, but a word
  // such as "und" does not stand for "&&".
  ExpectTable("ui-sequences", {
      {"Next >>", "Weiter", "lacks the reference's \">>\""},
      {"Back", "<< Zurück", "has \"<<\", which the reference does not"},
      {"Rock && Roll", "Rock und Roll", "lacks the reference's \"&&\""},
      {"Wait... then click", "Warten, dann klicken", "lacks the reference's \"...\""},
      {"<< Back", "<< Zurück", ""},
      {"Wait... then click", "Warten … dann klicken", ""},
      // A final ellipsis is ending-punctuation's.
      {"Save &As...", "Speichern &unter", ""},
  });
}

TEST(StringChecks, InvisibleCharacters) {
  // Khmer is written without blanks between words and uses this character to mark where a line may
  // break, hence the clean row.
  ExpectTable("zero-width-space", {
      {"Name", "Na\u200Bme", "a zero-width space (U+200B), which the reference does not have"},
      {"Name", "ឈ្មោះ\u200Bអ្នក", "", "km"},
  });
  // A \x escape takes in every hexadecimal digit after it. It ends here because "m" is not one; a
  // letter from a to f would need the literal split.
  ExpectTable("control-characters", {
      {"Name", "Na\x01me\x7F", "control characters the reference does not have: U+0001, U+007F"},
      {"Line\none", "Zeile\neins", ""},
  });
}

TEST(StringChecks, UnchangedTextAndWhatStays) {
  // Markup and placeholders do not make a text translatable: "<b>Status</b>" and "Qt Version %1"
  // are left alone because of the words they hold.
  ExpectTable("same-text", {
      {"Cancel", "Cancel", "same text as the reference: \"Cancel\""},
      {"&Close window", "&Close window", "same text as the reference: \"&Close window\""},
      {"Cancel", "Cancel", "same text as the reference: \"Cancel\"", ""},  // language unknown
      // Skipped: one character, capitals, digits, addresses, files, words that stay, language names.
      {"X", "X", ""},
      {"OK", "OK", ""},
      {"1:4", "1:4", ""},
      {"100 %", "100 %", ""},
      {"www.example.com", "www.example.com", ""},
      {"E-mail: help@example.com", "E-mail: help@example.com", ""},
      {"readme.txt", "readme.txt", ""},
      {"C:\\Program Files\\Orvo", "C:\\Program Files\\Orvo", ""},
      {"Deutsch", "Deutsch", ""},
      {"简体中文", "简体中文", ""},
      {"Qt Version %1", "Qt Version %1", ""},
      {"<b>Status</b>", "<b>Status</b>", ""},
      // The translation is into the source's language.
      {"Colour", "Colour", "", "en_GB"},
  });
  TextChecks::Options kept;
  kept.keptWords = {"Orvo", "Studio"};
  ExpectTable("same-text", {{"Orvo Studio", "Orvo Studio", ""}}, kept);
  // The same pair without the kept words is reported, which shows that the list alone made it
  // clean above.
  ExpectTable("same-text", {{"Orvo Studio", "Orvo Studio", "same text as the reference: \"Orvo Studio\""}});
}

TEST(StringChecks, LengthGuess) {
  // Lengths are columns, not bytes, so "Ü" does not count double. A ratio alone does not decide:
  // "Übernehmen" has 10 columns against the 2 of "OK" and passes, as does "Rechtsbündig
  // ausrichten" with 23 against 11.
  ExpectTable("length", {
      {"Save", "Speichern der aktuellen Datei unter neuem Namen",
       "much longer than the reference (47 columns, the reference 4): it may not fit; --form or --ui measures it"},
      {"Select a language file to open", "Auf",
       "much shorter than the reference (3 columns, the reference 30): words may be missing"},
      {"Align right", "Rechtsbündig ausrichten", ""},
      {"OK", "Übernehmen", ""},
      {"Multi-language demo", "多语言演示", ""},
  });
  TextChecks::Options measured;
  // For callers that measure the text on its control; the pair reported first above then gives
  // nothing.
  measured.guessLength = false;
  ExpectTable("length", {{"Save", "Speichern der aktuellen Datei unter neuem Namen", ""}}, measured);
}

TEST(StringChecks, PseudoLocaleKeepsOnlyWhatMustStay) {
  TextChecks::Options pseudo;
  pseudo.locale = "en_XA";
  // The brackets and the padding lengthen the text and hide its final "...", yet neither the
  // length nor the ending is reported.
  EXPECT_TRUE(TextChecks::CheckTranslation("Save &As...", "[Šåṽé &Aš... ļöŕéṁ]", pseudo).empty());
  // The blanks at both ends are gone and the colon is no longer last, which an ordinary locale
  // would have reported.
  EXPECT_TRUE(TextChecks::CheckTranslation(" Name: ", "[Ñåṁé: ļöŕ]", pseudo).empty());
  // What a pseudo-translation must keep is still checked.
  const std::vector<TextChecks::Issue> lost = TextChecks::CheckTranslation("&Copy %1", "[Çöþý ļöŕ]", pseudo);
  // Fatal on a mismatch, because the lines below index both issues. They also fix the order:
  // placeholders come before access keys.
  ASSERT_EQ(lost.size(), 2u);
  EXPECT_EQ(lost[0].check, "placeholders");
  EXPECT_EQ(lost[1].check, "access-key");
  // Hyphen and underscore both separate the parts of a locale name: "ar-XB" is accepted here, and
  // "en_XA" acted as a pseudo-locale above.
  EXPECT_TRUE(TextChecks::IsPseudoLocale("qps-ploc"));
  EXPECT_TRUE(TextChecks::IsPseudoLocale("ar-XB"));
  EXPECT_FALSE(TextChecks::IsPseudoLocale("en_GB"));
}

TEST(StringChecks, EmptyTranslationIsNotChecked) {
  // An empty text means not translated yet, so the missing key and the missing "%1" are not
  // reported.
  EXPECT_TRUE(TextChecks::CheckTranslation("&File %1", "", {}).empty());
}

TEST(CrossStringChecks, OneSourceTranslatedTwoWays) {
  // The pairs found refer to these rows by index, so a row inserted before the end shifts the
  // numbers expected below.
  const std::vector<TextChecks::TranslatedText> texts = {
      {"Open", "Öffnen", "de"},       // 0
      {"Open", "Ö&ffnen", "de"},      // 1: the access key alone differs
      {"Open", "Aufmachen", "de"},    // 2: the odd one
      {"Open", "Ouvrir", "fr"},       // 3: another language
      {"Close", "Schließen", "de"},   // 4
      {"Close", "", "de"},            // 5: untranslated
      {"English", "Deutsch", "de"},   // 6, 7: a language name shown as is and translated
      {"English", "English", "de"},
  };
  // Without their access keys rows 0 and 1 are the same translation, so row 2 alone stands out. It
  // is paired once, with row 0, and not a second time with row 1.
  const std::vector<TextChecks::TextPair> found = TextChecks::FindInconsistentTranslations(texts);
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(found[0].text, 2u);
  EXPECT_EQ(found[0].other, 0u);
}

TEST(CrossStringChecks, SiblingsThatReadAlike) {
  const std::vector<TextChecks::TranslatedText> texts = {
      {"&Open", "Ö&ffnen", "de"},   // 0
      {"&Load", "Öffne&n", "de"},   // 1: reads like 0, source differs
      {"-", "-", "de"},             // 2, 3: separators read alike by design
      {"-", "-", "de"},
      {"&Open", "Öffnen", "de"},    // 4: another group
  };
  // Each inner list is one group of siblings, given as indices into the texts. Rows 0 and 1 both
  // read "Öffnen" once the "&" is taken out; row 4 does too, but is compared with nothing as it is
  // alone in its group.
  const std::vector<TextChecks::TextPair> found = TextChecks::FindSiblingsReadingAlike(texts, {{0, 1, 2, 3}, {4}});
  ASSERT_EQ(found.size(), 1u);
  // The later sibling is the one reported, with the earlier one as its counterpart.
  EXPECT_EQ(found[0].text, 1u);
  EXPECT_EQ(found[0].other, 0u);
}

}  // namespace
