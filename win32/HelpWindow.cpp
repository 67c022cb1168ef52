#include "win32/HelpWindow.h"

#include "frontend/Help.h"
#include "win32/AccessibleName.h"
#include "win32/Resources.h"
#include "win32/Utf16.h"

#include <commctrl.h>

#include <stdexcept>

namespace {

constexpr wchar_t ClassName[] = L"TGaussHelp";

// Esc hides the window: a read-only edit takes every other key.
LRESULT CALLBACK TextProc(HWND text, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR)
{
    if (message == WM_KEYDOWN && wParam == VK_ESCAPE) {
        ShowWindow(GetParent(text), SW_HIDE);
        return 0;
    }
    if (message == WM_NCDESTROY)
        RemoveWindowSubclass(text, TextProc, 0);
    return DefSubclassProc(text, message, wParam, lParam);
}

LRESULT CALLBACK HelpProc(HWND help, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_SIZE:
        MoveWindow(HelpText(help), 0, 0, LOWORD(lParam), HIWORD(lParam), TRUE);
        return 0;
    case WM_SETFOCUS:
        SetFocus(HelpText(help));
        return 0;
    case WM_CLOSE:
        ShowWindow(help, SW_HIDE);
        return 0;
    case WM_DESTROY:
        if (auto font = reinterpret_cast<HFONT>(SendMessageW(HelpText(help), WM_GETFONT, 0, 0)))
            DeleteObject(font);
        break;
    }
    return DefWindowProcW(help, message, wParam, lParam);
}

HWND MakeHelp(HWND owner)
{
    HINSTANCE instance = GetModuleHandleW(nullptr);
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = HelpProc;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursorW(nullptr, MAKEINTRESOURCEW(32512)); // IDC_ARROW
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    windowClass.lpszClassName = ClassName;
    if (!RegisterClassExW(&windowClass) && GetLastError() != ERROR_CLASS_ALREADY_EXISTS)
        throw std::runtime_error("the help's window class cannot be registered");
    HDC screen = GetDC(nullptr);
    const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);
    const std::wstring title = Utf16(HelpItemText);
    HWND help = CreateWindowExW(0, ClassName, title.c_str(), WS_OVERLAPPEDWINDOW, CW_USEDEFAULT, CW_USEDEFAULT,
                                MulDiv(640, dpi, 96), MulDiv(480, dpi, 96), owner, nullptr, instance, nullptr);
    if (!help)
        throw std::runtime_error("the help's window cannot be created");
    HWND text = CreateWindowExW(WS_EX_CLIENTEDGE, L"EDIT", Utf16(HelpPlainText("\r\n")).c_str(),
                                WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_VSCROLL | ES_MULTILINE | ES_READONLY |
                                    ES_AUTOVSCROLL | ES_NOHIDESEL,
                                0, 0, 0, 0, help, reinterpret_cast<HMENU>(IDC_HELP_TEXT), instance, nullptr);
    if (!text) {
        DestroyWindow(help);
        throw std::runtime_error("the help's text cannot be created");
    }
    const HFONT font = CreateFontW(-MulDiv(14, dpi, 96), 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                                   OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH, L"Tahoma");
    SendMessageW(text, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    SetWindowSubclass(text, TextProc, 0, 0);
    SetAccessibleName(text, title);
    RECT client{};
    GetClientRect(help, &client);
    MoveWindow(text, 0, 0, client.right, client.bottom, FALSE);
    return help;
}

} // namespace

HWND HelpText(HWND help) { return GetDlgItem(help, IDC_HELP_TEXT); }

HWND ShowHelp(HWND owner, HWND shown)
{
    HWND help = shown && IsWindow(shown) ? shown : MakeHelp(owner);
    ShowWindow(help, SW_SHOWNORMAL);
    SetForegroundWindow(help);
    SetFocus(HelpText(help));
    return help;
}
