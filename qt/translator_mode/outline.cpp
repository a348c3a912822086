/*
 * Draws a red ring around a screen area and a note under it, as two top-level windows that take
 * neither input nor focus. show places both and stops a running blink; flash builds on show,
 * without a note, and starts the timer whose ticks toggle the frame until the count runs out.
 */
#include "outline.h"

#include <QLabel>
#include <QPalette>
#include <QRegion>
#include <QTimer>
#include <QWidget>

namespace ml::translator {

namespace {

constexpr int kFrameWidth = 2;
constexpr int kBlinkMs = 150;
constexpr int kBlinks = 6;

Qt::WindowFlags floatingFlags() {
  return Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::WindowTransparentForInput |
         Qt::WindowDoesNotAcceptFocus;
}

}  // namespace

Outline::Outline() : frame_(new QWidget(nullptr, floatingFlags())), note_(new QLabel(nullptr, floatingFlags())),
                     blink_(new QTimer(frame_)) {
  frame_->setObjectName(QStringLiteral("TranslatorOutline"));
  frame_->setAttribute(Qt::WA_TransparentForMouseEvents);
  frame_->setAttribute(Qt::WA_ShowWithoutActivating);
  // Nothing else paints the frame: the background filled with the red Window colour below is the
  // ring.
  frame_->setAutoFillBackground(true);
  QPalette red = frame_->palette();
  red.setColor(QPalette::Window, QColor(220, 30, 30));
  frame_->setPalette(red);
  note_->setObjectName(QStringLiteral("TranslatorNote"));
  note_->setAttribute(Qt::WA_TransparentForMouseEvents);
  note_->setAttribute(Qt::WA_ShowWithoutActivating);
  // The tool tip's colours, as the platform's style gives them.
  note_->setForegroundRole(QPalette::ToolTipText);
  note_->setBackgroundRole(QPalette::ToolTipBase);
  note_->setAutoFillBackground(true);
  note_->setMargin(4);
  note_->setFrameShape(QFrame::Box);
  note_->setTextFormat(Qt::PlainText);
  blink_->setInterval(kBlinkMs);
  QObject::connect(blink_, &QTimer::timeout, frame_, [this] {
    // With kBlinks at 6, ticks one to five toggle the frame, which starts visible, and the sixth
    // stops the timer and hides it: three showings within 900 ms.
    if (--blinksLeft_ <= 0) {
      blink_->stop();
      frame_->hide();
      return;
    }
    frame_->setVisible(!frame_->isVisible());
  });
}

// The timer is a child of frame_ and goes with it, so no tick can reach this object afterwards.
Outline::~Outline() {
  delete note_;
  delete frame_;
}

void Outline::show(const QRect& area, const QString& note) {
  area_ = area;
  blink_->stop();
  // The ring lies outside the area: 100 by 20 pixels give a frame of 104 by 24, and the mask cuts
  // the inner 100 by 20 out again.
  const QRect outer = area.adjusted(-kFrameWidth, -kFrameWidth, kFrameWidth, kFrameWidth);
  frame_->setGeometry(outer);
  // Only the ring is a window: the text inside stays visible and clickable.
  frame_->setMask(QRegion(frame_->rect()).subtracted(QRegion(frame_->rect().adjusted(kFrameWidth, kFrameWidth,
                                                                                   -kFrameWidth, -kFrameWidth))));
  frame_->show();
  frame_->raise();
  if (note.isEmpty()) {
    note_->hide();
    return;
  }
  note_->setText(note);
  note_->adjustSize();
  // QRect::bottom() is the last row inside the rectangle, so adding 2 leaves one free row between
  // ring and note.
  note_->move(outer.left(), outer.bottom() + 2);
  note_->show();
  note_->raise();
}

void Outline::hide() {
  blink_->stop();
  frame_->hide();
  note_->hide();
}

void Outline::flash(const QRect& area) {
  show(area, {});
  // Set after show, which has stopped any earlier blink, so a flash during a flash starts over
  // with the full count.
  blinksLeft_ = kBlinks;
  blink_->start();
}

bool Outline::isShown() const { return frame_->isVisible(); }

}  // namespace ml::translator
