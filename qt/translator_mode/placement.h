// Where the translator mode puts its windows: the editor beside the text it
// edits, whole on the screen, clear of the tool window where there is room;
// the tool window at the screen's edge, a part of it only.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <Qt>

namespace ml::translator {

// The top left corner for the editor of that (frame) size: below the text,
// else above it, else beside the tool window; aligned with the text's start
// (its right edge right to left); always inside room.
QPoint editorPosition(QSize editor, const QRect& text, const QRect& room, const QRect& toolWindow,
                      Qt::LayoutDirection direction);

// The top left corner that keeps a window of that size whole inside room,
// moved as little as it can be.
QPoint keptInside(QPoint corner, QSize size, const QRect& room);

// The tool window's size: what it asks for, but at most a third of the
// room's width and its height.
QSize toolWindowSize(QSize wanted, const QRect& room);

}  // namespace ml::translator
