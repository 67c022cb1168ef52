#pragma once
// The terminal front end's input and output on file descriptors, with their
// failures told apart from the end of input: a read or write that fails
// raises with the system's reason, so that a lost transcript never ends with
// exit status 0. Output is buffered and written in large pieces; Flush says
// when it has all been written.

#include <cstddef>
#include <string>
#include <string_view>
#include <system_error>

// "read error: <reason>" / "write error: <reason>", the reason that of the
// errno value the error keeps as its code.
class EInputError : public std::system_error {
public:
    explicit EInputError(int error) : std::system_error(error, std::generic_category(), "read error") {}
};

class EOutputError : public std::system_error {
public:
    explicit EOutputError(int error) : std::system_error(error, std::generic_category(), "write error") {}
};

class TInput {
public:
    virtual ~TInput() = default;
    // The next line without its "\n" (a "\r" before it stays); a last line
    // without a line end counts. False at the end of input; EInputError when
    // the input cannot be read.
    virtual bool ReadLine(std::string& line) = 0;
};

class TOutput {
public:
    virtual ~TOutput() = default;
    // May keep the text until Flush; EOutputError when it cannot be written.
    virtual void Write(std::string_view text) = 0;
    virtual void Flush() = 0;
};

class TFdInput final : public TInput {
public:
    explicit TFdInput(int fd) : fd_(fd) {}
    bool ReadLine(std::string& line) override;

private:
    int fd_;
    std::string buffer_;
    std::size_t start_ = 0; // the unread part of buffer_ begins here
    bool ended_ = false;
};

// What a user types at a Windows console: a line that holds only Ctrl+Z (then
// Enter, so "\x1a" or "\x1a\r") is the end of the input, as the C runtime's
// text mode reads it, and the input stays ended after it. Any other line is
// passed on as it is, a Ctrl+Z among other characters too; from a file or a
// pipe a Ctrl+Z byte is a character, so this stands only before a console.
class TConsoleWindowInput final : public TInput {
public:
    explicit TConsoleWindowInput(TInput& in) : in_(in) {}
    bool ReadLine(std::string& line) override;

private:
    TInput& in_;
    bool ended_ = false;
};

// lineBuffered: write out at every line end (a terminal watching), else only
// when the buffer is full or on Flush.
class TFdOutput final : public TOutput {
public:
    TFdOutput(int fd, bool lineBuffered) : fd_(fd), lineBuffered_(lineBuffered) {}
    // What is still buffered is written; a failure then is lost, so the
    // program flushes before it ends.
    ~TFdOutput() override;
    void Write(std::string_view text) override;
    void Flush() override;

private:
    int fd_;
    bool lineBuffered_;
    bool failed_ = false;
    std::string buffer_;
};
