#include "console/ConsolePlatform.h"

#include "win32/ChosenFile.h"
#include "win32/RegionalSettings.h"
#include "win32/RunningMutex.h"
#include "win32/Utf16.h"

#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <io.h>
#include <shellapi.h>

namespace {

UINT consoleOutputCodePage = 0;

void RestoreConsoleOutputCodePage() { SetConsoleOutputCP(consoleOutputCodePage); }

} // namespace

void PrepareStandardStreams()
{
    HoldRunningMutex(); // its .exe cannot be replaced or deleted meanwhile
    for (const int fd : {0, 1, 2})
        _setmode(fd, _O_BINARY);
    // The console outlives the program: its code page goes back at the end.
    consoleOutputCodePage = GetConsoleOutputCP();
    if (consoleOutputCodePage != 0 && consoleOutputCodePage != CP_UTF8 && SetConsoleOutputCP(CP_UTF8))
        std::atexit(RestoreConsoleOutputCodePage);
}

std::vector<std::string> ProgramArguments(int, char**)
{
    int count = 0;
    wchar_t** words = CommandLineToArgvW(GetCommandLineW(), &count);
    std::vector<std::string> arguments;
    for (int k = 1; words && k < count; ++k)
        arguments.push_back(Utf8(words[k]));
    LocalFree(words);
    return arguments;
}

bool IsTerminal(int fd)
{
    DWORD mode = 0;
    const auto handle = reinterpret_cast<HANDLE>(_get_osfhandle(fd));
    return handle != INVALID_HANDLE_VALUE && GetConsoleMode(handle, &mode) != 0;
}

bool CtrlZLineEndsInput(int fd) { return IsTerminal(fd); }

std::string SystemDecimalSeparator() { return UserDecimalSeparator(); }

TOpenedSystem ReadSystemFileAt(const std::string& path, std::string_view sep) { return ReadSystemFile(Utf16(path), sep); }
