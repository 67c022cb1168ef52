#include "win32/FileDialogs.h"

#include <commdlg.h>

#include <vector>

namespace {

// Room for the longest path Windows takes.
constexpr DWORD PathRoom = 32768;

std::optional<std::wstring> Chosen(BOOL chosen, const std::vector<wchar_t>& path)
{
    if (!chosen)
        return std::nullopt;
    return std::wstring(path.data());
}

OPENFILENAMEW DialogFor(HWND owner, const std::wstring& folder, std::vector<wchar_t>& path)
{
    OPENFILENAMEW dialog{};
    dialog.lStructSize = sizeof dialog;
    dialog.hwndOwner = owner;
    dialog.lpstrFile = path.data();
    dialog.nMaxFile = PathRoom;
    dialog.lpstrInitialDir = folder.empty() ? nullptr : folder.c_str();
    return dialog;
}

} // namespace

std::optional<std::wstring> ChooseSystemFile(HWND owner, const std::wstring& folder)
{
    std::vector<wchar_t> path(PathRoom, L'\0');
    OPENFILENAMEW dialog = DialogFor(owner, folder, path);
    dialog.Flags = OFN_EXPLORER | OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST | OFN_HIDEREADONLY | OFN_NOCHANGEDIR;
    return Chosen(GetOpenFileNameW(&dialog), path);
}

std::optional<std::wstring> ChooseTranscriptFile(HWND owner, const std::wstring& folder, const std::wstring& name)
{
    std::vector<wchar_t> path(PathRoom, L'\0');
    name.copy(path.data(), PathRoom - 1);
    OPENFILENAMEW dialog = DialogFor(owner, folder, path);
    dialog.lpstrDefExt = L"txt";
    dialog.Flags = OFN_EXPLORER | OFN_OVERWRITEPROMPT | OFN_PATHMUSTEXIST | OFN_HIDEREADONLY | OFN_NOCHANGEDIR;
    return Chosen(GetSaveFileNameW(&dialog), path);
}
