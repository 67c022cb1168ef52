#pragma once
// The help (frontend/Help.h) in a window of its own, owned by the form and
// opened by F1 and by the pane menu's "Ajuda": its text in a read-only edit
// control that has the focus, so that the arrows, Page Up and Page Down move
// its caret through it and a screen reader reads it there; Esc (or the close
// box) hides the window. Not modal: the form takes input meanwhile.

#include <windows.h>

// The help window over owner, shown and focused: shown, when it is given,
// else made. Destroyed with owner.
HWND ShowHelp(HWND owner, HWND shown);

// The read-only edit control that holds the text.
HWND HelpText(HWND help);
