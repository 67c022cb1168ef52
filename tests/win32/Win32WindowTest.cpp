// The Win32 form from inside, in the X server the window test starts: its
// settings as the form describes them, the pane's append, its filling a turn
// at a time and its colours, the separator read again when the regional settings change, the pane's menu, and
// runs whose prompts are answered from inside: the exact section after them,
// Enter on a focused button, the keypad's decimal key. Then the files the user
// chooses, through Windows' dialogs answered from inside: a system opened,
// dropped or refused, the transcript saved, a failed save.

#include "frontend/EliminationOptionsTexts.h"
#include "frontend/ErrorReport.h"
#include "frontend/Help.h"
#include "frontend/SystemFile.h"
#include "win32/ChosenFile.h"
#include "win32/EliminationOptionsDialog.h"
#include "win32/HelpWindow.h"
#include "win32/MessageBoxes.h"
#include "win32/PaneLines.h"
#include "win32/Resources.h"
#include "win32/Unit1.h"
#include "win32/Utf16.h"
#include "win32/WindowText.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <commdlg.h>
#include <oleacc.h>
#include <shlobj.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <exception>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

RECT Bounds(HWND control)
{
    RECT r{};
    GetWindowRect(control, &r);
    MapWindowPoints(nullptr, GetParent(control), reinterpret_cast<POINT*>(&r), 2);
    return r;
}

std::string Text(HWND window) { return Utf8(WindowText(window)); }

// What a screen reader names window by, through Active Accessibility;
// nothing when it gives no object or no name.
std::optional<std::wstring> AccessibleNameOf(HWND window)
{
    IAccessible* accessible = nullptr;
    if (AccessibleObjectFromWindow(window, static_cast<DWORD>(OBJID_CLIENT), IID_IAccessible,
                                   reinterpret_cast<void**>(&accessible)) != S_OK)
        return std::nullopt;
    VARIANT self{};
    self.vt = VT_I4;
    self.lVal = CHILDID_SELF;
    BSTR name = nullptr;
    std::optional<std::wstring> result;
    if (accessible->get_accName(self, &name) == S_OK)
        result = std::wstring(name ? name : L"");
    SysFreeString(name);
    accessible->Release();
    return result;
}

LOGFONTW FontOf(HWND control)
{
    LOGFONTW font{};
    GetObjectW(reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0)), sizeof font, &font);
    return font;
}

// The decimal symbol and the window-text colour are the session's, not the
// form's: a test that changes them has them back even when a check fails.
class Win32WindowTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED); }
    void SetUp() override
    {
        // The last test's form, closed, asked the loop to end: a prompt's loop
        // would end at once.
        MSG quit;
        while (PeekMessageW(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE)) {
        }
        GetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, savedDecimal_, 8);
        savedWindowText_ = GetSysColor(COLOR_WINDOWTEXT);
    }
    void TearDown() override
    {
        SetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, savedDecimal_);
        const int element = COLOR_WINDOWTEXT;
        SetSysColors(1, &element, &savedWindowText_);
    }
    TForm1 form{SW_SHOWNORMAL};

private:
    wchar_t savedDecimal_[8] = {};
    COLORREF savedWindowText_ = 0;
};

TEST_F(Win32WindowTest, TheFormAsItsDescriptionSays)
{
    EXPECT_EQ(Text(form.Handle), "M\u00e9todo de Gauss com Pivoteamneto");
    RECT client{};
    GetClientRect(form.Handle, &client);
    EXPECT_EQ(client.right, 824);
    EXPECT_EQ(client.bottom, 501);
    const auto style = GetWindowLongW(form.Handle, GWL_STYLE);
    for (const LONG bit : {WS_THICKFRAME, WS_SYSMENU, WS_MINIMIZEBOX, WS_MAXIMIZEBOX, WS_CAPTION})
        EXPECT_EQ(style & bit, bit) << bit;
    EXPECT_FALSE(IsZoomed(form.Handle) || IsIconic(form.Handle));

    struct TBounds {
        HWND control;
        LONG left, top, width, height;
        const char* text;
    };
    for (const TBounds& b : {TBounds{form.Memo1, 0, 0, 537, 497, ""}, TBounds{form.Button1, 600, 16, 185, 57, "Limpar"},
                             TBounds{form.Button2, 600, 104, 185, 57, "Executar"}}) {
        SCOPED_TRACE(b.text);
        const RECT r = Bounds(b.control);
        EXPECT_EQ(r.left, b.left);
        EXPECT_EQ(r.top, b.top);
        EXPECT_EQ(r.right - r.left, b.width);
        EXPECT_EQ(r.bottom - r.top, b.height);
        EXPECT_EQ(Text(b.control), b.text);
    }
}

TEST_F(Win32WindowTest, ThePaneWrapsWithoutScrollBarsAndIsEditable)
{
    const auto style = GetWindowLongW(form.Memo1, GWL_STYLE);
    EXPECT_TRUE(style & ES_MULTILINE);
    EXPECT_FALSE(style & (WS_VSCROLL | WS_HSCROLL | ES_AUTOHSCROLL | ES_READONLY));
    const LOGFONTW pane = FontOf(form.Memo1);
    EXPECT_EQ(std::wstring(pane.lfFaceName), L"Times New Roman");
    EXPECT_EQ(pane.lfHeight, -16);
    EXPECT_EQ(pane.lfCharSet, ANSI_CHARSET);
    const LOGFONTW button = FontOf(form.Button2);
    EXPECT_EQ(std::wstring(button.lfFaceName), L"Tahoma");
    EXPECT_EQ(button.lfHeight, -11);
}

// A screen reader names the pane as the Qt window's: "Transcrição".
TEST_F(Win32WindowTest, ThePanesAccessibleName)
{
    if (GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "wine_get_version"))
        GTEST_SKIP() << "wine's accessibility names an edit control by its text and reads no annotation";
    EXPECT_EQ(AccessibleNameOf(form.Memo1), L"Transcri\u00e7\u00e3o");
}

TEST_F(Win32WindowTest, TabOrderPaneLimparExecutarAndNoDefaultButton)
{
    EXPECT_EQ(GetNextDlgTabItem(form.Handle, form.Memo1, FALSE), form.Button1);
    EXPECT_EQ(GetNextDlgTabItem(form.Handle, form.Button1, FALSE), form.Button2);
    EXPECT_EQ(GetNextDlgTabItem(form.Handle, form.Button2, FALSE), form.Memo1);
    for (HWND button : {form.Button1, form.Button2})
        EXPECT_EQ(GetWindowLongW(button, GWL_STYLE) & BS_TYPEMASK, BS_PUSHBUTTON);
    // A Tab in the pane moves on rather than typing a tab.
    EXPECT_FALSE(SendMessageW(form.Memo1, WM_GETDLGCODE, VK_TAB, 0) & (DLGC_WANTTAB | DLGC_WANTALLKEYS));
}

TEST_F(Win32WindowTest, ThePaneIsLimeOnTheWindowTextColourWhenReadable)
{
    struct TCase {
        const char* name;
        std::optional<COLORREF> windowText; // none: the session's default, black
        COLORREF background;
    };
    for (const TCase& c : {TCase{"the default black", std::nullopt, RGB(0, 0, 0)},
                           TCase{"a dark theme's light grey", RGB(192, 192, 192), RGB(0, 0, 0)},
                           TCase{"a readable navy stays", RGB(0, 0, 128), RGB(0, 0, 128)}}) {
        SCOPED_TRACE(c.name);
        if (c.windowText) {
            const int element = COLOR_WINDOWTEXT;
            SetSysColors(1, &element, &*c.windowText);
            SendMessageW(form.Handle, WM_SYSCOLORCHANGE, 0, 0);
        }
        HDC dc = CreateCompatibleDC(nullptr);
        SendMessageW(form.Handle, WM_CTLCOLOREDIT, reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(form.Memo1));
        EXPECT_EQ(GetTextColor(dc), RGB(0, 255, 0));
        EXPECT_EQ(GetBkColor(dc), c.background);
        DeleteDC(dc);
    }
}

TEST_F(Win32WindowTest, AppendedLinesFollowWhatIsThere)
{
    struct TCase {
        const wchar_t* before;
        const char* after;
    };
    for (const TCase& c : {TCase{L"", "x\r\ny"}, TCase{L"typed", "typed\r\nx\r\ny"},
                           TCase{L"typed\r\n", "typed\r\nx\r\ny"}, TCase{L"typed\r\n\r\n", "typed\r\n\r\nx\r\ny"}}) {
        SetWindowTextW(form.Memo1, c.before);
        AppendLines(form.Memo1, {"x", "y"});
        EXPECT_EQ(Text(form.Memo1), c.after);
    }
    form.Button1Click();
    EXPECT_EQ(Text(form.Memo1), "");
}

// Words are what blanks separate: the pane wraps a long row before the word
// that would cross its edge, and never inside one.
TEST_F(Win32WindowTest, ThePaneWrapsBetweenWords)
{
    std::wstring text = L"ab  cd\tef";
    struct TCase {
        int code, current, expected;
    };
    for (const TCase& c : {TCase{WB_LEFT, 9, 7}, TCase{WB_LEFT, 7, 4}, TCase{WB_LEFT, 5, 4}, TCase{WB_LEFT, 4, 0},
                           TCase{WB_LEFT, 3, 0}, TCase{WB_LEFT, 0, 0}, TCase{WB_RIGHT, 0, 4}, TCase{WB_RIGHT, 2, 4},
                           TCase{WB_RIGHT, 4, 7}, TCase{WB_RIGHT, 7, 9}, TCase{WB_ISDELIMITER, 2, 1},
                           TCase{WB_ISDELIMITER, 6, 1}, TCase{WB_ISDELIMITER, 1, 0}})
        EXPECT_EQ(PaneWordBreak(text.data(), c.current, static_cast<int>(text.size()), c.code), c.expected)
            << c.code << " " << c.current;

    std::wstring row = L"L1:";
    while (row.size() < 1000)
        row += L"  -0.571428571428571";
    SetWindowTextW(form.Memo1, row.c_str());
    const auto lines = SendMessageW(form.Memo1, EM_GETLINECOUNT, 0, 0);
    EXPECT_GT(lines, 5);
    for (WPARAM k = 1; k < static_cast<WPARAM>(lines); ++k) {
        const auto start = static_cast<std::size_t>(SendMessageW(form.Memo1, EM_LINEINDEX, k, 0));
        EXPECT_TRUE(row[start - 1] == L' ' && row[start] == L'-') << "line " << k << " starts at " << start;
    }
}

