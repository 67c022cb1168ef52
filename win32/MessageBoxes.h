#pragma once
// The program's message boxes, titled with the application title.

#include <windows.h>

#include <functional>
#include <string>

// The error report: the error icon, "OK", the text.
void ShowErrorReport(HWND owner, const std::string& text);

// Runs an event handler; what it throws ends it with the error report, as the
// application-wide handler does, and the message loop goes on.
void HandleEvent(HWND owner, const std::function<void()>& handler);

// The notice of pasted or opened values no prompt took (text
// UnusedValuesNoticeText's), with the information icon.
void ShowUnusedValuesNotice(HWND owner, const std::string& text);
