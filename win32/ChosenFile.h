#pragma once
// The files the user chooses: a system read from one, the transcript written
// into one. Nothing else is read or written.

#include "frontend/SystemFile.h"

#include <optional>
#include <string>
#include <string_view>

// The answers of the file at path, or its refusal: UnreadableFileText when it
// cannot be read (a folder, no permission, gone), else SystemFromFile's with
// sep. A file over the limit is read only just past it, which is enough to
// refuse it.
TOpenedSystem ReadSystemFile(const std::wstring& path, std::string_view sep);

// Writes the pane's text (UTF-8) to path as TranscriptFileText gives it with
// CR LF ends, through a temporary file beside it that replaces what was under
// the name only once it is whole and on the disk; nothing when saved, else
// SaveFailedText (the temporary file removed, what was there kept).
std::optional<std::string> WriteTranscript(const std::wstring& path, std::string_view paneText);

// The last part of a path, as the reports name a file.
std::string FileNameOf(const std::wstring& path);
// The folder part of a path, without its last separator.
std::wstring FolderOf(const std::wstring& path);
