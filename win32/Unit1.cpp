#include "win32/Unit1.h"

#include "frontend/PaneColours.h"
#include "frontend/PastingHost.h"
#include "frontend/SystemFile.h"
#include "frontend/WindowRun.h"
#include "solver/SolverState.h"
#include "win32/AccessibleName.h"
#include "win32/ChosenFile.h"
#include "win32/FileDialogs.h"
#include "win32/HelpWindow.h"
#include "win32/MessageBoxes.h"
#include "win32/PaneLines.h"
#include "win32/PaneMenu.h"
#include "win32/PromptDialog.h"
#include "win32/RegionalSettings.h"
#include "win32/Resources.h"
#include "win32/Utf16.h"
#include "win32/WindowText.h"

#include <commctrl.h>
#include <shellapi.h>

#include <cmath>
#include <iterator>
#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

TForm1* Form1 = nullptr;

namespace {

constexpr wchar_t ClassName[] = L"TForm1";
constexpr COLORREF Lime = RGB(0, 255, 0);

// The run's host: prompts over the form, lines into Memo1.
class TPaneHost : public TBatchingHost {
public:
    // sep: the run's separator, which the prompt's keypad decimal key types.
    TPaneHost(TForm1& form, std::string sep) : form_(form), sep_(std::move(sep)) {}

protected:
    void HandLines(const std::vector<std::string>& lines) override { form_.AppendToMemo1(lines); }

    TPromptResult Ask(const std::string& caption, const std::string& label, const std::string& defaultText,
                      const TPasteSite& site) override
    {
        return InputQuery(form_.Handle, caption, label, defaultText, site, sep_);
    }

private:
    TForm1& form_;
    std::string sep_;
};

// Tab leaves the pane for the buttons, as in the Qt window; the pane takes
// every other key, Enter included, and tabbing in does not select its text.
// Esc does nothing: a multi-line edit under the dialog manager would post
// WM_CLOSE to the form, and the transcript would be gone.
LRESULT CALLBACK PaneProc(HWND pane, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR)
{
    if (message == WM_KEYDOWN && wParam == VK_ESCAPE)
        return 0;
    // A file dropped on the pane is the form's, as on the rest of it.
    if (message == WM_DROPFILES)
        return SendMessageW(GetParent(pane), message, wParam, lParam);
    if (message == WM_GETDLGCODE) {
        LRESULT code = DefSubclassProc(pane, message, wParam, lParam) & ~DLGC_HASSETSEL;
        if (wParam == VK_TAB)
            code &= ~(DLGC_WANTALLKEYS | DLGC_WANTTAB | DLGC_WANTMESSAGE);
        return code;
    }
    if (message == WM_NCDESTROY)
        RemoveWindowSubclass(pane, PaneProc, 0);
    return DefSubclassProc(pane, message, wParam, lParam);
}

// The controls' bounds at 96 pixels per inch.
struct TControlBounds {
    int id, left, top, width, height;
};
constexpr TControlBounds ControlBounds[] = {
    {IDC_MEMO1, 0, 0, 537, 497}, {IDC_BUTTON1, 600, 16, 185, 57}, {IDC_BUTTON2, 600, 104, 185, 57}};

TRgb RgbOf(COLORREF colour) { return {GetRValue(colour), GetGValue(colour), GetBValue(colour)}; }

} // namespace

TForm1::TForm1(int showCommand) : sep_(UserDecimalSeparator())
{
    HINSTANCE instance = GetModuleHandleW(nullptr);
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = WindowProc;
    windowClass.hInstance = instance;
    windowClass.hIcon = LoadIconW(instance, MAKEINTRESOURCEW(IDI_GAUSS));
    windowClass.hCursor = LoadCursorW(nullptr, MAKEINTRESOURCEW(32512)); // IDC_ARROW
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    windowClass.lpszClassName = ClassName;
    // Once a process: the tests make one form after another.
    if (!RegisterClassExW(&windowClass) && GetLastError() != ERROR_CLASS_ALREADY_EXISTS)
        throw std::runtime_error("the window class cannot be registered");

    HDC screen = GetDC(nullptr);
    MakeFonts(GetDeviceCaps(screen, LOGPIXELSY));
    ReleaseDC(nullptr, screen);

    const DWORD style = WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN;
    RECT frame{0, 0, static_cast<LONG>(std::lround(824 * scale_)), static_cast<LONG>(std::lround(501 * scale_))};
    AdjustWindowRectEx(&frame, style, FALSE, 0);
    Handle = CreateWindowExW(0, ClassName, L"M\u00e9todo de Gauss com Pivoteamneto", style, CW_USEDEFAULT,
                             CW_USEDEFAULT, frame.right - frame.left, frame.bottom - frame.top, nullptr, nullptr,
                             instance, this);
    if (!Handle)
        throw std::runtime_error("the window cannot be created");
    ACCEL keys[] = {{FCONTROL | FVIRTKEY, 'O', IDM_OPEN_SYSTEM}, {FCONTROL | FVIRTKEY, 'S', IDM_SAVE_TRANSCRIPT},
                    {FVIRTKEY, VK_F1, IDM_HELP}};
    keys_ = CreateAcceleratorTableW(keys, static_cast<int>(std::size(keys)));
    CreateControls();
    DragAcceptFiles(Handle, TRUE);
    DragAcceptFiles(Memo1, TRUE);
    // Per monitor: the form's own screen may not be at the system's DPI.
    using TGetDpiForWindow = UINT(WINAPI*)(HWND);
    if (const auto getDpi = reinterpret_cast<TGetDpiForWindow>(
            reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"user32.dll"), "GetDpiForWindow"))))
        if (const int dpi = static_cast<int>(getDpi(Handle)); dpi != 0 && dpi != dpi_)
            Rescale(dpi, nullptr);
    ShowWindow(Handle, showCommand);
    UpdateWindow(Handle);
    SetFocus(Memo1);
}

