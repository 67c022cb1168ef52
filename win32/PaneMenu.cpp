#include "win32/PaneMenu.h"

#include "frontend/EliminationOptionsTexts.h"
#include "frontend/Help.h"
#include "frontend/PaneMenu.h"
#include "win32/EliminationOptionsDialog.h"
#include "win32/Resources.h"
#include "win32/Utf16.h"

#include <commctrl.h>

#include <string>

namespace {

enum : UINT {
    CopyItem = 1,
    SelectAllItem,
    OpenItem,
    SaveItem,
    ShowStepsItem,
    CompareExactItem,
    EliminationOptionsItem,
    HelpItem
};

// A subclass of its own beside the pane's other one.
constexpr UINT_PTR MenuSubclass = 0x5354; // "ST"

void ShowPaneMenu(HWND pane, LPARAM at, TRunOptions& options)
{
    POINT where{static_cast<short>(LOWORD(at)), static_cast<short>(HIWORD(at))};
    if (at == -1) {
        // From the keyboard: at the caret, as the edit control's own menu opens.
        DWORD start = 0, end = 0;
        SendMessageW(pane, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
        const LRESULT caret = SendMessageW(pane, EM_POSFROMCHAR, end, 0);
        where = caret == -1 ? POINT{0, 0} : POINT{static_cast<short>(LOWORD(caret)), static_cast<short>(HIWORD(caret))};
        ClientToScreen(pane, &where);
    }
    DWORD start = 0, end = 0;
    SendMessageW(pane, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    HMENU menu = CreatePopupMenu();
    if (!menu)
        return;
    const std::wstring copy = Utf16(CopyItemText), selectAll = Utf16(SelectAllItemText),
                       steps = Utf16(ShowStepsItemText), exact = Utf16(CompareExactItemText),
                       eliminationOptions = Utf16(EliminationOptionsItemText);
    // The keys after a tab, in the menu's column for them.
    const std::wstring open = Utf16(OpenItemText) + L"\tCtrl+O", save = Utf16(SaveItemText) + L"\tCtrl+S",
                       help = Utf16(HelpItemText) + L"\tF1";
    const auto flags = [](bool set, UINT flag) { return MF_STRING | (set ? flag : 0u); };
    AppendMenuW(menu, flags(start == end, MF_GRAYED), CopyItem, copy.c_str());
    AppendMenuW(menu, flags(GetWindowTextLengthW(pane) == 0, MF_GRAYED), SelectAllItem, selectAll.c_str());
    AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
    AppendMenuW(menu, MF_STRING, OpenItem, open.c_str());
    AppendMenuW(menu, MF_STRING, SaveItem, save.c_str());
    AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
    AppendMenuW(menu, flags(options.showSteps, MF_CHECKED), ShowStepsItem, steps.c_str());
    AppendMenuW(menu, flags(options.compareExact, MF_CHECKED), CompareExactItem, exact.c_str());
    AppendMenuW(menu, MF_STRING, EliminationOptionsItem, eliminationOptions.c_str());
    AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
    AppendMenuW(menu, MF_STRING, HelpItem, help.c_str());
    const UINT chosen = static_cast<UINT>(
        TrackPopupMenu(menu, TPM_RETURNCMD | TPM_RIGHTBUTTON | TPM_NONOTIFY, where.x, where.y, 0, pane, nullptr));
    DestroyMenu(menu);
    switch (chosen) {
    case CopyItem:
        SendMessageW(pane, WM_COPY, 0, 0);
        break;
    case SelectAllItem:
        SendMessageW(pane, EM_SETSEL, 0, -1);
        break;
    case OpenItem:
        // The form's, as Ctrl+O gives it; the menu is gone by now.
        SendMessageW(GetParent(pane), WM_COMMAND, IDM_OPEN_SYSTEM, 0);
        break;
    case SaveItem:
        SendMessageW(GetParent(pane), WM_COMMAND, IDM_SAVE_TRANSCRIPT, 0);
        break;
    case ShowStepsItem:
        options.showSteps = !options.showSteps;
        break;
    case CompareExactItem:
        options.compareExact = !options.compareExact;
        break;
    case EliminationOptionsItem:
        // Over the form, which takes no input meanwhile.
        ChooseEliminationOptions(GetParent(pane), options);
        break;
    case HelpItem:
        SendMessageW(GetParent(pane), WM_COMMAND, IDM_HELP, 0);
        break;
    }
}

LRESULT CALLBACK PaneMenuProc(HWND pane, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR data)
{
    auto& options = *reinterpret_cast<TRunOptions*>(data);
    switch (message) {
    case WM_CONTEXTMENU:
        ShowPaneMenu(pane, lParam, options);
        return 0;
    case WM_NCDESTROY:
        RemoveWindowSubclass(pane, PaneMenuProc, MenuSubclass);
        break;
    }
    return DefSubclassProc(pane, message, wParam, lParam);
}

} // namespace

void AddPaneMenu(HWND pane, TRunOptions& options)
{
    SetWindowSubclass(pane, PaneMenuProc, MenuSubclass, reinterpret_cast<DWORD_PTR>(&options));
}