// Fed a line a turn, blocks end as AppendLines leaves them, in the order they
// came, whatever the pane held and wherever a turn ends (after an empty line
// too); a feed dropped appends nothing more, and one finished everything.
TEST_F(Win32WindowTest, ThePaneFeedEndsAsOneAppendPerBlock)
{
    const std::vector<std::string> first = {"a", "", "bb", "", "", "c", ""}, second = {"", "d"};
    for (const wchar_t* before : {L"", L"typed", L"typed\r\n", L"typed\r\n\r\n"}) {
        SetWindowTextW(form.Memo1, before);
        AppendLines(form.Memo1, first);
        AppendLines(form.Memo1, second);
        const std::string whole = Text(form.Memo1);

        SetWindowTextW(form.Memo1, before);
        int wakes = 0;
        TPaneFeed feed([&] { ++wakes; }, 1, std::chrono::milliseconds(0));
        feed.Add(form.Memo1, first);
        EXPECT_TRUE(feed.Filling());
        EXPECT_EQ(wakes, 1);
        const std::string firstTurn = Text(form.Memo1);
        feed.Add(form.Memo1, second); // behind the first block, not yet
        EXPECT_EQ(Text(form.Memo1), firstTurn);
        for (int turn = 0; feed.Filling() && turn < 20; ++turn)
            feed.Continue(form.Memo1);
        EXPECT_FALSE(feed.Filling());
        EXPECT_EQ(wakes, 8); // after each turn but the last
        EXPECT_EQ(Text(form.Memo1), whole);

        SetWindowTextW(form.Memo1, before);
        feed.Add(form.Memo1, first);
        feed.Drop();
        feed.Continue(form.Memo1);
        EXPECT_FALSE(feed.Filling());
        EXPECT_EQ(Text(form.Memo1), firstTurn);

        SetWindowTextW(form.Memo1, before);
        feed.Add(form.Memo1, first);
        feed.Add(form.Memo1, second);
        feed.Finish(form.Memo1);
        EXPECT_FALSE(feed.Filling());
        EXPECT_EQ(Text(form.Memo1), whole);
    }
}

TEST_F(Win32WindowTest, TheSeparatorIsReadAgainWhenTheRegionalSettingsChange)
{
    SetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, L",");
    SendMessageW(form.Handle, WM_SETTINGCHANGE, 0, reinterpret_cast<LPARAM>(L"intl"));
    EXPECT_EQ(form.DecimalSeparator(), ",");
    // Another setting's change leaves it.
    SetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, L".");
    SendMessageW(form.Handle, WM_SETTINGCHANGE, 0, reinterpret_cast<LPARAM>(L"WindowMetrics"));
    EXPECT_EQ(form.DecimalSeparator(), ",");
    SendMessageW(form.Handle, WM_SETTINGCHANGE, 0, reinterpret_cast<LPARAM>(L"intl"));
    EXPECT_EQ(form.DecimalSeparator(), ".");
}

// The pane's context menu as a screen reader and the user see it, from inside:
// read while it is open (a timer runs in the menu's own loop), then closed or
// chosen from the keyboard.
struct TMenuSeen {
    std::vector<std::string> items; // "-" a separator; "[x] " or "[ ] " before a checkable one
};
TMenuSeen* menuSeen = nullptr;
int moves = 0; // Down keys (Up when negative) and Enter; 0: closed unchosen

void CALLBACK ReadMenu(HWND, UINT, UINT_PTR timer, DWORD)
{
    HWND window = FindWindowW(L"#32768", nullptr);
    if (!window || !IsWindowVisible(window))
        return;
    KillTimer(nullptr, timer);
    auto menu = reinterpret_cast<HMENU>(SendMessageW(window, 0x01E1 /* MN_GETHMENU */, 0, 0));
    for (int k = 0; k < GetMenuItemCount(menu); ++k) {
        wchar_t text[64] = {};
        GetMenuStringW(menu, static_cast<UINT>(k), text, 64, MF_BYPOSITION);
        const UINT state = GetMenuState(menu, static_cast<UINT>(k), MF_BYPOSITION);
        std::string item = state & MF_SEPARATOR ? "-" : Utf8(text);
        if (item == "Mostrar as etapas" || item == "Comparar com a aritm\u00e9tica exata")
            item = (state & MF_CHECKED ? "[x] " : "[ ] ") + item;
        menuSeen->items.push_back(item);
    }
    if (moves == 0) {
        EndMenu();
        return;
    }
    for (int k = 0; k < std::abs(moves); ++k)
        PostMessageW(window, WM_KEYDOWN, moves > 0 ? VK_DOWN : VK_UP, 0);
    PostMessageW(window, WM_KEYDOWN, VK_RETURN, 0);
}

// choose: as moves; from none chosen, Up is the last item.
TMenuSeen OpenPaneMenu(HWND pane, LPARAM at, int choose)
{
    TMenuSeen seen;
    menuSeen = &seen;
    moves = choose;
    SetTimer(nullptr, 0, 10, ReadMenu);
    SendMessageW(pane, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(pane), at);
    menuSeen = nullptr;
    return seen;
}

constexpr char StepsItem[] = "Mostrar as etapas", ExactItem[] = "Comparar com a aritm\u00e9tica exata";
// The last items, as Up reaches them from none chosen ("Ajuda", the last, at -1).
constexpr int StepsMoves = -4, ExactMoves = -3, EliminationOptionsMoves = -2;

std::vector<std::string> MenuItems(bool steps, bool exact)
{
    const auto check = [](bool on, const char* item) { return (on ? "[x] " : "[ ] ") + std::string(item); };
    return {"Copiar",
            "Selecionar tudo",
            "-",
            "Abrir um sistema...\tCtrl+O",
            "Salvar a transcri\u00e7\u00e3o...\tCtrl+S",
            "-",
            check(steps, StepsItem),
            check(exact, ExactItem),
            std::string(EliminationOptionsItemText),
            "-",
            "Ajuda\tF1"};
}

TEST_F(Win32WindowTest, ThePanesMenuCopiesSelectsAllAndTurnsTheViewsOnAndOff)
{
    // Off at start.
    EXPECT_FALSE(form.RunOptions.showSteps);
    EXPECT_FALSE(form.RunOptions.compareExact);
    SetWindowTextW(form.Memo1, L"typed");
    POINT centre{100, 100};
    ClientToScreen(form.Memo1, &centre);
    // A right click's position, and the keyboard's -1.
    for (const LPARAM at : {MAKELPARAM(centre.x, centre.y), LPARAM(-1)})
        EXPECT_EQ(OpenPaneMenu(form.Memo1, at, 0).items, MenuItems(false, false));
    EXPECT_FALSE(form.RunOptions.showSteps);
    EXPECT_FALSE(form.RunOptions.compareExact);

    // Each item flips its own view only, and shows it checked while on.
    EXPECT_EQ(OpenPaneMenu(form.Memo1, -1, StepsMoves).items, MenuItems(false, false));
    EXPECT_TRUE(form.RunOptions.showSteps);
    EXPECT_FALSE(form.RunOptions.compareExact);
    EXPECT_EQ(OpenPaneMenu(form.Memo1, -1, ExactMoves).items, MenuItems(true, false));
    EXPECT_TRUE(form.RunOptions.showSteps);
    EXPECT_TRUE(form.RunOptions.compareExact);
    EXPECT_EQ(OpenPaneMenu(form.Memo1, -1, StepsMoves).items, MenuItems(true, true));
    EXPECT_FALSE(form.RunOptions.showSteps);
    EXPECT_TRUE(form.RunOptions.compareExact);
    EXPECT_EQ(OpenPaneMenu(form.Memo1, -1, 0).items, MenuItems(false, true));
    EXPECT_EQ(OpenPaneMenu(form.Memo1, -1, ExactMoves).items, MenuItems(false, true));
    EXPECT_FALSE(form.RunOptions.compareExact);

    // "Selecionar tudo", then "Copiar" (the first item, enabled once there is a selection).
    OpenPaneMenu(form.Memo1, -1, 2);
    DWORD start = 1, end = 0;
    SendMessageW(form.Memo1, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    EXPECT_EQ(start, 0u);
    EXPECT_EQ(end, 5u);
    OpenPaneMenu(form.Memo1, -1, 1);
    std::wstring copied;
    if (OpenClipboard(nullptr)) {
        if (HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
            copied = static_cast<const wchar_t*>(GlobalLock(data));
            GlobalUnlock(data);
        }
        CloseClipboard();
    }
    EXPECT_EQ(copied, L"typed");
}

// A run's prompts answered from inside, as a user would: a timer in each
// prompt's own loop finds it open, types the next answer and presses OK.
// Message boxes are read and closed.
struct TPromptScript {
    explicit TPromptScript(std::vector<std::string> given) : answers(std::move(given)) {}
    std::vector<std::string> answers;
    // Types an answer into the prompt's box; by default its whole text is set.
    std::function<void(HWND edit, const std::string& answer)> type;
    std::size_t next = 0;
    std::vector<std::string> typed; // the box's text when OK was pressed
    std::vector<std::string> boxes;
    // What each file dialog, in turn, is given in its name box before OK;
    // an empty one, or none left, cancels it.
    std::vector<std::wstring> files;
    std::size_t nextFile = 0;
    std::vector<std::string> fileDialogs; // the name box's text as each dialog opened
    std::vector<std::string> fileFolders; // and the folder it showed
    // Called as each prompt opens, before it is answered: its number from 0.
    std::function<void(std::size_t)> atPrompt;
    std::size_t prompts = 0;
};
TPromptScript* script = nullptr;

// The file name's box of Windows' file dialogs (cmb13), or of older ones (edt1).
HWND FileNameBox(HWND dialog)
{
    HWND box = GetDlgItem(dialog, 0x047c);
    return box ? box : GetDlgItem(dialog, 0x0480);
}

BOOL CALLBACK FindDialog(HWND window, LPARAM found)
{
    wchar_t className[16] = {};
    GetClassNameW(window, className, 16);
    if (IsWindowVisible(window) && std::wstring_view(className) == L"#32770") {
        *reinterpret_cast<HWND*>(found) = window;
        return FALSE;
    }
    return TRUE;
}

void CALLBACK AnswerPrompt(HWND, UINT, UINT_PTR, DWORD)
{
    HWND dialog = nullptr;
    EnumThreadWindows(GetCurrentThreadId(), FindDialog, reinterpret_cast<LPARAM>(&dialog));
    if (!dialog || !script)
        return;
    if (HWND name = FileNameBox(dialog)) {
        script->fileDialogs.push_back(Text(name));
        wchar_t folder[MAX_PATH] = {};
        SendMessageW(dialog, CDM_GETFOLDERPATH, MAX_PATH, reinterpret_cast<LPARAM>(folder));
        script->fileFolders.push_back(Utf8(folder));
        const std::size_t k = script->nextFile++;
        if (k >= script->files.size() || script->files[k].empty()) {
            SendMessageW(dialog, WM_COMMAND, IDCANCEL, 0);
            return;
        }
        SetWindowTextW(name, script->files[k].c_str());
        SendMessageW(dialog, WM_COMMAND, IDOK, 0);
        return;
    }
    HWND edit = GetDlgItem(dialog, IDC_PROMPT_EDIT);
    if (!edit) {
        script->boxes.push_back(Text(GetDlgItem(dialog, 0xffff)));
        SendMessageW(dialog, WM_COMMAND, IDOK, 0);
        return;
    }
    if (script->atPrompt)
        script->atPrompt(script->prompts);
    ++script->prompts;
    if (script->next == script->answers.size()) {
        SendMessageW(dialog, WM_COMMAND, IDCANCEL, 0);
        return;
    }
    const std::string& answer = script->answers[script->next++];
    if (script->type)
        script->type(edit, answer);
    else
        SetWindowTextW(edit, Utf16(answer).c_str());
    script->typed.push_back(Text(edit));
    SendMessageW(dialog, WM_COMMAND, IDOK, 0);
}

// What the form does (a click, a key, a menu item) with its dialogs answered by s.
template <class Action>
void Answered(TPromptScript& s, Action action)
{
    script = &s;
    const UINT_PTR timer = SetTimer(nullptr, 0, 5, AnswerPrompt);
    action();
    KillTimer(nullptr, timer);
    script = nullptr;
}

// One click of "Executar" answered by s.
void AnswerRun(TForm1& form, TPromptScript& s)
{
    Answered(s, [&] { EXPECT_NO_THROW(form.Button2Click()); });
}

// Dispatches the thread's messages until done() holds; false after a minute
// without (a guard against a hang, not a measure).
template <class Done>
bool DispatchUntil(Done done)
{
    const ULONGLONG start = GetTickCount64();
    while (!done()) {
        if (GetTickCount64() - start > 60000)
            return false;
        MSG message;
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
    }
    return true;
}

bool ComparisonPosted(const TForm1& form)
{
    MSG message;
    return PeekMessageW(&message, form.Handle, TForm1::ComparisonReadyMessage, TForm1::ComparisonReadyMessage,
                        PM_NOREMOVE) != 0;
}

// Waits, dispatching nothing, until the section is ready and its message waits
// in the queue; false after a minute without.
bool WaitUntilPosted(const TForm1& form)
{
    const ULONGLONG start = GetTickCount64();
    while (!ComparisonPosted(form)) {
        if (GetTickCount64() - start > 60000)
            return false;
        Sleep(1);
    }
    return true;
}

std::string Joined(const std::vector<std::string>& lines)
{
    std::string text;
    for (std::size_t k = 0; k < lines.size(); ++k)
        text.append(k == 0 ? "" : "\r\n").append(lines[k]);
    return text;
}

const std::vector<std::string> TwoByTwo = {"2", "2", "1", "1", "3", "0.3", "0.1"};
const std::vector<std::string> TwoByTwoSection = {"",
                                                  "Em aritm\u00e9tica exata, com os valores digitados:",
                                                  "x[1]= 0.16",
                                                  "x[2]= -0.02",
                                                  "Erro de cada x calculado (calculado - exato):",
                                                  "x[1]: 3.33066907387547E-18",
                                                  "x[2]: 3.05311331771918E-18"};

// The run's lines are in the pane when the click returns; the section comes
// after them once the message loop runs again.
TEST_F(Win32WindowTest, TheExactSectionFollowsTheRunsLines)
{
    SetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, L".");
    SendMessageW(form.Handle, WM_SETTINGCHANGE, 0, reinterpret_cast<LPARAM>(L"intl"));
    OpenPaneMenu(form.Memo1, -1, ExactMoves);
    ASSERT_TRUE(form.RunOptions.compareExact);
    TPromptScript answers{TwoByTwo};
    AnswerRun(form, answers);
    const std::string run = Text(form.Memo1);
    EXPECT_EQ(run.substr(run.rfind("\r\n") + 2), "x[2]= -0.02");
    ASSERT_TRUE(DispatchUntil([&] { return Text(form.Memo1) != run; }));
    EXPECT_EQ(Text(form.Memo1), run + "\r\n" + Joined(TwoByTwoSection));

    // Off again, the next run has no section.
    OpenPaneMenu(form.Memo1, -1, ExactMoves);
    form.Button1Click();
    TPromptScript again{TwoByTwo};
    AnswerRun(form, again);
    EXPECT_EQ(Text(form.Memo1), run);
}

