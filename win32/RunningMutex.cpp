#include "win32/RunningMutex.h"

#include <windows.h>

void HoldRunningMutex() { CreateMutexW(nullptr, FALSE, RunningMutexName); }
