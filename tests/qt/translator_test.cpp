// ml::Translator: tr() answered from a language file's translation-context
// sections, through Qt's own QCoreApplication::translate, plural variants
// by the file's locale; and the capture of the texts a program asks for.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "lgtool.h"
#include "ml_textcapture.h"
#include "ml_translator.h"
#include "qt_test_files.h"

namespace {

// Installed for one test, removed again.
struct Installed {
  // A failed load is only an EXPECT: gtest's ASSERT macros return from the function, which a
  // constructor does not allow. The test therefore goes on, and its tr() expectations fail as
  // well.
  explicit Installed(const QString& file) {
    EXPECT_TRUE(translator.loadLanguageFile(file));
    // Qt keeps the bare pointer and takes no ownership, so the translator has to stay a member
    // that lives as long as it is installed.
    QCoreApplication::installTranslator(&translator);
  }
  // The destructor's body runs before the member is destroyed, so Qt has let go of the translator
  // by the time it dies.
  ~Installed() { QCoreApplication::removeTranslator(&translator); }
  ml::Translator translator;
};

// Qt hands back the source text when no installed translator answers, so an expectation equal to
// its source means "not translated". The default n of -1 is Qt's "no number"; with a number, Qt
// puts it in place of %n in the text found.
QString tr(const char* context, const char* source, const char* disambiguation = nullptr, int n = -1) {
  return QCoreApplication::translate(context, source, disambiguation, n);
}

TEST(TranslatorTest, AnswersTrFromContextSections) {
  qttest::Folder folder;
  const QString file = folder.write(
      "Deutsch.lg",
      "[General]\nLocale=de\nEscapes=1\n"
      "[Context:MainWindow]\n"
      "&Open...=Ö&ffnen...\n"
      "Open|verb=Öffnen\n"
      "Open|noun=Öffnung\n"
      "Two\\nlines=Zwei\\nZeilen\n"
      "a \\u003D b=a gleich b\n"
      "x \\u007C y=x oder y\n"
      "\\u0020Padded\\u0020=\\u0020Gepolstert\\u0020\n"
      "Empty=\n"
      "Bad escape=\\q\n"
      "Twice=Erste\n"
      "TWICE=Zweite\n"
      "Tw\\u0069ce=Dritte\n"
      "A source text longer than a word=Ein Quelltext länger als ein Wort\n"
      "Größe=Size\n"
      "[context:dialog]\n"
      "Close=Schließen\n"
      "[Strings]\n"
      "Close=Nicht hier\n"
      "[MainWindow]\n"
      "Open.text=Nicht hier\n");
  Installed installed(file);
  EXPECT_EQ(installed.translator.locale(), "de");
  struct Case {
    const char *context, *source, *disambiguation, *expected;
  };
  const Case cases[] = {
      {"MainWindow", "&Open...", nullptr, "Ö&ffnen..."},
      {"MainWindow", "Open", "verb", "Öffnen"},
      {"MainWindow", "Open", "noun", "Öffnung"},
      {"MainWindow", "Open", nullptr, "Open"},  // no entry without a disambiguation
      {"MainWindow", "Two\nlines", nullptr, "Zwei\nZeilen"},
      {"MainWindow", "a = b", nullptr, "a gleich b"},
      {"MainWindow", "x | y", nullptr, "x oder y"},
      {"MainWindow", " Padded ", nullptr, " Gepolstert "},
      {"MainWindow", "Empty", nullptr, "Empty"},            // an empty value changes nothing
      {"MainWindow", "Bad escape", nullptr, "Bad escape"},  // nor does one whose escapes are bad
      {"MainWindow", "twice", nullptr, "Erste"},  // keys compare A-Z case ignored, through escapes; the first wins
      {"MAINWINDOW", "&OPEN...", nullptr, "Ö&ffnen..."},
      {"mainWindow", "A SOURCE TEXT LONGER THAN A WORD", nullptr, "Ein Quelltext länger als ein Wort"},
      {"MainWindow", "A source text longer than a wor", nullptr, "A source text longer than a wor"},
      {"MainWindow", "A source text longer than a word.", nullptr, "A source text longer than a word."},
      {"MainWindow", "GRößE", nullptr, "Size"},
      {"MainWindow", "GRÖßE", nullptr, "GRÖßE"},  // only A-Z have a case here
      {"Dialog", "Close", nullptr, "Schließen"},
      {"MainWindow", "Close", nullptr, "Close"},  // another context's text
      {"Other", "&Open...", nullptr, "&Open..."},
  };
  // A mismatch does not stop the loop, so one run reports each failing row by its context and
  // source.
  for (const Case& c : cases) {
    EXPECT_EQ(tr(c.context, c.source, c.disambiguation), QString::fromUtf8(c.expected))
        << c.context << " / " << c.source;
  }
}

TEST(TranslatorTest, PluralVariantsFollowTheLocalesCategories) {
  qttest::Folder folder;
  struct Language {
    const char* locale;
    const char* entries;
    std::vector<std::pair<int, const char*>> expected;  // n, tr()'s text
  };
  // The numbers are picked where the categories part. In Polish 22 is "few" as 2 is, while 25 is
  // "many"; 1001 is "many" too, since only 1 itself is "one". In Arabic 3 is "few", 11 "many" and
  // 100 "other". Russian 3 would be "few", which its file leaves out, so the "other" text shows.
  const Language languages[] = {
      {"de",
       "%n file(s)[one]=%n Datei\n%n file(s)[other]=%n Dateien\n",
       {{0, "0 Dateien"}, {1, "1 Datei"}, {2, "2 Dateien"}, {21, "21 Dateien"}}},
      {"pl",
       "%n file(s)[one]=%n plik\n%n file(s)[few]=%n pliki\n%n file(s)[many]=%n plików\n"
       "%n file(s)[other]=%n pliku\n",
       {{1, "1 plik"}, {2, "2 pliki"}, {5, "5 plików"}, {22, "22 pliki"}, {25, "25 plików"}, {1001, "1001 plików"}}},
      {"ar",
       "%n file(s)[zero]=لا ملفات\n%n file(s)[one]=ملف واحد\n%n file(s)[two]=ملفان\n"
       "%n file(s)[few]=%n ملفات\n%n file(s)[many]=%n ملفًا\n%n file(s)[other]=%n ملف\n",
       {{0, "لا ملفات"}, {1, "ملف واحد"}, {2, "ملفان"}, {3, "3 ملفات"}, {11, "11 ملفًا"}, {100, "100 ملف"}}},
      // A category the file leaves out takes "other"; a language of one
      // category takes it always.
      {"ru", "%n file(s)[one]=%n файл\n%n file(s)[other]=%n файлов\n", {{1, "1 файл"}, {3, "3 файлов"}}},
      {"zh_CN", "%n file(s)[other]=%n 个文件\n", {{1, "1 个文件"}, {7, "7 个文件"}}},
  };
  for (const Language& language : languages) {
    const QString file = folder.write(QString(language.locale) + ".lg",
                                      QByteArray("[General]\nLocale=") + language.locale +
                                          "\n[Context:Files]\n" + language.entries);
    // Scoped to one pass of the loop: the translator is removed before the next language is
    // installed, so no earlier language can answer for it.
    Installed installed(file);
    for (const auto& [n, expected] : language.expected) {
      EXPECT_EQ(tr("Files", "%n file(s)", nullptr, n), QString::fromUtf8(expected)) << language.locale << " n=" << n;
    }
  }
}

// One translator loaded with a file of another language: the numbers take
// the new language's categories, not those the first one worked out.
TEST(TranslatorTest, LoadedAgainWithAnotherLanguageItTakesItsPluralCategories) {
  qttest::Folder folder;
  // Both files get the same entries, so a changed answer can come only from the locale: 2 is
  // "other" in German but "few" in Polish. The German file has a [few] entry as well, which must
  // stay unused.
  const QByteArray entries = "[Context:Files]\n%n file(s)[one]=one\n%n file(s)[few]=few\n%n file(s)[other]=other\n";
  Installed installed(folder.write("de.lg", "[General]\nLocale=de\n" + entries));
  EXPECT_EQ(tr("Files", "%n file(s)", nullptr, 2), "other");
  // Loaded into the translator that is already installed, without installing it again.
  ASSERT_TRUE(installed.translator.loadLanguageFile(folder.write("pl.lg", "[General]\nLocale=pl\n" + entries)));
  EXPECT_EQ(tr("Files", "%n file(s)", nullptr, 2), "few");
  EXPECT_EQ(tr("Files", "%n file(s)", nullptr, 1), "one");
}

// Lookups fall back in both directions. For "Both" with 2, German asks for [other], which the file
// lacks, so the plain entry answers; with 1 the [one] entry is there and goes before the plain
// one.
TEST(TranslatorTest, PlainAndPluralEntriesStandInForEachOther) {
  qttest::Folder folder;
  const QString file = folder.write("de.lg",
                                    "[General]\nLocale=de\n[Context:C]\n"
                                    "Only plain=Nur schlicht\n"
                                    "Only plural[other]=Nur Mehrzahl\n"
                                    "Both=Beide\nBoth[one]=Beide eins\n");
  Installed installed(file);
  EXPECT_EQ(tr("C", "Only plain", nullptr, 1), "Nur schlicht");  // asked with a number
  EXPECT_EQ(tr("C", "Only plural"), "Nur Mehrzahl");              // asked without one
  EXPECT_EQ(tr("C", "Both"), "Beide");
  EXPECT_EQ(tr("C", "Both", nullptr, 1), "Beide eins");
  EXPECT_EQ(tr("C", "Both", nullptr, 2), "Beide");
}

TEST(TranslatorTest, AFileWithoutContextSectionsOrNoneAtAllGivesNothing) {
  qttest::Folder folder;
  ml::Translator none;
  EXPECT_FALSE(none.loadLanguageFile(folder.path("absent.lg")));
  EXPECT_TRUE(none.isEmpty());
  // A null string, unlike an empty one, tells Qt that this translator has no answer, so that it
  // goes on to others or to the source text.
  EXPECT_TRUE(none.translate("C", "Text").isNull());
  ml::Translator windowsOnly;
  // The load succeeds because the file can be read; having no context section only leaves the
  // translator empty. Success and isEmpty() are thus separate questions.
  EXPECT_TRUE(windowsOnly.loadLanguageFile(folder.write("w.lg", "[Form1]\nLabel1.Caption=x\n")));
  EXPECT_TRUE(windowsOnly.isEmpty());
  EXPECT_TRUE(windowsOnly.translate("Form1", "Label1.Caption").isNull());
}

// ---- Capture ---------------------------------------------------------------

int lgtoolCheck(const QString& file, std::string* output) {
  std::ostringstream out, err;
  // Held in a local because argv keeps only the pointer from c_str(), which must stay valid
  // through the call.
  const std::string path = file.toStdString();
  const char* argv[] = {"lgtool", "check", path.c_str()};
  const int status = RunLgtool(3, argv, out, err);
  *output = out.str() + err.str();
  return status;
}

TEST(TextCaptureTest, WritesTheTextsAFileLacksAndNothingElse) {
  qttest::Folder folder;
  const QString file = folder.write("English.lg",
                                    "[General]\nTitle=English\nLocale=en\n"
                                    "[Context:MainWindow]\n&File=&File\n"
                                    "; kept as it is\n");
  // Shared with the translator, so the test can still ask and write the capture after the
  // translator is removed.
  auto capture = std::make_shared<ml::TextCapture>();
  ml::Translator translator;
  translator.setCapture(capture);
  translator.loadLanguageFile(file);
  QCoreApplication::installTranslator(&translator);
  tr("MainWindow", "&File");
  tr("MainWindow", "&FILE");  // the same key
  tr("MainWindow", "Open", "verb");
  tr("MainWindow", "Two\nlines = one|text");
  // Asked twice with different numbers, this is one noted text; the number only marks it as
  // plural.
  tr("Dialog", "%n file(s)", nullptr, 3);
  tr("Dialog", "%n file(s)", nullptr, 1);
  // The ] would end a section header early, so this context can be noted but not written.
  tr("Bad]Context", "Lost");
  QCoreApplication::removeTranslator(&translator);
  // &File in its two spellings, Open|verb, the two lines, the plural text and the one with the bad
  // context.
  EXPECT_EQ(capture->size(), 5u);

  // The five noted texts split into one already present, one skipped and three missing. The three
  // become four entries, because the plural text gets one for each category of the file's locale,
  // en.
  const ml::CaptureWriteResult written = capture->writeMissing(file);
  ASSERT_TRUE(written.ok()) << written.error.toStdString();
  EXPECT_EQ(written.written, 4);  // Open|verb, the two lines, [one] and [other]
  EXPECT_EQ(written.present, 1);
  // Fatal, because the next line indexes the list.
  ASSERT_EQ(written.skipped.size(), 1);
  EXPECT_TRUE(written.skipped[0].contains("Bad]Context")) << written.skipped[0].toStdString();
  // New keys are written escaped, in the form the translator reads back, and with empty values. An
  // empty value counts as no translation, so the program goes on showing its source texts until
  // someone fills them in.
  EXPECT_EQ(qttest::readSection(file, "Context:MainWindow"),
            (qttest::Section{{"&File", "&File"}, {"Open|verb", ""}, {"Two\\nlines \\u003D one\\u007Ctext", ""}}));
  EXPECT_EQ(qttest::readSection(file, "Context:Dialog"),
            (qttest::Section{{"%n file(s)[one]", ""}, {"%n file(s)[other]", ""}}));
  EXPECT_TRUE(qttest::readAll(file).contains("; kept as it is"));
  std::string findings;
  // A status of 1 is accepted, provided the output does not contain the word "error".
  EXPECT_LT(lgtoolCheck(file, &findings), 2) << findings;
  EXPECT_EQ(findings.find("error"), std::string::npos) << findings;

  // Written again: everything is there now.
  const QByteArray before = qttest::readAll(file);
  // The entries added above are still empty, yet they count as present; otherwise each run would
  // add them again.
  const ml::CaptureWriteResult again = capture->writeMissing(file);
  EXPECT_EQ(again.written, 0);
  EXPECT_EQ(qttest::readAll(file), before);
}

TEST(TextCaptureTest, ANewFileGetsAHeaderInItsLanguageAndItsPluralCategories) {
  qttest::Folder folder;
  ml::TextCapture capture;
  // Noted directly, without a translator; the last argument marks the text as asked for with a
  // number.
  capture.note("Files", "%n file(s)", "", true);
  const QString file = folder.path("Polski.lg");
  // There is no file yet to take a locale from, so the caller names it. It decides both the header
  // and the four Polish variants, where English would get two.
  ASSERT_TRUE(capture.writeMissing(file, "pl").ok());
  EXPECT_EQ(qttest::readSection(file, "General")["Locale"], "pl");
  EXPECT_EQ(qttest::readSection(file, "Context:Files"),
            (qttest::Section{{"%n file(s)[few]", ""}, {"%n file(s)[many]", ""}, {"%n file(s)[one]", ""},
                             {"%n file(s)[other]", ""}}));
}

TEST(TextCaptureTest, AMillionDistinctTextsStayBoundedAndTheWriteSaysSo) {
  qttest::Folder folder;
  ml::TextCapture capture(1000);
  // Items 0 to 999 fill the capture; the other 1000000 - 1000 = 999000 are refused and only
  // counted.
  for (int i = 0; i < 1000000; ++i) capture.note("Counter", "Item " + std::to_string(i), "", false);
  capture.note("Counter", "Item 7", "", false);  // noted before: no ask refused
  EXPECT_EQ(capture.size(), 1000u);
  EXPECT_TRUE(capture.full());
  EXPECT_EQ(capture.notNoted(), 999000u);
  const ml::CaptureWriteResult written = capture.writeMissing(folder.path("counter.lg"));
  EXPECT_EQ(written.written, 1000);
  EXPECT_EQ(written.notNoted, 999000u);
}

// A program's threads ask for texts at once: each text is noted once, none
// is lost, and the limit holds across them.
TEST(TextCaptureTest, NotesFromManyThreadsAtOnceAreEachKeptOnce) {
  constexpr int kThreads = 8, kTexts = 2000;
  // The limit is 8 * 2000 / 2 + 2000 = 10000, exactly the number of distinct texts: 2000 shared
  // ones and 2000 from each of the four odd threads. A text kept twice would take another's place
  // and show up in notNoted().
  ml::TextCapture capture(kThreads * kTexts / 2 + kTexts);
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    // t is captured by value, since the loop goes on changing it while the threads run.
    threads.emplace_back([&capture, t] {
      for (int i = 0; i < kTexts; ++i) {
        // Even threads ask with a number and odd ones without. Whichever comes first, the text
        // must end up plural, so a later plain ask may not clear the mark.
        capture.note("Shared", "Text " + std::to_string(i), "", t % 2 == 0);  // every thread asks for these
        if (t % 2) capture.note("Own", std::to_string(t) + "/" + std::to_string(i), "", false);
      }
    });
  }
  // Joined before the checks, so the counts are final and no thread outlives the capture it refers
  // to.
  for (std::thread& thread : threads) thread.join();
  EXPECT_EQ(capture.size(), std::size_t{kTexts + kThreads / 2 * kTexts});
  EXPECT_EQ(capture.notNoted(), 0u);
  std::set<std::string> keys;
  for (const ml::TextCapture::Noted& text : capture.noted()) {
    keys.insert(text.context + "/" + text.source);
    if (text.context == "Shared") {
      EXPECT_TRUE(text.plural) << text.source;  // asked with a number by some threads
    }
  }
  // A set drops repeats, so equal sizes mean that noted() lists no text twice.
  EXPECT_EQ(keys.size(), capture.size());
}