// A section still to come goes with the pane's text ("Limpar") and with the run
// it belongs to (another run starts): it is never appended to what follows.
TEST_F(Win32WindowTest, LimparOrANewRunDropsASectionStillToCome)
{
    SetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, L".");
    SendMessageW(form.Handle, WM_SETTINGCHANGE, 0, reinterpret_cast<LPARAM>(L"intl"));
    form.RunOptions.compareExact = true;
    TPromptScript first{TwoByTwo};
    AnswerRun(form, first);
    // Ready, and not yet taken.
    ASSERT_TRUE(WaitUntilPosted(form));
    form.Button1Click();
    DispatchUntil([&] { return !ComparisonPosted(form); });
    EXPECT_EQ(Text(form.Memo1), "");

    TPromptScript second{TwoByTwo};
    AnswerRun(form, second);
    const std::string run = Text(form.Memo1);
    ASSERT_TRUE(WaitUntilPosted(form));
    // The third run's first prompt runs a message loop of its own: the second
    // run's section must not arrive there. Cancelled, it ends the run.
    form.RunOptions.compareExact = false;
    TPromptScript third{std::vector<std::string>{}};
    script = &third;
    const UINT_PTR timer = SetTimer(nullptr, 0, 5, AnswerPrompt);
    EXPECT_THROW(form.Button2Click(), std::exception);
    KillTimer(nullptr, timer);
    script = nullptr;
    DispatchUntil([&] { return !ComparisonPosted(form); });
    EXPECT_EQ(Text(form.Memo1), run);
}

// The keypad's decimal key types the run's separator whatever the layout gives
// for it: the key as a layout sends it, WM_KEYDOWN with VK_DECIMAL, then the
// layout's character.
TEST_F(Win32WindowTest, TheKeypadsDecimalKeyTypesTheSeparatorUnderEitherLayout)
{
    struct TCase {
        const wchar_t* setting;
        wchar_t keypad; // what the layout's keypad key gives
        const char* typed;
    };
    for (const TCase& c : {TCase{L".", L',', "-1.5"}, TCase{L".", L'.', "-1.5"}, TCase{L",", L'.', "-1,5"},
                           TCase{L",", L',', "-1,5"}}) {
        SCOPED_TRACE(Utf8(c.setting) + " with the keypad's " + Utf8(std::wstring(1, c.keypad)));
        SetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, c.setting);
        SendMessageW(form.Handle, WM_SETTINGCHANGE, 0, reinterpret_cast<LPARAM>(L"intl"));
        TPromptScript keys{{"1", "-1.5", "3"}};
        keys.type = [&](HWND edit, const std::string& answer) {
            for (const char k : answer) {
                if (k == '.') {
                    // The scan code of the keypad's Del key, which the decimal key shares.
                    const LPARAM key = 1 | (0x53 << 16);
                    SendMessageW(edit, WM_KEYDOWN, VK_DECIMAL, key);
                    SendMessageW(edit, WM_CHAR, c.keypad, key);
                    SendMessageW(edit, WM_KEYUP, VK_DECIMAL, key | (3 << 30));
                } else {
                    SendMessageW(edit, WM_CHAR, static_cast<WPARAM>(k), 1);
                }
            }
        };
        form.Button1Click();
        AnswerRun(form, keys);
        EXPECT_EQ(keys.typed, (std::vector<std::string>{"1", c.typed, "3"}));
        // The digit after the separator: no key is taken for the separator but the decimal key's.
        EXPECT_TRUE(keys.boxes.empty()) << keys.boxes.front();
    }
}

// Enter on a button that has the focus without being the default one (a press
// released off it leaves it so): the dialog manager sends IDOK, which presses it.
TEST_F(Win32WindowTest, EnterOnAFocusedButtonPressesIt)
{
    struct TCase {
        HWND* button;
        const char* name;
    };
    for (const TCase& c : {TCase{&form.Button1, "Limpar"}, TCase{&form.Button2, "Executar"}}) {
        SCOPED_TRACE(c.name);
        SetWindowTextW(form.Memo1, L"typed");
        SetFocus(*c.button);
        ASSERT_EQ(GetFocus(), *c.button);
        // "Executar"'s run ends at its first prompt, cancelled.
        TPromptScript none{std::vector<std::string>{}};
        script = &none;
        const UINT_PTR timer = SetTimer(nullptr, 0, 5, AnswerPrompt);
        MSG enter{*c.button, WM_KEYDOWN, VK_RETURN, 1, 0, {}};
        EXPECT_TRUE(form.PreTranslate(enter));
        KillTimer(nullptr, timer);
        script = nullptr;
        EXPECT_EQ(Text(form.Memo1), c.button == &form.Button1 ? "" : "typed");
        EXPECT_EQ(none.boxes.size(), c.button == &form.Button1 ? 0u : 1u);
    }
}

// The elimination options' dialog, opened from the pane's menu and turned from
// inside by a timer in its own loop, with keys as its loop hands them to the
// dialog manager. turn must close the dialog.
std::function<void(HWND)> optionsTurn;

BOOL CALLBACK FindOptionsDialog(HWND window, LPARAM found)
{
    if (IsWindowVisible(window) && GetDlgItem(window, IDC_X87)) {
        *reinterpret_cast<HWND*>(found) = window;
        return FALSE;
    }
    return TRUE;
}

HWND OptionsDialog()
{
    HWND dialog = nullptr;
    EnumThreadWindows(GetCurrentThreadId(), FindOptionsDialog, reinterpret_cast<LPARAM>(&dialog));
    return dialog;
}

void CALLBACK TurnOptionsDialog(HWND, UINT, UINT_PTR timer, DWORD)
{
    HWND dialog = OptionsDialog();
    if (!dialog || !optionsTurn)
        return;
    KillTimer(nullptr, timer);
    std::exchange(optionsTurn, {})(dialog);
    // What the turn posted (the close box's IDCANCEL), as the dialog's loop would.
    MSG message;
    while (OptionsDialog() == dialog && PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE))
        if (!IsDialogMessageW(dialog, &message)) {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
    if (OptionsDialog() == dialog) {
        ADD_FAILURE() << "the dialog stays open";
        EndDialog(dialog, IDCANCEL);
    }
}

