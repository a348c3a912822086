// A window of a tr() program: one QLabel per message of a trbench::Messages,
// each text set from tr() once; with retranslate, its changeEvent sets
// every text again on LanguageChange, as uic's retranslateUi does.
#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QWidget>
#include <cstddef>
#include <vector>

#include "tr_messages.h"

namespace trbench {

class TrWindow : public QWidget {
 public:
  // Labels in panels of perPanel (0: all in the window itself): Qt paints
  // siblings by recursion, and 100k of them in one widget overflow its
  // stack, in Qt's way as in ours.
  TrWindow(const Messages& m, bool retranslate, std::size_t perPanel = 0) : messages_(m), retranslate_(retranslate) {
    resize(800, 600);
    QWidget* panel = this;
    for (std::size_t i = 0; i < m.sources.size(); ++i) {
      if (perPanel && i % perPanel == 0) {
        panel = new QWidget(this);
        panel->setGeometry(0, 0, 800, 600);
      }
      auto* label = new QLabel(panel);
      label->setGeometry(static_cast<int>(i % 8) * 100, static_cast<int>(i / 8 % 40) * 15, 100, 15);
      labels.push_back(label);
    }
    retranslateUi();
  }

  // Every label shows its message in that language.
  bool shows(int language) const {
    for (std::size_t i = 0; i < labels.size(); ++i) {
      if (labels[i]->text().toStdString() != TranslationOf(language, static_cast<int>(i))) return false;
    }
    return true;
  }

  std::vector<QLabel*> labels;

 protected:
  void changeEvent(QEvent* event) override {
    if (retranslate_ && event->type() == QEvent::LanguageChange) retranslateUi();
    QWidget::changeEvent(event);
  }

 private:
  void retranslateUi() {
    for (std::size_t i = 0; i < labels.size(); ++i) {
      labels[i]->setText(QCoreApplication::translate(messages_.contexts[i].c_str(), messages_.sources[i].c_str()));
    }
  }

  const Messages& messages_;
  bool retranslate_;
};

}  // namespace trbench
