// The Win32 program's start-up: the mark that it runs, the x87 word, the application title from the
// executable's name, the form, the message loop until the form closes.

#include "frontend/ApplicationTitle.h"
#include "frontend/ErrorReport.h"
#include "solver/Extended.h"
#include "win32/MessageBoxes.h"
#include "win32/RunningMutex.h"
#include "win32/Unit1.h"
#include "win32/Utf16.h"

#include <windows.h>

#include <commctrl.h>
#include <objbase.h>

#include <exception>
#include <string>

namespace {

std::string ExecutableFileName()
{
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD n = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (n < path.size()) {
            path.resize(n);
            break;
        }
        path.resize(path.size() * 2);
    }
    return Utf8(path.substr(path.find_last_of(L"\\/") + 1));
}

} // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int showCommand)
{
    HoldRunningMutex();
    SetApplicationTitle(TitleFromFileName(ExecutableFileName()));
    // After the title, which the report carries.
    if (!SetExtendedControlWord()) {
        ShowErrorReport(nullptr, ExtendedControlWordFailure);
        return 1;
    }
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&controls);
    int status = 0;
    try {
        // The form is the main window and owns its taskbar button; closing it
        // ends the loop.
        TForm1 form(showCommand);
        Form1 = &form;
        MSG message;
        while (GetMessageW(&message, nullptr, 0, 0) > 0) {
            if (form.Handle && form.PreTranslate(message))
                continue;
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
        status = static_cast<int>(message.wParam);
        Form1 = nullptr;
    } catch (...) {
        ShowErrorReport(nullptr, BoxedErrorReportOf(std::current_exception()));
        status = 1;
    }
    CoUninitialize();
    return status;
}