TEST(TextCaptureTest, AFileThatCannotBeWrittenStaysAsItWasAndSaysWhy) {
  qttest::Folder folder;
  ml::TextCapture capture;
  capture.note("C", "Text", "", false);
  const QString folderAsFile = folder.path("sub");
  // A folder at that path makes opening it as a file fail.
  QDir().mkpath(folderAsFile);
  const ml::CaptureWriteResult written = capture.writeMissing(folderAsFile);
  EXPECT_FALSE(written.ok());
  EXPECT_EQ(written.written, 0);
  EXPECT_FALSE(written.error.isEmpty());
}

}  // namespace

namespace {

// ML_CAPTURE_TEXTS: a program run with it writes, when it ends, the texts
// it asked for into the file it names. The test runs this program once
// more, with the variable set, to run the test below as that program.
TEST(TextCaptureTest, TheEnvironmentVariableWritesTheFileWhenTheProgramEnds) {
  qttest::Folder folder;
  const QString file = folder.write("English.lg", "[General]\nLocale=en\n[Context:Window]\nKnown=\n");
  QProcess program;
  // A copy of this process's environment, so the child keeps what it needs to start while the
  // variable is set for the child alone.
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert("ML_CAPTURE_TEXTS", file);
  program.setProcessEnvironment(environment);
  // The filter limits the child to one test; without it the child would run this test too and
  // start further children.
  program.start(QCoreApplication::applicationFilePath(),
                {"--gtest_filter=TextCaptureTest.AsAProgramRunWithTheVariable"});
  ASSERT_TRUE(program.waitForFinished(60000));
  EXPECT_EQ(program.exitCode(), 0) << program.readAllStandardOutput().toStdString();
  // Three entries: Asked and the two English variants of the plural text. Known is in the file
  // already, though its value is empty.
  EXPECT_TRUE(program.readAllStandardError().contains("ML_CAPTURE_TEXTS: 3 texts added to"));
  EXPECT_EQ(qttest::readSection(file, "Context:Window"),
            (qttest::Section{{"Known", ""}, {"Asked", ""}, {"%n item(s)[one]", ""}, {"%n item(s)[other]", ""}}));
}

TEST(TextCaptureTest, AsAProgramRunWithTheVariable) {
  // In an ordinary run the variable is not set and this test skips itself.
  if (qEnvironmentVariableIsEmpty("ML_CAPTURE_TEXTS")) GTEST_SKIP() << "run by the test above";
  ml::Translator translator;
  // No capture was set here, so the translator must have taken it up from the environment variable
  // by itself.
  ASSERT_TRUE(translator.capture());
  QCoreApplication::installTranslator(&translator);
  tr("Window", "Known");
  tr("Window", "Asked");
  // Asked only with 4, which is "other" in English, yet the file gets the [one] entry as well.
  tr("Window", "%n item(s)", nullptr, 4);
  QCoreApplication::removeTranslator(&translator);
}

}  // namespace
