// Pictures for translators and reviewers (and a translation platform's
// screenshot feature): for every key of a window, a picture of the window
// with the widget (or scene item) that shows its text outlined, and an index from keys to
// pictures. Written into a folder of their own; ML_TRANSLATOR_PICTURES=DIR
// makes the mode write them for the first window it shows (for a script
// under a virtual display), the tool window's button for the current one.
#pragma once

#include <QString>
#include <vector>

#include "shown_text.h"

class QWidget;
class QWindow;

namespace ml::translator {

struct PicturesWritten {
  int pictures = 0;
  QString index;  // the index file's path
  QString error;  // empty when all was written
};

// Writes NNN.png for each text shown in the window and index.tsv ("key",
// "section", "picture", "text" columns; no picture for a text not shown
// now, such as a menu item's while the menu is closed).
PicturesWritten writeKeyPictures(QWidget* window, const std::vector<ShownText>& texts, const QString& folder);
// The same for a window that is a scene of items (scene_elements.h).
PicturesWritten writeKeyPictures(QWindow* scene, const std::vector<ShownText>& texts, const QString& folder);

}  // namespace ml::translator
