// ml::Translator's table: the fast path for plain keys gives the table the
// key grammar gives, for every form of key and each way a key comes again;
// the file's INI rules (sections, comments, quotes, line ends, encodings)
// read as the INI reader reads them.
#include <gtest/gtest.h>

#include <QString>
#include <cctype>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "LanguageFileRules.h"
#include "ini_document.h"
#include "ini_file_encoding.h"
#include "ml_translation_table.h"
#include "ml_translator.h"
#include "qt_test_files.h"

namespace {

namespace LF = LanguageFile;
using ml::detail::TranslationTable;

TEST(TranslationTableTest, PlainKeysAreExactlyTheOnesTheGrammarReadsAsTheirSourceText) {
  struct Case {
    std::string key;
    bool plain;
  };
  const std::vector<Case> cases = {
      {"Open", true},
      {"&Save as...", true},
      {"Label number 12 of the window", true},  // past one word
      {"Grüße, 世界", true},
      {"x", true},
      {"12345678", true},  // exactly one word
      {"", false},
      {"Open|verb", false},
      {"A rather long source text|verb", false},  // "|" in a later word
      {"files[one]", false},
      {"A long source text, twelve words[other]", false},
      {"Tab\\there", false},
      {"ABCDEFG\\n", false},  // "\" as the last byte of a word
      {"Bracket[", false},
      {"a|", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    EXPECT_EQ(ml::detail::IsPlainContextKey(c.key), c.plain);
    if (c.plain) {
      EXPECT_EQ(LF::ParseContextKey(c.key), (LF::ContextKey{c.key, "", std::nullopt}));
    }
  }
}

// One file holding every form of key, each way a key can come again, and
// the INI rules around them; line ends of all three kinds.
const char* const kFile =
    "\xEF\xBB\xBF"
    "Before=no section\r\n"
    "[General]\r\n"
    "Escapes=1\n"
    "[Context:MainWindow]\r\n"
    "Open=Öffnen\r\n"
    "OPEN=a case difference: the first wins\r\n"
    "Open|verb=Öffnen (Verb)\r"
    "open|VERB=a disambiguation again\r\n"
    "%n file(s)[one]=%n Datei\n"
    "%n file(s)[other]=%n Dateien\r\n"
    "%n FILE(S)[one]=a plural variant again\r\n"
    "A\\u007Cb=an escaped bar is source text\r\n"
    "\\u0020Lead=an escaped blank\r\n"
    "Tab\\there=an escaped tab\r\n"
    "Rep=first\r\n"
    "R\\u0065p=a key repeated through an escape\r\n"
    "R\\u0065p2=first, escaped\r\n"
    "Rep2=the same key unescaped\r\n"
    "Empty=\r\n"
    "EMPTY=the INI reader gives the first entry's empty value\r\n"
    "Open|noun=\r\n"
    "OPEN|NOUN=the first entry's empty value, of a key with a disambiguation\r\n"
    "\\Tx=the first line's value, its key no key\r\n"
    "\\tx=the same INI key: not its value but the first line's\r\n"
    "Blank2=\r\n"
    "Blank\\u0032=another spelling after an empty value\r\n"
    "Bad value=\\q\r\n"
    "BAD VALUE=the first entry's bad value\r\n"
    "ABCDEFG\\NX=an unknown escape: no key\r\n"
    "ABCDEFGHIJ\\U0001F600=an eight-digit escape\r\n"
    "x|=no key\r\n"
    "Bracket[=no key\r\n"
    "Quoted=\"  spaced  \"\r\n"
    "Byte order mark=\xEF\xBB\xBF" "a text after one\r\n"
    "  Padded key  =  padded value  \r\n"
    "Line\\nbreak=Zeilen\\numbruch\r\n"
    ";Commented=no\r\n"
    "Lone line without equals\r\n"
    "Label number 12 of the window=第 12 号标签\r\n"
    "Mixed|Ctx[other]=mixed\r\n"
    "[Context:Dialog]\r\n"
    "Open=Öffnen im Dialog\r\n"
    "[context:mainwindow]\r\n"
    "Late=a repeated section is invisible\r\n"
    "[Strings]\r\n"
    "Open=no context section\r\n"
    "[Context:]\r\n"
    "Open=a context section that names no context\r\n"
    "[Ids]\r\n"
    "Open=by its id, in the empty context\r\n"
    "[Context:Last]\r\n"
    "No line end=last";

struct Query {
  std::string context, source, disambiguation;
  std::optional<LF::PluralCategory> category;
  std::optional<std::string> expected;  // nothing: no text
};

TEST(TranslationTableTest, TheFastPathGivesTheTableOfTheKeyGrammar) {
  using LF::PluralCategory;
  const std::vector<Query> queries = {
      {"MainWindow", "Open", "", {}, "Öffnen"},
      {"mainwindow", "oPEN", "", {}, "Öffnen"},
      {"MainWindow", "Open", "verb", {}, "Öffnen (Verb)"},
      {"MainWindow", "Open", "Verb", {}, "Öffnen (Verb)"},
      {"MainWindow", "%n file(s)", "", PluralCategory::One, "%n Datei"},
      {"MainWindow", "%n file(s)", "", PluralCategory::Few, "%n Dateien"},
      {"MainWindow", "%n file(s)", "", {}, "%n Dateien"},
      {"MainWindow", "A|b", "", {}, "an escaped bar is source text"},
      {"MainWindow", "A", "b", {}, std::nullopt},
      {"MainWindow", " Lead", "", {}, "an escaped blank"},
      {"MainWindow", "Tab\there", "", {}, "an escaped tab"},
      {"MainWindow", "Rep", "", {}, "first"},
      {"MainWindow", "Rep2", "", {}, "first, escaped"},
      {"MainWindow", "Empty", "", {}, std::nullopt},
      {"MainWindow", "Blank2", "", {}, "another spelling after an empty value"},
      {"MainWindow", "Open", "noun", {}, std::nullopt},
      {"MainWindow", "\tx", "", {}, "the first line's value, its key no key"},
      {"MainWindow", "Bad value", "", {}, std::nullopt},
      {"MainWindow", "ABCDEFG\nX", "", {}, std::nullopt},
      {"MainWindow", "abcdefghij\xF0\x9F\x98\x80", "", {}, "an eight-digit escape"},
      {"MainWindow", "x", "", {}, std::nullopt},
      {"MainWindow", "Bracket[", "", {}, std::nullopt},
      {"MainWindow", "Quoted", "", {}, "  spaced  "},
      {"MainWindow", "Byte order mark", "", {}, QString::fromUtf8("\xEF\xBB\xBF" "a text after one").toStdString()},
      {"MainWindow", "Padded key", "", {}, "padded value"},
      {"MainWindow", "Line\nbreak", "", {}, "Zeilen\numbruch"},
      {"MainWindow", ";Commented", "", {}, std::nullopt},
      {"MainWindow", "Label number 12 of the window", "", {}, "第 12 号标签"},
      {"MainWindow", "Mixed", "ctx", PluralCategory::One, "mixed"},
      {"MainWindow", "Late", "", {}, std::nullopt},
      {"Dialog", "Open", "", {}, "Öffnen im Dialog"},
      {"Dialog", "Open", "verb", {}, std::nullopt},
      {"Strings", "Open", "", {}, std::nullopt},
      {"", "Open", "", {}, "by its id, in the empty context"},
      {"", "Before", "", {}, std::nullopt},
      {"Last", "No line end", "", {}, "last"},
  };
  const TranslationTable fast(kFile, TranslationTable::KeyReading::FastPath);
  const TranslationTable grammar(kFile, TranslationTable::KeyReading::GrammarOnly);
  EXPECT_EQ(fast.size(), grammar.size());
  for (const Query& q : queries) {
    SCOPED_TRACE(q.context + " / " + q.source + " / " + q.disambiguation);
    const QString byFast = fast.find(q.context, q.source, q.disambiguation, q.category);
    EXPECT_EQ(byFast, grammar.find(q.context, q.source, q.disambiguation, q.category));
    EXPECT_EQ(byFast.isNull() ? std::nullopt : std::optional<std::string>(byFast.toStdString()), q.expected);
  }
}

TEST(TranslationTableTest, WithoutEscapesValuesAreTakenAsTheyStandButKeysStillReadThem) {
  const TranslationTable table("[Context:C]\nPath=C:\\new\\q\nA\\u007Cb=bar\n");
  EXPECT_EQ(table.find("C", "Path", "", {}), "C:\\new\\q");
  EXPECT_EQ(table.find("C", "A|b", "", {}), "bar");
  EXPECT_EQ(table.size(), 2u);
}

// Keys and contexts of every length around the eight-byte words the table
// reads them by, asked with their case turned, and keys that differ only in
// the case bit of a byte that is no letter ("@" and "`"): each finds its own
// text, and the key with any one byte changed finds none.
TEST(TranslationTableTest, EveryLengthOfKeyFindsItsOwnTextAndNoOther) {
  const std::string letters = "AbCdEfGhIjKlMnOpQrS";
  std::vector<std::pair<std::string, std::string>> keys;  // context, source
  for (std::size_t length = 1; length < letters.size(); ++length) {
    const std::string key = letters.substr(0, length);
    keys.emplace_back(key, key);
    keys.emplace_back(key, key.substr(0, length - 1) + "@");
    keys.emplace_back(key, key.substr(0, length - 1) + "`");
  }
  std::string file;
  const auto textOf = [](std::size_t i) { return "text " + std::to_string(i); };
  for (std::size_t i = 0; i < keys.size(); ++i) {
    if (i == 0 || keys[i].first != keys[i - 1].first) file += "[Context:" + keys[i].first + "]\n";
    file += keys[i].second + "=" + textOf(i) + "\n";
  }
  const auto turned = [](std::string text) {
    for (char& c : text) c = std::isupper(static_cast<unsigned char>(c)) ? std::tolower(c) : std::toupper(c);
    return text;
  };
  for (const auto reading : {TranslationTable::KeyReading::FastPath, TranslationTable::KeyReading::GrammarOnly}) {
    const TranslationTable table(file, reading);
    for (std::size_t i = 0; i < keys.size(); ++i) {
      const auto& [context, source] = keys[i];
      SCOPED_TRACE(context + " / " + source);
      EXPECT_EQ(table.find(context, source, "", {}).toStdString(), textOf(i));
      EXPECT_EQ(table.find(turned(context), turned(source), "", {}).toStdString(), textOf(i));
      for (std::size_t at = 0; at < source.size(); ++at) {
        std::string changed = source;
        changed[at] = '#';
        EXPECT_TRUE(table.find(context, changed, "", {}).isNull()) << changed;
        changed = context;
        changed[at] = '#';
        EXPECT_TRUE(table.find(changed, source, "", {}).isNull()) << changed;
      }
    }
  }
}

// A text is made UTF-16 by the table's own decoder where it can and by Qt's
// where it cannot: either way as QString::fromUtf8 makes it.
TEST(TranslationTableTest, TextsAreDecodedAsQtDecodesThem) {
  const std::vector<std::string> texts = {
      "plain ASCII, longer than a word",
      "Grüße",
      "窗口的第 12 号标签",
      "号",                     // one three-byte character, the whole text
      "ab号",                   // one at the end
      "a 窗口的第标签 b 号标签 c",  // runs between ASCII
      "\xEF\xBF\xBF\xEE\x80\x80\xED\x9F\xBF",  // U+FFFF, U+E000, U+D7FF: the edges
      "smile \xF0\x9F\x98\x80 four bytes",
      "\xED\xA0\x80 a surrogate",
      "\xE0\x9F\xBF overlong",
      "\xC0\xAF overlong, two bytes",
      "cut off \xE5\xA5",
      "\xEF\xBB\xBF" "a byte order mark first",
      "a byte order mark \xEF\xBB\xBF inside",
  };
  std::string file = "[Context:C]\n";
  for (std::size_t i = 0; i < texts.size(); ++i) file += "Text " + std::to_string(i) + "=" + texts[i] + "\n";
  const TranslationTable table(file);
  for (int round = 0; round < 2; ++round) {  // converted, then as kept
    for (std::size_t i = 0; i < texts.size(); ++i) {
      SCOPED_TRACE(texts[i]);
      EXPECT_EQ(table.find("C", "Text " + std::to_string(i), "", {}), QString::fromUtf8(texts[i]));
    }
  }
}

// Answers share the table's memory: one changed leaves the others and the
// table as they were, and they stay after the table has gone (a table of
// this size frees its memory to the system at once).
TEST(TranslationTableTest, AnAnswerOutlivesItsTableAndChangesAlone) {
  constexpr int kMessages = 3000;
  std::string file = "[Context:C]\n";
  const auto textOf = [](int i) { return "Übersetzter Text Nummer " + std::to_string(i) + " 文字"; };
  for (int i = 0; i < kMessages; ++i) file += "Source " + std::to_string(i) + "=" + textOf(i) + "\n";
  auto table = std::make_unique<TranslationTable>(file);
  std::vector<QString> answers;
  for (int i = 0; i < kMessages; ++i) answers.push_back(table->find("C", "Source " + std::to_string(i), "", {}));
  QString changed = table->find("C", "Source 7", "", {});
  changed.append(u"!");
  changed[0] = u'X';
  EXPECT_EQ(table->find("C", "Source 7", "", {}).toStdString(), textOf(7));
  EXPECT_EQ(table->find("C", "Source 8", "", {}).toStdString(), textOf(8));
  table.reset();
  for (int i = 0; i < kMessages; ++i) EXPECT_EQ(answers[i].toStdString(), textOf(i));
  QString expected = QString::fromStdString(textOf(7));
  expected[0] = u'X';
  EXPECT_EQ(changed, expected + QChar(u'!'));
}

// Each text is converted when first asked for and kept: asked again, and
// from several threads at once, before and after, it stays the same.
TEST(TranslationTableTest, TextsAskedForFromManyThreadsAtOnceAreTheFilesEveryTime) {
  constexpr int kMessages = 2000;
  std::string file = "[Context:C]\n";
  const auto textOf = [](int i) { return "Текст " + std::to_string(i) + " 文字 ä"; };
  for (int i = 0; i < kMessages; ++i) {
    file += "Source " + std::to_string(i) + "=" + textOf(i) + "\n";
    file += "Source " + std::to_string(i) + "[few]=" + textOf(i) + " few\n";
  }
  const TranslationTable table(file);
  std::vector<int> wrong(4, 0);
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t) {
    threads.emplace_back([&, t] {
      for (int round = 0; round < 3; ++round) {
        for (int k = 0; k < kMessages; ++k) {
          const int i = (k * 7 + t * 13) % kMessages;  // each thread in another order
          const std::string source = "source " + std::to_string(i);
          if (table.find("c", source, "", {}).toStdString() != textOf(i)) ++wrong[t];
          if (table.find("c", source, "", LF::PluralCategory::Few).toStdString() != textOf(i) + " few") ++wrong[t];
        }
      }
    });
  }
  for (std::thread& thread : threads) thread.join();
  EXPECT_EQ(wrong, std::vector<int>(4, 0));
}

// The file read by the translator gives what the INI document of the same
// bytes gives, in every encoding a language file may have.
TEST(TranslationTableTest, EveryEncodingReadsAsTheDocumentOfTheSameBytesReads) {
  const QString text = QString::fromUtf8(
      "[General]\r\nLocale=de\r\nFontCharset=ANSI_CHARSET\r\n[Context:Main]\r\nOpen=Öffnen\r\nSave|verb=Speichern\r\n%n file(s)[one]=%n Datei\r\n");
  const QByteArray utf16le = QByteArray("\xFF\xFE", 2) +
                             QByteArray(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
  QByteArray utf16be("\xFE\xFF", 2);
  for (const QChar c : text) utf16be.append(static_cast<char>(c.unicode() >> 8)).append(static_cast<char>(c.unicode()));
  const std::vector<std::pair<const char*, QByteArray>> files = {
      {"utf8.lg", text.toUtf8()},
      {"bom.lg", "\xEF\xBB\xBF" + text.toUtf8()},
      {"utf16le.lg", utf16le},
      {"utf16be.lg", utf16be},
      {"cp1252.lg", text.toLatin1()},
  };
  qttest::Folder folder;
  for (const auto& [name, bytes] : files) {
    SCOPED_TRACE(name);
    const QString path = folder.write(name, bytes);
    ml::Translator fromFile, fromDocument;
    ASSERT_TRUE(fromFile.loadLanguageFile(path));
    fromDocument.loadDocument(IniDocument(Encoding::IniTextOf(bytes.toStdString(), LF::CodePages())), path);
    EXPECT_EQ(fromFile.locale(), "de");
    EXPECT_EQ(fromDocument.locale(), "de");
    EXPECT_EQ(fromFile.translate("Main", "Open"), "Öffnen");
    EXPECT_EQ(fromFile.translate("Main", "Save", "verb"), "Speichern");
    EXPECT_EQ(fromFile.translate("Main", "%n file(s)", nullptr, 1), "%n Datei");
    for (const auto& [source, disambiguation] : {std::pair<const char*, const char*>{"Open", nullptr}, {"Save", "verb"}}) {
      EXPECT_EQ(fromFile.translate("Main", source, disambiguation), fromDocument.translate("Main", source, disambiguation));
    }
  }
}

}  // namespace
