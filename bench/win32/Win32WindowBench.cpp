// The Win32 window's pasted order-50 system, from the paste into the first
// prompt to the last of its 5,203 lines (and the pane's repaint), against
// handing the same lines to the empty pane; then the same paste with the step
// view on, per character against the paste without it, and how long the form
// went without answering while its pane filled. Timed by hand (no Google
// Benchmark for mingw): the median of several rounds each, and their ratios.

#include "bench/WellConditioned.h"
#include "solver/Extended.h"
#include "win32/Clipboard.h"
#include "win32/PaneLines.h"
#include "win32/Resources.h"
#include "win32/Unit1.h"
#include "win32/Utf16.h"
#include "win32/WindowText.h"

#include <windows.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <exception>
#include <string>
#include <vector>

namespace {

using TClock = std::chrono::steady_clock;

// The order-50 system, a value a line, as bench_window pastes it.
std::string Order50System()
{
    std::string text;
    for (const std::string& answer : Order50Answers())
        text.append(text.empty() ? "" : "\n").append(answer);
    return text;
}

TClock::time_point pasted;

// Pastes into the first prompt once it is open.
void CALLBACK Paste(HWND, UINT, UINT_PTR timer, DWORD)
{
    HWND prompt = FindWindowW(L"#32770", L"Entre com a ordem da matriz A:");
    if (!prompt)
        return;
    KillTimer(nullptr, timer);
    pasted = TClock::now();
    SendMessageW(GetDlgItem(prompt, IDC_PROMPT_EDIT), WM_PASTE, 0, 0);
}

double Milliseconds(TClock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

double Median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// The longest the form went without looking at its messages in the last run:
// the run up to its return, then each turn of the pane's filling.
double longestTurn = 0;

// Dispatches the form's messages until the pane has all its lines.
void FillPane(const TForm1& form)
{
    MSG message;
    while (form.Memo1Filling() && GetMessageW(&message, nullptr, 0, 0) > 0) {
        const auto start = TClock::now();
        TranslateMessage(&message);
        DispatchMessageW(&message);
        longestTurn = std::max(longestTurn, Milliseconds(TClock::now() - start));
    }
}

int Lines(HWND pane)
{
    const std::wstring text = WindowText(pane);
    return static_cast<int>(std::count(text.begin(), text.end(), L'\n')) + 1;
}

} // namespace

int Bench();

int main()
{
    try {
        return Bench();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "bench_win32_window: %s\n", e.what());
        return 1;
    }
}

int Bench()
{
    SetExtendedControlWord();
    if (!SetClipboardText(Utf16(Order50System()))) {
        std::fprintf(stderr, "the clipboard cannot be set\n");
        return 1;
    }
    TForm1 form(SW_SHOWNORMAL);
    constexpr int Rounds = 7;
    // The paste into the first prompt and the run, up to the pane's repaint.
    const auto pastedRun = [&form] {
        form.Button1Click();
        UpdateWindow(form.Memo1);
        SetTimer(nullptr, 0, 1, Paste);
        form.Button2Click();
        longestTurn = Milliseconds(TClock::now() - pasted);
        FillPane(form);
        UpdateWindow(form.Memo1);
        return Milliseconds(TClock::now() - pasted);
    };
    std::vector<double> ours, peer, steps, plainTurns, stepTurns;
    for (int k = 0; k < Rounds; ++k) {
        ours.push_back(pastedRun());
        plainTurns.push_back(longestTurn);
        if (Lines(form.Memo1) != 5203) {
            std::fprintf(stderr, "the pasted run printed %d lines, not 5,203\n", Lines(form.Memo1));
            return 1;
        }
    }
    const std::string all = Utf8(WindowText(form.Memo1));
    const auto plainCharacters = static_cast<double>(GetWindowTextLengthW(form.Memo1));
    std::vector<std::string> lines;
    for (std::size_t start = 0;;) {
        const std::size_t end = all.find("\r\n", start);
        lines.push_back(all.substr(start, end - start));
        if (end == std::string::npos)
            break;
        start = end + 2;
    }
    for (int k = 0; k < Rounds; ++k) {
        form.Button1Click();
        UpdateWindow(form.Memo1);
        const auto start = TClock::now();
        AppendLines(form.Memo1, lines);
        UpdateWindow(form.Memo1);
        peer.push_back(Milliseconds(TClock::now() - start));
    }
    form.RunOptions.showSteps = true;
    for (int k = 0; k < Rounds; ++k) {
        steps.push_back(pastedRun());
        stepTurns.push_back(longestTurn);
    }
    const auto stepCharacters = static_cast<double>(GetWindowTextLengthW(form.Memo1));
    const double a = Median(ours), b = Median(peer), c = Median(steps);
    std::printf("paste order 50 at the first prompt: %.1f ms (median of %d)\n", a, Rounds);
    std::printf("its 5,203 lines into an empty pane: %.1f ms (median of %d)\n", b, Rounds);
    std::printf("ratio: %.2f (goal: at most 1.5)\n", a / b);
    std::printf("the same paste with the steps: %.1f ms (median of %d), %d lines\n", c, Rounds, Lines(form.Memo1));
    const double perPlain = a * 1e3 / plainCharacters, perSteps = c * 1e3 / stepCharacters;
    std::printf("per 1,000 characters: %.2f ms with the steps, %.2f ms without (%.0f and %.0f characters)\n",
                perSteps, perPlain, stepCharacters, plainCharacters);
    std::printf("ratio: %.2f (goal: at most 1)\n", perSteps / perPlain);
    std::printf("longest without answering: %.1f ms with the steps, %.1f ms without (medians)\n", Median(stepTurns),
                Median(plainTurns));
    return 0;
}
