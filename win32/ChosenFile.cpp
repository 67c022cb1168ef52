#include "win32/ChosenFile.h"

#include "win32/Utf16.h"

#include <windows.h>

#include <algorithm>

namespace {

// The system's words for error, without the line end it gives them with.
std::string ReasonOf(DWORD error)
{
    wchar_t* text = nullptr;
    const DWORD n = FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM |
                                       FORMAT_MESSAGE_IGNORE_INSERTS,
                                   nullptr, error, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    std::wstring reason(text ? text : L"", n);
    LocalFree(text);
    while (!reason.empty() && (reason.back() == L'\r' || reason.back() == L'\n' || reason.back() == L' '))
        reason.pop_back();
    if (reason.empty())
        return "erro " + std::to_string(error);
    return Utf8(reason);
}

class THandle {
public:
    explicit THandle(HANDLE handle) : handle_(handle) {}
    ~THandle() { Close(); }
    THandle(const THandle&) = delete;
    THandle& operator=(const THandle&) = delete;
    HANDLE Get() const { return handle_; }
    bool Valid() const { return handle_ != INVALID_HANDLE_VALUE; }
    bool Close()
    {
        const bool closed = !Valid() || CloseHandle(handle_);
        handle_ = INVALID_HANDLE_VALUE;
        return closed;
    }

private:
    HANDLE handle_;
};

} // namespace

std::string FileNameOf(const std::wstring& path) { return Utf8(path.substr(path.find_last_of(L"\\/") + 1)); }

std::wstring FolderOf(const std::wstring& path)
{
    const std::size_t slash = path.find_last_of(L"\\/");
    if (slash == std::wstring::npos)
        return L".";
    // A drive's root keeps its separator: "C:" alone is the drive's current folder.
    return path.substr(0, slash == 2 && path[1] == L':' ? 3 : slash);
}

TOpenedSystem ReadSystemFile(const std::wstring& path, std::string_view sep)
{
    const std::string name = FileNameOf(path);
    THandle file(CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                             nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file.Valid())
        return {{}, UnreadableFileText(name, ReasonOf(GetLastError()))};
    LARGE_INTEGER size{};
    if (!GetFileSizeEx(file.Get(), &size))
        return {{}, UnreadableFileText(name, ReasonOf(GetLastError()))};
    // One byte past the limit tells a file over it; the size is only a hint
    // (the file may grow meanwhile), so reading stops there whatever it said.
    const std::size_t most = MaxSystemFileBytes + 1;
    std::string bytes(std::min<std::size_t>(static_cast<std::size_t>(std::max<LONGLONG>(size.QuadPart, 0)), most),
                      '\0');
    std::size_t got = 0;
    for (;;) {
        if (got == bytes.size()) {
            if (bytes.size() == most)
                break;
            bytes.resize(std::min(most, bytes.size() + 4096));
        }
        DWORD n = 0;
        if (!ReadFile(file.Get(), bytes.data() + got, static_cast<DWORD>(bytes.size() - got), &n, nullptr))
            return {{}, UnreadableFileText(name, ReasonOf(GetLastError()))};
        if (n == 0)
            break;
        got += n;
    }
    bytes.resize(got);
    return SystemFromFile(bytes, name, sep);
}

std::optional<std::string> WriteTranscript(const std::wstring& path, std::string_view paneText)
{
    const std::string name = FileNameOf(path);
    const auto failed = [&name](DWORD error) { return SaveFailedText(name, ReasonOf(error)); };
    const std::string text = TranscriptFileText(paneText, "\r\n");
    // Windows' rename refuses to replace a read-only file; wine's would not.
    if (const DWORD attributes = GetFileAttributesW(path.c_str());
        attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY))
        return failed(ERROR_ACCESS_DENIED);
    // Beside the target, so that the rename stays on its volume.
    wchar_t temporary[MAX_PATH + 1] = {};
    if (!GetTempFileNameW(FolderOf(path).c_str(), L"gau", 0, temporary))
        return failed(GetLastError());
    const auto removed = [&temporary](DWORD error) {
        DeleteFileW(temporary);
        return error;
    };
    THandle file(CreateFileW(temporary, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file.Valid())
        return failed(removed(GetLastError()));
    for (std::size_t written = 0; written < text.size();) {
        DWORD n = 0;
        const auto chunk = static_cast<DWORD>(std::min<std::size_t>(text.size() - written, 1u << 20));
        const bool wrote = WriteFile(file.Get(), text.data() + written, chunk, &n, nullptr);
        if (!wrote || n == 0) {
            // Nothing written without an error is a full disk's way.
            const DWORD error = wrote ? ERROR_DISK_FULL : GetLastError();
            file.Close();
            return failed(removed(error));
        }
        written += n;
    }
    if (!FlushFileBuffers(file.Get())) {
        const DWORD error = GetLastError();
        file.Close();
        return failed(removed(error));
    }
    if (!file.Close())
        return failed(removed(GetLastError()));
    if (!MoveFileExW(temporary, path.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        return failed(removed(GetLastError()));
    return std::nullopt;
}
