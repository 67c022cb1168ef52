#pragma once
// A name for screen readers where a control has no text of its own to give one.

#include <windows.h>

#include <string>

// Annotates control's client object with name (Windows' dynamic annotation);
// nothing when the service is missing. ForgetAccessibleName takes it off
// before the control goes.
void SetAccessibleName(HWND control, const std::wstring& name);
void ForgetAccessibleName(HWND control);
