#include "win32/PaneLines.h"

#include "win32/Utf16.h"

#include <utility>

namespace {

bool IsBlank(wchar_t c) { return c == L' ' || c == L'\t'; }

// lines[first, last) as new last lines; continued: the block's earlier lines
// are in the pane, so the first of these goes on a line of its own.
void AppendRange(HWND pane, const std::vector<std::string>& lines, std::size_t first, std::size_t last,
                 bool continued)
{
    const int length = GetWindowTextLengthW(pane);
    bool anyLine = continued;
    if (!anyLine) {
        // The last line's length, without copying the pane's text: it is
        // empty when the text is, or ends in a line break.
        const auto lastLine = SendMessageW(pane, EM_GETLINECOUNT, 0, 0) - 1;
        const auto lastStart = SendMessageW(pane, EM_LINEINDEX, static_cast<WPARAM>(lastLine), 0);
        anyLine = SendMessageW(pane, EM_LINELENGTH, static_cast<WPARAM>(lastStart), 0) > 0;
    }
    std::string block;
    for (std::size_t k = first; k < last; ++k) {
        if (anyLine)
            block += "\r\n";
        block += lines[k];
        anyLine = true;
    }
    const std::wstring wide = Utf16(block);
    SendMessageW(pane, EM_SETSEL, static_cast<WPARAM>(length), length);
    // FALSE: the run's lines cannot be undone.
    SendMessageW(pane, EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>(wide.c_str()));
    SendMessageW(pane, EM_SCROLLCARET, 0, 0);
}

} // namespace

int CALLBACK PaneWordBreak(LPWSTR text, int current, int length, int code)
{
    int k = current;
    switch (code) {
    case WB_ISDELIMITER:
        return k < length && IsBlank(text[k]);
    case WB_LEFT: // the start of the word before current
        while (k > 0 && IsBlank(text[k - 1]))
            --k;
        while (k > 0 && !IsBlank(text[k - 1]))
            --k;
        return k;
    default: // WB_RIGHT: the start of the word after current
        while (k < length && !IsBlank(text[k]))
            ++k;
        while (k < length && IsBlank(text[k]))
            ++k;
        return k;
    }
}

void AppendLines(HWND pane, const std::vector<std::string>& lines)
{
    if (!lines.empty())
        AppendRange(pane, lines, 0, lines.size(), false);
}

TPaneFeed::TPaneFeed(std::function<void()> wake, std::size_t group, std::chrono::milliseconds turn)
    : wake_(std::move(wake)), group_(group), turn_(turn)
{
}

void TPaneFeed::Add(HWND pane, std::vector<std::string> lines)
{
    if (lines.empty())
        return;
    blocks_.push_back({std::move(lines)});
    // Behind lines still to come it waits its turn; their wake is under way.
    if (blocks_.size() == 1)
        Feed(pane, turn_);
}

void TPaneFeed::Continue(HWND pane) { Feed(pane, turn_); }

void TPaneFeed::Finish(HWND pane) { Feed(pane, std::chrono::steady_clock::duration::max()); }

void TPaneFeed::Feed(HWND pane, std::chrono::steady_clock::duration turn)
{
    // Woken for what is left even when an append fails: the rest still comes.
    struct TWakeForTheRest {
        TPaneFeed& feed;
        ~TWakeForTheRest()
        {
            if (feed.Filling())
                feed.wake_();
        }
    } wakeForTheRest{*this};
    const auto start = std::chrono::steady_clock::now();
    // One group at least, however short the turn.
    for (bool firstGroup = true; Filling() && (firstGroup || std::chrono::steady_clock::now() - start < turn);
         firstGroup = false)
        AppendGroup(pane);
}

void TPaneFeed::AppendGroup(HWND pane)
{
    TBlock& block = blocks_.front();
    const std::size_t first = block.next;
    std::size_t last = first, size = 0;
    while (last < block.lines.size() && (last == first || size + block.lines[last].size() <= group_))
        size += block.lines[last++].size() + 2;
    // Counted as appended before the append: one that fails is not tried again
    // on every turn.
    block.next = last;
    if (last < block.lines.size())
        return AppendRange(pane, block.lines, first, last, first > 0);
    const TBlock done = std::move(block);
    blocks_.pop_front();
    AppendRange(pane, done.lines, first, last, first > 0);
}
