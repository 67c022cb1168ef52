#include "win32/PromptDialog.h"

#include "frontend/PasteRule.h"
#include "win32/Resources.h"
#include "win32/Utf16.h"
#include "win32/WindowText.h"

#include <commctrl.h>

#include <optional>
#include <stdexcept>
#include <vector>

namespace {

struct TPrompt {
    const std::string& caption;
    const std::string& label;
    const std::string& defaultText;
    const TPasteSite& site;
    const std::string& separator;
    std::string answer;
    std::vector<std::string> pasted;
    bool keypadDecimal = false; // the character of the key just pressed is the keypad's decimal key's
};

std::optional<std::wstring> ClipboardText(HWND window)
{
    if (!IsClipboardFormatAvailable(CF_UNICODETEXT) || !OpenClipboard(window))
        return std::nullopt;
    std::optional<std::wstring> text;
    if (HANDLE data = GetClipboardData(CF_UNICODETEXT))
        if (const auto* chars = static_cast<const wchar_t*>(GlobalLock(data))) {
            text = chars;
            GlobalUnlock(data);
        }
    CloseClipboard();
    return text;
}

// The box's paste: a multi-value one ends the dialog with its answers. The
// keypad's decimal key gives "." or "," by the keyboard layout, not by the
// regional settings; here it types the run's separator.
LRESULT CALLBACK EditProc(HWND edit, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR data)
{
    auto& prompt = *reinterpret_cast<TPrompt*>(data);
    if (message == WM_KEYDOWN) {
        prompt.keypadDecimal = wParam == VK_DECIMAL;
    } else if (message == WM_CHAR && prompt.keypadDecimal) {
        prompt.keypadDecimal = false;
        if (wParam == L'.' || wParam == L',') {
            SendMessageW(edit, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(Utf16(prompt.separator).c_str()));
            return 0;
        }
    } else if (message == WM_PASTE) {
        if (const std::optional<std::wstring> pasted = ClipboardText(edit)) {
            DWORD start = 0, end = 0;
            SendMessageW(edit, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
            const std::wstring text = WindowText(edit);
            const std::optional<std::vector<std::string>> answers =
                PasteAnswers(Utf8(*pasted), Utf8(text.substr(0, start)), Utf8(text.substr(end)), prompt.site);
            if (answers) {
                // Only white space, but with a line break: the box keeps its text.
                if (!answers->empty()) {
                    prompt.pasted = *answers;
                    EndDialog(GetParent(edit), IDOK);
                }
                return 0;
            }
        }
    } else if (message == WM_NCDESTROY) {
        RemoveWindowSubclass(edit, EditProc, 0);
    }
    return DefSubclassProc(edit, message, wParam, lParam);
}

INT_PTR CALLBACK PromptProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
    auto* prompt = reinterpret_cast<TPrompt*>(GetWindowLongPtrW(dialog, DWLP_USER));
    switch (message) {
    case WM_INITDIALOG: {
        prompt = reinterpret_cast<TPrompt*>(lParam);
        SetWindowLongPtrW(dialog, DWLP_USER, lParam);
        SetWindowTextW(dialog, Utf16(prompt->caption).c_str());
        SetDlgItemTextW(dialog, IDC_PROMPT_LABEL, Utf16(prompt->label).c_str());
        HWND edit = GetDlgItem(dialog, IDC_PROMPT_EDIT);
        SendMessageW(edit, EM_LIMITTEXT, 255, 0);
        SetWindowTextW(edit, Utf16(prompt->defaultText).c_str());
        SendMessageW(edit, EM_SETSEL, 0, -1);
        SetWindowSubclass(edit, EditProc, 0, reinterpret_cast<DWORD_PTR>(prompt));
        SetFocus(edit);
        return FALSE; // the focus is set
    }
    case WM_COMMAND:
        if (LOWORD(wParam) == IDOK) {
            prompt->answer = Utf8(WindowText(GetDlgItem(dialog, IDC_PROMPT_EDIT)));
            EndDialog(dialog, IDOK);
            return TRUE;
        }
        if (LOWORD(wParam) == IDCANCEL) { // also Esc and the close box
            EndDialog(dialog, IDCANCEL);
            return TRUE;
        }
        break;
    }
    return FALSE;
}

} // namespace

TPromptResult InputQuery(HWND owner, const std::string& caption, const std::string& label,
                         const std::string& defaultText, const TPasteSite& site, const std::string& separator)
{
    TPrompt prompt{caption, label, defaultText, site, separator, {}, {}};
    const INT_PTR result = DialogBoxParamW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(IDD_PROMPT), owner, PromptProc,
                                           reinterpret_cast<LPARAM>(&prompt));
    if (result == -1)
        throw std::runtime_error("the prompt cannot be shown");
    if (result != IDOK)
        return {defaultText, {}};
    if (prompt.pasted.empty())
        return {prompt.answer, {}};
    return PastedResult(std::move(prompt.pasted));
}
