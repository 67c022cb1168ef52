#include "console/ConsoleHost.h"
#include "console/ConsoleIO.h"
#include "dialogue/NumberText.h"
#include "solver/Extended.h"

#include <clocale>
#include <unistd.h>

int main(int argc, char** argv)
{
    SetExtendedControlWord();
    std::setlocale(LC_ALL, "");
    const std::string sep = DecimalSeparatorOf(std::localeconv()->decimal_point);
    TFdInput in(STDIN_FILENO);
    // A terminal watching gets each line as it is made; anything else gets the
    // transcript in large writes.
    TFdOutput out(STDOUT_FILENO, isatty(STDOUT_FILENO) == 1);
    TFdOutput err(STDERR_FILENO, true);
    return RunConsole(argc, argv, in, out, err, isatty(STDIN_FILENO) == 1, sep);
}
