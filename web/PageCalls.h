#pragma once
// What the C++ side of the page asks of its script (page.js): the pane, the
// prompt dialog, the message dialogs, the locale, the page's address and an
// opened file's bytes. Each is one call into the script; the waits are
// awaited with ASYNCIFY, so that a run stays the synchronous dialogue it is
// everywhere else.

#include <string>
#include <vector>

// Adds the lines (at least one) after the pane's text, as AppendLine does
// each, in one call into the script, and brings the last into view.
void AppendPaneLines(const std::vector<std::string>& lines);

// The prompt dialog. OpenPrompt shows it modal, with the box holding
// defaultText, selected and focused, and the keypad's decimal key typing
// decimalSeparator; NextPromptEvent waits for what the user does there.
void OpenPrompt(const std::string& caption, const std::string& label, const std::string& defaultText,
                const std::string& decimalSeparator);
struct TPromptEvent {
    enum class TKind { Ok, Cancel, Paste };
    TKind kind = TKind::Cancel;
    std::string text;          // Ok: the box's text; Paste: what was pasted
    std::string before, after; // Paste: the box's text either side of the selection
};
TPromptEvent NextPromptEvent();
// Puts the last paste into the box at its selection, as the box would have.
void InsertPaste();
void ClosePrompt();

// A modal message with one "OK", titled title; returns once it is closed.
enum class TMessageKind { Error, Information };
void ShowMessage(TMessageKind kind, const std::string& title, const std::string& text);

// Gives the pane's last count lines (at least one) to the page's live region,
// which a screen reader reads out once the user is idle.
void AnnounceLastLines(int count);

// Gives the browser its turn (its events, a repaint) in the middle of a run's
// exact comparison; false once the user has emptied the pane or started another
// run meanwhile, when the comparison is no longer wanted.
bool GiveThePageItsTurn();

// The decimal point of the first of the user's languages whose decimal point
// is one character, else the browser interface's (maybe empty or longer than
// one character), as Intl formats 1.5; and the page's file name from its
// address.
std::string LocaleDecimalPoint();
std::string PageFileName();

// The bytes of the file the script has read for OpenSystemFile, taken over
// (the script keeps no copy).
std::string TakeOpenedFile();
