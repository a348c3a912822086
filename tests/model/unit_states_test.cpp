// A text's state and comment in a language file's [State:<section>]:
// what a state entry reads as, and what a file without one reads as.
#include <gtest/gtest.h>

#include "LanguageFileRules.h"
#include "ini_document.h"

namespace LF = LanguageFile;

namespace {

TEST(UnitStates, StateEntriesReadAndWriteBack) {
  using LF::UnitState;
  const struct {
    const char* text;
    std::optional<LF::UnitNotes> notes;
  } cases[] = {
      {"fuzzy", LF::UnitNotes{UnitState::NeedsReview, ""}},
      {"FUZZY|a comment", LF::UnitNotes{UnitState::NeedsReview, "a comment"}},
      {"needs-review", LF::UnitNotes{UnitState::NeedsReview, ""}},
      {"finished|two|bars", LF::UnitNotes{UnitState::Finished, "two|bars"}},
      {"untranslated|\n", LF::UnitNotes{UnitState::Untranslated, "\n"}},
      {"vanished", LF::UnitNotes{UnitState::Vanished, ""}},
      {"obsolete |x", LF::UnitNotes{UnitState::Obsolete, "x"}},
      {"fuzzed", std::nullopt},
      {"", std::nullopt},
      {"|comment only", std::nullopt},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(LF::ParseUnitNotes(c.text), c.notes) << c.text;
    if (c.notes) {
      EXPECT_EQ(LF::ParseUnitNotes(LF::FormatUnitNotes(*c.notes)), c.notes) << c.text;
    }
  }
}

// A text without a state entry, or with one that names no state, is
// untranslated when empty and finished otherwise (obsolete when retired):
// old files read as before.
TEST(UnitStates, TextsWithoutAnEntryReadAsBefore) {
  const IniDocument document(
      "[General]\nEscapes=1\n[Form1]\nA.Caption=a\nB.Caption=\nC.Caption=c\nD.Caption=d\n"
      "[State:Form1]\nC.Caption=fuzzy|Zeile\\nzwei\nD.Caption=wrong\n[Obsolete:Form1]\nE.Caption=e\n");
  const auto notes = [&](const char* section, const char* key, const char* text) {
    return LF::NotesOf(document, section, key, text);
  };
  EXPECT_EQ(notes("Form1", "A.Caption", "a"), (LF::UnitNotes{LF::UnitState::Finished, ""}));
  EXPECT_EQ(notes("Form1", "B.Caption", ""), (LF::UnitNotes{LF::UnitState::Untranslated, ""}));
  EXPECT_EQ(notes("Form1", "C.Caption", "c"), (LF::UnitNotes{LF::UnitState::NeedsReview, "Zeile\nzwei"}));
  EXPECT_EQ(notes("Form1", "D.Caption", "d"), (LF::UnitNotes{LF::UnitState::Finished, ""}));
  EXPECT_EQ(notes("Obsolete:Form1", "E.Caption", "e"), (LF::UnitNotes{LF::UnitState::Obsolete, ""}));
  EXPECT_FALSE(LF::NeedsStateEntry("Form1", "a", {LF::UnitState::Finished, ""}));
  EXPECT_TRUE(LF::NeedsStateEntry("Form1", "a", {LF::UnitState::Finished, "why"}));
  EXPECT_TRUE(LF::NeedsStateEntry("Form1", "a", {LF::UnitState::NeedsReview, ""}));
  // The libraries never read it: no text, no unit, no window.
  EXPECT_EQ(LF::SectionKindOf("state:Form1"), LF::SectionKind::State);
  EXPECT_FALSE(LF::IsTranslationUnit("State:Form1", "C.Caption"));
  EXPECT_FALSE(LF::RulesOf(LF::SectionKind::State).applied);
  EXPECT_EQ(LF::SectionOfState(LF::StateSectionFor("Context:Main")), "Context:Main");
  EXPECT_NE(LF::SectionNameProblem("State:"), "");
}

}  // namespace
