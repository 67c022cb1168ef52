#include "console/ConsolePlatform.h"

#include "dialogue/NumberText.h"

#include <clocale>
#include <unistd.h>

void PrepareStandardStreams() { std::setlocale(LC_ALL, ""); }

std::vector<std::string> ProgramArguments(int argc, char** argv) { return {argv + (argc > 0 ? 1 : 0), argv + argc}; }

bool IsTerminal(int fd) { return isatty(fd) == 1; }

bool CtrlZLineEndsInput(int) { return false; }

std::string SystemDecimalSeparator() { return DecimalSeparatorOf(std::localeconv()->decimal_point); }
