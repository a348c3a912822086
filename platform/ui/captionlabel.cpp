#include "captionlabel.h"

#include <QKeySequence>
#include <QShortcut>

#include "widgettext.h"


namespace {
// Walks a caption's characters as they show, telling for each whether it
// is an access key. A surrogate pair goes as one character.
template <class Visit>
void ForEachShownCharacter(const QString& caption, Visit visit) {
  const qsizetype size = caption.size();
  for (qsizetype i = 0; i < size; ++i) {
    bool accessKey = false;
    if (caption[i] == u'&') {
      if (++i == size) break;
      accessKey = caption[i] != u'&';
    }
    const qsizetype length = caption[i].isHighSurrogate() && i + 1 < size ? 2 : 1;
    visit(QStringView(caption).mid(i, length), accessKey);
    i += length - 1;
  }
}
}  // namespace

QString TCaptionLabel::DisplayText(const QString& caption) {
  QString shown;
  shown.reserve(caption.size());
  ForEachShownCharacter(caption, [&](QStringView character, bool) { shown += character; });
  return shown;
}

QString TCaptionLabel::RichText(const QString& caption) {
  // Rich text would fold blanks and line breaks that the plain caption
  // shows; "pre" keeps them.
  QString html = QStringLiteral("<span style=\"white-space:pre\">");
  ForEachShownCharacter(caption, [&](QStringView character, bool accessKey) {
    const QString escaped = character.toString().toHtmlEscaped();
    html += accessKey && character != u'\n' ? QStringLiteral("<u>") + escaped + QStringLiteral("</u>") : escaped;
  });
  html += QStringLiteral("</span>");
  return html;
}

TCaptionLabel::TCaptionLabel(QWidget* parent) : QLabel(parent) {
  setTextFormat(Qt::PlainText);
  // Top-left, like the original's captions.
  setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

bool TCaptionLabel::event(QEvent* event) {
  Report(event);  // before the label acts on it, as an event filter would hear it
  return QLabel::event(event);
}

std::string TCaptionLabel::Caption() const {
  return textFormat() == Qt::RichText ? markedCaption_ : text().toStdString();
}

void TCaptionLabel::SetCaption(const std::string& caption) {
  // Most captions have no mark and show as plain text, which Qt lays out
  // faster and which cannot be taken for markup. A text already shown is
  // not written again: Qt would repaint it.
  if (caption.find('&') == std::string::npos) {
    if (textFormat() == Qt::PlainText && ShowsText(text(), caption)) return;
    markedCaption_.clear();
    setTextFormat(Qt::PlainText);
    setText(QString::fromStdString(caption));
    if (!accessibleName().isEmpty()) setAccessibleName(QString());
    UpdateAccessKey();
    return;
  }
  const QString marked = QString::fromStdString(caption);
  const QString rich = RichText(marked);
  if (textFormat() == Qt::RichText && text() == rich) return;
  markedCaption_ = caption;
  setTextFormat(Qt::RichText);
  setText(rich);
  // Screen readers read the text the label shows, not its markup.
  setAccessibleName(DisplayText(marked));
  UpdateAccessKey();
}

void TCaptionLabel::SetFocusTarget(QWidget* target) {
  // Qt's buddy gives the label relation to screen readers; its own access
  // key works only on plain "&" texts, so the key is a shortcut of ours.
  setBuddy(target);
  UpdateAccessKey();
}

void TCaptionLabel::UpdateAccessKey() {
  const QKeySequence key =
      buddy() ? QKeySequence::mnemonic(QString::fromStdString(markedCaption_)) : QKeySequence();
  if (key.isEmpty()) {
    delete accessKey_.data();
    return;
  }
  if (!accessKey_) {
    accessKey_ = new QShortcut(this);
    connect(accessKey_, &QShortcut::activated, this, [this] {
      if (QWidget* target = buddy()) target->setFocus(Qt::ShortcutFocusReason);
    });
  }
  accessKey_->setKey(key);
}
