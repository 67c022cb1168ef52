#include "frontend/SystemFile.h"

#include "dialogue/NumberText.h"
#include "frontend/PasteRule.h"

#include <algorithm>
#include <cctype>

namespace {

// Every sequence well formed, as IsOneCharacter checks one.
bool IsUtf8(std::string_view bytes)
{
    for (std::size_t at = 0; at < bytes.size();) {
        const auto lead = static_cast<unsigned char>(bytes[at]);
        const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        if (at + length > bytes.size() || !IsOneCharacter(bytes.substr(at, length)))
            return false;
        at += length;
    }
    return true;
}

bool IsCsvName(std::string_view name)
{
    if (name.size() < 4)
        return false;
    std::string end(name.substr(name.size() - 4));
    std::transform(end.begin(), end.end(), end.begin(), [](unsigned char c) { return std::tolower(c); });
    return end == ".csv";
}

// A C0 control other than tab, CR and LF (a NUL above all, as UTF-16 text
// read as bytes holds one after each ASCII character) is no text of a system.
bool HoldsControls(std::string_view bytes)
{
    return std::any_of(bytes.begin(), bytes.end(), [](char c) {
        return static_cast<unsigned char>(c) < 0x20 && c != '\t' && c != '\r' && c != '\n';
    });
}

// The delimiter a spreadsheet wrote, from the file itself rather than from the
// locale: a pt_BR LibreOffice or Gnumeric writes ',' and quotes the numbers
// with their decimal comma (1,"0,5",5), while a ';' export leaves them bare
// (1;0,5;5). A quote opens a field at a line's start or after any of the three
// delimiters, so that the delimiters a quoted field holds are not counted.
// Under the ',' separator a file with neither ';' nor a tab, no quote and at
// most one comma a line is one value a line, each perhaps with its decimal
// comma, and gets ';' (which it does not hold).
char CsvDelimiter(std::string_view text, std::string_view sep)
{
    bool quoted = false, anyQuoted = false, semicolon = false, tab = false;
    int commasInLine = 0, mostCommas = 0;
    char last = '\n';
    for (std::size_t k = 0; k < text.size(); last = text[k++]) {
        const char c = text[k];
        if (quoted) {
            if (c == '"' && k + 1 < text.size() && text[k + 1] == '"')
                ++k;
            else if (c == '"')
                quoted = false;
            continue;
        }
        if (c == '"' && (last == '\n' || last == '\r' || last == ';' || last == '\t' || last == ','))
            quoted = anyQuoted = true;
        else if (c == ';')
            semicolon = true;
        else if (c == '\t')
            tab = true;
        else if (c == ',')
            mostCommas = std::max(mostCommas, ++commasInLine);
        else if (c == '\n' || c == '\r')
            commasInLine = 0;
    }
    if (semicolon)
        return ';';
    if (tab)
        return '\t';
    if (sep != "," || anyQuoted || mostCommas >= 2)
        return ',';
    return ';';
}

std::string Quoted(std::string_view fileName) { return "\u201c" + std::string(fileName) + "\u201d"; }

} // namespace

bool CsvRows(std::string_view text, char delimiter, std::vector<std::vector<std::string>>& rows)
{
    rows.assign(1, {});
    std::string field;
    bool quoted = false, anyInRow = false;
    const auto endField = [&] {
        rows.back().push_back(std::move(field));
        field.clear();
    };
    for (std::size_t k = 0; k < text.size(); ++k) {
        const char c = text[k];
        if (quoted) {
            if (c != '"')
                field += c;
            else if (k + 1 < text.size() && text[k + 1] == '"')
                field += text[++k];
            else
                quoted = false;
            continue;
        }
        if (c == '"' && field.empty()) {
            quoted = anyInRow = true;
        } else if (c == delimiter) {
            endField();
            anyInRow = true;
        } else if (c == '\n' || c == '\r') {
            if (c == '\r' && k + 1 < text.size() && text[k + 1] == '\n')
                ++k;
            endField();
            rows.emplace_back();
            anyInRow = false;
        } else {
            field += c;
            anyInRow = true;
        }
    }
    if (quoted)
        return false;
    if (anyInRow || !field.empty())
        endField();
    if (rows.back().empty())
        rows.pop_back();
    return true;
}

TOpenedSystem SystemFromFile(std::string_view bytes, std::string_view fileName, std::string_view sep)
{
    const auto refused = [&](std::string_view why) { return TOpenedSystem{{}, "O arquivo " + Quoted(fileName) + " " + std::string(why)}; };
    if (bytes.size() > MaxSystemFileBytes)
        return refused("tem mais de 1 MiB.");
    if (bytes.starts_with("\xEF\xBB\xBF"))
        bytes.remove_prefix(3);
    if (!IsUtf8(bytes))
        return refused("n\u00e3o \u00e9 texto em UTF-8.");
    if (HoldsControls(bytes))
        return refused("n\u00e3o \u00e9 texto.");
    if (bytes.find_first_not_of(" \t\r\n") == std::string_view::npos)
        return refused("est\u00e1 vazio.");

    const TPasteSite atOrder{TPasteSite::TKind::Order, 0};
    if (IsCsvName(fileName)) {
        std::vector<std::vector<std::string>> rows;
        if (!CsvRows(bytes, CsvDelimiter(bytes, sep), rows))
            return refused("tem aspas que n\u00e3o se fecham.");
        std::vector<std::string> answers = CellAnswers(std::move(rows), atOrder);
        if (answers.empty())
            return refused("est\u00e1 vazio.");
        return {std::move(answers), {}};
    }
    std::optional<std::vector<std::string>> answers = PasteAnswers(bytes, "", "", atOrder);
    // One value and no line break: the order prompt's answer, as typed.
    if (!answers)
        return {{std::string(bytes)}, {}};
    return {std::move(*answers), {}};
}

std::string UnreadableFileText(std::string_view fileName, std::string_view reason)
{
    return "O arquivo " + Quoted(fileName) + " n\u00e3o p\u00f4de ser lido: " + std::string(reason);
}

std::string TranscriptFileText(std::string_view paneText, std::string_view lineEnd)
{
    std::string text;
    text.reserve(paneText.size() + paneText.size() / 16);
    for (std::size_t k = 0; k < paneText.size(); ++k) {
        const char c = paneText[k];
        if (c == '\r' || c == '\n') {
            if (c == '\r' && k + 1 < paneText.size() && paneText[k + 1] == '\n')
                ++k;
            text += lineEnd;
        } else {
            text += c;
        }
    }
    if (!paneText.empty() && !text.ends_with(lineEnd))
        text += lineEnd;
    return text;
}

std::string SaveFailedText(std::string_view fileName, std::string_view reason)
{
    return "A transcri\u00e7\u00e3o n\u00e3o p\u00f4de ser salva em " + Quoted(fileName) + ": " + std::string(reason);
}
