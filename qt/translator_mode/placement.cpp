#include "placement.h"

#include <algorithm>

namespace ml::translator {

namespace {

// Room between the text and the editor, and the screen's edge.
constexpr int kGap = 8;

}  // namespace

QPoint keptInside(QPoint corner, QSize size, const QRect& room) {
  const int x = std::clamp(corner.x(), room.left(), std::max(room.left(), room.right() + 1 - size.width()));
  const int y = std::clamp(corner.y(), room.top(), std::max(room.top(), room.bottom() + 1 - size.height()));
  return {x, y};
}

QPoint editorPosition(QSize editor, const QRect& text, const QRect& room, const QRect& toolWindow,
                      Qt::LayoutDirection direction) {
  // Below the text, else above it; aligned with it, else (below, else
  // above) moved beside the tool window.
  const int rows[] = {text.bottom() + 1 + kGap, text.top() - kGap - editor.height()};
  const int columns[] = {direction == Qt::RightToLeft ? text.right() + 1 - editor.width() : text.left(),
                         toolWindow.left() - kGap - editor.width(), toolWindow.right() + 1 + kGap};
  // The first place whole on the screen that covers neither the text nor
  // the tool window; else the first that covers not the text.
  for (const bool clearOfTools : {true, false}) {
    for (const int x : columns) {
      for (const int y : rows) {
        const QPoint corner = keptInside({x, y}, editor, room);
        const QRect placed(corner, editor);
        if (placed.intersects(text)) continue;
        if (clearOfTools && placed.intersects(toolWindow)) continue;
        return corner;
      }
    }
  }
  return keptInside({columns[0], rows[0]}, editor, room);
}

QSize toolWindowSize(QSize wanted, const QRect& room) {
  return {std::min(wanted.width(), room.width() / 3), std::min(wanted.height(), room.height())};
}

}  // namespace ml::translator