void ChooseOptions(TForm1& form, std::function<void(HWND)> turn)
{
    optionsTurn = std::move(turn);
    const UINT_PTR timer = SetTimer(nullptr, 0, 5, TurnOptionsDialog);
    OpenPaneMenu(form.Memo1, -1, EliminationOptionsMoves);
    KillTimer(nullptr, timer);
    EXPECT_FALSE(optionsTurn) << "no dialog opened";
    optionsTurn = {};
}

// A key pressed and released in the dialog, Shift held for a negative one.
void Press(HWND dialog, int key)
{
    BYTE saved[256] = {}, keys[256] = {};
    GetKeyboardState(saved);
    std::copy(std::begin(saved), std::end(saved), keys);
    keys[VK_SHIFT] = key < 0 ? 0x80 : 0;
    SetKeyboardState(keys);
    for (const UINT message : {WM_KEYDOWN, WM_KEYUP}) {
        MSG m{GetFocus(), message, static_cast<WPARAM>(std::abs(key)), message == WM_KEYUP ? LPARAM(3) << 30 : 1, 0, {}};
        // Once the dialog has ended nothing of it has the focus.
        if (m.hwnd && IsChild(dialog, m.hwnd))
            IsDialogMessageW(dialog, &m);
    }
    SetKeyboardState(saved);
}

// Characters typed into the box for t over its whole text.
void TypeDigits(HWND dialog, const std::string& text)
{
    HWND box = GetDlgItem(dialog, IDC_DIGITS_EDIT);
    SetFocus(box);
    SendMessageW(box, EM_SETSEL, 0, -1);
    MSG back{box, WM_CHAR, VK_BACK, 1, 0, {}};
    IsDialogMessageW(dialog, &back);
    for (const char c : text) {
        MSG m{box, WM_CHAR, static_cast<WPARAM>(c), 1, 0, {}};
        IsDialogMessageW(dialog, &m);
    }
}

// The dialog in a line: the chosen button of each group, t, the rounding's
// (in parentheses while they are disabled), then the focus.
std::string Shown(HWND dialog)
{
    struct TName {
        int id;
        const char* name;
    };
    static constexpr TName Names[] = {{IDC_X87, "x87"},         {IDC_BINARY64, "binary64"}, {IDC_DECIMAL, "decimal"},
                                      {IDC_DIGITS_EDIT, "t"},   {IDC_ROUNDING, "rounding"}, {IDC_CHOPPING, "chopping"},
                                      {IDC_PAIRS, "pares"},     {IDC_PARTIAL, "parcial"},   {IDC_SCALED, "escala"},
                                      {IDC_COMPLETE, "total"},  {IDC_NO_PIVOTING, "nenhum"}, {IDOK, "OK"},
                                      {IDCANCEL, "Cancelar"}};
    const auto checked = [&](int first, int last) {
        std::string names;
        for (const TName& n : Names)
            if (n.id >= first && n.id <= last && IsDlgButtonChecked(dialog, n.id) == BST_CHECKED)
                names += (names.empty() ? "" : "+") + std::string(n.name);
        return names;
    };
    const bool decimal = IsWindowEnabled(GetDlgItem(dialog, IDC_DIGITS_EDIT));
    std::string shown = checked(IDC_X87, IDC_DECIMAL) + (decimal ? " " : " (") + Text(GetDlgItem(dialog, IDC_DIGITS_EDIT)) +
                        " " + checked(IDC_ROUNDING, IDC_CHOPPING) + (decimal ? " " : ") ") +
                        checked(IDC_PAIRS, IDC_NO_PIVOTING) + " @";
    const int focus = GetDlgCtrlID(GetFocus());
    for (const TName& n : Names)
        if (n.id == focus)
            return shown + n.name;
    return shown + std::to_string(focus);
}

// Tab goes from group to group, to the chosen button of each, and skips what
// is disabled; the arrows choose within a group, round its ends, and step t.
TEST_F(Win32WindowTest, KeysTurnTheEliminationOptionsAsWindowsUsersExpect)
{
    struct TKey {
        int key; // negative: with Shift
        const char* shown;
    };
    static constexpr TKey Keys[] = {
        {0, "x87 (4 rounding) pares @x87"},
        {VK_TAB, "x87 (4 rounding) pares @pares"},
        {VK_DOWN, "x87 (4 rounding) parcial @parcial"},
        {-VK_TAB, "x87 (4 rounding) parcial @x87"},
        {VK_DOWN, "binary64 (4 rounding) parcial @binary64"},
        {VK_DOWN, "decimal 4 rounding parcial @decimal"},
        {VK_TAB, "decimal 4 rounding parcial @t"},
        {VK_UP, "decimal 5 rounding parcial @t"},
        {VK_DOWN, "decimal 4 rounding parcial @t"},
        {VK_DOWN, "decimal 3 rounding parcial @t"},
        {VK_TAB, "decimal 3 rounding parcial @rounding"},
        {VK_DOWN, "decimal 3 chopping parcial @chopping"},
        {VK_DOWN, "decimal 3 rounding parcial @rounding"},
        {VK_UP, "decimal 3 chopping parcial @chopping"},
        {VK_TAB, "decimal 3 chopping parcial @parcial"},
        {VK_DOWN, "decimal 3 chopping escala @escala"},
        {VK_DOWN, "decimal 3 chopping total @total"},
        {VK_DOWN, "decimal 3 chopping nenhum @nenhum"},
        {VK_DOWN, "decimal 3 chopping pares @pares"},
        {VK_UP, "decimal 3 chopping nenhum @nenhum"},
        {VK_TAB, "decimal 3 chopping nenhum @OK"},
        {VK_TAB, "decimal 3 chopping nenhum @Cancelar"},
        {VK_TAB, "decimal 3 chopping nenhum @decimal"},
        {VK_UP, "binary64 (3 chopping) nenhum @binary64"},
        {VK_TAB, "binary64 (3 chopping) nenhum @nenhum"},
        {-VK_TAB, "binary64 (3 chopping) nenhum @binary64"},
        {VK_DOWN, "decimal 3 chopping nenhum @decimal"},
        {-VK_TAB, "decimal 3 chopping nenhum @Cancelar"},
        {-VK_TAB, "decimal 3 chopping nenhum @OK"},
    };
    ChooseOptions(form, [](HWND dialog) {
        EXPECT_EQ(Text(dialog), EliminationOptionsTitle);
        for (const TKey& k : Keys) {
            if (k.key != 0)
                Press(dialog, k.key);
            EXPECT_EQ(Shown(dialog), k.shown) << "after key " << k.key;
        }
        Press(dialog, VK_RETURN);
    });
    EXPECT_EQ(form.RunOptions.arithmetic, (TArithmeticChoice{TArithmeticKind::Decimal, 3, true}));
    EXPECT_EQ(form.RunOptions.pivoting, TPivoting::None);
    // The views are the menu's own.
    EXPECT_FALSE(form.RunOptions.showSteps || form.RunOptions.compareExact);

    // Opened again, the dialog shows the choice; Enter on the chosen pivoting takes it as it is.
    ChooseOptions(form, [](HWND dialog) {
        EXPECT_EQ(Shown(dialog), "decimal 3 chopping nenhum @decimal");
        Press(dialog, VK_RETURN);
    });
    EXPECT_EQ(form.RunOptions.arithmetic, (TArithmeticChoice{TArithmeticKind::Decimal, 3, true}));
}

// A course's exercise: in four-digit rounding, without pivoting x1 = 12,5 and
// x2 = 0,9994; with partial pivoting x1 = 10 and x2 = 1.
const std::vector<std::string> Exercise = {"2", "0,004", "15,73", "0,423", "-24,72", "15,77", "-20,49"};
const std::vector<std::string> ExerciseEchoes = {"a[1,1]= 0,004000", "a[1,2]= 15,73", "a[2,1]= 0,4230",
                                                 "a[2,2]= -24,72",   "b[1]= 15,77",    "b[2]= -20,49"};

std::vector<std::string> Lines(std::initializer_list<std::vector<std::string>> parts)
{
    std::vector<std::string> lines;
    for (const std::vector<std::string>& part : parts)
        lines.insert(lines.end(), part.begin(), part.end());
    return lines;
}

// The choice holds from the next run on: one made while a run asks (which a
// user cannot, the form taking no input then) leaves that run as it started.
TEST_F(Win32WindowTest, TheEliminationOptionsChosenReachTheNextRun)
{
    SetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, L",");
    SendMessageW(form.Handle, WM_SETTINGCHANGE, 0, reinterpret_cast<LPARAM>(L"intl"));
    TPromptScript first{Exercise};
    first.atPrompt = [&](std::size_t prompt) {
        if (prompt != 0)
            return;
        script = nullptr; // the run's prompt waits meanwhile
        ChooseOptions(form, [](HWND dialog) {
            for (const int key : {VK_DOWN, VK_DOWN, VK_TAB, VK_TAB, VK_TAB, VK_UP})
                Press(dialog, key);
            EXPECT_EQ(Shown(dialog), "decimal 4 rounding nenhum @nenhum");
            Press(dialog, VK_RETURN);
        });
        script = &first;
    };
    AnswerRun(form, first);
    EXPECT_EQ(Text(form.Memo1), Joined({"A ordem da matriz A: \u00e9 2", "a[1,1]= 0,004", "a[1,2]= 15,73",
                                        "a[2,1]= 0,423", "a[2,2]= -24,72", "b[1]= 15,77", "b[2]= -20,49",
                                        "a[1,1]= 0,423", "a[1,2]= -24,72", "  ", "a[2,1]= 0",
                                        "a[2,2]= 15,9637588652482", "  ", "", "b[1]= -20,49",
                                        "b[2]= 15,9637588652482", "", "x[1]= 10", "x[2]= 1"}));
    const std::vector<std::string> fourDigits = {"Aritm\u00e9tica: 4 algarismos significativos, com arredondamento."};
    form.Button1Click();
    TPromptScript second{Exercise};
    AnswerRun(form, second);
    EXPECT_EQ(Text(form.Memo1),
              Joined(Lines({fourDigits, {"Pivoteamento: nenhum.", "A ordem da matriz A: \u00e9 2"}, ExerciseEchoes,
                            {"a[1,1]= 0,004000", "a[1,2]= 15,73", "  ", "a[2,1]= -0,0002000", "a[2,2]= -1689", "  ",
                             "", "b[1]= 15,77", "b[2]= -1688", "", "x[1]= 12,50", "x[2]= 0,9994"}})));

    ChooseOptions(form, [](HWND dialog) {
        for (const int key : {VK_TAB, VK_TAB, VK_TAB, VK_DOWN, VK_DOWN})
            Press(dialog, key);
        EXPECT_EQ(Shown(dialog), "decimal 4 rounding parcial @parcial");
        Press(dialog, VK_RETURN);
    });
    form.Button1Click();
    TPromptScript third{Exercise};
    AnswerRun(form, third);
    EXPECT_EQ(Text(form.Memo1),
              Joined(Lines({fourDigits, {"Pivoteamento: parcial.", "A ordem da matriz A: \u00e9 2"}, ExerciseEchoes,
                            {"a[1,1]= 0,4230", "a[1,2]= -24,72", "  ", "a[2,1]= 0", "a[2,2]= 15,96", "  ", "",
                             "b[1]= -20,49", "b[2]= 15,96", "", "x[1]= 10,00", "x[2]= 1,000"}})));
}