TForm1::~TForm1()
{
    comparison_.Drop(); // before Handle goes: its worker reads it
    if (Handle)
        DestroyWindow(Handle);
    for (HGDIOBJ object : {static_cast<HGDIOBJ>(formFont_), static_cast<HGDIOBJ>(paneFont_),
                           static_cast<HGDIOBJ>(paneBrush_)})
        if (object)
            DeleteObject(object);
    if (keys_)
        DestroyAcceleratorTable(keys_);
}

// On a screen that is not at 96 pixels per inch the form's font follows the
// screen, and the form scales by the new height of "0" in it over 13.
void TForm1::MakeFonts(int dpi)
{
    dpi_ = dpi;
    formFont_ = CreateFontW(-MulDiv(11, dpi, 96), 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                            OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH, L"Tahoma");
    scale_ = 1;
    if (dpi != 96) {
        HDC screen = GetDC(nullptr);
        HGDIOBJ old = SelectObject(screen, formFont_);
        SIZE zero{};
        GetTextExtentPoint32W(screen, L"0", 1, &zero);
        SelectObject(screen, old);
        ReleaseDC(nullptr, screen);
        scale_ = zero.cy / 13.0;
    }
    paneFont_ = CreateFontW(-static_cast<int>(std::lround(16 * scale_)), 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE,
                            ANSI_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH,
                            L"Times New Roman");
}

void TForm1::PlaceControls()
{
    const auto s = [this](int v) { return static_cast<int>(std::lround(v * scale_)); };
    for (const TControlBounds& b : ControlBounds)
        MoveWindow(GetDlgItem(Handle, b.id), s(b.left), s(b.top), s(b.width), s(b.height), TRUE);
    SendMessageW(Memo1, WM_SETFONT, reinterpret_cast<WPARAM>(paneFont_), TRUE);
    SendMessageW(Button1, WM_SETFONT, reinterpret_cast<WPARAM>(formFont_), TRUE);
    SendMessageW(Button2, WM_SETFONT, reinterpret_cast<WPARAM>(formFont_), TRUE);
}

// The whole form at another screen's DPI: its fonts, its controls and its
// frame, at the place Windows suggests when it gives one.
void TForm1::Rescale(int dpi, const RECT* suggested)
{
    // The old fonts go once the controls have the new ones.
    const HFONT oldForm = formFont_, oldPane = paneFont_;
    MakeFonts(dpi);
    PlaceControls();
    DeleteObject(oldForm);
    DeleteObject(oldPane);
    RECT frame{0, 0, static_cast<LONG>(std::lround(824 * scale_)), static_cast<LONG>(std::lround(501 * scale_))};
    // The frame at the new DPI where Windows can tell it (10, 1607 on).
    using TAdjustForDpi = BOOL(WINAPI*)(RECT*, DWORD, BOOL, DWORD, UINT);
    const auto style = static_cast<DWORD>(GetWindowLongW(Handle, GWL_STYLE));
    if (const auto adjust = reinterpret_cast<TAdjustForDpi>(reinterpret_cast<void*>(
            GetProcAddress(GetModuleHandleW(L"user32.dll"), "AdjustWindowRectExForDpi"))))
        adjust(&frame, style, FALSE, 0, static_cast<UINT>(dpi));
    else
        AdjustWindowRectEx(&frame, style, FALSE, 0);
    RECT now{};
    GetWindowRect(Handle, &now);
    const POINT at = suggested ? POINT{suggested->left, suggested->top} : POINT{now.left, now.top};
    SetWindowPos(Handle, nullptr, at.x, at.y, frame.right - frame.left, frame.bottom - frame.top,
                 SWP_NOZORDER | SWP_NOACTIVATE);
    // Where the frame did not change as told (wine keeps the system's), the
    // client area is what is kept.
    RECT client{}, outer{};
    GetClientRect(Handle, &client);
    GetWindowRect(Handle, &outer);
    const LONG dx = std::lround(824 * scale_) - client.right, dy = std::lround(501 * scale_) - client.bottom;
    if (dx != 0 || dy != 0)
        SetWindowPos(Handle, nullptr, 0, 0, outer.right - outer.left + dx, outer.bottom - outer.top + dy,
                     SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOMOVE);
}

