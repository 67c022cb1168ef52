#pragma once
// A system from a file the user chose, and the transcript into one. The
// program opens or writes a file only then, and keeps none of its own.
//
// A file's text starts a run as a paste at the order prompt would: the paste
// rule (frontend/PasteRule.h) reads its rows. Its bytes are UTF-8 (a leading
// BOM dropped), at most 1 MiB, not empty, and text: no NUL nor any other C0
// control but tab, CR and LF (UTF-16 without a BOM is refused so). A name
// ending in ".csv" (in any case) is read as CSV as spreadsheets write it:
// fields between delimiters, a quoted field may hold the delimiter and line
// breaks, "" inside quotes is a quote. The delimiter is the file's, whatever
// the locale: ';' when an unquoted ';' occurs; else a tab when an unquoted tab
// does; else ',' under the '.' separator; under ',' the comma when a quoted
// field occurs or a line holds two unquoted commas or more, else ';' (one
// value a line, perhaps with its decimal comma). The fields are the block's
// cells, as tabs would separate them, which the run then reads as typed:
//   "x.csv", sep ",":  "1,\"0,5\",5\r\n3,4,6\r\n" -> "2", "1", "0,5", "3", "4", "5", "6" as the answers' start
//   "x.csv", sep ".":  "1;0,5;5\n3;4;6\n"         -> the same cells (0,5 the run then rejects)
//   "x.csv", sep ",":  "0,5\n1,25\n"              -> "0,5", "1,25"; under "." "0", "5", "1", "25"
//   "x.csv", sep ".":  "\"1,5\",2\n"              -> the cell 1,5 (which the run then rejects) and 2
// Any other file is the text a paste would give:
//   "x.txt": "2\n1 2 5\n3 4 6\n" -> "2", "1", "2", "3", "4", "5", "6"
//   "x.txt": "3"                 -> "3" (one value answers the order prompt; the prompts after it show)

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

inline constexpr std::size_t MaxSystemFileBytes = 1024 * 1024;

// The answers a file gives, the first for the order prompt; or, when it is
// refused, the refusal's text for the error box (and no answers).
struct TOpenedSystem {
    std::vector<std::string> answers;
    std::string refusal;
};
TOpenedSystem SystemFromFile(std::string_view bytes, std::string_view fileName, std::string_view sep);

// The refusal of a file that could not be read, reason the platform's words.
std::string UnreadableFileText(std::string_view fileName, std::string_view reason);

// The fields of a CSV text, row by row (a line break inside quotes stays in
// its field); false when a quoted field is not closed.
bool CsvRows(std::string_view text, char delimiter, std::vector<std::vector<std::string>>& rows);

// The pane's whole text as a transcript file: every line ending with lineEnd
// (LF, or CR LF on Windows), whichever line ends the pane uses; nothing for an
// empty pane.
std::string TranscriptFileText(std::string_view paneText, std::string_view lineEnd);

// The name a save suggests, and the report of a save that failed, reason the
// platform's words (what was under the name stays as it was).
inline constexpr std::string_view SuggestedTranscriptName = "gauss.txt";
std::string SaveFailedText(std::string_view fileName, std::string_view reason);
