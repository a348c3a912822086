/*
 * Sorts out keyboard events and moves focus and window parentage, so that the tool window can be
 * used while a modal dialog is open.
 */
#include "keyboard.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>
#include <QWindow>

namespace ml::translator {

bool isTypingEvent(const QEvent& event) {
  switch (event.type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::InputMethod:
      return true;
    default:
      return false;
  }
}

void keepUsableOverModalDialog(QWidget* toolWindow, const QWidget* ownEditor) {
  QWidget* modal = QApplication::activeModalWidget();
  // The mode's own windows do not count as a program dialog; with one of them active the transient
  // parent is cleared.
  if (modal == ownEditor || modal == toolWindow) modal = nullptr;
  toolWindow->winId();  // its window must exist to be given a transient parent
  QWindow* handle = toolWindow->windowHandle();
  QWindow* wanted = modal ? modal->windowHandle() : nullptr;
  // Set only on a change, so repeated calls leave the window alone.
  if (handle && handle->transientParent() != wanted) handle->setTransientParent(wanted);
}

void giveKeyboardTo(QWidget* toolWindow, QWidget* focus) {
  toolWindow->show();
  toolWindow->raise();
  toolWindow->activateWindow();
  focus->setFocus(Qt::OtherFocusReason);
}

}  // namespace ml::translator
