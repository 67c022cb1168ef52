#pragma once
// Windows' own file dialogs over the form, with Windows' texts: no filter
// (every file shows), the current folder left as it was.

#include <windows.h>

#include <optional>
#include <string>

// The file to open a system from, starting in folder (Windows' choice when
// empty); nothing when cancelled.
std::optional<std::wstring> ChooseSystemFile(HWND owner, const std::wstring& folder);

// The file to save the transcript into, suggesting name in folder; Windows
// asks before replacing a file, and adds ".txt" to a name typed without an
// extension. Nothing when cancelled.
std::optional<std::wstring> ChooseTranscriptFile(HWND owner, const std::wstring& folder, const std::wstring& name);
