#pragma once
// While a gauss program runs it holds a named mutex, so that the installer and
// the uninstaller can tell and ask the user to close it first: a running .exe
// can be neither replaced nor deleted. win32/installer.nsi opens it by this
// name.

constexpr wchar_t RunningMutexName[] = L"Local\\gauss-running";

// Creates the mutex (not owned: only its existence tells) for the rest of the
// process; Windows closes it when the process ends.
void HoldRunningMutex();
