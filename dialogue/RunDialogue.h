#pragma once

#include "dialogue/Host.h"
#include "dialogue/RunOptions.h"
#include "solver/SolverState.h"

#include <string_view>

// The labels of the order prompt and of the first entry's, which a front end
// reading a pasted block's shape tells apart.
inline constexpr std::string_view OrderLabel = "Ordem";
inline constexpr std::string_view FirstEntryLabel = "a[1,1]";

// One whole run: prompts for the order, every a[i,j] row by row and every b[i],
// echoing each stored value; reduces the system; prints the reduced a (each row
// followed by a line of two blanks), an empty line and the reduced b; then the
// closing lines. sep is the decimal separator for reading and writing.
// options.showSteps adds the step view (dialogue/StepLines.h) after the last b
// echo, before the reduced matrix; options.compareExact adds the exact section
// (dialogue/ExactComparison.h) after the closing lines. Without them not one
// line differs.
//
// No error is caught here: EConvertError, EInvalidOrder and EOverflow leave the
// run where they happen, and what was appended and stored until then stays.
void RunDialogue(TSolverState& s, THost& host, std::string_view sep, const TRunOptions& options = {});
