// Qt's own tools judge the tr() texts of a language file: the TS that
// lgtool write-ts makes of it, compiled by lrelease and read by a
// QTranslator, answers every message and every number as ml::Translator
// answers from the file itself: texts, disambiguations and plural forms in
// Qt's order.
#include <gtest/gtest.h>

#include <QProcess>
#include <QTranslator>
#include <sstream>
#include <vector>

#include "lgtool.h"
#include "ml_translator.h"
#include "plural_rules.h"
#include "qt_test_files.h"

namespace LF = LanguageFile;

namespace {

// Numbers where Qt's plural rules and CLDR's agree for these languages
// (CLDR's "many" of a million in French is none of Qt's).
std::vector<int> Numbers() {
  std::vector<int> numbers;
  for (int n = 0; n <= 130; ++n) numbers.push_back(n);
  for (int n = 1000; n <= 1025; ++n) numbers.push_back(n);
  return numbers;
}

TEST(LreleaseAgreementTest, TheCompiledTsAnswersAsTheFileDoes) {
  const struct {
    const char* locale;
    std::vector<int> numbers;
  } languages[] = {
      {"de", Numbers()}, {"fr", Numbers()}, {"pl", Numbers()},    {"ru", Numbers()},
      {"cs", Numbers()}, {"ar", Numbers()}, {"zh_CN", Numbers()}, {"sl", Numbers()},
      {"lt", Numbers()}, {"ro", Numbers()},
      // Qt gives Latvian's forms in an order of its own; its "zero" is 0
      // alone, CLDR's also 10 to 20, 30, ...
      {"lv", {0, 1, 2, 3, 21, 22, 101}},
  };
  for (const auto& language : languages) {
    qttest::Folder folder;
    QByteArray text = QByteArray("[General]\nLocale=") + language.locale + "\nEscapes=1\n[Context:Window]\n" +
                      "Open=Open in " + language.locale + "\n" +
                      "Open|verb=Open (verb) in " + language.locale + "\n" +
                      "Two\\nlines=Zwei\\nZeilen\n";
    for (const LF::PluralCategory category : LF::PluralCategoriesOf(language.locale)) {
      const std::string name(LF::PluralCategoryName(category));
      text += "%n file(s)[" + QByteArray::fromStdString(name) + "]=%n " + QByteArray::fromStdString(name) + "\n";
    }
    const QString file = folder.write("file.lg", text);
    const std::string lg = file.toStdString(), ts = folder.path("file.ts").toStdString();
    std::ostringstream out, err;
    const char* argv[] = {"lgtool", "write-ts", lg.c_str(), "-o", ts.c_str()};
    ASSERT_EQ(RunLgtool(5, argv, out, err), 0) << err.str();
    const QString qm = folder.path("file.qm");
    QProcess lrelease;
    lrelease.start(ORVO_LRELEASE, {"-silent", QString::fromStdString(ts), "-qm", qm});
    ASSERT_TRUE(lrelease.waitForFinished(30000));
    ASSERT_EQ(lrelease.exitCode(), 0) << lrelease.readAllStandardError().toStdString();

    QTranslator compiled;
    ASSERT_TRUE(compiled.load(qm));
    ml::Translator ours;
    ASSERT_TRUE(ours.loadLanguageFile(file));
    for (const auto& [source, disambiguation] :
         std::vector<std::pair<const char*, const char*>>{{"Open", nullptr}, {"Open", "verb"}, {"Two\nlines", nullptr}}) {
      EXPECT_EQ(ours.translate("Window", source, disambiguation), compiled.translate("Window", source, disambiguation))
          << language.locale << ": " << source;
      EXPECT_FALSE(ours.translate("Window", source, disambiguation).isEmpty()) << language.locale;
    }
    for (const int n : language.numbers) {
      EXPECT_EQ(ours.translate("Window", "%n file(s)", nullptr, n), compiled.translate("Window", "%n file(s)", nullptr, n))
          << language.locale << ": n=" << n;
    }
  }
}

}  // namespace