void TForm1::CreateControls()
{
    HINSTANCE instance = GetModuleHandleW(nullptr);
    // Created in the tab order: pane, Limpar, Executar. Neither button is the
    // default one.
    Memo1 = CreateWindowExW(WS_EX_CLIENTEDGE, L"EDIT", L"",
                            WS_CHILD | WS_VISIBLE | WS_TABSTOP | ES_MULTILINE | ES_WANTRETURN | ES_AUTOVSCROLL |
                                ES_NOHIDESEL,
                            0, 0, 0, 0, Handle, reinterpret_cast<HMENU>(IDC_MEMO1), instance, nullptr);
    Button1 = CreateWindowExW(0, L"BUTTON", L"Limpar", WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON, 0, 0, 0, 0,
                              Handle, reinterpret_cast<HMENU>(IDC_BUTTON1), instance, nullptr);
    Button2 = CreateWindowExW(0, L"BUTTON", L"Executar", WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON, 0, 0, 0,
                              0, Handle, reinterpret_cast<HMENU>(IDC_BUTTON2), instance, nullptr);
    if (!Memo1 || !Button1 || !Button2)
        throw std::runtime_error("the window's controls cannot be created");
    PlaceControls();
    // No limit but memory: an order-50 run writes some 130,000 characters.
    SendMessageW(Memo1, EM_SETLIMITTEXT, 0, 0);
    SendMessageW(Memo1, EM_SETWORDBREAKPROC, 0, reinterpret_cast<LPARAM>(PaneWordBreak));
    SetWindowSubclass(Memo1, PaneProc, 0, 0);
    AddPaneMenu(Memo1, RunOptions);
    // The pane's name for screen readers, as the Qt window gives it.
    SetAccessibleName(Memo1, L"Transcri\u00e7\u00e3o");
    UpdatePaneColours();
}

void TForm1::UpdatePaneColours()
{
    const TRgb back = ReadableBackground(RgbOf(GetSysColor(COLOR_WINDOWTEXT)), RgbOf(Lime));
    paneBack_ = RGB(back.r, back.g, back.b);
    if (paneBrush_)
        DeleteObject(paneBrush_);
    paneBrush_ = CreateSolidBrush(paneBack_);
    InvalidateRect(Memo1, nullptr, TRUE);
}

bool TForm1::PreTranslate(MSG& message)
{
    if (keys_ && (message.hwnd == Handle || IsChild(Handle, message.hwnd)) && TranslateAcceleratorW(Handle, keys_, &message))
        return true;
    return IsDialogMessageW(Handle, &message) != 0;
}

void TForm1::Button1Click()
{
    feed_.Drop();
    comparison_.Drop();
    SetWindowTextW(Memo1, L"");
}

void TForm1::Button2Click() { Run({}); }

void TForm1::MenuItem3Click()
{
    if (const std::optional<std::wstring> path = ChooseSystemFile(Handle, folder_))
        OpenSystemFile(*path);
}

void TForm1::MenuItem4Click()
{
    if (const std::optional<std::wstring> path = ChooseTranscriptFile(Handle, folder_, Utf16(SuggestedTranscriptName)))
        SaveTranscriptTo(*path);
}

void TForm1::MenuItem6Click() { help_ = ShowHelp(Handle, help_); }

void TForm1::OpenSystemFile(const std::wstring& path)
{
    folder_ = FolderOf(path);
    TOpenedSystem opened = ReadSystemFile(path, sep_);
    if (!opened.refusal.empty())
        return ShowErrorReport(Handle, opened.refusal);
    Run(std::move(opened.answers));
}

void TForm1::SaveTranscriptTo(const std::wstring& path)
{
    folder_ = FolderOf(path);
    // The whole transcript, lines still to come included.
    feed_.Finish(Memo1);
    if (const std::optional<std::string> failure = WriteTranscript(path, Utf8(WindowText(Memo1))))
        ShowErrorReport(Handle, *failure);
}

void TForm1::Run(std::vector<std::string> answers)
{
    // The last run's section, if still to come, would land among this run's lines.
    comparison_.Drop();
    const TRunOptions options = RunOptions;
    TPaneHost host(*this, sep_);
    host.Preload(std::move(answers));
    RunInWindow(SolverState, host, sep_, [this](const std::string& notice) { ShowUnusedValuesNotice(Handle, notice); },
                options, [this](TExactComparison comparison) { comparison_.Start(std::move(comparison)); });
}

