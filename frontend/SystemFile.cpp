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
    if (bytes.find_first_not_of(" \t\r\n") == std::string_view::npos)
        return refused("est\u00e1 vazio.");

    const TPasteSite atOrder{TPasteSite::TKind::Order, 0};
    if (IsCsvName(fileName)) {
        std::vector<std::vector<std::string>> rows;
        if (!CsvRows(bytes, sep == "," ? ';' : ',', rows))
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
