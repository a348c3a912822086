// The QLabel of the controls that show a caption as the platform's labels
// do: "&" marks the next character as the access key, drawn underlined,
// and "&&" stands for one "&". The caption is kept exactly as set.
#pragma once

#include <string>

#include <QLabel>
#include <QString>

class TCaptionLabel : public QLabel {
 public:
  TCaptionLabel();

  const std::string& Caption() const { return caption_; }
  void SetCaption(const std::string& caption);

 private:
  std::string caption_;
};

// What a caption shows: "Tom && Jerry" shows "Tom & Jerry", "&Name" shows
// "Name". A lone "&" at the end shows nothing.
QString CaptionDisplayText(const QString& caption);
// The caption as rich text that shows its display text, blanks and line
// breaks kept, each access key underlined.
QString CaptionRichText(const QString& caption);