// The first file of a drop opens as a chosen one. While a prompt or a box is
// open the form takes no input, and a drop none either: a run asks modally.
void TForm1::DropFiles(HDROP drop)
{
    std::wstring path;
    if (IsWindowEnabled(Handle) && DragQueryFileW(drop, 0xFFFFFFFF, nullptr, 0) > 0) {
        path.resize(DragQueryFileW(drop, 0, nullptr, 0) + 1);
        path.resize(DragQueryFileW(drop, 0, path.data(), static_cast<UINT>(path.size())));
    }
    // Given back before the run, which may take long: the drop's source waits for nothing.
    DragFinish(drop);
    if (!path.empty())
        OpenSystemFile(path);
}

LRESULT CALLBACK TForm1::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_NCCREATE) {
        auto* form = static_cast<TForm1*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
        form->Handle = window;
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(form));
    }
    auto* form = reinterpret_cast<TForm1*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    return form ? form->Handle_(message, wParam, lParam) : DefWindowProcW(window, message, wParam, lParam);
}

LRESULT TForm1::Handle_(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_COMMAND:
        if (HIWORD(wParam) == BN_CLICKED && LOWORD(wParam) == IDC_BUTTON1)
            HandleEvent(Handle, [this] { Button1Click(); });
        else if (HIWORD(wParam) == BN_CLICKED && LOWORD(wParam) == IDC_BUTTON2)
            HandleEvent(Handle, [this] { Button2Click(); });
        else if (LOWORD(wParam) == IDM_OPEN_SYSTEM && lParam == 0)
            HandleEvent(Handle, [this] { MenuItem3Click(); });
        else if (LOWORD(wParam) == IDM_SAVE_TRANSCRIPT && lParam == 0)
            HandleEvent(Handle, [this] { MenuItem4Click(); });
        else if (LOWORD(wParam) == IDM_HELP && lParam == 0)
            HandleEvent(Handle, [this] { MenuItem6Click(); });
        else if (LOWORD(wParam) == IDOK && (GetFocus() == Button1 || GetFocus() == Button2))
            // Enter on a button that got the focus by a click rather than by
            // Tab: the dialog manager sends IDOK, since it is not the default.
            SendMessageW(GetFocus(), BM_CLICK, 0, 0);
        return 0; // IDCANCEL from Esc, and IDOK elsewhere: nothing is the default
    case WM_CTLCOLOREDIT:
        if (reinterpret_cast<HWND>(lParam) == Memo1) {
            auto dc = reinterpret_cast<HDC>(wParam);
            SetTextColor(dc, Lime);
            SetBkColor(dc, paneBack_);
            return reinterpret_cast<LRESULT>(paneBrush_);
        }
        break;
    case WM_DPICHANGED:
        Rescale(HIWORD(wParam), reinterpret_cast<const RECT*>(lParam));
        return 0;
    case WM_SYSCOLORCHANGE:
        UpdatePaneColours();
        break;
    case WM_SETTINGCHANGE:
        if (lParam && std::wstring_view(reinterpret_cast<const wchar_t*>(lParam)) == L"intl")
            sep_ = UserDecimalSeparator();
        break;
    case WM_ACTIVATE:
        // The control that had the focus gets it back, after a prompt too.
        if (LOWORD(wParam) == WA_INACTIVE) {
            focus_ = GetFocus();
        } else if (focus_ && IsChild(Handle, focus_)) {
            SetFocus(focus_);
            return 0;
        }
        break;
    case WM_DROPFILES:
        HandleEvent(Handle, [this, wParam] { DropFiles(reinterpret_cast<HDROP>(wParam)); });
        return 0;
    case ComparisonReadyMessage:
        HandleEvent(Handle, [this] { AppendToMemo1(comparison_.TakeLines()); });
        return 0;
    case WM_TIMER:
        if (wParam != PaneFeedTimer)
            break;
        // Not again from inside a turn: an error report shown from one runs a
        // message loop of its own.
        if (!feedTurn_) {
            feedTurn_ = true;
            HandleEvent(Handle, [this] { feed_.Continue(Memo1); });
            feedTurn_ = false;
        }
        if (!feed_.Filling()) {
            KillTimer(Handle, PaneFeedTimer);
            feedTimerSet_ = false;
        }
        return 0;
    case WM_DESTROY:
        feed_.Drop();
        KillTimer(Handle, PaneFeedTimer);
        feedTimerSet_ = false;
        comparison_.Drop();
        PostQuitMessage(0);
        return 0;
    case WM_NCDESTROY:
        SetWindowLongPtrW(Handle, GWLP_USERDATA, 0);
        Handle = nullptr;
        break;
    }
    return DefWindowProcW(Handle, message, wParam, lParam);
}
