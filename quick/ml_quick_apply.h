// Applying one Qt Quick window's section of an open language file, shared
// by applyLanguageFile and the switch.
#pragma once

#include "ml_languagefile.h"

class QQuickWindow;
class TIniFile;

namespace ml::detail {
class KeptTexts;
}

namespace ml::quick::detail {

// With kept, the texts the file lacks go back to what the window showed
// before any file changed them (the switcher's setRestoreFormTexts).
ApplyReport applyToQuickWindow(QQuickWindow* window, const TIniFile& file, const ApplyOptions& options,
                               ::ml::detail::KeptTexts* kept = nullptr);

// Mirrors the window's scene (LayoutMirroring on its root, inherited by
// every item, pop-ups included) or puts it back.
void mirrorWindow(QQuickWindow* window, bool rightToLeft);

}  // namespace ml::quick::detail
