// The TS reader on the translation types Qt Linguist and lupdate write.
#include <gtest/gtest.h>

#include <string>

#include "formats.h"

namespace {

// "unfinished" with a text is a translation to check (fuzzy); messages
// lupdate no longer finds in the sources ("vanished", formerly "obsolete")
// are retired texts.
TEST(TsReader, TranslationTypesGiveTheUnitsState) {
  const struct {
    const char* type;  // "" for none
    const char* text;
    LanguageFile::UnitState state;
  } cases[] = {
      {"", "Speichern", LanguageFile::UnitState::Finished},
      {"unfinished", "Speichern", LanguageFile::UnitState::NeedsReview},
      {"unfinished", "", LanguageFile::UnitState::Untranslated},
      {"vanished", "Speichern", LanguageFile::UnitState::Vanished},
      {"obsolete", "Speichern", LanguageFile::UnitState::Obsolete},
  };
  for (const auto& c : cases) {
    const std::string type = *c.type ? std::string(" type=\"") + c.type + "\"" : "";
    const std::string ts =
        "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!DOCTYPE TS>\n<TS version=\"2.1\" language=\"de\">\n"
        "<context><name>Form1</name>\n<message id=\"Button1.Caption\"><source>Save</source><translation" +
        type + ">" + c.text + "</translation></message>\n</context>\n</TS>\n";
    const Catalog catalog = ReadCatalog(ts, InterchangeFormat::Ts, "de.ts");
    ASSERT_EQ(catalog.units.size(), 1u) << c.type;
    EXPECT_EQ(catalog.units[0].target, c.text) << c.type;
    EXPECT_EQ(catalog.units[0].state, c.state) << c.type;
  }
}

}  // namespace
