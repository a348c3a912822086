// The frame drawn around the text the translator points at, with a label
// beside it naming its key and reference text. Windows of their own that
// take no input, so the program's window stays as it was.
#pragma once

#include <QPointer>
#include <QRect>
#include <QString>

class QLabel;
class QTimer;
class QWidget;

namespace ml::translator {

class Outline {
 public:
  Outline();
  ~Outline();
  // Frames the area (global coordinates) and shows the note below it.
  void show(const QRect& area, const QString& note);
  void hide();
  // Shows the frame a moment and blinks it, to find a text.
  void flash(const QRect& area);
  bool isShown() const;
  QRect area() const { return area_; }

 private:
  QWidget* frame_;
  QLabel* note_;
  QTimer* blink_;
  int blinksLeft_ = 0;
  QRect area_;
};

}  // namespace ml::translator