// t stays in MinDecimalDigits..MaxDecimalDigits: the arrows stop at its ends,
// and a t typed beyond them is the nearer end once the box is left or OK is
// pressed; an empty box keeps the t the dialog opened with.
TEST_F(Win32WindowTest, TheUpDownKeepsTWithinItsRange)
{
    struct TCase {
        const char* typed;
        int key; // 0: none
        const char* shown;
    };
    static constexpr TCase Cases[] = {{"14", VK_UP, "15"}, {"15", VK_UP, "15"}, {"3", VK_DOWN, "2"},
                                      {"2", VK_DOWN, "2"}, {"16", VK_TAB, "15"}, {"1", VK_TAB, "2"},
                                      {"0", VK_TAB, "2"},  {"", VK_TAB, "4"},   {"07", VK_TAB, "7"}};
    ChooseOptions(form, [](HWND dialog) {
        int low = 0, high = 0;
        SendMessageW(GetDlgItem(dialog, IDC_DIGITS_SPIN), UDM_GETRANGE32, reinterpret_cast<WPARAM>(&low),
                     reinterpret_cast<LPARAM>(&high));
        EXPECT_EQ(low, MinDecimalDigits);
        EXPECT_EQ(high, MaxDecimalDigits);
        CheckRadioButton(dialog, IDC_X87, IDC_DECIMAL, IDC_DECIMAL);
        SendMessageW(dialog, WM_COMMAND, MAKEWPARAM(IDC_DECIMAL, BN_CLICKED),
                     reinterpret_cast<LPARAM>(GetDlgItem(dialog, IDC_DECIMAL)));
        for (const TCase& c : Cases) {
            TypeDigits(dialog, c.typed);
            Press(dialog, c.key);
            EXPECT_EQ(Text(GetDlgItem(dialog, IDC_DIGITS_EDIT)), c.shown) << "typed " << c.typed;
        }
        TypeDigits(dialog, "16");
        Press(dialog, VK_RETURN);
    });
    EXPECT_EQ(form.RunOptions.arithmetic, (TArithmeticChoice{TArithmeticKind::Decimal, MaxDecimalDigits, false}));
}

// Cancelar, Esc and the close box leave the choice as it was, and the dialog
// opens again with it, not with what was changed before cancelling.
TEST_F(Win32WindowTest, CancelarEscAndTheCloseBoxKeepTheChoice)
{
    ChooseOptions(form, [](HWND dialog) {
        for (const int key : {VK_DOWN, VK_TAB, VK_DOWN, VK_DOWN})
            Press(dialog, key);
        EXPECT_EQ(Shown(dialog), "binary64 (4 rounding) escala @escala");
        SendMessageW(GetDlgItem(dialog, IDOK), BM_CLICK, 0, 0);
    });
    const TRunOptions chosen = form.RunOptions;
    ASSERT_EQ(chosen.arithmetic.kind, TArithmeticKind::Binary64);
    ASSERT_EQ(chosen.pivoting, TPivoting::Scaled);
    struct TWay {
        const char* name;
        std::function<void(HWND)> cancel;
    };
    const TWay ways[] = {
        {"Esc", [](HWND dialog) { Press(dialog, VK_ESCAPE); }},
        {"Cancelar", [](HWND dialog) { SendMessageW(GetDlgItem(dialog, IDCANCEL), BM_CLICK, 0, 0); }},
        {"Enter on Cancelar",
         [](HWND dialog) {
             // As Tab gives it the focus, which makes it the default button.
             SendMessageW(dialog, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(GetDlgItem(dialog, IDCANCEL)), TRUE);
             Press(dialog, VK_RETURN);
         }},
        {"the close box", [](HWND dialog) { SendMessageW(dialog, WM_SYSCOMMAND, SC_CLOSE, 0); }}};
    for (const TWay& way : ways) {
        SCOPED_TRACE(way.name);
        ChooseOptions(form, [&](HWND dialog) {
            EXPECT_EQ(Shown(dialog), "binary64 (4 rounding) escala @binary64");
            Press(dialog, VK_DOWN);
            TypeDigits(dialog, "9");
            Press(dialog, VK_TAB);
            Press(dialog, VK_DOWN);
            Press(dialog, VK_TAB);
            Press(dialog, VK_DOWN);
            EXPECT_EQ(Shown(dialog), "decimal 9 chopping total @total");
            way.cancel(dialog);
        });
        EXPECT_EQ(form.RunOptions.arithmetic, chosen.arithmetic);
        EXPECT_EQ(form.RunOptions.pivoting, chosen.pivoting);
    }
    ChooseOptions(form, [](HWND dialog) {
        EXPECT_EQ(Shown(dialog), "binary64 (4 rounding) escala @binary64");
        Press(dialog, VK_ESCAPE);
    });
}

// Each control says what it is: its text from the dialog's texts, the label
// right before the box for t (which names the box for a screen reader, and
// the up-down, annotated with it), radio groups that start where they should.
TEST_F(Win32WindowTest, TheEliminationOptionsControlsAndTheirNames)
{
    struct TControl {
        int id;
        std::string_view name;
        LONG type; // the button type, or -1 for another class
        bool group;
    };
    const TControl controls[] = {{IDC_ARITHMETIC_GROUP, ArithmeticGroupText, BS_GROUPBOX, false},
                                 {IDC_X87, X87ArithmeticText, BS_AUTORADIOBUTTON, true},
                                 {IDC_BINARY64, Binary64ArithmeticText, BS_AUTORADIOBUTTON, false},
                                 {IDC_DECIMAL, DecimalArithmeticText, BS_AUTORADIOBUTTON, false},
                                 {IDC_DIGITS_LABEL, DigitsText, -1, true},
                                 {IDC_DIGITS_EDIT, DigitsText, -1, true},
                                 {IDC_DIGITS_SPIN, DigitsText, -1, false},
                                 {IDC_ROUNDING, RoundingText, BS_AUTORADIOBUTTON, true},
                                 {IDC_CHOPPING, ChoppingText, BS_AUTORADIOBUTTON, false},
                                 {IDC_PIVOTING_GROUP, PivotingGroupText, BS_GROUPBOX, true},
                                 {IDC_PAIRS, PairsPivotingText, BS_AUTORADIOBUTTON, true},
                                 {IDC_PARTIAL, PartialPivotingText, BS_AUTORADIOBUTTON, false},
                                 {IDC_SCALED, ScaledPivotingText, BS_AUTORADIOBUTTON, false},
                                 {IDC_COMPLETE, CompletePivotingText, BS_AUTORADIOBUTTON, false},
                                 {IDC_NO_PIVOTING, NoPivotingText, BS_AUTORADIOBUTTON, false},
                                 {IDOK, OkButtonText, BS_DEFPUSHBUTTON, true},
                                 {IDCANCEL, CancelButtonText, BS_PUSHBUTTON, false}};
    const bool wine = GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "wine_get_version") != nullptr;
    ChooseOptions(form, [&](HWND dialog) {
        HWND previous = nullptr;
        for (const TControl& c : controls) {
            SCOPED_TRACE(c.name);
            HWND control = GetDlgItem(dialog, c.id);
            ASSERT_TRUE(control);
            // In this order, one after the other.
            EXPECT_EQ(GetWindow(control, GW_HWNDPREV), previous);
            previous = control;
            const auto style = GetWindowLongW(control, GWL_STYLE);
            if (c.type >= 0) {
                EXPECT_EQ(style & BS_TYPEMASK, c.type);
            }
            EXPECT_EQ((style & WS_GROUP) != 0, c.group);
            if (c.id != IDC_DIGITS_EDIT && c.id != IDC_DIGITS_SPIN) {
                EXPECT_EQ(Text(control), c.name);
            }
            // Wine's accessibility names a control by its text and reads no annotation.
            if (wine && (c.id == IDC_DIGITS_EDIT || c.id == IDC_DIGITS_SPIN))
                continue;
            const std::optional<std::wstring> name = AccessibleNameOf(control);
            ASSERT_TRUE(name.has_value());
            EXPECT_EQ(Utf8(*name), c.name);
        }
        EXPECT_EQ(reinterpret_cast<HWND>(SendMessageW(GetDlgItem(dialog, IDC_DIGITS_SPIN), UDM_GETBUDDY, 0, 0)),
                  GetDlgItem(dialog, IDC_DIGITS_EDIT));
        Press(dialog, VK_ESCAPE);
    });
}

// At the screen's DPI every text fits its control, a radio button's beside its
// circle, and every control lies within the dialog.
TEST_F(Win32WindowTest, TheEliminationOptionsTextsFitTheirControls)
{
    ChooseOptions(form, [](HWND dialog) {
        RECT client{};
        GetClientRect(dialog, &client);
        HDC dc = GetDC(dialog);
        const HGDIOBJ old = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(dialog, WM_GETFONT, 0, 0)));
        for (HWND control = GetWindow(dialog, GW_CHILD); control; control = GetWindow(control, GW_HWNDNEXT)) {
            const std::wstring text = WindowText(control);
            SCOPED_TRACE(Utf8(text));
            const RECT r = Bounds(control);
            EXPECT_TRUE(r.left >= 0 && r.top >= 0 && r.right <= client.right && r.bottom <= client.bottom);
            SIZE size{};
            GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &size);
            wchar_t className[16] = {};
            GetClassNameW(control, className, 16);
            const bool radio = std::wstring_view(className) == L"Button" &&
                               (GetWindowLongW(control, GWL_STYLE) & BS_TYPEMASK) == BS_AUTORADIOBUTTON;
            const LONG room = r.right - r.left - (radio ? GetSystemMetrics(SM_CXMENUCHECK) + 4 : 0);
            EXPECT_LE(size.cx, room);
            EXPECT_LE(size.cy, r.bottom - r.top);
        }
        SelectObject(dc, old);
        ReleaseDC(dialog, dc);
        Press(dialog, VK_ESCAPE);
    });
}

