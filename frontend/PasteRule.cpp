#include "frontend/PasteRule.h"

#include "dialogue/NumberText.h"
#include "dialogue/RunErrors.h"

#include <algorithm>
#include <cstddef>

namespace {

using TRow = std::vector<std::string>;

// The lines of a paste, cut at LF, CR LF or CR.
std::vector<std::string_view> LinesOf(std::string_view text)
{
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    for (std::size_t k = 0; k < text.size(); ++k) {
        if (text[k] != '\n' && text[k] != '\r')
            continue;
        lines.push_back(text.substr(start, k - start));
        if (text[k] == '\r' && k + 1 < text.size() && text[k + 1] == '\n')
            ++k;
        start = k + 1;
    }
    lines.push_back(text.substr(start));
    return lines;
}

bool IsBlank(std::string_view text) { return text.find_first_not_of(' ') == std::string_view::npos; }

// A spreadsheet writes an empty cell as nothing between two tabs, so each text
// between tabs is a cell as it stands ("R$ 1,50" stays one), and a cell of
// blanks is an empty answer: the run then stops there as at an empty box,
// instead of every later cell moving up one place.
TRow CellsOf(std::string_view line)
{
    TRow cells;
    for (std::size_t start = 0;;) {
        const std::size_t tab = line.find('\t', start);
        const std::string_view cell = line.substr(start, tab == std::string_view::npos ? tab : tab - start);
        cells.emplace_back(IsBlank(cell) ? std::string_view() : cell);
        if (tab == std::string_view::npos)
            return cells;
        start = tab + 1;
    }
}

// Typed rows: the values between runs of blanks.
TRow ValuesOf(std::string_view line)
{
    TRow values;
    for (std::size_t start = line.find_first_not_of(' '); start != std::string_view::npos;) {
        const std::size_t end = std::min(line.find(' ', start), line.size());
        values.emplace_back(line.substr(start, end - start));
        start = line.find_first_not_of(' ', end);
    }
    return values;
}

bool AllEmpty(const TRow& row, std::size_t from = 0)
{
    return std::all_of(row.begin() + static_cast<std::ptrdiff_t>(std::min(from, row.size())), row.end(),
                       [](const std::string& cell) { return cell.empty(); });
}

// Rows of no value at all (blank lines, a trailing line break, a row of empty
// cells) are dropped.
std::vector<TRow> RowsOf(std::string_view text)
{
    const bool cells = text.find('\t') != std::string_view::npos;
    std::vector<TRow> rows;
    for (const std::string_view line : LinesOf(text)) {
        TRow row = cells ? CellsOf(line) : ValuesOf(line);
        if (!AllEmpty(row))
            rows.push_back(std::move(row));
    }
    return rows;
}

// n rows of n + 1 cells from rows[first] on, and nothing after them.
bool IsAugmented(const std::vector<TRow>& rows, std::size_t first, std::size_t n)
{
    if (rows.size() - first != n)
        return false;
    for (std::size_t i = first; i < rows.size(); ++i)
        if (rows[i].size() != n + 1)
            return false;
    return true;
}

// The order's row above a block: its first cell names n, and a rectangular
// copy of that one cell brings empty cells beside it ("2\t\t").
bool IsOrderRow(const TRow& row, std::size_t n)
{
    return OrderNamed(row[0]) == static_cast<std::int32_t>(n) && AllEmpty(row, 1);
}

// A row read as [A | b]: A row by row, then the last column.
void AppendAugmented(std::vector<std::string>& answers, std::vector<TRow>& rows, std::size_t first)
{
    for (std::size_t i = first; i < rows.size(); ++i)
        for (std::size_t j = 0; j + 1 < rows[i].size(); ++j)
            answers.push_back(std::move(rows[i][j]));
    for (std::size_t i = first; i < rows.size(); ++i)
        answers.push_back(std::move(rows[i].back()));
}

std::vector<std::string> AnswersOf(std::vector<TRow> rows, const TPasteSite& site)
{
    std::vector<std::string> answers;
    const std::size_t count = rows.size();
    if (site.kind == TPasteSite::TKind::Order && count >= 2) {
        if (IsAugmented(rows, 0, count)) {
            answers.push_back(IntegerText(static_cast<std::int32_t>(count)));
            AppendAugmented(answers, rows, 0);
            return answers;
        }
        if (IsOrderRow(rows[0], count - 1) && IsAugmented(rows, 1, count - 1)) {
            answers.push_back(std::move(rows[0][0]));
            AppendAugmented(answers, rows, 1);
            return answers;
        }
    }
    if (site.kind == TPasteSite::TKind::FirstEntry && site.n >= 1 &&
        IsAugmented(rows, 0, static_cast<std::size_t>(site.n))) {
        AppendAugmented(answers, rows, 0);
        return answers;
    }
    for (TRow& row : rows)
        for (std::string& value : row)
            answers.push_back(std::move(value));
    return answers;
}

} // namespace

std::optional<std::int32_t> OrderNamed(std::string_view answer)
{
    try {
        return IntegerFromText(answer);
    } catch (const EConvertError&) {
        return std::nullopt;
    }
}

std::vector<std::string> CellAnswers(std::vector<std::vector<std::string>> rows, const TPasteSite& site)
{
    std::vector<TRow> kept;
    for (TRow& row : rows) {
        for (std::string& cell : row)
            if (IsBlank(cell))
                cell.clear();
        if (!AllEmpty(row))
            kept.push_back(std::move(row));
    }
    return AnswersOf(std::move(kept), site);
}

std::optional<std::vector<std::string>> PasteAnswers(std::string_view pasted, std::string_view before,
                                                     std::string_view after, const TPasteSite& site)
{
    if (pasted.find_first_of("\n\r\t") == std::string_view::npos)
        return std::nullopt;
    std::vector<std::string> answers = AnswersOf(RowsOf(pasted), site);
    if (!answers.empty())
        answers.front() = std::string(before) + answers.front() + std::string(after);
    return answers;
}
