#pragma once
// The help (frontend/Help.h) in a window of its own over the form, opened by
// F1 and by the pane menu's "Ajuda": its text in a read-only text control
// that has the focus, so that the arrows, Page Up and Page Down move through
// it and a screen reader reads it by its caret; Esc closes the window. Not
// modal: the form takes input meanwhile, and F1 again brings the same window
// back to the front.

class QDialog;
class QWidget;

// The window, shown and active; owned by owner.
QDialog* ShowHelp(QWidget& owner);
