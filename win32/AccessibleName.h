#pragma once

#include <windows.h>

#include <string>

// The name a screen reader gives control (an annotation through Active
// Accessibility), where it would take the control's text or a label.
void SetAccessibleName(HWND control, const std::wstring& name);
