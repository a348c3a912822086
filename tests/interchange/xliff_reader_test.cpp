// The XLIFF reader on the states CAT tools give a target.
#include <gtest/gtest.h>

#include <string>

#include "formats.h"

namespace {

// XLIFF 1.2's states: every "needs-review-..." one is a translation to
// check (fuzzy), and so is "needs-translation" with a text, which is how
// translate-toolkit (and Weblate) mark a fuzzy one; "new" is no
// translation yet, whatever text the tool left in the target.
TEST(XliffReader, TargetStatesMarkFuzzyAndUntranslatedTexts) {
  const struct {
    const char* state;  // "" for none
    bool fuzzy;
    bool translated;
  } cases[] = {
      {"", false, true},
      {"translated", false, true},
      {"final", false, true},
      {"signed-off", false, true},
      {"needs-review-translation", true, true},
      {"needs-review-adaptation", true, true},
      {"needs-review-l10n", true, true},
      {"new", false, false},
      {"needs-translation", true, true},
  };
  for (const auto& c : cases) {
    const std::string state = *c.state ? std::string(" state=\"") + c.state + "\"" : "";
    const std::string xliff =
        "<?xml version=\"1.0\"?>\n"
        "<xliff version=\"1.2\" xmlns=\"urn:oasis:names:tc:xliff:document:1.2\">\n"
        "<file original=\"de.lg\" datatype=\"plaintext\" source-language=\"en\"><body>\n"
        "<trans-unit id=\"Form1|Button1.Caption\"><source>Save</source><target" +
        state + ">Speichern</target></trans-unit>\n</body></file></xliff>\n";
    const Catalog catalog = ReadCatalog(xliff, InterchangeFormat::Xliff, "de.xlf");
    ASSERT_EQ(catalog.units.size(), 1u) << c.state;
    EXPECT_EQ(catalog.units[0].NeedsReview(), c.fuzzy) << c.state;
    EXPECT_EQ(catalog.units[0].target, c.translated ? "Speichern" : "") << c.state;
  }
}

}  // namespace
