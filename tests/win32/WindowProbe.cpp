// What the window test sees of the Win32 window from outside, as a second
// program in the same wine: the pane's text by WM_GETTEXT, the prompts and
// message boxes as they open, the clipboard and the regional settings it sets.
//   window_probe pane                 the pane's text, UTF-8, as the control keeps it
//   window_probe form                 waits for the form to be shown in the foreground
//   window_probe geometry             the client area's size, then each control's
//                                     bounds (left top width height)
//   window_probe prompt LABEL         waits for the prompt whose label is LABEL
//   window_probe box                  waits for a message box, prints its text
//   window_probe filedialog           waits for Windows' open or save dialog, prints
//                                     the text of its file name's box
//   window_probe options              waits for the elimination options' dialog
//   window_probe closed               waits until no prompt, message box, file
//                                     dialog or options' dialog is open
//   window_probe clipboard FILE       puts FILE's UTF-8 text on the clipboard
//   window_probe decimal SYMBOL       sets the user's decimal symbol and tells every window
//   window_probe menu                 waits for a context menu to open
//   window_probe nomenu               waits until no context menu is open
// Exit status 0, or 1 with a reason on standard error after 20 s of waiting.

#include "frontend/Help.h"
#include "win32/Clipboard.h"
#include "win32/Resources.h"
#include "win32/Utf16.h"
#include "win32/WindowText.h"

#include <windows.h>

#include <cstdio>
#include <fcntl.h>
#include <io.h>
#include <fstream>
#include <iterator>
#include <string>

namespace {

constexpr wchar_t FormCaption[] = L"M\u00e9todo de Gauss com Pivoteamneto";
// The static control that holds a message box's text.
constexpr int MessageTextId = 0xffff;
// The file name's box of Windows' file dialogs (cmb13), or of older ones (edt1).
constexpr int FileNameIds[] = {0x047c, 0x0480};

void Print(const std::wstring& text)
{
    const std::string utf8 = Utf8(text);
    std::fwrite(utf8.data(), 1, utf8.size(), stdout);
}

// A visible dialog of the program: its label id tells a prompt from a message box.
struct TFound {
    HWND prompt = nullptr, box = nullptr, fileDialog = nullptr, options = nullptr;
    std::wstring label, fileName;
};

BOOL CALLBACK Visit(HWND window, LPARAM data)
{
    auto& found = *reinterpret_cast<TFound*>(data);
    wchar_t className[16] = {};
    GetClassNameW(window, className, 16);
    if (!IsWindowVisible(window) || std::wstring_view(className) != L"#32770")
        return TRUE;
    for (const int id : FileNameIds)
        if (HWND name = GetDlgItem(window, id)) {
            found.fileDialog = window;
            found.fileName = WindowText(name);
            return TRUE;
        }
    if (HWND label = GetDlgItem(window, IDC_PROMPT_LABEL)) {
        found.prompt = window;
        found.label = WindowText(label);
    } else if (GetDlgItem(window, IDC_X87)) {
        found.options = window;
    } else if (GetDlgItem(window, MessageTextId)) {
        found.box = window;
    }
    return TRUE;
}

TFound Dialogs()
{
    TFound found;
    EnumWindows(Visit, reinterpret_cast<LPARAM>(&found));
    return found;
}

template <class Done>
bool WaitFor(Done done)
{
    for (int k = 0; k < 2000; ++k) {
        if (done())
            return true;
        Sleep(10);
    }
    return false;
}

int Fail(const char* reason)
{
    std::fprintf(stderr, "window_probe: %s\n", reason);
    return 1;
}

// The dialog is up and has the keyboard: what xdotool types goes to it.
bool Ready(HWND dialog) { return GetForegroundWindow() == dialog; }

} // namespace

