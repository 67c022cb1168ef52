#pragma once
// How a paste into a prompt's edit box becomes answers, the same in every
// front end. A paste of one value is the box's business; a paste that holds a
// line break or a tab is a block copied from a table or a spreadsheet, and
// answers this prompt and the ones after it.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The prompt a paste is made at, as far as the block's shape matters there.
struct TPasteSite {
    enum class TKind { Order, FirstEntry, Other };
    TKind kind = TKind::Other;
    std::int32_t n = 0; // the run's order, at FirstEntry
};

// The answers a paste gives, or nullopt when the text holds no line break (LF,
// CR LF, CR) and no tab: the box then takes it as any paste. before and after
// are the box's text on either side of its selection (or of the caret); the
// first value goes between them, so the box's whole text is the first answer.
//
// The text is split into rows at line breaks. A paste that holds a tab is a
// block of cells: each row's cells are the texts between tabs as they stand,
// and a cell that is empty or only blanks is an empty answer (the run ends
// there as at an empty box). Without a tab, the values are the texts between
// runs of blanks. Rows with no value are dropped. A block that is the
// augmented matrix [A | b] (n rows of n + 1 cells) is read as A row by row and
// then its last column as b:
//   at the order prompt   "1 2 5\n3 4 6"        -> "2", "1", "2", "3", "4", "5", "6"   (n >= 2)
//                         "2\n1 2 5\n3 4 6"     -> the same, the order as written      (n >= 1)
//                         "2\t\t\n1\t2\t5\n3\t4\t6" -> the same: the order's row may carry empty cells
//   at a[1,1], order 2    "1 2 5\n3 4 6"        -> "1", "2", "3", "4", "5", "6"
//   empty cells keep their places:
//                         "1\t\t\n\t4\t6"      -> "2", "1", "", "", "4", "", "6"
// Every other shape gives the values in order:
//   "2\n1\t2\n3\t4\n5\n6" -> "2", "1", "2", "3", "4", "5", "6" (one value a row for b)
//   "1 2\n3"              -> "1", "2", "3"  (ragged rows)
//   "1 2 3 4\n5 6 7 8"    -> the eight values (rows longer than n + 1)
// With before "-" and after "": "5\n" -> "-5". Only white space gives no
// answer at all: the box keeps its text.
std::optional<std::vector<std::string>> PasteAnswers(std::string_view pasted, std::string_view before,
                                                     std::string_view after, const TPasteSite& site);

// The answers of a block already cut into rows of cells (a CSV file's
// fields), read as a paste that holds a tab is: a cell of blanks is an empty
// answer, rows of no value are dropped, and the shapes above are read alike.
std::vector<std::string> CellAnswers(std::vector<std::vector<std::string>> rows, const TPasteSite& site);

// The order an answer gives at the order prompt, as IntegerFromText reads it
// ("3", "03", "$3" -> 3; "-1" -> -1), or nullopt for a text it rejects.
std::optional<std::int32_t> OrderNamed(std::string_view answer);
