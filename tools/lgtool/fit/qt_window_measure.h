// The window measure the lgtool program uses: builds each window with Qt
// offscreen, in the language file's texts and font, and measures every text
// in the widget it went into with the same code as the form library's fit
// report (TextFit). A stored form definition (.dfm) becomes a TForm whose
// language component applies the file; a Qt Designer form (.ui) is loaded
// with Qt's form loader and the file applied as the Qt layer applies it.
#pragma once

#include "window_fit.h"

class QtWindowMeasure final : public WindowMeasure {
 public:
  WindowFit Measure(WindowDefinition kind, const std::string& definition,
                    const std::string& languageFile) const override;
};

// The two builders behind it.
WindowFit MeasureFormDefinition(const std::string& definition, const std::string& languageFile);
WindowFit MeasureDesignerForm(const std::string& definition, const std::string& languageFile);