int main(int argc, char** argv)
{
    _setmode(_fileno(stdout), _O_BINARY); // the pane's CR LF as they are
    const std::string command = argc > 1 ? argv[1] : "";
    if (command == "pane") {
        HWND form = nullptr;
        if (!WaitFor([&] { return (form = FindWindowW(L"TForm1", FormCaption)) != nullptr; }))
            return Fail("no window");
        Print(WindowText(GetDlgItem(form, IDC_MEMO1)));
        return 0;
    }
    if (command == "form") {
        // Shown and in the foreground, so that the first click and key reach it.
        if (!WaitFor([] {
                HWND form = FindWindowW(L"TForm1", FormCaption);
                return form && IsWindowVisible(form) && Ready(form);
            }))
            return Fail("no window in the foreground");
        return 0;
    }
    if (command == "geometry") {
        HWND form = nullptr;
        if (!WaitFor([&] { return (form = FindWindowW(L"TForm1", FormCaption)) != nullptr; }))
            return Fail("no window");
        RECT client{};
        GetClientRect(form, &client);
        std::printf("%ld %ld\n", client.right, client.bottom);
        for (const int id : {IDC_MEMO1, IDC_BUTTON1, IDC_BUTTON2}) {
            HWND control = GetDlgItem(form, id);
            RECT r{};
            GetWindowRect(control, &r);
            MapWindowPoints(nullptr, form, reinterpret_cast<POINT*>(&r), 2);
            std::printf("%ld %ld %ld %ld\n", r.left, r.top, r.right - r.left, r.bottom - r.top);
        }
        return 0;
    }
    if (command == "prompt" && argc == 3) {
        const std::wstring label = Utf16(argv[2]);
        if (!WaitFor([&] {
                const TFound found = Dialogs();
                return found.prompt && found.label == label && Ready(found.prompt);
            }))
            return Fail(("no prompt " + std::string(argv[2])).c_str());
        return 0;
    }
    if (command == "box") {
        HWND box = nullptr;
        if (!WaitFor([&] { return (box = Dialogs().box) != nullptr && Ready(box); }))
            return Fail("no message box");
        Print(WindowText(box) + L"\n" + WindowText(GetDlgItem(box, MessageTextId)) + L"\n");
        return 0;
    }
    if (command == "filedialog") {
        TFound found;
        if (!WaitFor([&] { return (found = Dialogs()).fileDialog && Ready(found.fileDialog); }))
            return Fail("no file dialog");
        Print(found.fileName + L"\n");
        return 0;
    }
    if (command == "options") {
        HWND options = nullptr;
        if (!WaitFor([&] { return (options = Dialogs().options) != nullptr && Ready(options); }))
            return Fail("no options dialog");
        return 0;
    }
    if (command == "closed") {
        if (!WaitFor([] {
                const TFound found = Dialogs();
                return !found.prompt && !found.box && !found.fileDialog && !found.options;
            }))
            return Fail("a dialog stays open");
        return 0;
    }
    if (command == "clipboard" && argc == 3) {
        std::ifstream in(argv[2], std::ios::binary);
        if (!SetClipboardText(Utf16(std::string(std::istreambuf_iterator<char>(in), {}))))
            return Fail("the clipboard cannot be set");
        return 0;
    }
    if (command == "decimal" && argc == 3) {
        if (!SetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, Utf16(argv[2]).c_str()))
            return Fail("the decimal symbol cannot be set");
        DWORD_PTR result = 0;
        SendMessageTimeoutW(HWND_BROADCAST, WM_SETTINGCHANGE, 0, reinterpret_cast<LPARAM>(L"intl"), SMTO_ABORTIFHUNG,
                            5000, &result);
        return 0;
    }
    if (command == "help" || command == "nohelp") {
        // The help window up, its text the help's, and the keyboard at that
        // text; or, for nohelp, no help window shown.
        const bool wanted = command == "help";
        HWND help = nullptr;
        if (!WaitFor([&] {
                help = FindWindowW(L"TGaussHelp", nullptr);
                if (!wanted)
                    return !help || !IsWindowVisible(help);
                GUITHREADINFO thread{sizeof thread, 0, {}, {}, {}, {}, {}, {}, {}};
                return help && IsWindowVisible(help) && GetForegroundWindow() == help &&
                       GetGUIThreadInfo(GetWindowThreadProcessId(help, nullptr), &thread) &&
                       thread.hwndFocus == GetDlgItem(help, IDC_HELP_TEXT);
            }))
            return Fail(wanted ? "no help window with the focus in its text" : "the help window stays open");
        if (wanted && Utf8(WindowText(GetDlgItem(help, IDC_HELP_TEXT))) != HelpPlainText("\r\n"))
            return Fail("the help window's text is not the help");
        return 0;
    }
    if (command == "menu" || command == "nomenu") {
        const bool wanted = command == "menu";
        // A popup menu's window class.
        if (!WaitFor([&] {
                HWND menu = FindWindowW(L"#32768", nullptr);
                return (menu && IsWindowVisible(menu)) == wanted;
            }))
            return Fail(wanted ? "no context menu" : "a context menu stays open");
        return 0;
    }
    return Fail("usage: window_probe pane | geometry | prompt LABEL | box | filedialog | options | closed | clipboard FILE | decimal SYMBOL | menu | nomenu | help | nohelp");
}