// Moved to a screen of another DPI, the form scales as it would have started
// there: by the height of "0" in the form's font over 13, one factor for all,
// at the place Windows suggests; back at 96 it is as it started.
TEST_F(Win32WindowTest, AnotherScreensDpiRescalesTheForm)
{
    struct TBounds {
        HWND control;
        LONG left, top, width, height;
    };
    const TBounds at96[] = {{form.Memo1, 0, 0, 537, 497}, {form.Button1, 600, 16, 185, 57},
                            {form.Button2, 600, 104, 185, 57}};
    for (const int dpi : {144, 120, 96}) {
        SCOPED_TRACE(dpi);
        RECT suggested{40 + dpi, 30, 40 + dpi + 900, 30 + 600};
        SendMessageW(form.Handle, WM_DPICHANGED, MAKEWPARAM(dpi, dpi), reinterpret_cast<LPARAM>(&suggested));
        RECT frame{}, client{};
        GetWindowRect(form.Handle, &frame);
        GetClientRect(form.Handle, &client);
        EXPECT_EQ(frame.left, suggested.left);
        EXPECT_EQ(frame.top, suggested.top);
        const double k = client.right / 824.0;
        if (dpi == 96)
            EXPECT_EQ(k, 1.0);
        else
            EXPECT_TRUE(k > 1.0 && k < 1.7) << k;
        EXPECT_NEAR(client.bottom, 501 * k, 1);
        for (const TBounds& b : at96) {
            const RECT r = Bounds(b.control);
            EXPECT_NEAR(r.left, b.left * k, 1);
            EXPECT_NEAR(r.top, b.top * k, 1);
            EXPECT_NEAR(r.right - r.left, b.width * k, 1);
            EXPECT_NEAR(r.bottom - r.top, b.height * k, 1);
        }
        EXPECT_NEAR(FontOf(form.Memo1).lfHeight, -16 * k, 0.5);
        EXPECT_EQ(FontOf(form.Button1).lfHeight, -MulDiv(11, dpi, 96));
    }
}

// The folder a dialog starts in and a temporary file goes to; a drive's root
// keeps its separator, since "C:" is the drive's current folder.
TEST(ChosenFileTest, TheFolderAndTheNameOfAPath)
{
    struct TCase {
        const wchar_t* path;
        const wchar_t* folder;
        const char* name;
    };
    for (const TCase& c : {TCase{L"C:\\aulas\\gauss.txt", L"C:\\aulas", "gauss.txt"},
                           TCase{L"C:\\gauss.txt", L"C:\\", "gauss.txt"},
                           TCase{L"C:/aulas/sistema.csv", L"C:/aulas", "sistema.csv"},
                           TCase{L"\\\\servidor\\turma\\sistema.csv", L"\\\\servidor\\turma", "sistema.csv"},
                           TCase{L"gauss.txt", L".", "gauss.txt"}}) {
        SCOPED_TRACE(Utf8(c.path));
        EXPECT_EQ(FolderOf(c.path), c.folder);
        EXPECT_EQ(FileNameOf(c.path), c.name);
    }
}

// A folder of the test's own, removed with what it holds, read-only files too.
class TFolder {
public:
    TFolder()
    {
        static int count = 0;
        wchar_t temp[MAX_PATH + 1] = {};
        GetTempPathW(MAX_PATH + 1, temp);
        path_ = std::wstring(temp) + L"gauss-window-test-" + std::to_wstring(GetCurrentProcessId()) + L"-" +
                std::to_wstring(++count);
        CreateDirectoryW(path_.c_str(), nullptr);
    }
    ~TFolder() { Remove(path_); }
    TFolder(const TFolder&) = delete;
    TFolder& operator=(const TFolder&) = delete;
    const std::wstring& Path() const { return path_; }
    std::wstring operator/(std::wstring_view name) const { return path_ + L"\\" + std::wstring(name); }
    // What it holds, sorted.
    std::vector<std::string> Names() const
    {
        std::vector<std::string> names;
        WIN32_FIND_DATAW found{};
        HANDLE search = FindFirstFileW((path_ + L"\\*").c_str(), &found);
        if (search == INVALID_HANDLE_VALUE)
            return names;
        do {
            const std::wstring name = found.cFileName;
            if (name != L"." && name != L"..")
                names.push_back(Utf8(name));
        } while (FindNextFileW(search, &found));
        FindClose(search);
        std::sort(names.begin(), names.end());
        return names;
    }

private:
    static void Remove(const std::wstring& path)
    {
        WIN32_FIND_DATAW found{};
        HANDLE search = FindFirstFileW((path + L"\\*").c_str(), &found);
        if (search != INVALID_HANDLE_VALUE) {
            do {
                const std::wstring name = found.cFileName, inside = path + L"\\" + name;
                if (name == L"." || name == L"..")
                    continue;
                if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
                    Remove(inside);
                } else {
                    SetFileAttributesW(inside.c_str(), FILE_ATTRIBUTE_NORMAL);
                    DeleteFileW(inside.c_str());
                }
            } while (FindNextFileW(search, &found));
            FindClose(search);
        }
        RemoveDirectoryW(path.c_str());
    }
    std::wstring path_;
};

bool WriteBytes(const std::wstring& path, std::string_view bytes)
{
    HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return false;
    DWORD written = 0;
    const bool ok = WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) &&
                    written == bytes.size();
    CloseHandle(file);
    return ok;
}

// The file's bytes; "(none)" when it cannot be read.
std::string ReadBytes(const std::wstring& path)
{
    HANDLE file = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return "(none)";
    std::string bytes;
    char chunk[65536];
    DWORD n = 0;
    while (ReadFile(file, chunk, sizeof chunk, &n, nullptr) && n > 0)
        bytes.append(chunk, n);
    CloseHandle(file);
    return bytes;
}

void SetSeparator(TForm1& form, const wchar_t* separator)
{
    SetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, separator);
    SendMessageW(form.Handle, WM_SETTINGCHANGE, 0, reinterpret_cast<LPARAM>(L"intl"));
}

// The pane after a run whose every prompt is typed: what a file's run must give.
std::string TypedRun(TForm1& form, const std::vector<std::string>& answers)
{
    form.Button1Click();
    TPromptScript typed{answers};
    AnswerRun(form, typed);
    EXPECT_EQ(typed.next, answers.size());
    return Text(form.Memo1);
}

const std::vector<std::string> OneTwoThreeFour = {"2", "1", "2", "3", "4", "5", "6"};

// A file chosen in Windows' open dialog runs as its answers typed at the
// prompts would: those it answers are not shown, those after it are; a value
// left over gets the notice. A CSV's delimiter follows the separator.
TEST_F(Win32WindowTest, ASystemOpenedThroughTheDialogRunsAsItsAnswersTyped)
{
    struct TCase {
        const char* name;
        const wchar_t* separator;
        const wchar_t* fileName;
        std::string bytes;
        std::vector<std::string> after; // typed at the prompts the file leaves
        std::vector<std::string> answers; // the whole run, typed
        std::vector<std::string> boxes;
    };
    const TCase cases[] = {
        {"a CSV under the point", L".", L"sistema.csv", "1,2,5\r\n3,4,6\r\n", {}, OneTwoThreeFour, {}},
        {"a CSV under the comma", L",", L"sistema.CSV", "\"1,5\";2;3\n4;\"5,5\";6\n", {},
         {"2", "1,5", "2", "4", "5,5", "3", "6"}, {}},
        {"a CSV of commas under the comma: one cell a row", L",", L"virgulas.csv", "1\n1,5\n-0,25\n", {},
         {"1", "1,5", "-0,25"}, {}},
        {"a text file with its order", L".", L"sistema.txt", "\xEF\xBB\xBF" "2\n1\t2\t5\n3\t4\t6\n", {}, OneTwoThreeFour,
         {}},
        {"the order alone: the prompts after it show", L".", L"ordem.txt", "1", {"1.5", "-0.25"}, {"1", "1.5", "-0.25"},
         {}},
        {"a value left over", L".", L"sobra.txt", "2\r\n1\t2\r\n3\t4\r\n5\r\n6\r\n7\r\n", {}, OneTwoThreeFour,
         {"1 valor do arquivo n\u00e3o foi usado."}},
    };
    TFolder folder;
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        SetSeparator(form, c.separator);
        ASSERT_TRUE(WriteBytes(folder / c.fileName, c.bytes));
        form.Button1Click();
        TPromptScript opened{c.after};
        opened.files = {folder / c.fileName};
        Answered(opened, [&] { EXPECT_NO_THROW(form.MenuItem3Click()); });
        const std::string pane = Text(form.Memo1);
        EXPECT_EQ(opened.fileDialogs.size(), 1u);
        EXPECT_EQ(opened.prompts, c.after.size());
        EXPECT_EQ(opened.boxes, c.boxes);
        EXPECT_NE(pane.find("x[1]= "), std::string::npos) << pane;
        EXPECT_EQ(pane, TypedRun(form, c.answers));
    }
}

// Cancelled, the open dialog leaves the pane and starts nothing; the save
// dialog suggests gauss.txt. Both from the pane's menu, Ctrl+O and Ctrl+S
// wherever the focus is; O and S alone are keys as any other.
TEST_F(Win32WindowTest, TheMenuAndCtrlOAndCtrlSOpenWindowsDialogs)
{
    SetWindowTextW(form.Memo1, L"typed");
    TPromptScript cancelled{std::vector<std::string>{}};
    Answered(cancelled, [&] {
        OpenPaneMenu(form.Memo1, -1, 3);
        OpenPaneMenu(form.Memo1, -1, 4);
    });
    EXPECT_EQ(cancelled.fileDialogs, (std::vector<std::string>{"", "gauss.txt"}));

    BYTE keys[256] = {}, saved[256] = {};
    GetKeyboardState(saved);
    struct TCase {
        HWND* focus;
        WPARAM key;
        bool control;
        std::vector<std::string> dialogs;
    };
    for (const TCase& c : {TCase{&form.Memo1, 'O', true, {""}}, TCase{&form.Button2, 'O', true, {""}},
                           TCase{&form.Button1, 'S', true, {"gauss.txt"}}, TCase{&form.Memo1, 'S', true, {"gauss.txt"}},
                           TCase{&form.Button2, 'O', false, {}}, TCase{&form.Button2, 'S', false, {}}}) {
        SCOPED_TRACE(std::string(c.control ? "Ctrl+" : "") + static_cast<char>(c.key));
        std::copy(std::begin(saved), std::end(saved), keys);
        keys[VK_CONTROL] = keys[VK_LCONTROL] = c.control ? 0x80 : 0;
        SetKeyboardState(keys);
        SetFocus(*c.focus);
        TPromptScript seen{std::vector<std::string>{}};
        MSG key{*c.focus, WM_KEYDOWN, c.key, 1, 0, {}};
        Answered(seen, [&] { form.PreTranslate(key); });
        EXPECT_EQ(seen.fileDialogs, c.dialogs);
        EXPECT_TRUE(seen.boxes.empty());
    }
    SetKeyboardState(saved);
    EXPECT_EQ(Text(form.Memo1), "typed");
}

