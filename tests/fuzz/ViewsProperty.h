#pragma once
// What holds between a run's lines without its views and with them, checked
// by the fuzz targets on every run they make: the step view is the plain
// transcript with the view's lines after the last b echo, in the view's
// grammar, its last row line of each row that row of the reduced system; the
// exact comparison adds nothing to the run's own lines and has its section's
// shape, its verdict line the run's own when they agree.

#include "dialogue/ExactComparison.h"
#include "dialogue/NumberText.h"

#include <chrono>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace views {

inline void Check(bool condition)
{
    if (!condition)
        std::abort();
}

using TLines = std::vector<std::string>;

inline bool IsRowLine(std::string_view line, int n, int& row)
{
    // "Li: v1  v2  ...  vn | b"
    if (!line.starts_with("L"))
        return false;
    const std::size_t colon = line.find(": ");
    if (colon == std::string_view::npos)
        return false;
    const std::string_view name = line.substr(1, colon - 1), values = line.substr(colon + 2);
    const std::size_t bar = values.find(" | ");
    if (bar == std::string_view::npos || values.find(" | ", bar + 1) != std::string_view::npos)
        return false;
    int blanks = 0;
    for (std::size_t at = values.find("  "); at != std::string_view::npos && at < bar; at = values.find("  ", at + 2))
        ++blanks;
    row = 0;
    for (const char c : name) {
        if (c < '0' || c > '9' || row > 50)
            return false;
        row = row * 10 + (c - '0');
    }
    return blanks == n - 1 && row >= 1 && row <= n && IntegerText(row) == name;
}

inline bool Matches(std::string_view line, std::string_view before, int& number, std::string_view after)
{
    if (!line.starts_with(before) || !line.ends_with(after) || line.size() < before.size() + after.size() + 1)
        return false;
    const std::string_view digits = line.substr(before.size(), line.size() - before.size() - after.size());
    number = 0;
    for (const char c : digits) {
        if (c < '0' || c > '9' || number > 50)
            return false;
        number = number * 10 + (c - '0');
    }
    return IntegerText(number) == digits;
}

