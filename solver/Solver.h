#pragma once

#include "solver/Arithmetic.h"
#include "solver/EliminationChoices.h"
#include "solver/EliminationObserver.h"
#include "solver/SolverState.h"
#include "solver/Transcript.h"

#include <functional>
#include <string>

// Reduces a[1..n,1..n] and b[1..n] to upper-triangular form in place, in the
// program's own arithmetic with the pairwise interchange: each row below the
// pivot row is compared with the current pivot row alone, exchanged with it
// when strictly larger in magnitude, and eliminated at once against whatever
// row is then in the pivot position. Throws EOverflow when a store overflows;
// the state is then partly reduced. An observer, when given, is told of every
// exchange, zero pivot and row update as it happens; without one nothing else
// is done.
void EliminateForward(TSolverState& s, TEliminationObserver* observer = nullptr);

// The same in any arithmetic and with any strategy. For column k = 1..n-1 the
// strategy picks the pivot (Partial, Scaled, Complete, None) before rows
// k+1..n are updated in increasing order; Pairs compares each row as it comes.
// A zero pivot leaves the row as it is. A row exchange exchanges columns k..n
// and b of the two rows; a column exchange (Complete) columns k and q of every
// row 1..n, and Unknown with them.
template <class TArith>
void EliminateForward(TSolverStateOf<typename TArith::TValue>& s, const TArith& arith, TPivoting pivoting,
                      TEliminationObserverOf<TArith>* observer = nullptr);

// Solves the reduced system from the last row upwards into x and appends the
// closing lines: an empty line and the x lines, or one verdict line. Rows with a
// zero diagonal entry leave x[k] as it was. Throws EOverflow when a store
// overflows; no closing line is written then.
void BackSubstitute(TSolverState& s, TTranscript& transcript);

// The same solving in any arithmetic, without the lines. Row k's unknown is
// x[Unknown[k]]: the columns' order after complete pivoting.
template <class TArith>
void BackSubstituteOnly(TSolverStateOf<typename TArith::TValue>& s, const TArith& arith);

// The closing lines of a back substitution, x[i] (by the unknown's index)
// written by xText.
void AppendClosingLines(int n, int zeroPivotCount, int verdictCode, TTranscript& transcript,
                        const std::function<std::string(int)>& xText);
