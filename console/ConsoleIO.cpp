#include "console/ConsoleIO.h"

#include <algorithm>
#include <cerrno>
#include <unistd.h>

namespace {

constexpr std::size_t Chunk = 64 * 1024;

} // namespace

bool TFdInput::ReadLine(std::string& line)
{
    for (;;) {
        const std::size_t end = buffer_.find('\n', start_);
        if (end != std::string::npos) {
            line.assign(buffer_, start_, end - start_);
            start_ = end + 1;
            return true;
        }
        if (ended_) {
            if (start_ == buffer_.size())
                return false;
            line.assign(buffer_, start_);
            start_ = buffer_.size();
            return true;
        }
        // Keep only the unread part, then read more after it. A line longer
        // than memory allows ends in std::bad_alloc here.
        buffer_.erase(0, start_);
        start_ = 0;
        const std::size_t had = buffer_.size();
        buffer_.resize(had + Chunk);
        ssize_t got = 0;
        do
            got = ::read(fd_, buffer_.data() + had, Chunk);
        while (got < 0 && errno == EINTR);
        if (got < 0) {
            const int error = errno;
            buffer_.resize(had);
            throw EInputError(error);
        }
        buffer_.resize(had + static_cast<std::size_t>(got));
        ended_ = got == 0;
    }
}

bool TConsoleWindowInput::ReadLine(std::string& line)
{
    if (ended_ || !in_.ReadLine(line))
        return false;
    ended_ = line == "\x1a" || line == "\x1a\r";
    return !ended_;
}

TFdOutput::~TFdOutput()
{
    try {
        Flush();
    } catch (const EOutputError&) {
    }
}

void TFdOutput::Write(std::string_view text)
{
    buffer_.append(text);
    if (buffer_.size() >= Chunk || (lineBuffered_ && !text.empty() && text.back() == '\n'))
        Flush();
}

void TFdOutput::Flush()
{
    if (failed_) {
        buffer_.clear();
        return;
    }
    std::size_t done = 0;
    while (done < buffer_.size()) {
        // In pieces: Windows takes an unsigned int count.
        const auto piece = static_cast<unsigned>(std::min(buffer_.size() - done, Chunk));
        const auto put = ::write(fd_, buffer_.data() + done, piece);
        if (put < 0 && errno == EINTR)
            continue;
        if (put < 0) {
            const int error = errno;
            failed_ = true;
            buffer_.clear();
            throw EOutputError(error);
        }
        done += static_cast<std::size_t>(put);
    }
    buffer_.clear();
}