// plain and steps: one run's lines without and with the step view, for an
// order n the run accepted; complete when the elimination ran to its end.
inline void CheckStepView(const TLines& plain, const TLines& steps, int n)
{
    const std::size_t input = 1 + static_cast<std::size_t>(n) * n + static_cast<std::size_t>(n);
    if (plain.size() < input) { // ended while reading: no view yet
        Check(steps == plain);
        return;
    }
    const std::size_t after = plain.size() - input;
    Check(steps.size() >= plain.size());
    Check(std::equal(plain.begin(), plain.begin() + static_cast<std::ptrdiff_t>(input), steps.begin()));
    Check(std::equal(plain.begin() + static_cast<std::ptrdiff_t>(input), plain.end(),
                     steps.end() - static_cast<std::ptrdiff_t>(after)));
    const TLines view(steps.begin() + static_cast<std::ptrdiff_t>(input),
                      steps.end() - static_cast<std::ptrdiff_t>(after));
    const bool complete = after > 0; // the reduced system followed

    std::vector<std::string> lastRow(static_cast<std::size_t>(n) + 1);
    int column = 0, lastR = 0, number = 0, row = 0, r = 0, k = 0;
    std::size_t at = 0;
    const auto rowLine = [&](int expected) {
        Check(at < view.size() && IsRowLine(view[at], n, row) && row == expected);
        lastRow[static_cast<std::size_t>(row)] = view[at++];
    };
    while (at < view.size() && !view[at].empty()) {
        if (Matches(view[at], "Coluna ", number, "")) {
            Check(number == column + 1 && number < n);
            column = number;
            lastR = column;
            ++at;
            continue;
        }
        Check(column >= 1);
        const std::string& line = view[at++];
        if (line.starts_with("Troca das linhas ")) {
            const std::size_t e = line.find(" e ");
            Check(e != std::string::npos && Matches(line.substr(0, e), "Troca das linhas ", k, "") && k == column &&
                  Matches(line.substr(e), " e ", r, "") && r > column && r <= n && r >= lastR);
            lastR = r;
            rowLine(column);
            rowLine(r);
        } else if (Matches(line, "Piv\u00f4 nulo: L", r, " sem altera\u00e7\u00e3o")) {
            Check(r > column && r <= n && r >= lastR);
            lastR = r;
        } else {
            const std::size_t m = line.find(", m = ");
            Check(m != std::string::npos && line.starts_with("L"));
            const std::string_view head(line.data(), m);
            const std::size_t eq = head.find(" = L");
            Check(eq != std::string_view::npos && Matches(head.substr(0, eq), "L", r, "") && r > column && r <= n &&
                  r >= lastR && head.substr(eq) == " = L" + IntegerText(r) + " - m * L" + IntegerText(column));
            lastR = r;
            rowLine(r);
        }
    }
    if (!complete) // an overflow ended it
        return;
    Check(column == n - 1);
    Check(n == 1 ? view.empty() : at + 1 == view.size() && view[at].empty());

    // The reduced system: n rows of "a[i,j]= v" and "  ", "", then "b[i]= v".
    Check(after >= static_cast<std::size_t>(n) * (n + 1) + 1 + static_cast<std::size_t>(n));
    const auto value = [](const std::string& echo) { return echo.substr(echo.find("= ") + 2); };
    for (int i = 1; i <= n; ++i) {
        if (lastRow[static_cast<std::size_t>(i)].empty())
            continue;
        std::string expected = "L" + IntegerText(i) + ": ";
        for (int j = 1; j <= n; ++j) {
            expected += value(plain[input + static_cast<std::size_t>((i - 1) * (n + 1) + j - 1)]);
            expected += j < n ? "  " : " | ";
        }
        expected += value(plain[input + static_cast<std::size_t>(n) * (n + 1) + 1 + static_cast<std::size_t>(i - 1)]);
        Check(lastRow[static_cast<std::size_t>(i)] == expected);
    }
}

// The exact section of a run that ended normally, worked out for at most a
// fifth of a second (a long or widely spread system can take minutes).
inline void CheckExactSection(const TLines& plain, const TExactComparison& comparison, int n)
{
    const auto start = std::chrono::steady_clock::now();
    const std::optional<TLines> section = ExactComparisonLines(comparison, [&] {
        return std::chrono::steady_clock::now() - start < std::chrono::milliseconds(200);
    });
    if (!section)
        return;
    const TLines& s = *section;
    Check(s.size() >= 3 && s[0].empty() && s[1] == "Em aritm\u00e9tica exata, com os valores digitados:");
    const std::string& runLast = plain.back();
    const bool runSolved = runLast.starts_with("x[");
    Check(runSolved == (comparison.run.kind == TExactKind::Solution));
    std::size_t at = 2;
    bool exactSolved = s[at].starts_with("x[");
    if (exactSolved) {
        for (int i = 1; i <= n; ++i, ++at)
            Check(at < s.size() && s[at].starts_with("x[" + IntegerText(i) + "]= "));
    } else {
        Check(s[at] == "Sistema incompativel." || s[at] == "Sistema compativel e indeterminado. ");
        ++at;
    }
    if (runSolved && exactSolved) {
        Check(at < s.size() && s[at++] == "Erro de cada x calculado (calculado - exato):");
        for (int i = 1; i <= n; ++i, ++at)
            Check(at < s.size() && s[at].starts_with("x[" + IntegerText(i) + "]: "));
    } else if (runSolved != exactSolved || (!runSolved && s[2] != runLast)) {
        Check(at < s.size() && s[at++] == "O arredondamento mudou o resultado.");
    }
    Check(at == s.size());
}

} // namespace views
