#include "solver/Extended.h"
#include "window/ErrorReportBox.h"
#include "window/Startup.h"
#include "window/Unit1.h"

#include <QApplication>

#include <cstdio>
#include <string_view>

namespace {

constexpr std::string_view Usage =
    "usage: gauss [-h | --help] [--version] [Qt's options, such as -platform NAME]\n"
    "Opens the window that solves A.x = b by Gaussian elimination with row\n"
    "interchange, step by step; F1 in it shows its help. gauss-console does the\n"
    "same on a terminal.\n"
    "  -h, --help  show this text\n"
    "  --version   show the program's version\n";

constexpr std::string_view VersionLine = "gauss " GAUSS_VERSION "\n";

// The first --help, -h or --version decides, as gauss-console's; the text is
// written before Qt starts, so that no display is needed.
int TellAndExit(std::string_view text)
{
    return std::fwrite(text.data(), 1, text.size(), stdout) == text.size() && std::fflush(stdout) == 0 ? 0 : 1;
}

} // namespace

int main(int argc, char** argv)
{
    for (int k = 1; k < argc; ++k) {
        const std::string_view arg = argv[k];
        if (arg == "--help" || arg == "-h")
            return TellAndExit(Usage);
        if (arg == "--version")
            return TellAndExit(VersionLine);
    }
    // The window's X11 class, which the desktop entry names as its
    // StartupWMClass so that a dock shows the window under its menu entry. Qt
    // takes the class from the application's name, by default argv[0], which a
    // link or a renamed copy would change.
    QCoreApplication::setApplicationName(GAUSS_WM_CLASS);
    QApplication application(argc, argv);
    SetUpApplication(application);
    // Set once Qt has started, so that nothing it loaded can leave another
    // word; a failure is reported as any error is, with the application's title.
    if (!SetExtendedControlWord()) {
        ShowErrorReport(nullptr, ExtendedControlWordFailure);
        return 1;
    }
    // A top-level Qt window is its own taskbar entry; there is no hidden
    // application window to own it.
    TForm1 form;
    Form1 = &form;
    form.show();
    const int status = application.exec();
    Form1 = nullptr;
    return status;
}
