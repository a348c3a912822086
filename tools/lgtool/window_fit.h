// Whether a language file's texts fit their window, as measured in the real
// widgets: the window is built from its definition (a stored form
// definition, or a Qt Designer .ui), the file applied to it, and each text
// measured in the widget it went into, with that widget's width, word wrap
// and font. Building windows needs Qt Widgets, which the rest of lgtool
// does without: the lgtool program passes a measure (lgtool_fit), tests of
// the other checks pass none.
#pragma once

#include <string>
#include <vector>

enum class WindowDefinition { Form, DesignerUi };

// One text that does not fit.
struct CutText {
  std::string key;    // its entry in the window's section
  std::string where;  // the widget and the part of it ("tab 1", "column 0")
  int needed = 0, available = 0;  // pixels
};

struct WindowFit {
  std::string section;  // the window's section in the file
  std::vector<CutText> cut;
  // The keys of the section that went into a widget of the window: their
  // texts were measured, so no length is guessed for them.
  std::vector<std::string> placedKeys;
  // Keys of texts shown side by side (the items of one menu, the controls
  // of one container): their access keys must differ.
  std::vector<std::vector<std::string>> siblingGroups;
  // Why the window could not be built; nothing else is set then.
  std::string error;
};

class WindowMeasure {
 public:
  virtual ~WindowMeasure() = default;
  // Builds the window of the definition, applies the language file and
  // measures its texts.
  virtual WindowFit Measure(WindowDefinition kind, const std::string& definition,
                            const std::string& languageFile) const = 0;
};
