// Qt's own texts (dialog buttons, edit context menus) follow the language
// file applied: its Locale, else its charset, chooses Qt's translation, and
// the next switch replaces it.
#include <gtest/gtest.h>

#include <string>

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include "MLDesignUtil.h"
#include "MultiLanguages.h"
#include "forms.h"
#include "qttranslation.h"
#include "test_files.h"

namespace {

// Qt's own button text, as dialogs and message boxes show it.
std::string QtCancel() { return QCoreApplication::translate("QPlatformTheme", "Cancel").toStdString(); }
// The edit fields' context menu.
std::string QtUndo() { return QCoreApplication::translate("QLineEdit", "&Undo").toStdString(); }

class QtTranslationSwitch : public ::testing::Test {
 protected:
  void SetUp() override {
    form = new TForm(nullptr);
    form->SetName("Form1");
    ml = new TMultiLanguages(form);
  }
  void TearDown() override {
    delete form;
    QtTranslation::Use("");
  }
  std::string File(const std::string& name, const std::string& charset, const std::string& locale) {
    std::initializer_list<std::string> withLocale = {"[General]", "FontCharset=" + charset, "Locale=" + locale,
                                                      "[Form1]", "Form1.Caption=" + name};
    std::initializer_list<std::string> without = {"[General]", "FontCharset=" + charset, "[Form1]",
                                                   "Form1.Caption=" + name};
    return folder.Write(name + ".lg", locale.empty() ? without : withLocale);
  }

  TempFolder folder;
  TForm* form = nullptr;
  TMultiLanguages* ml = nullptr;
};

TEST_F(QtTranslationSwitch, EachSwitchReplacesQtsTranslation) {
  struct Step {
    const char* name;
    const char* charset;
    const char* locale;
    const char* cancel;  // what Qt's "Cancel" reads afterwards
    const char* installed;
  };
  const Step steps[] = {
      {"Deutsch", "ANSI_CHARSET", "de", "Abbrechen", "de"},
      {"Chinese", "GB2312_CHARSET", "", "取消", "zh_CN"},           // from the charset
      {"English", "ANSI_CHARSET", "", "Cancel", ""},                // neutral charset: Qt's English
      {"Austrian", "ANSI_CHARSET", "de_AT", "Abbrechen", "de_AT"},  // falls back to de
      {"Greek", "GREEK_CHARSET", "", "Cancel", ""},                 // Qt ships no Greek
      {"TaiwanKey", "GB2312_CHARSET", "zh_TW", "取消", "zh_TW"},      // the key beats the charset
  };
  for (const Step& step : steps) {
    ml->SetLanguageFile(File(step.name, step.charset, step.locale));
    EXPECT_EQ(form->Caption(), step.name);
    EXPECT_EQ(QtCancel(), step.cancel) << step.name;
    EXPECT_EQ(QtTranslation::Installed(), step.installed) << step.name;
  }
}

TEST_F(QtTranslationSwitch, InstalledOnlyWhenTheFileApplies) {
  ml->SetLanguageFile(File("Deutsch", "ANSI_CHARSET", "de"));
  ASSERT_EQ(QtUndo(), "&Rückgängig");
  // A Chinese file without a section for this form applies nothing, so
  // Qt's texts stay German along with the form's.
  ml->SetLanguageFile(folder.Write("Other.lg", {"[General]", "FontCharset=GB2312_CHARSET", "[Form2]", "A.B=c"}));
  EXPECT_EQ(ml->Locale(), "zh_CN");
  EXPECT_EQ(QtUndo(), "&Rückgängig");
  EXPECT_EQ(form->Caption(), "Deutsch");
}

TEST_F(QtTranslationSwitch, TheGeneratorKeepsALocaleAndWritesNoneIntoANewFile) {
  auto* gen = new TGenLangFile(form);
  gen->SetName("GenLangFile1");
  form->SetCaption("Form1");
  const std::string fresh = folder.File("New.lg");
  gen->SaveFormLanguage(form, fresh);
  EXPECT_EQ(TempFolder::ReadFile(fresh).find("Locale"), std::string::npos);

  const std::string existing =
      folder.Write("Old.lg", {"[General]", "Title=Deutsch", "FontCharset=ANSI_CHARSET", "Locale=de"});
  gen->SaveFormLanguage(form, existing);
  gen->GenLanguageFile(existing);  // rewrites the header keys it owns
  const std::string text = TempFolder::ReadFile(existing);
  EXPECT_NE(text.find("\r\nLocale=de\r\n"), std::string::npos) << text;
  EXPECT_NE(text.find("Form1.Caption=Form1"), std::string::npos);
}

// Locales switched back and forth, more of them than stay loaded: each
// switch shows the locale's own translation, read straight from Qt's file,
// and only that one.
TEST(QtTranslationKept, SwitchingBackAndForthInstallsTheLocalesOwnTranslation) {
  const auto expected = [](const std::string& locale) {
    QTranslator reference;
    if (!reference.load(QStringLiteral("qtbase_") + QString::fromStdString(locale),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
      return std::string("Cancel");
    }
    return reference.translate("QPlatformTheme", "Cancel").toStdString();
  };
  const char* const locales[] = {"de", "fr", "de", "el", "ja", "ru", "es", "it", "fr", "el", "de", "", "de", "zh_CN"};
  for (const std::string locale : locales) {
    SCOPED_TRACE(locale);
    const bool installed = QtTranslation::Use(locale);
    EXPECT_EQ(installed, expected(locale) != "Cancel");
    EXPECT_EQ(QtTranslation::Installed(), installed ? locale : "");
    EXPECT_EQ(QtCancel(), expected(locale));
  }
  EXPECT_NE(QtCancel(), "Cancel");
  QtTranslation::Use("");
  EXPECT_EQ(QtCancel(), "Cancel");
}

}  // namespace
