// The switcher beyond texts: plural free strings for a number, as tr()
// gives them, and the direction the program's windows are laid out in.
#include <gtest/gtest.h>

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QWidget>

#include "ml_languageswitcher.h"
#include "plural_cases.h"
#include "qt_test_files.h"

namespace {

QString fixture(const QString& name) { return QString::fromStdString(PluralFixture(name.toStdString())); }

TEST(SwitcherPlurals, TextForANumberInEachLanguage) {
  ml::LanguageSwitcher languages;
  for (const PluralCase& c : kPluralCases) {
    ASSERT_TRUE(languages.setLanguageFile(fixture(c.file)));
    for (std::size_t i = 0; i < kPluralNumbers.size(); ++i) {
      EXPECT_EQ(languages.text("files", kPluralNumbers[i]), QString::fromUtf8(c.texts[i]))
          << c.file << " " << kPluralNumbers[i];
    }
  }
  // The fallback gets the count too, in the language's digits for %Ln.
  EXPECT_EQ(languages.text("folders", 12345, "%Ln folders"), QString("12") + QChar(0x00A0) + "345 folders");
  EXPECT_EQ(languages.text("Message"), "Pliki są policzone poniżej.");  // the one-argument call is unchanged
}

TEST(SwitcherPlurals, WithoutAFileTheFallbackTakesPlainDigits) {
  ml::LanguageSwitcher languages;
  EXPECT_EQ(languages.text("files", 1234, "%n / %Ln files"), "1234 / 1234 files");
}

TEST(SwitcherDirection, ARightToLeftFileMirrorsEveryWindowAndAnotherTurnsItBack) {
  ml::LanguageSwitcher languages;
  QWidget window;
  window.setObjectName("Form1");
  auto* row = new QHBoxLayout(&window);
  auto* first = new QLabel("first", &window);
  auto* second = new QLabel("second", &window);
  row->addWidget(first);
  row->addWidget(second);
  window.resize(300, 50);
  window.show();

  ASSERT_TRUE(languages.setLanguageFile(fixture("Arabic.lg")));
  QCoreApplication::processEvents();
  EXPECT_EQ(QApplication::layoutDirection(), Qt::RightToLeft);
  EXPECT_TRUE(window.isRightToLeft());
  row->activate();
  EXPECT_GT(first->x(), second->x());  // the first of the row is on the right

  ASSERT_TRUE(languages.setLanguageFile(fixture("English.lg")));
  QCoreApplication::processEvents();
  EXPECT_EQ(QApplication::layoutDirection(), Qt::LeftToRight);
  row->activate();
  EXPECT_LT(first->x(), second->x());
}

}  // namespace
