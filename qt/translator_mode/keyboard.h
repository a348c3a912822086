// Where the translator mode's keyboard goes. While the editor is open it
// has every key, over the program's modal dialogs too (the editor is
// modal itself); nothing typed may reach the program, where an Enter would
// answer its question. Once the editor closes the keys go back to the tool
// window, which stays usable over a modal dialog of the program.
#pragma once

class QEvent;
class QWidget;

namespace ml::translator {

// Key presses and releases and the shortcuts they would trigger.
bool isTypingEvent(const QEvent& event);

// Lets the tool window take the keyboard while the program's modal dialog
// (if one is open) blocks every other window: it becomes that dialog's
// transient window, so the dialog does not block it. No dialog open: the
// tool window stands alone again.
void keepUsableOverModalDialog(QWidget* toolWindow, const QWidget* ownEditor);

// Brings the tool window forward with its list focused.
void giveKeyboardTo(QWidget* toolWindow, QWidget* focus);

}  // namespace ml::translator
