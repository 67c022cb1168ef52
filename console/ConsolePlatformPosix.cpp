#include "console/ConsolePlatform.h"

#include "dialogue/NumberText.h"

#include <cerrno>
#include <clocale>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

void PrepareStandardStreams() { std::setlocale(LC_ALL, ""); }

std::vector<std::string> ProgramArguments(int argc, char** argv) { return {argv + (argc > 0 ? 1 : 0), argv + argc}; }

bool IsTerminal(int fd) { return isatty(fd) == 1; }

bool CtrlZLineEndsInput(int) { return false; }

std::string SystemDecimalSeparator() { return DecimalSeparatorOf(std::localeconv()->decimal_point); }

TOpenedSystem ReadSystemFileAt(const std::string& path, std::string_view sep)
{
    const std::string folderless = path.substr(0, path.find_last_not_of('/') + 1);
    const std::string name = folderless.substr(folderless.find_last_of('/') + 1);
    const auto unreadable = [&name] { return TOpenedSystem{{}, UnreadableFileText(name, std::strerror(errno))}; };
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return unreadable();
    // One byte past the limit tells a file over it; a read that fails after
    // the open is unreadable, not empty.
    std::string bytes(MaxSystemFileBytes + 1, '\0');
    std::size_t got = 0;
    while (got < bytes.size()) {
        const ssize_t n = ::read(fd, bytes.data() + got, bytes.size() - got);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            const TOpenedSystem failed = unreadable();
            ::close(fd);
            return failed;
        }
        if (n == 0)
            break;
        got += static_cast<std::size_t>(n);
    }
    ::close(fd);
    bytes.resize(got);
    return SystemFromFile(bytes, name, sep);
}
