#pragma once
// The modal prompt a run asks each answer with, from the dialog template
// IDD_PROMPT: caption as title, the label, an edit box holding the default
// (selected, focused, at most 255 characters), "OK" (default, Enter) and
// "Cancel" (Esc).

#include "frontend/PastingHost.h"

#include <windows.h>

#include <string>

// Shows the prompt over owner, which takes no input meanwhile. "OK" answers
// with the box's text untrimmed; "Cancel", Esc or closing the dialog with
// defaultText. A multi-value paste into the box (WM_PASTE: Ctrl+V, Shift+Insert,
// its menu) answers with PasteAnswers' first value at site and gives the rest
// in more, as "OK" would. The keypad's decimal key types separator, whatever
// the keyboard layout gives. Under per-monitor DPI awareness the dialog manager
// rescales the prompt when it moves to another screen.
TPromptResult InputQuery(HWND owner, const std::string& caption, const std::string& label,
                         const std::string& defaultText, const TPasteSite& site, const std::string& separator);