// A file the run cannot take: the error report with the refusal, the pane as
// it was, no prompt.
TEST_F(Win32WindowTest, ARefusedFileShowsTheErrorReportAndStartsNothing)
{
    TFolder folder;
    CreateDirectoryW((folder / L"pasta.txt").c_str(), nullptr);
    struct TCase {
        const char* name;
        const wchar_t* fileName;
        std::optional<std::string> bytes; // none: not written
        std::string box;                  // the start of the report
    };
    const TCase cases[] = {
        {"not UTF-8", L"latin1.txt", "2\n1\t2\t5\n3\t4\t\xe9\n", "O arquivo \u201clatin1.txt\u201d n\u00e3o \u00e9 texto em UTF-8."},
        {"a NUL", L"nulo.txt", std::string("2\n1 2 5\n3 4\0 6\n", 15), "O arquivo \u201cnulo.txt\u201d n\u00e3o \u00e9 texto."},
        {"UTF-16LE without a BOM", L"utf16.csv", std::string("1\0,\0" "2\0\n\0", 8),
         "O arquivo \u201cutf16.csv\u201d n\u00e3o \u00e9 texto."},
        {"empty", L"vazio.csv", "", "O arquivo \u201cvazio.csv\u201d est\u00e1 vazio."},
        {"blank", L"branco.txt", " \r\n\t\r\n", "O arquivo \u201cbranco.txt\u201d est\u00e1 vazio."},
        {"one byte over 1 MiB", L"grande.txt", "3" + std::string(MaxSystemFileBytes, '\n'),
         "O arquivo \u201cgrande.txt\u201d tem mais de 1 MiB."},
        {"a CSV's quote not closed", L"aspas.csv", "1,\"2\n", "O arquivo \u201caspas.csv\u201d tem aspas que n\u00e3o se fecham."},
        {"a folder", L"pasta.txt", std::nullopt, "O arquivo \u201cpasta.txt\u201d n\u00e3o p\u00f4de ser lido: "},
        {"gone", L"sumiu.txt", std::nullopt, "O arquivo \u201csumiu.txt\u201d n\u00e3o p\u00f4de ser lido: "},
    };
    SetSeparator(form, L".");
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.bytes) {
            ASSERT_TRUE(WriteBytes(folder / c.fileName, *c.bytes));
        }
        SetWindowTextW(form.Memo1, L"typed");
        TPromptScript refused{std::vector<std::string>{}};
        Answered(refused, [&] { EXPECT_NO_THROW(form.OpenSystemFile(folder / c.fileName)); });
        EXPECT_EQ(refused.prompts, 0u);
        ASSERT_EQ(refused.boxes.size(), 1u);
        const std::string& box = refused.boxes.front();
        EXPECT_EQ(box.substr(0, c.box.size()), c.box);
        if (c.box.ends_with(": ")) {
            EXPECT_GT(box.size(), c.box.size()) << "no reason given";
        } else {
            EXPECT_EQ(box, c.box);
        }
        EXPECT_EQ(Text(form.Memo1), "typed");
    }
    // The pair on the other side of the limit: exactly 1 MiB is read whole.
    ASSERT_TRUE(WriteBytes(folder / L"limite.txt", "1\n2\n3" + std::string(MaxSystemFileBytes - 5, '\n')));
    form.Button1Click();
    TPromptScript whole{std::vector<std::string>{}};
    Answered(whole, [&] { EXPECT_NO_THROW(form.OpenSystemFile(folder / L"limite.txt")); });
    EXPECT_TRUE(whole.boxes.empty()) << whole.boxes.front();
    EXPECT_EQ(Text(form.Memo1), TypedRun(form, {"1", "2", "3"}));
}

// The pane's whole text as it is, CR LF after every line, the last too, in
// UTF-8; a file under the name replaced whole; no other file left beside it.
TEST_F(Win32WindowTest, TheTranscriptSavedReadsBackByteForByte)
{
    TFolder folder;
    SetWindowTextW(form.Memo1, L"Solu\u00e7\u00e3o\r\nx[1]= 0,5");
    TPromptScript chosen{std::vector<std::string>{}};
    chosen.files = {folder / L"gauss.txt"};
    Answered(chosen, [&] { EXPECT_NO_THROW(form.MenuItem4Click()); });
    EXPECT_EQ(chosen.fileDialogs, (std::vector<std::string>{"gauss.txt"}));
    EXPECT_TRUE(chosen.boxes.empty());
    EXPECT_EQ(ReadBytes(folder / L"gauss.txt"), "Solu\xc3\xa7\xc3\xa3o\r\nx[1]= 0,5\r\n");
    EXPECT_EQ(folder.Names(), (std::vector<std::string>{"gauss.txt"}));

    // A run's transcript over it, the exact section and its line end included.
    SetSeparator(form, L".");
    form.RunOptions.compareExact = true;
    const std::string run = TypedRun(form, TwoByTwo);
    ASSERT_TRUE(DispatchUntil([&] { return Text(form.Memo1) != run; }));
    const std::string pane = Text(form.Memo1);
    TPromptScript replaced{std::vector<std::string>{}};
    Answered(replaced, [&] { form.SaveTranscriptTo(folder / L"gauss.txt"); });
    EXPECT_TRUE(replaced.boxes.empty()) << replaced.boxes.front();
    EXPECT_EQ(ReadBytes(folder / L"gauss.txt"), pane + "\r\n");
    EXPECT_EQ(folder.Names(), (std::vector<std::string>{"gauss.txt"}));

    // A name typed without an extension gets Windows' ".txt"; an empty pane an empty file.
    form.Button1Click();
    TPromptScript bare{std::vector<std::string>{}};
    bare.files = {folder / L"transcricao"};
    Answered(bare, [&] { form.MenuItem4Click(); });
    EXPECT_EQ(ReadBytes(folder / L"transcricao.txt"), "");
    EXPECT_EQ(folder.Names(), (std::vector<std::string>{"gauss.txt", "transcricao.txt"}));
}

// After a file was opened (here as a drop opens it, so that no dialog of
// Windows' own has been in its folder), the save dialog starts in its folder
// with gauss.txt in its name box, and the open dialog there too.
TEST_F(Win32WindowTest, TheDialogsStartInTheFolderOfTheLastFile)
{
    TFolder folder;
    const std::wstring systems = folder / L"sistemas";
    CreateDirectoryW(systems.c_str(), nullptr);
    ASSERT_TRUE(WriteBytes(systems + L"\\sistema.txt", "1\n2\n3\n"));
    TPromptScript opened{std::vector<std::string>{}};
    Answered(opened, [&] { EXPECT_NO_THROW(form.OpenSystemFile(systems + L"\\sistema.txt")); });
    EXPECT_EQ(Text(form.Memo1), TypedRun(form, {"1", "2", "3"}));
    TPromptScript seen{std::vector<std::string>{}};
    Answered(seen, [&] {
        form.MenuItem4Click();
        form.MenuItem3Click();
    });
    EXPECT_EQ(seen.fileDialogs, (std::vector<std::string>{"gauss.txt", ""}));
    EXPECT_EQ(seen.fileFolders, (std::vector<std::string>{Utf8(systems), Utf8(systems)}));
}

// An answer too long for a box, from a file: the box quotes its first 300
// characters and "…"; the pane stays as it was.
TEST_F(Win32WindowTest, ALongAnswersBoxQuotesItsFirst300Characters)
{
    TFolder folder;
    std::string twoByte;
    for (int k = 0; k < 301; ++k)
        twoByte += "\u00e9";
    for (const std::string& answer : {twoByte, std::string(MaxSystemFileBytes, '1')}) {
        SCOPED_TRACE(answer.size());
        ASSERT_TRUE(WriteBytes(folder / L"longo.txt", answer));
        SetWindowTextW(form.Memo1, L"antes");
        TPromptScript refused{std::vector<std::string>{}};
        Answered(refused, [&] { HandleEvent(form.Handle, [&] { form.OpenSystemFile(folder / L"longo.txt"); }); });
        ASSERT_EQ(refused.boxes.size(), 1u);
        EXPECT_EQ(refused.boxes.front(), "''" + BoxedAnswer(answer) + "'' is not a valid integer value.");
        EXPECT_EQ(Text(form.Memo1), "antes");
    }
}

// F1 wherever the focus is in the form, or "Ajuda" last in the pane's menu,
// shows the help in a window of its own over the form: the shared text,
// read-only, with the focus, its caret moved by the keys; Esc, through the
// program's message loop, hides it, and the next time the same window shows.
TEST_F(Win32WindowTest, F1AndTheMenusLastItemShowTheHelp)
{
    const std::wstring expected = Utf16(HelpPlainText("\r\n"));
    HWND first = nullptr;
    for (const char* way : {"F1 in the pane", "F1 on a button", "the menu's last item"}) {
        SCOPED_TRACE(way);
        if (way[0] == 't') {
            EXPECT_EQ(OpenPaneMenu(form.Memo1, -1, -1).items, MenuItems(false, false));
        } else {
            HWND at = way[8] == 'p' ? form.Memo1 : form.Button2;
            SetFocus(at);
            MSG key{at, WM_KEYDOWN, VK_F1, 1, 0, {}};
            EXPECT_TRUE(form.PreTranslate(key));
        }
        HWND help = form.HelpWindow();
        ASSERT_TRUE(help && IsWindowVisible(help));
        if (!first)
            first = help;
        EXPECT_EQ(help, first);
        EXPECT_EQ(GetWindow(help, GW_OWNER), form.Handle);
        EXPECT_EQ(WindowText(help), L"Ajuda");
        HWND text = HelpText(help);
        EXPECT_EQ(WindowText(text), expected);
        EXPECT_TRUE(GetWindowLongW(text, GWL_STYLE) & ES_READONLY);
        EXPECT_EQ(GetFocus(), text);
        SendMessageW(text, EM_SETSEL, 0, 0);
        SendMessageW(text, WM_KEYDOWN, VK_DOWN, 0);
        EXPECT_EQ(SendMessageW(text, EM_LINEFROMCHAR, static_cast<WPARAM>(-1), 0), 1);
        SendMessageW(text, WM_CHAR, 'x', 0);
        EXPECT_EQ(WindowText(text), expected);
        PostMessageW(text, WM_KEYDOWN, VK_ESCAPE, 0);
        MSG message;
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE))
            if (!form.PreTranslate(message)) {
                TranslateMessage(&message);
                DispatchMessageW(&message);
            }
        EXPECT_FALSE(IsWindowVisible(help));
    }
    EXPECT_EQ(Text(form.Memo1), "");
}

