#pragma once
// The files the user chooses: a system read from one, the transcript written
// into one. Nothing else is read or written.

#include "frontend/SystemFile.h"

#include <optional>
#include <string>
#include <string_view>

class QString;

// The answers of the file at path, or its refusal: UnreadableFileText when it
// cannot be read (a folder, no permission), else SystemFromFile's. A file
// over the limit is read only past it, which is enough to refuse it.
TOpenedSystem ReadSystemFile(const QString& path, std::string_view sep);

// Writes the pane's text to path as TranscriptFileText gives it with LF ends,
// in UTF-8, through a temporary file beside it that replaces what was under
// the name only once it is whole; nothing when saved, else SaveFailedText.
std::optional<std::string> WriteTranscript(const QString& path, const QString& paneText);
