// The Qt layer's texts for the translator mode: the keys the switcher's
// apply and the writer reach in a plain Qt Widgets window.
#pragma once

#include <QPointer>

#include "shown_text.h"

namespace ml {
class LanguageSwitcher;
}

namespace ml::translator {

class QtLayerTexts : public TextSource {
 public:
  explicit QtLayerTexts(LanguageSwitcher* switcher) : switcher_(switcher) {}

  std::vector<ShownText> textsOf(QWidget* window) override;
  QString languageFile() const override;
  void applyAgain() override;
  void show(const ShownText& text, const QString& value) override;

 private:
  QPointer<LanguageSwitcher> switcher_;
};

}  // namespace ml::translator
