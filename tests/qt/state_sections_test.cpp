// Texts' states and comments ([State:<section>], unit_states.h) are the
// translators' alone: the translator a program loads answers with the
// texts, whatever a state section says, and takes none of its entries for
// a text.
#include <gtest/gtest.h>

#include "ml_translator.h"
#include "qt_test_files.h"

namespace {

TEST(StateSections, AreNeverApplied) {
  qttest::Folder folder;
  const QString file = folder.write(
      "de.lg", "[General]\nLocale=de\n[Context:Window]\nOpen=Öffnen\n%n file(s)[one]=%n Datei\n"
               "%n file(s)[other]=%n Dateien\n[State:Context:Window]\nOpen=fuzzy|check it\nSave=finished|Speichern\n"
               "%n file(s)=fuzzy\n");
  ml::Translator translator;
  ASSERT_TRUE(translator.loadLanguageFile(file));
  EXPECT_EQ(translator.translate("Window", "Open"), QString::fromUtf8("Öffnen"));
  EXPECT_EQ(translator.translate("Window", "Save"), QString());
  EXPECT_EQ(translator.translate("Window", "%n file(s)", nullptr, 2), QString::fromUtf8("%n Dateien"));
  EXPECT_EQ(translator.translate("State:Context:Window", "Open"), QString());
}

}  // namespace
