// The status bar along a form's bottom edge: one framed text per panel of
// Panels, or the single SimpleText while SimplePanel is on.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <QPointer>

#include "controls.h"
#include "showncollection.h"

class QLabel;
class QStatusBar;

class TStatusPanel : public TShownItem {
  ORVO_CLASS(TStatusPanel, TShownItem)
 public:
  explicit TStatusPanel(TCollection* collection);

  const std::string& Text() const { return text_; }
  void SetText(const std::string& text);
  // In pixels.
  int Width() const { return width_; }
  void SetWidth(int width);

 private:
  std::string text_;
  int width_ = 50;
};

using TStatusPanels = TShownCollectionOf<TStatusPanel>;

class TStatusBar : public TWinControl {
  ORVO_CLASS(TStatusBar, TWinControl)
 public:
  explicit TStatusBar(TComponent* owner);
  ~TStatusBar() override;

  TStatusPanels* Panels() const { return panels_.get(); }
  void SetPanels(TStatusPanels* panels);
  const std::string& SimpleText() const { return simpleText_; }
  void SetSimpleText(const std::string& text);
  bool SimplePanel() const { return simplePanel_; }
  void SetSimplePanel(bool simplePanel);

  // The label showing panel index (nullptr out of range), and the one
  // showing SimpleText.
  QLabel* PanelLabel(int index) const;
  QLabel* SimpleLabel() const;

 private:
  QStatusBar* Bar() const;
  void ShowPanels();

  std::unique_ptr<TStatusPanels> panels_;
  std::vector<QPointer<QLabel>> labels_;
  QPointer<QLabel> simpleLabel_;
  std::string simpleText_;
  bool simplePanel_ = false;
};
