#pragma once
// What a run shows beyond its transcript and what it computes with, as the user
// chose it when the run started. With every field at its default not one line
// differs from the program's plain transcript.

#include "solver/EliminationChoices.h"

struct TRunOptions {
    // Every exchange and row operation of the elimination (dialogue/StepLines.h),
    // after the last b echo.
    bool showSteps = false;
    // The outcome in exact arithmetic of the system as typed, and the error of
    // each computed x (dialogue/ExactComparison.h), after the run's last line.
    bool compareExact = false;
    // The arithmetic of every reading and operation of the run.
    TArithmeticChoice arithmetic = {};
    // How the elimination picks its pivot rows (and columns).
    TPivoting pivoting = TPivoting::Pairs;
};
