// The QLabel of the controls that show a caption as the platform's labels
// do: "&" marks the next character as the access key, drawn underlined,
// and "&&" stands for one "&". The caption is kept exactly as set.
#pragma once

#include <string>

#include <QLabel>
#include <QPointer>
#include <QString>

#include "widgetwatcher.h"

class QShortcut;

class TCaptionLabel : public QLabel, public TWidgetWatcher::SelfReporting {
 public:
  explicit TCaptionLabel(QWidget* parent = nullptr);

  // A caption without marks is read back from the label, like the texts of
  // other widgets: a text set on the label directly is the caption.
  std::string Caption() const;
  void SetCaption(const std::string& caption);

  // What a caption shows: "Tom && Jerry" shows "Tom & Jerry", "&Name" shows
  // "Name". A lone "&" at the end shows nothing.
  static QString DisplayText(const QString& caption);
  // The caption as rich text that shows its display text, blanks and line
  // breaks kept, each access key underlined.
  static QString RichText(const QString& caption);

 // The control the caption names: its access key (Alt and the underlined
  // character) moves the focus there, and screen readers read the caption
  // as that control's label. Null: none.
  void SetFocusTarget(QWidget* target);

 protected:
  bool event(QEvent* event) override;

 private:
  void UpdateAccessKey();

  std::string markedCaption_;  // the caption while it shows as rich text
  QPointer<QShortcut> accessKey_;
};
