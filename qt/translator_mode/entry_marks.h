// A translator's mark on a text: finished, or to be reviewed. Kept behind
// this small interface: in the language file's state sections
// ([State:MainWindow] okButton.text=fuzzy, unit_states.h), which the
// translators' tools read too (marksInTheFile, the mode's own), or for the
// program's run alone (marksForTheRun).
#pragma once

#include <QString>
#include <memory>

#include "shown_text.h"

namespace ml::translator {

enum class Mark { None, Finished, NeedsReview };

class EntryMarks {
 public:
  virtual ~EntryMarks() = default;
  // The text's mark in that language file.
  virtual Mark markOf(const QString& file, const ShownText& text) const = 0;
  // Marks the text; the reason it could not, else empty.
  virtual QString setMark(const QString& file, const ShownText& text, Mark mark) = 0;
};

// Marks kept in memory while the program runs.
std::unique_ptr<EntryMarks> marksForTheRun();

// Marks kept in the language file: "to review" is a state entry "fuzzy",
// "finished" the default of a translated text (its entry removed, a
// comment kept). A plural text's marks are kept for the run.
std::unique_ptr<EntryMarks> marksInTheFile();

}  // namespace ml::translator
