// The key grammar of language files: which keys each kind of section takes
// and why others are refused, the form library's lenient index rules, and
// translation-context keys that carry any text through a real file.
#include "language_keys.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "inifiles.h"
#include "section_kinds.h"
#include "stringlist.h"
#include "test_files.h"

namespace LF = LanguageFile;

namespace {

// The component name ends at the first "." and the rest is the property path, so "Memo1..Text" has
// a good name and an empty property. "/" splits the name itself into parts, none of which may be
// empty. An index is limited by its digits and not by the range of int: 1234567890 would fit an
// int and is still refused.
TEST(LanguageKeys, WindowKeys) {
  const struct {
    const char* key;
    const char* problem;  // the start of the problem; "" when the key is good
  } cases[] = {
      {"Button1.Caption", ""},
      {"ComboBox1.Items.Strings[0]", ""},
      {"StatusBar1.Panels.Panels[12].Text", ""},
      {"LabeledEdit1.EditLabel.Caption", ""},
      // Names as the Qt layer writes them.
      {"save-button.text", ""},
      {"menu_File.title", ""},
      {"édition.toolTip", ""},
      {"tab widget.tabText[1]", ""},
      // Qualified names.
      {"Dialog/ok.text", ""},
      {"Main/Buttons/ok.items[2]", ""},
      {"Caption", "no \".\" between component and property"},
      {".Caption", "an empty component name"},
      {"/ok.text", "an empty name in the qualified name \"/ok\""},
      {"a//b.text", "an empty name in the qualified name \"a//b\""},
      {"list[1].text", "\"list[1]\" holds \"[\", which keys reserve"},
      {"a|b.text", "\"a|b\" holds \"|\", which keys reserve"},
      {" Button1.Caption", "\" Button1\" has blanks at an end"},
      {"Memo1..Text", "an empty property name"},
      {"Memo1.Lines.Strings[x]", "the index \"[x]\" is no plain number from 0"},
      {"Memo1.Lines.Strings[-1]", "the index \"[-1]\" is no plain number from 0"},
      {"Memo1.Lines.Strings[1234567890]", "the index \"[1234567890]\" is no plain number from 0"},
      {"Memo1.Lines.[1]", "an index without a property name"},
      {"Memo1.Lines.Strings[1]x", "text after the index \"[1]\""},
      {"Memo1.Lines.Strings[1", "an index without \"]\""},
      {"Memo1.Lines.Strings1]", "\"Strings1]\" is no property name"},
      {"Label1.Cap tion", "\"Cap tion\" is no property name"},
      {"Label1.text[one]", "\"[one]\" is a plural category: only free strings have plural variants"},
      {"Label1.text[Other]", "\"[Other]\" is a plural category"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.key);
    const std::string problem = LF::WindowKeyProblem(c.key);
    if (*c.problem) {
      // Searching backwards from position 0 can match only at the very start, so this tests a
      // prefix; the rest of the message may be longer than the table's text.
      EXPECT_EQ(problem.rfind(c.problem, 0), 0u) << problem;
    } else {
      EXPECT_EQ(problem, "");
    }
  }
}

TEST(LanguageKeys, ObjectNames) {
  // Blanks, "#" and ";" are fine inside a name. Only a leading ";" is refused below, because it
  // would turn the INI line into a comment.
  for (const char* good : {"Button1", "save-button", "menu_File", "édition", "save button", "#1", "a;b"}) {
    EXPECT_EQ(LF::ObjectNameProblem(good), "") << good;
  }
  // Each of these would break a key apart: "." ends the name, "/" joins names, "=" ends the key,
  // brackets and "|" are reserved, and blanks at an end would be lost when the line is trimmed.
  for (const char* bad : {"", "a.b", "a/b", "a=b", "a[b", "a]b", "a|b", " a", "a ", ";a", "a\nb", "a\tb"}) {
    EXPECT_NE(LF::ObjectNameProblem(bad), "") << bad;
  }
  const std::vector<std::string> names = {"Dialog", "Buttons", "ok"};
  const std::string qualified = LF::FormatQualifiedName(names);
  EXPECT_EQ(qualified, "Dialog/Buttons/ok");
  // The parts come back as string views, so the text they point into must outlive them.
  EXPECT_EQ(LF::ParseQualifiedName(qualified), (std::vector<std::string_view>{"Dialog", "Buttons", "ok"}));
  const std::string key = LF::FormatWindowKey(qualified, "text");
  EXPECT_EQ(key, "Dialog/Buttons/ok.text");
  // Since no object name may hold a ".", the name comes back whole, slashes included, and the path
  // is what follows the dot.
  EXPECT_EQ(LF::ParseWindowKey(key)->name, qualified);
  EXPECT_EQ(LF::ParseWindowKey(key)->path, "text");
}

TEST(LanguageKeys, ListEntriesAndTheFormLibrarysIndexRules) {
  // A leading zero is accepted and the digits read as decimal, so "02" is entry 2.
  const auto entry = LF::ParseListEntry("items[02]");
  ASSERT_TRUE(entry);
  EXPECT_EQ(entry->stem, "items");
  EXPECT_EQ(entry->index, 2);
  EXPECT_EQ(LF::FormatListEntry("tabText", 3), "tabText[3]");
  // This parser is strict: it needs a stem, a plain number and nothing after the "]". The form
  // library's rules below accept "[2]" and "Strings[1].Extra", so the two are not interchangeable.
  for (const char* bad : {"items", "items[]", "items[x]", "items[-1]", "[2]", "items[2]x", "items[1234567890]", "items[ 1]"}) {
    EXPECT_FALSE(LF::ParseListEntry(bad)) << bad;
  }
  // The form library reads the digits between the first "[" and the first
  // "]", whatever stands before them.
  const struct {
    const char* rest;
    int index;
  } indexes[] = {{"Strings[2]", 2}, {"String[2]", 2}, {"[2]", 2}, {"0]", 0},     {"Strings[1].Extra", 1},
                 {"Strings[]", -1}, {"Strings[x]", -1}, {"Strings", -1}, {"]x[", -1}, {"Strings[+1]", -1}};
  // An index of -1 means that no number could be read. "0]" gives 0 even without a "[", because
  // reading then begins at the start of the text, while "]x[" and a signed "[+1]" give -1.
  for (const auto& c : indexes) EXPECT_EQ(LF::BracketIndex(c.rest), c.index) << c.rest;
  EXPECT_EQ(LF::PathAfterItem("Panels[0].Text"), "Text");
  // One character after the "]" is skipped without a check that it is a ".", so "Panels[0]Text"
  // loses its "T".
  EXPECT_EQ(LF::PathAfterItem("Panels[0]Text"), "ext");
  EXPECT_EQ(LF::PathAfterItem("Panels[0]"), "");
}

TEST(LanguageKeys, FreeStringsAndTheirPluralVariants) {
  const auto one = LF::ParseFreeStringKey("files[one]");
  ASSERT_TRUE(one);
  EXPECT_EQ(one->id, "files");
  EXPECT_EQ(one->category, LF::PluralCategory::One);
  // Categories are matched without regard to case, while formatting writes them in lower case.
  EXPECT_EQ(LF::ParseFreeStringKey("Files[OTHER]")->category, LF::PluralCategory::Other);
  EXPECT_EQ(LF::ParseFreeStringKey("Message")->category, std::nullopt);
  // Brackets mean a category only at the end of the key; anywhere else they are part of the
  // identifier.
  EXPECT_EQ(LF::ParseFreeStringKey("a[b]c")->id, "a[b]c");
  EXPECT_EQ(LF::FormatFreeStringKey("files", LF::PluralCategory::Few), "files[few]");
  EXPECT_EQ(LF::FormatFreeStringKey("Message"), "Message");
  // Formatting and parsing must agree for each category, or a plural variant could be written that
  // is not found again.
  for (const LF::PluralCategory category : LF::kPluralCategories) {
    const std::string key = LF::FormatFreeStringKey("n", category);
    EXPECT_EQ(LF::ParseFreeStringKey(key)->category, category) << key;
  }
  EXPECT_EQ(LF::FreeStringKeyProblem("Message"), "");
  EXPECT_EQ(LF::FreeStringKeyProblem("files[fiel]"),
            "\"[fiel]\" names no plural category (zero, one, two, few, many, other); \"[...]\" at the end of a key "
            "is kept for them");
  // Empty brackets at the end are refused as well, because that place is kept for a category.
  EXPECT_NE(LF::FreeStringKeyProblem("files[]"), "");
  EXPECT_EQ(LF::FreeStringKeyProblem("[one]"), "a plural category without an identifier before it");
}

// Source texts that an INI line could not hold as they stand.
const LF::ContextKey kHostileKeys[] = {
    {"Open", "", {}},
    {"=", "", {}},
    {"a=b", "menu", {}},
    {";starts like a comment", "", {}},
    {"[starts like a section", "", {}},
    {"  blanks around  ", "", {}},
    {"two\nlines\r\nand CR\r", "", {}},
    {"pipe|in the text", "a|disambiguation[one]", {}},
    {"back\\slash \\n", "", {}},
    {"Open [file]", "", LF::PluralCategory::Other},
    {"%n file(s)", "", LF::PluralCategory::One},
    {"\u200Fright to left", "", {}},
    {"ends in ]", "", {}},
    {"\\u0041 stays six characters", "", {}},
    {"tab\tinside", " blank ", LF::PluralCategory::Zero},
    {" ", "", {}},
};

TEST(LanguageKeys, ContextKeysCarryAnyTextThroughARealFile) {
  TempFolder folder;
  const std::string path = folder.File("context.lg");
  const std::string section = LF::ContextSectionFor("MainWindow");
  // The formatted keys are kept in writing order, so that entry i can be compared with
  // kHostileKeys[i] after reading.
  std::vector<std::string> written;
  {
    // The block closes the writing object first; the second TIniFile below then has to read the
    // keys from the file.
    TIniFile ini(path);
    for (const LF::ContextKey& key : kHostileKeys) {
      const std::optional<std::string> formatted = LF::FormatContextKey(key);
      // ASSERT stops the test before an empty result is dereferenced. FormatContextKey gives one
      // when a key cannot be expressed.
      ASSERT_TRUE(formatted) << key.source;
      EXPECT_EQ(LF::ContextKeyProblem(*formatted), "") << *formatted;
      EXPECT_EQ(LF::KeyProblem(LF::SectionKind::Context, *formatted), "") << *formatted;
      // The value repeats the key, so a translation that landed under the wrong key would show.
      ini.WriteString(section, *formatted, "translation of " + *formatted);
      written.push_back(*formatted);
    }
  }
  TStringList keys;
  TIniFile ini(path);
  ini.ReadSection(section, keys);
  // The count would differ if a key were read as a comment or a section, or if two keys became
  // one. Stopping here also keeps the loop's index inside written and kHostileKeys.
  ASSERT_EQ(keys.Count(), static_cast<int>(std::size(kHostileKeys)));
  for (int i = 0; i < keys.Count(); ++i) {
    SCOPED_TRACE(written[i]);
    EXPECT_EQ(keys.Strings(i), written[i]);
    // The parsed key must equal the original in source, disambiguation and category; a failed
    // parse gives an empty optional, which equals no key.
    EXPECT_EQ(LF::ParseContextKey(keys.Strings(i)), kHostileKeys[i]);
    EXPECT_EQ(ini.ReadString(section, written[i], ""), "translation of " + written[i]);
  }
  // A disambiguation alone is not enough: without a source text there is nothing to translate, and
  // the parser refuses "|b" for the same reason.
  EXPECT_EQ(LF::FormatContextKey({"", "x", {}}), std::nullopt);
}

// A reserved character is refused when it stands plain where the grammar gives it no meaning, such
// as the "[" in "Open[one]x"; a text that needs it must carry it as an escape.
TEST(LanguageKeys, BadContextKeys) {
  const struct {
    const char* key;
    const char* problem;
  } cases[] = {
      {"Open[fiel]", "\"[fiel]\" names no plural category"},
      {"Open[one", "a \"[\" that starts no plural category"},
      {"Open[one]x", "a \"[\" that starts no plural category"},
      {"a|b|c", "a second \"|\""},
      {"a|", "\"|\" without a disambiguation after it"},
      {"|b", "an empty source text"},
      {"[one]", "an empty source text"},
      {"a\\q", "unknown escape \"\\q\" at character 2"},
      {"a\\", "a \"\\\" at the end"},
      {"a|b\\u12", "\"\\u12\" at character 2 needs four hexadecimal digits"},
      {"a=b", "a \"=\", which ends a key"},
      {" a", "blanks at an end"},
      {";a", "a \";\" at the start"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.key);
    // Both functions must reject the same keys: the parser says only that a key is bad, the other
    // says why.
    EXPECT_EQ(LF::ParseContextKey(c.key), std::nullopt);
    EXPECT_EQ(LF::ContextKeyProblem(c.key).rfind(c.problem, 0), 0u) << LF::ContextKeyProblem(c.key);
  }
}

}  // namespace
