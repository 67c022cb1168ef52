#pragma once
// What the terminal front end asks of the system it runs on, beyond reading
// and writing its file descriptors.

#include "frontend/SystemFile.h"

#include <string>
#include <string_view>
#include <vector>

// The standard streams carry the bytes as they are: on Windows in binary mode
// (LF stays LF, a Ctrl+Z byte is a character, not the end of the input) and a
// console window shows UTF-8 ("é" as "é") until the program ends; on Windows
// the program also holds the mark that it runs (win32/RunningMutex.h). On POSIX
// it also takes the program's locale from the environment (setlocale(LC_ALL,
// "")), whose decimal point SystemDecimalSeparator reads.
void PrepareStandardStreams();

// The arguments after the program's name, as UTF-8 (on Windows from the
// command line as typed, whatever the code page).
std::vector<std::string> ProgramArguments(int argc, char** argv);

// A console or terminal the user watches or types into (on Windows, not the
// NUL device, which the C library takes for one).
bool IsTerminal(int fd);

// Whether a line of only Ctrl+Z typed into fd ends the input
// (TConsoleWindowInput): on Windows when fd is a console; never on POSIX, where
// the terminal itself ends the input at Ctrl+D and Ctrl+Z suspends the program.
bool CtrlZLineEndsInput(int fd);

// The answers of the system file at path (UTF-8), or its refusal, as the
// windows' Open reads a file: UnreadableFileText, with the file's name and the
// system's reason, when it cannot be opened or read, else SystemFromFile's.
TOpenedSystem ReadSystemFileAt(const std::string& path, std::string_view sep);

// The separator of the user's regional settings (DecimalSeparatorOf): the
// decimal point of the locale PrepareStandardStreams took from the environment
// on POSIX, the decimal symbol of the regional settings on Windows.
std::string SystemDecimalSeparator();
