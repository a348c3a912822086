// A translator's mark on a text: finished, or to be reviewed. Kept behind
// this small interface, so that the language file can hold the marks once
// it has a place for them; until then the mode keeps them for its run
// (marksForTheRun), beside the editor's model.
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

}  // namespace ml::translator
