#include "win32/EliminationOptionsDialog.h"

#include "frontend/EliminationOptionsTexts.h"
#include "win32/AccessibleName.h"
#include "win32/Resources.h"
#include "win32/Utf16.h"
#include "win32/WindowText.h"

#include <commctrl.h>

#include <algorithm>
#include <string>
#include <string_view>

namespace {

struct TControlText {
    int id;
    std::string_view text;
};
constexpr TControlText ControlTexts[] = {
    {IDC_ARITHMETIC_GROUP, ArithmeticGroupText}, {IDC_X87, X87ArithmeticText},
    {IDC_BINARY64, Binary64ArithmeticText},      {IDC_DECIMAL, DecimalArithmeticText},
    {IDC_DIGITS_LABEL, DigitsText},              {IDC_ROUNDING, RoundingText},
    {IDC_CHOPPING, ChoppingText},                {IDC_PIVOTING_GROUP, PivotingGroupText},
    {IDC_PAIRS, PairsPivotingText},              {IDC_PARTIAL, PartialPivotingText},
    {IDC_SCALED, ScaledPivotingText},            {IDC_COMPLETE, CompletePivotingText},
    {IDC_NO_PIVOTING, NoPivotingText},           {IDOK, OkButtonText},
    {IDCANCEL, CancelButtonText}};

// What only the decimal arithmetic reads.
constexpr int DecimalControls[] = {IDC_DIGITS_LABEL, IDC_DIGITS_EDIT, IDC_DIGITS_SPIN, IDC_ROUNDING, IDC_CHOPPING};

// The buttons of a group are in the enumeration's order.
static_assert(IDC_DECIMAL - IDC_X87 == static_cast<int>(TArithmeticKind::Decimal));
static_assert(IDC_NO_PIVOTING - IDC_PAIRS == static_cast<int>(TPivoting::None));
int ButtonOf(TArithmeticKind kind) { return IDC_X87 + static_cast<int>(kind); }
int ButtonOf(TPivoting pivoting) { return IDC_PAIRS + static_cast<int>(pivoting); }

int CheckedIn(HWND dialog, int first, int last)
{
    for (int id = first; id <= last; ++id)
        if (IsDlgButtonChecked(dialog, id) == BST_CHECKED)
            return id;
    return first;
}

void EnableDecimalControls(HWND dialog)
{
    const bool decimal = IsDlgButtonChecked(dialog, IDC_DECIMAL) == BST_CHECKED;
    for (const int id : DecimalControls)
        EnableWindow(GetDlgItem(dialog, id), decimal);
}

// The t the box holds, its text read rather than the up-down's position, which
// stays where it was while the text is out of range.
int DigitsShown(HWND dialog, int opened)
{
    const std::wstring text = WindowText(GetDlgItem(dialog, IDC_DIGITS_EDIT));
    if (text.empty() || !std::all_of(text.begin(), text.end(), [](wchar_t c) { return c >= L'0' && c <= L'9'; }))
        return opened;
    // The box takes two characters: no overflow.
    return std::clamp(std::stoi(text), MinDecimalDigits, MaxDecimalDigits);
}

void ShowChoice(HWND dialog, const TRunOptions& options)
{
    CheckRadioButton(dialog, IDC_X87, IDC_DECIMAL, ButtonOf(options.arithmetic.kind));
    CheckRadioButton(dialog, IDC_ROUNDING, IDC_CHOPPING, options.arithmetic.chop ? IDC_CHOPPING : IDC_ROUNDING);
    CheckRadioButton(dialog, IDC_PAIRS, IDC_NO_PIVOTING, ButtonOf(options.pivoting));
    HWND spin = GetDlgItem(dialog, IDC_DIGITS_SPIN);
    SendMessageW(GetDlgItem(dialog, IDC_DIGITS_EDIT), EM_LIMITTEXT, 2, 0);
    SendMessageW(spin, UDM_SETRANGE32, MinDecimalDigits, MaxDecimalDigits);
    SendMessageW(spin, UDM_SETPOS32, 0, options.arithmetic.digits);
    EnableDecimalControls(dialog);
}

void TakeChoice(HWND dialog, TRunOptions& options)
{
    options.arithmetic.kind = static_cast<TArithmeticKind>(CheckedIn(dialog, IDC_X87, IDC_DECIMAL) - IDC_X87);
    options.arithmetic.digits = DigitsShown(dialog, options.arithmetic.digits);
    options.arithmetic.chop = IsDlgButtonChecked(dialog, IDC_CHOPPING) == BST_CHECKED;
    options.pivoting = static_cast<TPivoting>(CheckedIn(dialog, IDC_PAIRS, IDC_NO_PIVOTING) - IDC_PAIRS);
}

INT_PTR CALLBACK OptionsProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
    auto* options = reinterpret_cast<TRunOptions*>(GetWindowLongPtrW(dialog, DWLP_USER));
    switch (message) {
    case WM_INITDIALOG:
        options = reinterpret_cast<TRunOptions*>(lParam);
        SetWindowLongPtrW(dialog, DWLP_USER, lParam);
        SetWindowTextW(dialog, Utf16(EliminationOptionsTitle).c_str());
        for (const TControlText& c : ControlTexts)
            SetDlgItemTextW(dialog, c.id, Utf16(c.text).c_str());
        SetAccessibleName(GetDlgItem(dialog, IDC_DIGITS_SPIN), Utf16(DigitsText));
        ShowChoice(dialog, *options);
        return TRUE; // the focus on the first tab stop: the chosen arithmetic
    case WM_COMMAND:
        switch (LOWORD(wParam)) {
        case IDC_X87:
        case IDC_BINARY64:
        case IDC_DECIMAL:
            if (HIWORD(wParam) == BN_CLICKED)
                EnableDecimalControls(dialog);
            return TRUE;
        case IDC_DIGITS_EDIT:
            // What OK would take, shown before it.
            if (HIWORD(wParam) == EN_KILLFOCUS)
                SendMessageW(GetDlgItem(dialog, IDC_DIGITS_SPIN), UDM_SETPOS32, 0,
                             DigitsShown(dialog, options->arithmetic.digits));
            return TRUE;
        case IDOK:
            TakeChoice(dialog, *options);
            EndDialog(dialog, IDOK);
            return TRUE;
        case IDCANCEL: // also Esc and the close box
            EndDialog(dialog, IDCANCEL);
            return TRUE;
        }
        break;
    case WM_DESTROY:
        ForgetAccessibleName(GetDlgItem(dialog, IDC_DIGITS_SPIN));
        break;
    }
    return FALSE;
}

} // namespace

bool ChooseEliminationOptions(HWND owner, TRunOptions& options)
{
    return DialogBoxParamW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(IDD_ELIMINATION_OPTIONS), owner, OptionsProc,
                           reinterpret_cast<LPARAM>(&options)) == IDOK;
}
