#include "console/ConsoleHost.h"
#include "dialogue/NumberText.h"
#include "solver/Extended.h"

#include <clocale>
#include <iostream>
#include <unistd.h>

int main(int argc, char** argv)
{
    SetExtendedControlWord();
    std::setlocale(LC_ALL, "");
    const std::string sep = DecimalSeparatorOf(std::localeconv()->decimal_point);
    return RunConsole(argc, argv, std::cin, std::cout, std::cerr, isatty(STDIN_FILENO) == 1, sep);
}
