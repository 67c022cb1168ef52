#pragma once
// Identifiers shared by the resource script and the code.

#define IDI_GAUSS 1
#define IDD_PROMPT 100
#define IDC_PROMPT_LABEL 101
#define IDC_PROMPT_EDIT 102

// The form's controls (not IDOK or IDCANCEL, which the dialog manager sends).
#define IDC_MEMO1 200
#define IDC_BUTTON1 201
#define IDC_BUTTON2 202

// The form's commands from the pane's menu and the keys (Ctrl+O, Ctrl+S, F1).
#define IDM_OPEN_SYSTEM 300
#define IDM_SAVE_TRANSCRIPT 301
#define IDM_HELP 302

// The help window's read-only text.
#define IDC_HELP_TEXT 400
