/*
 * Shows either one text per panel or a single simple text in a QStatusBar. A change of a panel, of
 * SimpleText or of SimplePanel ends in ShowPanels, which matches the labels to the panels one to
 * one, then shows one group and hides the other. The simple label exists from the constructor on,
 * while panel labels come and go with the number of ready panels.
 */
#include "statusbar.h"

#include <QLabel>
#include <QStatusBar>

#include "published.h"
#include "widgettext.h"

// ---- TStatusPanel -------------------------------------------------------------

const TClassInfo& TStatusPanel::StaticClass() {
  static const TClassInfo info = ClassDef<TStatusPanel>("TStatusPanel").WithProps({
      Published::String<TStatusPanel>("Text", &TStatusPanel::Text, &TStatusPanel::SetText),
      Published::Integer<TStatusPanel>("Width", &TStatusPanel::Width, &TStatusPanel::SetWidth),
  });
  return info;
}

TStatusPanel::TStatusPanel(TCollection* collection) : TShownItem(collection) { Ready(); }

void TStatusPanel::SetText(const std::string& text) {
  // An equal value ends here, so the labels are not updated for nothing.
  if (text == text_) return;
  text_ = text;
  Changed();
}

void TStatusPanel::SetWidth(int width) {
  if (width == width_) return;
  width_ = width;
  Changed();
}

// ---- TStatusBar ---------------------------------------------------------------

const TClassInfo& TStatusBar::StaticClass() {
  static const TClassInfo info = ClassDef<TStatusBar>("TStatusBar").WithProps({
      Published::Object<TStatusBar, TStatusPanels>("Panels", &TStatusBar::Panels, &TStatusBar::SetPanels),
      Published::Boolean<TStatusBar>("SimplePanel", &TStatusBar::SimplePanel, &TStatusBar::SetSimplePanel),
      Published::String<TStatusBar>("SimpleText", &TStatusBar::SimpleText, &TStatusBar::SetSimpleText),
  });
  return info;
}

namespace {
QLabel* NewPanelLabel() {
  auto* label = new QLabel;
  // Plain text keeps Qt from reading tags in a panel's text as formatting.
  label->setTextFormat(Qt::PlainText);
  label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  return label;
}
}  // namespace

TStatusBar::TStatusBar(TComponent* owner) : TWinControl(owner, new QStatusBar) {
  simpleLabel_ = NewPanelLabel();
  // Stretch 1 lets the simple text fill the bar; panel labels are added without stretch and keep
  // their fixed width.
  Bar()->addWidget(simpleLabel_, 1);
  panels_ = std::make_unique<TStatusPanels>(this, [this] { ShowPanels(); });
  SetBounds(0, 0, Width(), 19);
  SetAlign(alBottom);
  ShowPanels();
}

TStatusBar::~TStatusBar() = default;

QLabel* TStatusBar::SimpleLabel() const { return simpleLabel_.data(); }

QStatusBar* TStatusBar::Bar() const { return WidgetAs<QStatusBar>(); }

void TStatusBar::SetPanels(TStatusPanels* panels) { panels_->Assign(panels); }

void TStatusBar::SetSimpleText(const std::string& text) {
  if (text == simpleText_) return;
  simpleText_ = text;
  ShowPanels();
}

void TStatusBar::SetSimplePanel(bool simplePanel) {
  if (simplePanel == simplePanel_) return;
  simplePanel_ = simplePanel;
  ShowPanels();
}

QLabel* TStatusBar::PanelLabel(int index) const {
  if (index < 0 || index >= static_cast<int>(labels_.size())) return nullptr;
  return labels_[static_cast<std::size_t>(index)].data();
}

void TStatusBar::ShowPanels() {
  QStatusBar* bar = Bar();
  // The widget may be gone, and panels_ is still null while the constructor builds the collection.
  if (!bar || !panels_) return;
  const auto count = static_cast<std::size_t>(panels_->ReadyCount());
  // Labels are dropped or added only at the end: three labels for two ready panels lose the last
  // one, and the others are reused.
  while (labels_.size() > count) {
    delete labels_.back().data();
    labels_.pop_back();
  }
  while (labels_.size() < count) {
    QLabel* label = NewPanelLabel();
    bar->addWidget(label);
    labels_.emplace_back(label);
  }
  for (std::size_t i = 0; i < count; ++i) {
    QLabel* label = labels_[i].data();
    const TStatusPanel* panel = panels_->Items(static_cast<int>(i));
    SetWidgetText(label, panel->Text());
    // setFixedWidth sets both limits, so both are compared; an unchanged width asks for no new
    // layout.
    if (label->minimumWidth() != panel->Width() || label->maximumWidth() != panel->Width()) {
      label->setFixedWidth(panel->Width());
    }
    label->setVisible(!simplePanel_);
  }
  SetWidgetText(simpleLabel_.data(), simpleText_);
  simpleLabel_->setVisible(simplePanel_);
}
