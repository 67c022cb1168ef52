#pragma once
// Identifiers shared by the resource script and the code.

#define IDI_GAUSS 1
#define IDD_PROMPT 100
#define IDC_PROMPT_LABEL 101
#define IDC_PROMPT_EDIT 102

// The dialog of the elimination's options; each group's radio buttons in
// order, as TArithmeticKind and TPivoting list them.
#define IDD_ELIMINATION_OPTIONS 110
#define IDC_ARITHMETIC_GROUP 111
#define IDC_X87 112
#define IDC_BINARY64 113
#define IDC_DECIMAL 114
#define IDC_DIGITS_LABEL 115
#define IDC_DIGITS_EDIT 116
#define IDC_DIGITS_SPIN 117
#define IDC_ROUNDING 118
#define IDC_CHOPPING 119
#define IDC_PIVOTING_GROUP 120
#define IDC_PAIRS 121
#define IDC_PARTIAL 122
#define IDC_SCALED 123
#define IDC_COMPLETE 124
#define IDC_NO_PIVOTING 125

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
