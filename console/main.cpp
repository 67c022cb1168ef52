#include "console/ConsoleHost.h"
#include "console/ConsoleIO.h"
#include "console/ConsolePlatform.h"
#include "solver/Extended.h"

#include <string>

int main(int argc, char** argv)
{
    SetExtendedControlWord(); // RunConsole checks that it holds
    PrepareStandardStreams();
    const std::string sep = SystemDecimalSeparator();
    TFdInput fdIn(0);
    TConsoleWindowInput typed(fdIn);
    TInput& in = CtrlZLineEndsInput(0) ? static_cast<TInput&>(typed) : fdIn;
    // A terminal watching gets each line as it is made; anything else gets the
    // transcript in large writes.
    TFdOutput out(1, IsTerminal(1)), err(2, true);
    return RunConsole(ProgramArguments(argc, argv), in, out, err, IsTerminal(0), sep);
}
