// Each per-string check on a table of translations: the faults it must find
// beside clean translations it must leave alone.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "consistency.h"
#include "string_checks.h"

namespace {

// One row of a check's table, filled by position. A row that stops after three values is a German
// one through the default locale, and a row that gives "" as its fourth value has no known
// language. The pointers refer to string literals, so copying a row is cheap and its texts outlive
// the table. The expected message must never be null, since ExpectTable reads its first character.
struct Case {
  const char* source;
  const char* translation;
  const char* expected;         // the check's one message; "" when it must find nothing
  const char* locale = "de";
};

// The messages the named check gives for the pair.
std::vector<std::string> MessagesOf(std::string_view check, const Case& c, TextChecks::Options options = {}) {
  // The row's locale replaces the one in the options passed in, so setting a locale on options
  // given to ExpectTable has no effect. The options are a by-value copy, so the caller's object
  // keeps its own for the next row.
  options.locale = c.locale;
  std::vector<std::string> out;
  for (const TextChecks::Issue& issue : TextChecks::CheckTranslation(c.source, c.translation, options)) {
    // The whole set of checks runs on each pair, and the name of every issue must be found in the
    // registry, even where the issue belongs to a check the table is not about.
    EXPECT_NE(TextChecks::FindCheck(issue.check), nullptr) << issue.check;
    // Findings of other checks are dropped here. A row with "" therefore shows only that the named
    // check is silent, not that the pair raises nothing at all; RightTextsRaiseNothing tests that
    // stronger claim.
    if (issue.check == check) out.push_back(issue.message);
  }
  return out;
}

// Runs one check over its table. The full list of messages is compared, so a second message from
// the same check fails a row as much as a wrong one does. EXPECT_EQ lets the remaining rows run
// after a failure, and the streamed pair tells which row it was.
void ExpectTable(std::string_view check, std::initializer_list<Case> cases, const TextChecks::Options& options = {}) {
  for (const Case& c : cases) {
    // An empty expected text has to become an empty list. A list holding one empty string would be
    // a different value and would never equal "no messages".
    const std::vector<std::string> expected =
        *c.expected ? std::vector<std::string>{c.expected} : std::vector<std::string>{};
    EXPECT_EQ(MessagesOf(check, c, options), expected) << check << ": \"" << c.source << "\" -> \"" << c.translation << "\"";
  }
}

// Arguments are compared by the position they read, not by where they stand in the text. In "%*d"
// the star takes argument 1 as the width and the number is argument 2; a plain "%d" still reads an
// integer as argument 1, so only argument 2 is reported missing. Format's indexes start at 0, so
// "%1:s von %0:s" reads the same two strings as "%s of %s", in the other order.
TEST(StringChecks, PlaceholdersByArgumentAndType) {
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
  // The same Arabic singular that fails in the table above passes once the count may be left out.
  // The allowance covers %n alone: in "%n of %1 files" the missing %n goes unmentioned while the
  // missing %1 is still reported.
  TextChecks::Options oneNumber;
  oneNumber.countMayBeLeftOut = true;
  ExpectTable("placeholders",
              {
                  {"%n file", "ملف واحد", "", "ar"},
                  {"%n of %1 files", "ملفان", "placeholders differ from the reference's \"%n of %1 files\": %1 is missing",
                   "ar"},
              },
              oneNumber);
  // This check looks at how the translation's own placeholders are written, apart from whether
  // they match the source. Mixing "%1$s" with a bare "%s" is reported although each is well formed
  // alone. In the last row the "%" before ")" raises nothing beside the source's %1 and %2.
  ExpectTable("placeholder-syntax", {
      {"Copied %d", "Kopiert %1$", "malformed placeholder: \"%1$\" ends before its conversion"},
      {"%s and %s", "%1$s und %s", "numbered (%1$s) and unnumbered (%s) arguments in one text"},
      {"Total {0}", "Summe {0:N2", "malformed placeholder: \"{0:N2\" has no closing \"}\""},
      {"%1 of %2", "%2 von %1 (100%)", ""},
  });
}

TEST(StringChecks, AccessKeys) {
  // Presence and number of keys are judged here, the choice of letter in the next table.
  // "&Spei&chern" marks two letters, which the message gives in lower case. In "Fisch && &Pommes"
  // the first two ampersands are used up as a pair, which leaves "&P" as the single key.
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
  // Another letter is reported only if the source's letter was available. "Bearbeiten" contains an
  // "e", so "b" is noted; "Beenden" has no "x", and the "Ö" of "Öffnen" does not count as the "o"
  // of "Open", so those two pass.
  ExpectTable("access-key-letter", {
      {"&Edit", "&Bearbeiten", "access key \"b\", while the reference's \"e\" is in the text too"},
      {"&Open", "Ö&ffnen", ""},
      {"E&xit", "&Beenden", ""},
      {"&File", "文件(&F)", ""},
  });
}

TEST(StringChecks, Blanks) {
  // The number of blanks is compared with the reference's, so blanks at the start are no fault in
  // themselves: two against two pass, while none against one and two against none are both
  // reported. Zero is worded as "no blank".
  ExpectTable("leading-blanks", {
      {" Name", "Name", "starts with no blank, the reference with 1 blank"},
      {"Name", "  Name", "starts with 2 blanks, the reference with no blank"},
      {"  Name", "  Nom", ""},
  });
  ExpectTable("trailing-blanks", {
      {"Name: ", "Name:", "ends with no blank, the reference with 1 blank"},
      {"Name: ", "Name: ", ""},
  });
  // A text of blanks is accepted where the source is blanks only too, as the second row shows.
  ExpectTable("blank-only", {{"Name", "   ", "the text is blanks only: the control shows nothing"}, {" ", " ", ""}});
  // A double space passes where the source has one as well, as after the full stop in "End.
  // Next".
  ExpectTable("double-space", {
      {"Save file", "Datei  speichern", "two spaces in a row, which the reference does not have"},
      {"End.  Next", "Ende.  Weiter", ""},
  });
}

TEST(StringChecks, EndingPunctuationPerScript) {
  // Marks are compared by meaning within the locale. The Greek ";" is a question mark, and
  // Armenian puts its question mark inside the word, so that sentence may end in its own full
  // stop. Thai may leave the full stop out, and "。" is accepted for a colon in Japanese. Closing
  // tags are looked through: "<b>Warnung</b>" is judged by the "g" before "</b>".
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
  // Both directions are faults: a separator turned into a text, and a text turned into a
  // separator. Only the plain hyphen counts, so the longer dash "—" is reported.
  ExpectTable("separator", {
      {"-", "—", "the reference is a menu separator (\"-\"): this text must be \"-\" too"},
      {"Open", "-", "\"-\" makes a menu separator of this text, which the reference's \"Open\" is not"},
      {"-", "-", ""},
  });
  // Sequences are compared both ways, so one that was lost and one that was added each give a
  // message. Within the text "…" stands for "...", which is why "Warten … dann" passes where
  // "Warten, dann" does not.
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
  ExpectTable("invisible-characters", {
      {"Name", "Na\u200Bme", "invisible characters the source does not have: U+200B (ZERO WIDTH SPACE)"},
      {"Name", "\uFEFFName", "invisible characters the source does not have: U+FEFF (ZERO WIDTH NO-BREAK SPACE)"},
      {"Save", "Spei\u2060chern", "invisible characters the source does not have: U+2060 (WORD JOINER)"},
      {"File %1", "Datei \u202E%1",
       "invisible characters the source does not have: U+202E (RIGHT-TO-LEFT OVERRIDE)"},
      {"Open", "\u200E\u00D6ffnen", "invisible characters the source does not have: U+200E (LEFT-TO-RIGHT MARK)"},
      // Each where its language writes with it, or where the source has it.
      {"Name", "ឈ្មោះ\u200Bអ្នក", "", "km"},
      {"Save %1", "حفظ \u200F%1", "", "ar"},
      {"Prefix", "می\u200Cخواهم", "", "fa"},
      {"A\u200Bb", "A\u200Bb", ""},
      // A soft hyphen shows where it breaks the word: the translator's tool.
      {"Settings", "Ein\u00ADstellungen", ""},
  });
  ExpectTable("control-characters", {
      {"Name", "Na\x01me\x7F", "control characters the source does not have: U+0001, U+007F"},
      {"Line\none", "Zeile\neins", ""},
      // A line break is the line-breaks check's, not a control character.
      {"One line", "Eine\nZeile", ""},
  });
}

TEST(StringChecks, MarkupKeptAndBalanced) {
  // Tags are counted, then their nesting is looked at. "<b>Warnung:<b>" has two <b> and no </b>
  // against one of each, hence one lacking and one too many; "<b><i>Neu</b></i>" has the right
  // counts and fails on the order of closing. The closing tag comes first in the messages although
  // it stands later in the text. Case of tag names does not matter, and a "<" followed by a blank
  // is text.
  ExpectTable("markup", {
      {"<b>Warning:</b> disk full", "Warnung: Platte voll", "markup differs: lacks the source's </b>, <b>"},
      {"<b>Warning:</b> disk full", "<b>Warnung:<b> Platte voll",
       "markup differs: lacks the source's </b>; has <b>, which the source does not"},
      {"<b>Warning</b>", "<i>Warnung</i>", "markup differs: lacks the source's </b>, <b>; has </i>, <i>, which the source does not"},
      {"<b><i>New</i></b>", "<b><i>Neu</b></i>", "markup differs: \"</b>\" closes \"<i>\""},
      {"<h3>Orders</h3>", "\uFF1Ch3\uFF1E订单\uFF1C/h3\uFF1E",
       "a tag typed with full-width brackets (\"\uFF1C\" \"\uFF1E\"), which no renderer reads", "zh_CN"},
      {"Disk full", "Platte <b>voll</b>", "markup differs: has </b>, <b>, which the source does not"},
      // Right: tags moved with their word, an empty element written either way, a "<" of text.
      {"Delete <b>all</b> files?", "<b>Alle</b> Dateien löschen?", ""},
      {"First line<br>second", "Erste Zeile<br/>zweite", ""},
      {"<a href=\"https://example.com\">Help</a>", "<A HREF=\"https://example.com\">Hilfe</A>", ""},
      {"a < b", "a < b und c > d", ""},
      {"<h3>Orders</h3>", "<h3>订单</h3>", "", "zh_CN"},
      {"Use ＜ and ＞", "使用＜和＞", "", "zh_CN"},
  });
}

TEST(StringChecks, AddressesUnchanged) {
  ExpectTable("addresses", {
      {"See https://example.com/help", "Siehe https://example.org/help",
       "the source's address \"https://example.com/help\" is not in the translation"},
      {"Write to help@example.com", "Schreiben Sie an hilfe@example.com",
       "the source's address \"help@example.com\" is not in the translation"},
      {"Visit www.example.com.", "Besuchen Sie uns.", "the source's address \"www.example.com\" is not in the translation"},
      // Right: the sentence's punctuation around it, CJK brackets, an address of the translation's own.
      {"Visit www.example.com.", "Besuchen Sie www.example.com!", ""},
      {"Help: https://example.com/help", "帮助：（https://example.com/help）", "", "zh_CN"},
      {"Write to help@example.com.", "Schreiben Sie an help@example.com oder de@example.com.", ""},
      {"Say hello @ the desk", "Sag hallo am Schalter", ""},
  });
}

TEST(StringChecks, NumbersUnchanged) {
  // Values are compared, not spellings: "1,000.5" equals the German "1.000,5", "10000" equals "10
  // 000", and Arabic digits equal 3 and 4. The message quotes the number as the source writes it,
  // "1,000". The 0 written as "零" is accepted.
  ExpectTable("numbers", {
      {"Wait 5 seconds", "Warten Sie 10 Sekunden", "the source's number 5 is not in the translation"},
      {"Up to 1,000 files", "Bis zu 100 Dateien", "the source's number 1,000 is not in the translation"},
      {"Version 2.5", "版本 2.6", "the source's number 2.5 is not in the translation", "zh_CN"},
      // Right: the language's separators and digits, placeholders, addresses and tags aside.
      {"Up to 1,000.5 MB", "Bis zu 1.000,5 MB", ""},
      {"10000 entries", "10 000 entrées", "", "fr"},
      {"Step 3 of 4", "الخطوة ٣ من ٤", "", "ar"},
      {"It must be greater than 0", "必须大于零", "", "zh_CN"},
      {"%1 of 100", "%1 von 100", ""},
      {"Page %1", "Seite %1.", ""},
      {"<h3>Title</h3>", "<h3>Titel</h3>", ""},
      {"See https://example.com/v2", "Siehe https://example.com/v2", ""},
  });
}

TEST(StringChecks, LineBreaksCounted) {
  // Only the counts are compared, not where the breaks fall. A typed "/n" or "\n" is named as the
  // likely cause only when the counts differ: "[j/n]" has no break against none in the source, so
  // its "/n" is never brought up.
  ExpectTable("line-breaks", {
      {"Delete the file?\nIt cannot be restored.", "Datei löschen? Sie ist nicht wiederherstellbar.",
       "0 line breaks, the source 1"},
      {"Delete the file?\nIt cannot be restored.", "Datei löschen?/nSie ist nicht wiederherstellbar.",
       "0 line breaks, the source 1: \"/n\" is typed where a line break belongs"},
      {"First\nSecond", "Erste\\nZweite", "0 line breaks, the source 1: \"\\n\" is typed where a line break belongs"},
      {"Name", "Na\nme", "1 line break, the source 0"},
      // Right: the breaks kept, "/n" of the text itself.
      {"Line one\nLine two", "Zeile eins\nZeile zwei", ""},
      {"Overwrite? [y/n]", "Überschreiben? [j/n]", ""},
  });
}

TEST(StringChecks, MixedScriptsWithinAWord) {
  // Two faults share this check: scripts mixed inside one word, and a script that does not belong
  // to the locale's language, as Hiragana in Chinese. The first kind names the scripts in the same
  // order whichever comes first in the word. Lookalike letters are written as escapes, since a
  // Cyrillic "е" in "Datei" could not be told from the Latin one.
  ExpectTable("mixed-scripts", {
      {"File", "Dat\u0435i", "mixed scripts: \"Dat\u0435i\" mixes Cyrillic and Latin"},  // a Cyrillic е
      {"Open", "\u041Effnen", "mixed scripts: \"\u041Effnen\" mixes Cyrillic and Latin"},
      {"Order", "\u0417\u0430\u043A\u0430\u0437a", "mixed scripts: \"\u0417\u0430\u043A\u0430\u0437a\" mixes Cyrillic and Latin", "ru"},
      {"Delete the order", "删除\u306E订单", "mixed scripts: Hiragana in a zh text", "zh_CN"},
      {"Delete", "삭제する", "mixed scripts: Hangul in a ja text", "ja"},
      // Right: Latin beside Han, whole words of another script, Japanese kana and kanji, the source's own mixture.
      {"Qt files", "Qt文件", "", "zh_CN"},
      {"Language: Russian", "Sprache: Русский", ""},
      {"Delete the order", "注文を削除", "", "ja"},
      {"Version Ωmega", "Version Ωmega", ""},
      {"Open", "Открыть", "", "ru"},
  });
}

TEST(StringChecks, UnchangedTextAndWhatStays) {
  // An unchanged text is reported even if the language is unknown, but not for en_GB, where an
  // English source may stay as it is. The other rows that pass hold nothing a translator would be
  // expected to change.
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
  // The same pair is run with and without the kept words, so the pass can only come from the list
  // and not from another exemption.
  TextChecks::Options kept;
  kept.keptWords = {"Orvo", "Studio"};
  ExpectTable("same-text", {{"Orvo Studio", "Orvo Studio", ""}}, kept);
  ExpectTable("same-text", {{"Orvo Studio", "Orvo Studio", "same text as the reference: \"Orvo Studio\""}});
}

TEST(StringChecks, RightTextsRaiseNothing) {
  // Texts the checks once flagged wrongly, each right: no finding at all.
  const Case right[] = {
      {"%1 of %2 files copied", "%2 Dateien: %1 kopiert", ""},  // Qt arguments reordered
      {"Monitor %1: %2 (%3x%4)", "Monitor %1: %2 (%3x%4)", ""},  // "%1:" and "%3x" are Qt's %1 and %3 here
      {"Size: %1x%2", "Größe: %1x%2", ""},
      {"Saved to %1.", "Gespeichert unter %1.", ""},            // %1 at a sentence's end
      {"Copied %1 of %2.", "%2 kopiert: %1.", ""},
      {"Ctrl+N", "Ctrl+N", ""},                                 // shortcut names stay
      {"Ctrl+Shift+S", "Ctrl+Shift+S", ""},
      {"Alt+F4", "Alt+F4", "", "zh_CN"},
      {"Delete the file?\nIt cannot be restored.", "Datei löschen?\nSie kann nicht wiederhergestellt werden.", ""},
  };
  // The check runs directly instead of through ExpectTable, because a finding of any check is a
  // failure here. The expected field of these rows is not read, and the locale has to be set by
  // hand. ADD_FAILURE does not stop the loop, so one run shows every finding of every row.
  for (const Case& c : right) {
    TextChecks::Options options;
    options.locale = c.locale;
    for (const TextChecks::Issue& issue : TextChecks::CheckTranslation(c.source, c.translation, options)) {
      ADD_FAILURE() << issue.check << " on \"" << c.source << "\" -> \"" << c.translation << "\": " << issue.message;
    }
  }
}

// The same "%1." is read by two grammars. For Qt it is argument 1 followed by a full stop; in C
// the 1 is a field width and the "." opens a precision, so the directive never reaches its
// conversion. The flags survive ExpectTable, which replaces only the locale.
TEST(StringChecks, FormatFlagsChooseThePlaceholderGrammar) {
  TextChecks::Options qt, printf, none;
  qt.formatFlags = {"qt-format"};
  printf.formatFlags = {"c-format"};
  none.formatFlags = {"no-c-format"};
  // A Qt text: "%1." is %1 at a sentence end, "%s" text.
  ExpectTable("placeholder-syntax", {{"Saved to %1", "Gespeichert unter %1.", ""}}, qt);
  // Under the Qt grammar "%s" is no placeholder, so the one message is that %1 is missing; nothing
  // is said about an added "%s".
  ExpectTable("placeholders", {{"%1 files", "%s Dateien", "placeholders differ from the reference's \"%1 files\": %1 is missing"}}, qt);
  // A C text: "%1." is a directive that lost its conversion.
  ExpectTable("placeholder-syntax", {{"Saved to %1$s", "Gespeichert unter %1.", "malformed placeholder: \"%1.\" ends before its conversion"}}, printf);
  // No format string: "%" is text.
  ExpectTable("placeholders", {{"100% of %d", "100 %", ""}}, none);
  // Without flags, the source's own placeholders choose.
  ExpectTable("placeholders", {{"%d files", "%1 Dateien", "placeholders differ from the reference's \"%d files\": argument 1 (%d) is missing"}});
}

TEST(StringChecks, AccessKeyOnAnotherLetterIsANote) {
  const std::vector<TextChecks::Issue> issues = TextChecks::CheckTranslation("&Redo", "&Wiederholen", {});
  // ASSERT leaves the test when the count is wrong; with EXPECT the code would go on to index a
  // list that may be empty. A count of one also shows that no other check objects to this pair.
  // "Wiederholen" contains the source's "r", which is what sets off the letter check.
  ASSERT_EQ(issues.size(), 1u);
  EXPECT_EQ(issues[0].id, TextChecks::CheckId::AccessKeyLetter);
  EXPECT_EQ(issues[0].severity, TextChecks::Severity::Note);
}

// Holds the registry to its rules: a row's position equals the number of its id, names are unique,
// and each row gives a reason. A check added to the enum and to the table at different places
// fails here.
TEST(CheckRegistry, OneRowPerCheckInIdOrderEachTextCheckRun) {
  const std::vector<TextChecks::CheckInfo>& checks = TextChecks::Checks();
  std::set<std::string_view> names;
  for (std::size_t i = 0; i < checks.size(); ++i) {
    EXPECT_EQ(static_cast<std::size_t>(checks[i].id), i) << checks[i].name;
    EXPECT_TRUE(names.insert(checks[i].name).second) << "two checks named " << checks[i].name;
    EXPECT_FALSE(checks[i].reason.empty()) << checks[i].name;
    // Addresses are compared, so FindCheck has to return a pointer into the very table Checks()
    // refers to, not to a copy. That also requires the table to be held by reference in this test.
    EXPECT_EQ(TextChecks::FindCheck(checks[i].name), &checks[i]);
    // Only text checks have a function.
    if (checks[i].run) {
      EXPECT_EQ(checks[i].scope, TextChecks::CheckScope::Text) << checks[i].name;
    }
  }
  EXPECT_EQ(TextChecks::FindCheck("no-such-check"), nullptr);
  // Fit has to stay the last row. With the rule that position equals id, a new check goes before
  // Fit in both the enum and the table.
  EXPECT_EQ(&TextChecks::Check(TextChecks::CheckId::Fit), &checks.back());
}

TEST(StringChecks, LengthGuess) {
  // The ratio alone does not decide: "OK" to "Übernehmen" grows from 2 letters to 10 and passes,
  // while 4 columns to 47 is reported. About double, as in "Rechtsbündig ausrichten" for "Align
  // right", passes too.
  ExpectTable("length", {
      {"Save", "Speichern der aktuellen Datei unter neuem Namen",
       "much longer than the reference (47 columns, the reference 4): it may not fit; --form or --ui measures it"},
      {"Select a language file to open", "Auf",
       "much shorter than the reference (3 columns, the reference 30): words may be missing"},
      {"Align right", "Rechtsbündig ausrichten", ""},
      {"OK", "Übernehmen", ""},
      {"Multi-language demo", "多语言演示", ""},
  });
  // With the guess turned off, the pair reported above gives nothing.
  TextChecks::Options measured;
  measured.guessLength = false;
  ExpectTable("length", {{"Save", "Speichern der aktuellen Datei unter neuem Namen", ""}}, measured);
}

TEST(StringChecks, PseudoLocaleKeepsOnlyWhatMustStay) {
  TextChecks::Options pseudo;
  pseudo.locale = "en_XA";
  // These two expect no issue from any check, though the brackets and padding move the ellipsis
  // away from the end, drop the outer blanks and make the text longer. In an ordinary locale such
  // differences are what the blank and punctuation checks report.
  EXPECT_TRUE(TextChecks::CheckTranslation("Save &As...", "[Šåṽé &Aš... ļöŕéṁ]", pseudo).empty());
  EXPECT_TRUE(TextChecks::CheckTranslation(" Name: ", "[Ñåṁé: ļöŕ]", pseudo).empty());
  // What a pseudo-translation must keep is still checked.
  const std::vector<TextChecks::Issue> lost = TextChecks::CheckTranslation("&Copy %1", "[Çöþý ļöŕ]", pseudo);
  // The size is asserted before the elements are read. The order of the two is part of the
  // expectation as well: placeholders come before access-key.
  ASSERT_EQ(lost.size(), 2u);
  EXPECT_EQ(lost[0].check, "placeholders");
  EXPECT_EQ(lost[1].check, "access-key");
  // Both the hyphen and the underscore form of a locale are in use here. The language part does
  // not decide: en_XA is a pseudo-locale and en_GB is not.
  EXPECT_TRUE(TextChecks::IsPseudoLocale("qps-ploc"));
  EXPECT_TRUE(TextChecks::IsPseudoLocale("ar-XB"));
  EXPECT_FALSE(TextChecks::IsPseudoLocale("en_GB"));
}

TEST(StringChecks, EmptyTranslationIsNotChecked) {
  // Without this rule an untranslated entry would be reported for its missing %1 and its missing
  // access key.
  EXPECT_TRUE(TextChecks::CheckTranslation("&File %1", "", {}).empty());
}

TEST(CrossStringChecks, OneSourceTranslatedTwoWays) {
  // The results are indexes into this list, so the order of the rows matters. For "Open" in
  // German, 0 and 1 read the same once the "&" is taken out, which makes two "Öffnen" against one
  // "Aufmachen": 2 is reported as the odd one and 0 is given as the text it differs from.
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
  // Each group lists indexes into texts, and only members of one group are compared. Text 4 reads
  // like 0 and 1 but stands alone in its group, so it is not part of a pair. Of two that read
  // alike, the later one is the finding and the earlier one its counterpart.
  const std::vector<TextChecks::TextPair> found = TextChecks::FindSiblingsReadingAlike(texts, {{0, 1, 2, 3}, {4}});
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(found[0].text, 1u);
  EXPECT_EQ(found[0].other, 0u);
}

}  // namespace
