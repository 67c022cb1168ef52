#include "win32/MessageBoxes.h"

#include "frontend/ApplicationTitle.h"
#include "frontend/ErrorReport.h"
#include "win32/Utf16.h"

void ShowErrorReport(HWND owner, const std::string& text)
{
    MessageBoxW(owner, Utf16(text).c_str(), Utf16(ApplicationTitle()).c_str(), MB_OK | MB_ICONERROR);
}

void HandleEvent(HWND owner, const std::function<void()>& handler)
{
    RunReportingErrors(handler, [owner](const std::string& text) { ShowErrorReport(owner, text); });
}

void ShowUnusedValuesNotice(HWND owner, const std::string& text)
{
    MessageBoxW(owner, Utf16(text).c_str(), Utf16(ApplicationTitle()).c_str(),
                MB_OK | MB_ICONINFORMATION);
}
