// The Qt layer's texts for the translator mode: the keys the switcher's
// apply and the writer reach in a plain Qt Widgets window, the texts the
// window shows from tr(), by their translation-context keys, and those the
// program took from [Strings] through the switcher's text(), by their
// [Strings] keys (a message box built from them is no window of its own).
#pragma once

#include <QPointer>
#include <QString>
#include <cstdint>
#include <functional>
#include <map>

#include "shown_text.h"

namespace ml {
class LanguageSwitcher;
}

namespace ml::translator {

class QtLayerTexts : public TextSource {
 public:
  // Notes the program's tr() texts from now on, to know them when shown.
  explicit QtLayerTexts(LanguageSwitcher* switcher);
  ~QtLayerTexts() override;

  std::vector<ShownText> textsOf(QWidget* window) override;
  std::vector<ShownText> textsOfScene(QWindow* window) override;
  QString languageFile() const override;
  void applyAgain() override;
  void show(const ShownText& text, const QString& value) override;

 private:
  // Calls visit(object, listIndex, part, path, shown) for each text of the window.
  using TextVisit = std::function<void(QObject*, int, ListPart, const std::string&, const QString&)>;
  using TextWalk = std::function<void(const TextVisit&)>;
  // The texts the walk visits that came from tr() or [Strings], by those keys.
  void addTranslatedTexts(const TextWalk& walk, std::vector<ShownText>& texts);

  QPointer<LanguageSwitcher> switcher_;
  // Each [Strings] identifier the program asked for, as text() last gave it.
  std::map<QString, QString> askedStrings_;
  // Each plural one: the number last asked for, and what text() gave.
  std::map<QString, std::pair<std::int64_t, QString>> askedPlurals_;
};

}  // namespace ml::translator
