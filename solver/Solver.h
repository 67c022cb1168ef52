#pragma once

#include "solver/EliminationObserver.h"
#include "solver/SolverState.h"
#include "solver/Transcript.h"

// Reduces a[1..n,1..n] and b[1..n] to upper-triangular form in place. Each row
// below the pivot row is compared with the current pivot row alone, exchanged
// with it when strictly larger in magnitude, and eliminated at once against
// whatever row is then in the pivot position. Throws EOverflow when a store
// overflows; the state is then partly reduced. An observer, when given, is told
// of every exchange, zero pivot and row update as it happens; without one
// nothing else is done.
void EliminateForward(TSolverState& s, TEliminationObserver* observer = nullptr);

// Solves the reduced system from the last row upwards into x and appends the
// closing lines: an empty line and the x lines, or one verdict line. Rows with a
// zero diagonal entry leave x[k] as it was. Throws EOverflow when a store
// overflows; no closing line is written then.
void BackSubstitute(TSolverState& s, TTranscript& transcript);
