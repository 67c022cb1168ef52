#pragma once
// The pane's append, on a multi-line edit control.

#include <windows.h>

#include <chrono>
#include <cstddef>
#include <deque>
#include <functional>
#include <string>
#include <vector>

// Each text as a new last line (CR LF between lines, as the control keeps
// them), then the caret at the end and in view. An empty last line (an empty
// pane, or a user's line ended by a line break) takes the first text. One
// replacement for all the lines: the control then lays out and repaints once.
void AppendLines(HWND pane, const std::vector<std::string>& lines);

// The pane's word breaks: words are what blanks (spaces, tabs) separate; it
// wraps a line before the word that would cross its edge. The edit control's
// own procedure works its breaks out over the whole text again after every
// change, so a pane filled a group of lines at a time (TPaneFeed) would pay
// for the whole text on every group.
int CALLBACK PaneWordBreak(LPWSTR text, int current, int length, int code);

// Blocks of lines into the pane a turn of the message loop at a time, each
// block as AppendLines would append it. The edit control lays out a long
// wrapped line in a time that grows faster than its length (an order-50 step
// view takes seconds), so each turn appends groups of whole lines until it has
// taken its time, and the next turn comes when wake's timer fires: the window
// paints and answers in between. A group is one replacement; a block that fits
// in one lands at once, and blocks land in the order they came.
class TPaneFeed {
public:
    // A group of the step view's long rows takes some 40 ms under wine; a turn
    // of 60 ms keeps the window answering within about a tenth of a second.
    static constexpr std::size_t DefaultGroup = 8192;
    static constexpr std::chrono::milliseconds DefaultTurn{60};

    // wake: called when lines are left for a later turn; the caller then calls
    // Continue from its message loop until Filling is false. group: characters
    // in a replacement (at least one line); turn: the time a turn may take
    // (at least one group).
    explicit TPaneFeed(std::function<void()> wake, std::size_t group = DefaultGroup,
                       std::chrono::milliseconds turn = DefaultTurn);

    // The lines after every block still to come; when none is, this turn's part at once.
    void Add(HWND pane, std::vector<std::string> lines);
    // The next turn's part.
    void Continue(HWND pane);
    // Everything still to come, now (before the pane's text is saved).
    void Finish(HWND pane);
    // Nothing more of what is still to come ("Limpar", closing).
    void Drop() { blocks_.clear(); }
    bool Filling() const { return !blocks_.empty(); }

private:
    struct TBlock {
        std::vector<std::string> lines;
        std::size_t next = 0; // the lines before it are in the pane
    };
    void Feed(HWND pane, std::chrono::steady_clock::duration turn);
    void AppendGroup(HWND pane);

    std::function<void()> wake_;
    std::size_t group_;
    std::chrono::milliseconds turn_;
    std::deque<TBlock> blocks_;
};
