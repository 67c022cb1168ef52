// How a paste becomes answers: one table of texts, box contents and prompts.

#include "frontend/PasteRule.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using TAnswers = std::vector<std::string>;
using TKind = TPasteSite::TKind;

const TPasteSite AtOrder{TKind::Order, 0}, AtOther{TKind::Other, 0};
TPasteSite AtFirstEntry(std::int32_t n) { return {TKind::FirstEntry, n}; }

// The order-3 worked example as n rows of n + 1 cells, and what it answers.
const std::string Augmented3 = "1 0,5 -0,5 4\n-3 -1 2 -11\n-2 1 2 -3\n";
const TAnswers System3 = {"1", "0,5", "-0,5", "-3", "-1", "2", "-2", "1", "2", "4", "-11", "-3"};

TAnswers WithOrder(const std::string& n, TAnswers answers)
{
    answers.insert(answers.begin(), n);
    return answers;
}

struct TPasteCase {
    const char* name;
    std::string pasted;
    std::string before, after; // the box's text on either side of the selection
    TPasteSite site;
    std::optional<TAnswers> expected;
};

void PrintTo(const TPasteCase& c, std::ostream* os) { *os << c.name; }

class PasteRuleTest : public ::testing::TestWithParam<TPasteCase> {};

TEST_P(PasteRuleTest, Answers)
{
    const TPasteCase& c = GetParam();
    EXPECT_EQ(PasteAnswers(c.pasted, c.before, c.after, c.site), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, PasteRuleTest,
    ::testing::Values(
        // [A | b] at the order prompt, with and without the order's row.
        TPasteCase{"augmented_at_order", Augmented3, "", "", AtOrder, WithOrder("3", System3)},
        TPasteCase{"augmented_with_order_row", "3\n" + Augmented3, "", "", AtOrder, WithOrder("3", System3)},
        TPasteCase{"order_row_as_written", "03\n" + Augmented3, "", "", AtOrder, WithOrder("03", System3)},
        TPasteCase{"order_row_of_order_1", "1\n2\t3\n", "", "", AtOrder, TAnswers{"1", "2", "3"}},
        TPasteCase{"order_row_of_a_rectangular_copy", "2\t\t\n1\t2\t5\n3\t4\t6\n", "", "", AtOrder,
                   TAnswers{"2", "1", "2", "3", "4", "5", "6"}},
        TPasteCase{"augmented_2_rows", "1\t2\t5\n3\t4\t6\n", "", "", AtOrder, TAnswers{"2", "1", "2", "3", "4", "5", "6"}},
        // One row of two is not read as order 1: n >= 2 without the order's row.
        TPasteCase{"one_row_of_two", "2\t3\n", "", "", AtOrder, TAnswers{"2", "3"}},
        TPasteCase{"order_row_disagrees", "2\n" + Augmented3, "", "", AtOrder,
                   WithOrder("2", {"1", "0,5", "-0,5", "4", "-3", "-1", "2", "-11", "-2", "1", "2", "-3"})},
        TPasteCase{"order_row_not_a_number", "n\n1 2 5\n3 4 6", "", "", AtOrder,
                   TAnswers{"n", "1", "2", "5", "3", "4", "6"}},
        // The same block at a[1,1]: its order must be the run's.
        TPasteCase{"augmented_at_first_entry", Augmented3, "", "", AtFirstEntry(3), System3},
        TPasteCase{"augmented_at_first_entry_of_order_2", Augmented3, "", "", AtFirstEntry(2),
                   TAnswers{"1", "0,5", "-0,5", "4", "-3", "-1", "2", "-11", "-2", "1", "2", "-3"}},
        TPasteCase{"augmented_at_another_prompt", "1 2 5\n3 4 6", "", "", AtOther, TAnswers{"1", "2", "5", "3", "4", "6"}},
        TPasteCase{"order_row_at_first_entry", "2\n1 2 5\n3 4 6", "", "", AtFirstEntry(2),
                   TAnswers{"2", "1", "2", "5", "3", "4", "6"}},
        // Every other shape: the values in order.
        TPasteCase{"flat_system", "2\n1\t2\n3\t4\n5\n6\n", "", "", AtOrder, TAnswers{"2", "1", "2", "3", "4", "5", "6"}},
        TPasteCase{"ragged_rows", "1 2 5\n3 4\n", "", "", AtOrder, TAnswers{"1", "2", "5", "3", "4"}},
        TPasteCase{"one_row_tab_paste", "2\t1\t2\t3\t4\t5\t6", "", "", AtOrder, TAnswers{"2", "1", "2", "3", "4", "5", "6"}},
        // Rows longer than n + 1 are not [A | b]: two rows of four are not order 2.
        TPasteCase{"rows_longer_than_n_plus_1", "1 2 3 4\n5 6 7 8", "", "", AtOrder,
                   TAnswers{"1", "2", "3", "4", "5", "6", "7", "8"}},
        TPasteCase{"rows_longer_at_first_entry", "1\t2\t3\t4\n5\t6\t7\t8", "", "", AtFirstEntry(2),
                   TAnswers{"1", "2", "3", "4", "5", "6", "7", "8"}},
        // Line breaks of every kind, blank rows and runs of blanks.
        TPasteCase{"crlf", "1\t2\t5\r\n3\t4\t6\r\n", "", "", AtOrder, TAnswers{"2", "1", "2", "3", "4", "5", "6"}},
        TPasteCase{"cr_alone", "1 2 5\r3 4 6\r", "", "", AtOrder, TAnswers{"2", "1", "2", "3", "4", "5", "6"}},
        TPasteCase{"lf_cr_is_two_breaks", "1\n\r2", "", "", AtOther, TAnswers{"1", "2"}},
        TPasteCase{"blank_rows_dropped", "\n1 2 5\n  \n3 4 6\n\n", "", "", AtOrder,
                   TAnswers{"2", "1", "2", "3", "4", "5", "6"}},
        TPasteCase{"leading_and_trailing_blanks", "  1   2  \n", "", "", AtOther, TAnswers{"1", "2"}},
        // With a tab, cells: an empty one keeps its place and is an empty answer.
        TPasteCase{"empty_cell_in_a", "1\t\t5\n3\t4\t6\n", "", "", AtOrder,
                   TAnswers{"2", "1", "", "3", "4", "5", "6"}},
        TPasteCase{"empty_cell_in_b", "1\t2\t\n3\t4\t6\n", "", "", AtOrder,
                   TAnswers{"2", "1", "2", "3", "4", "", "6"}},
        TPasteCase{"empty_cell_starts_a_row", "\t2\t5\n3\t4\t6\n", "", "", AtOrder,
                   TAnswers{"2", "", "2", "3", "4", "5", "6"}},
        TPasteCase{"zeros_left_blank", "1\t\t\n\t4\t6\n", "", "", AtOrder,
                   TAnswers{"2", "1", "", "", "4", "", "6"}},
        TPasteCase{"empty_cell_under_the_order_row", "2\t\t\n1\t\t5\n3\t4\t6\n", "", "", AtOrder,
                   TAnswers{"2", "1", "", "3", "4", "5", "6"}},
        TPasteCase{"empty_cell_at_first_entry", "1\t\t5\n3\t4\t6\n", "", "", AtFirstEntry(2),
                   TAnswers{"1", "", "3", "4", "5", "6"}},
        TPasteCase{"cell_of_blanks_is_empty", "1\t  \t5\n3\t4\t6", "", "", AtOrder,
                   TAnswers{"2", "1", "", "3", "4", "5", "6"}},
        TPasteCase{"cell_with_a_blank_inside", "R$ 1,50\t2\t5\n3\t4\t6", "", "", AtOrder,
                   TAnswers{"2", "R$ 1,50", "2", "3", "4", "5", "6"}},
        TPasteCase{"cells_as_they_stand", " 1 \t2\n", "", "", AtOther, TAnswers{" 1 ", "2"}},
        // A tab anywhere makes every row cells: a row without one is one cell,
        // its blanks inside it, which the run then rejects.
        TPasteCase{"a_row_without_a_tab_is_one_cell", "1\t2\r\n3 4\r\n", "", "", AtOrder,
                   TAnswers{"1", "2", "3 4"}},
        TPasteCase{"row_of_empty_cells_dropped", "\t\t\n1\t2\t5\n \t\t\n3\t4\t6\n\t\t\n", "", "", AtOrder,
                   TAnswers{"2", "1", "2", "3", "4", "5", "6"}},
        TPasteCase{"empty_cells_off_the_shape", "1\t\t2\t5\n3\t4\t\t6", "", "", AtOrder,
                   TAnswers{"1", "", "2", "5", "3", "4", "", "6"}},
        TPasteCase{"order_row_with_a_second_value", "2\tx\t\n1\t2\t5\n3\t4\t6", "", "", AtOrder,
                   TAnswers{"2", "x", "", "1", "2", "5", "3", "4", "6"}},
        // Where the box's text goes: the first value replaces the selection.
        TPasteCase{"single_cell_after_a_typed_sign", "5\n", "-", "", AtFirstEntry(2), TAnswers{"-5"}},
        TPasteCase{"between_before_and_after", "2\n3", "1", "0", AtOther, TAnswers{"120", "3"}},
        TPasteCase{"sign_before_an_augmented_order", "1 2 5\n3 4 6", "-", "", AtOrder,
                   TAnswers{"-2", "1", "2", "3", "4", "5", "6"}},
        // No line break and no tab: the box's own paste. Only white space: nothing.
        TPasteCase{"one_value", "5", "-", "", AtOther, std::nullopt},
        TPasteCase{"blank_separated_values", "1 2", "", "", AtOrder, std::nullopt},
        TPasteCase{"only_white_space", "\n \n", "-", "", AtOther, TAnswers{}},
        TPasteCase{"only_empty_cells", "\t \t\n\t\n", "-", "", AtOther, TAnswers{}}),
    [](const ::testing::TestParamInfo<TPasteCase>& info) { return std::string(info.param.name); });

} // namespace