// Rows as long as an order-50 step view's: the pane takes more than a turn
// to lay them out.
std::vector<std::string> LongRows()
{
    std::vector<std::string> rows;
    for (int k = 1; k <= 150; ++k) {
        std::string row = "L" + std::to_string(k) + ":";
        while (row.size() < 1000)
            row += "  -0.571428571428571";
        rows.push_back(row + " | 0");
    }
    return rows;
}

// A long block fills the pane a turn at a time while the form answers: a
// run's lines and its exact section wait behind it, "Limpar" drops what is
// still to come, and a save writes all of it.
TEST_F(Win32WindowTest, ALongBlockFillsThePaneTurnByTurn)
{
    SetSeparator(form, L".");
    const std::vector<std::string> rows = LongRows();
    const std::string all = Joined(rows);
    form.AppendToMemo1(rows);
    ASSERT_TRUE(form.Memo1Filling()) << "the rows took a single turn";
    EXPECT_LT(Text(form.Memo1).size(), all.size());
    form.Button1Click();
    EXPECT_FALSE(form.Memo1Filling());
    const ULONGLONG later = GetTickCount64() + 300;
    DispatchUntil([&] { return GetTickCount64() > later; });
    EXPECT_EQ(Text(form.Memo1), "");

    // Rows handed over after a run and before its section: the section follows them.
    form.RunOptions.compareExact = true;
    const std::string run = TypedRun(form, TwoByTwo);
    form.AppendToMemo1(rows);
    const std::string runAndRows = run + "\r\n" + all;
    ASSERT_TRUE(DispatchUntil([&] { return !form.Memo1Filling() && Text(form.Memo1).size() > runAndRows.size(); }));
    const std::string section = Text(form.Memo1).substr(runAndRows.size());
    EXPECT_EQ(Text(form.Memo1), runAndRows + "\r\n" + Joined(TwoByTwoSection));

    // A run started while rows are still to come: its lines and its section after them.
    form.Button1Click();
    form.AppendToMemo1(rows);
    TPromptScript answers{TwoByTwo};
    bool fillingAtTheSecondPrompt = false; // the order's echo handed over by then
    answers.atPrompt = [&](std::size_t k) {
        if (k == 1)
            fillingAtTheSecondPrompt = form.Memo1Filling();
    };
    AnswerRun(form, answers);
    EXPECT_TRUE(fillingAtTheSecondPrompt) << "the rows were in before the run handed its first line";
    const std::string expected = all + "\r\n" + run + section;
    ASSERT_TRUE(DispatchUntil([&] { return !form.Memo1Filling() && Text(form.Memo1).size() >= expected.size(); }));
    EXPECT_EQ(Text(form.Memo1), expected);

    form.Button1Click();
    form.AppendToMemo1(rows);
    TFolder folder;
    TPromptScript saved{std::vector<std::string>{}};
    Answered(saved, [&] { form.SaveTranscriptTo(folder / L"gauss.txt"); });
    EXPECT_TRUE(saved.boxes.empty()) << saved.boxes.front();
    EXPECT_FALSE(form.Memo1Filling());
    EXPECT_EQ(ReadBytes(folder / L"gauss.txt"), all + "\r\n");
}

// A save that fails says so with the system's reason, and leaves what was
// under the name, and nothing beside it.
TEST_F(Win32WindowTest, AFailedSaveKeepsWhatWasThere)
{
    TFolder folder;
    CreateDirectoryW((folder / L"pasta").c_str(), nullptr);
    ASSERT_TRUE(WriteBytes(folder / L"antiga.txt", "antes\r\n"));
    SetFileAttributesW((folder / L"antiga.txt").c_str(), FILE_ATTRIBUTE_READONLY);
    const std::vector<std::string> before = folder.Names();
    SetWindowTextW(form.Memo1, L"depois");
    struct TCase {
        const char* name;
        std::wstring target;
        std::string box; // the start of the report
    };
    for (const TCase& c : {TCase{"a folder", folder / L"pasta", "A transcri\u00e7\u00e3o n\u00e3o p\u00f4de ser salva em \u201cpasta\u201d: "},
                           TCase{"a read-only file", folder / L"antiga.txt",
                                 "A transcri\u00e7\u00e3o n\u00e3o p\u00f4de ser salva em \u201cantiga.txt\u201d: "},
                           TCase{"a folder that is not there", folder / L"nenhuma\\gauss.txt",
                                 "A transcri\u00e7\u00e3o n\u00e3o p\u00f4de ser salva em \u201cgauss.txt\u201d: "}}) {
        SCOPED_TRACE(c.name);
        TPromptScript failed{std::vector<std::string>{}};
        Answered(failed, [&] { EXPECT_NO_THROW(form.SaveTranscriptTo(c.target)); });
        ASSERT_EQ(failed.boxes.size(), 1u);
        EXPECT_EQ(failed.boxes.front().substr(0, c.box.size()), c.box);
        EXPECT_GT(failed.boxes.front().size(), c.box.size()) << "no reason given";
        EXPECT_EQ(folder.Names(), before);
        EXPECT_EQ(ReadBytes(folder / L"antiga.txt"), "antes\r\n");
        EXPECT_TRUE(GetFileAttributesW((folder / L"pasta").c_str()) & FILE_ATTRIBUTE_DIRECTORY);
    }
    EXPECT_EQ(Text(form.Memo1), "depois");
}

// Run by the window test under a limit on a file's size (the shell's ulimit
// -f, its signal ignored) given in bytes by GAUSS_TEST_FILE_SIZE_LIMIT: a
// write cut short, as on a full disk, leaves what was under the name.
TEST_F(Win32WindowTest, AWriteCutShortKeepsWhatWasThere)
{
    const char* limit = std::getenv("GAUSS_TEST_FILE_SIZE_LIMIT");
    if (!limit)
        GTEST_SKIP() << "run under a size limit by the window test";
    TFolder folder;
    ASSERT_TRUE(WriteBytes(folder / L"gauss.txt", "antes\r\n"));
    const std::wstring line(99, L'x');
    std::wstring text;
    while (text.size() < 4 * std::stoul(limit))
        text += line + L"\r\n";
    SetWindowTextW(form.Memo1, text.c_str());
    TPromptScript failed{std::vector<std::string>{}};
    Answered(failed, [&] { EXPECT_NO_THROW(form.SaveTranscriptTo(folder / L"gauss.txt")); });
    ASSERT_EQ(failed.boxes.size(), 1u);
    EXPECT_TRUE(failed.boxes.front().starts_with("A transcri\u00e7\u00e3o n\u00e3o p\u00f4de ser salva em \u201cgauss.txt\u201d: "))
        << failed.boxes.front();
    EXPECT_EQ(ReadBytes(folder / L"gauss.txt"), "antes\r\n");
    EXPECT_EQ(folder.Names(), (std::vector<std::string>{"gauss.txt"}));
}

// A drop of files as the shell gives it: a DROPFILES of wide paths, which the
// handler frees with DragFinish.
HDROP DropOf(const std::vector<std::wstring>& paths)
{
    std::wstring list;
    for (const std::wstring& path : paths)
        list += path + L'\0';
    list += L'\0';
    HGLOBAL memory = GlobalAlloc(GHND, sizeof(DROPFILES) + list.size() * sizeof(wchar_t));
    auto* drop = static_cast<DROPFILES*>(GlobalLock(memory));
    drop->pFiles = sizeof(DROPFILES);
    drop->fWide = TRUE;
    std::copy(list.begin(), list.end(), reinterpret_cast<wchar_t*>(drop + 1));
    GlobalUnlock(memory);
    return static_cast<HDROP>(memory);
}

// A file dropped on the form or on the pane runs as opened; of several, the
// first. The pane and the form take files.
TEST_F(Win32WindowTest, AFileDroppedOnTheFormOrThePaneRunsAsOpened)
{
    EXPECT_TRUE(GetWindowLongW(form.Handle, GWL_EXSTYLE) & WS_EX_ACCEPTFILES);
    EXPECT_TRUE(GetWindowLongW(form.Memo1, GWL_EXSTYLE) & WS_EX_ACCEPTFILES);
    TFolder folder;
    ASSERT_TRUE(WriteBytes(folder / L"primeiro.csv", "1,2,5\n3,4,6\n"));
    ASSERT_TRUE(WriteBytes(folder / L"segundo.txt", "1\n2\n3\n"));
    SetSeparator(form, L".");
    const std::string expected = TypedRun(form, OneTwoThreeFour);
    for (HWND* target : {&form.Handle, &form.Memo1}) {
        SCOPED_TRACE(*target == form.Handle ? "the form" : "the pane");
        form.Button1Click();
        PostMessageW(*target, WM_DROPFILES, reinterpret_cast<WPARAM>(DropOf({folder / L"primeiro.csv", folder / L"segundo.txt"})), 0);
        TPromptScript none{std::vector<std::string>{}};
        Answered(none, [&] { EXPECT_TRUE(DispatchUntil([&] { return !Text(form.Memo1).empty(); })); });
        EXPECT_EQ(none.prompts, 0u);
        EXPECT_TRUE(none.boxes.empty());
        EXPECT_EQ(Text(form.Memo1), expected);
    }
}

// While a prompt asks, the form takes no drop: the run goes on as typed, and
// the file does not run after it either.
TEST_F(Win32WindowTest, ADropWhileAPromptAsksIsIgnored)
{
    TFolder folder;
    ASSERT_TRUE(WriteBytes(folder / L"sistema.txt", "1\n7\n8\n"));
    SetSeparator(form, L".");
    const std::string expected = TypedRun(form, OneTwoThreeFour);
    for (HWND* target : {&form.Handle, &form.Memo1}) {
        SCOPED_TRACE(*target == form.Handle ? "the form" : "the pane");
        form.Button1Click();
        TPromptScript typed{OneTwoThreeFour};
        typed.atPrompt = [&](std::size_t k) {
            if (k == 1)
                PostMessageW(*target, WM_DROPFILES, reinterpret_cast<WPARAM>(DropOf({folder / L"sistema.txt"})), 0);
        };
        AnswerRun(form, typed);
        EXPECT_TRUE(typed.boxes.empty()) << typed.boxes.front();
        DispatchUntil([] {
            MSG message;
            return !PeekMessageW(&message, nullptr, WM_DROPFILES, WM_DROPFILES, PM_NOREMOVE);
        });
        EXPECT_EQ(Text(form.Memo1), expected);
    }
}

// The close box and Alt+F4 (both SC_CLOSE) close the form.
TEST_F(Win32WindowTest, TheCloseBoxClosesTheForm)
{
    SendMessageW(form.Handle, WM_SYSCOMMAND, SC_CLOSE, 0);
    EXPECT_EQ(form.Handle, nullptr);
    MSG quit;
    EXPECT_TRUE(PeekMessageW(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE)); // the loop would end
}

} // namespace
