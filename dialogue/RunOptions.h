#pragma once
// What a run shows beyond its transcript, as the user chose it when the run
// started. Off, not one line differs.

struct TRunOptions {
    // Every exchange and row operation of the elimination (dialogue/StepLines.h),
    // after the last b echo.
    bool showSteps = false;
    // The outcome in exact arithmetic of the system as typed, and the error of
    // each computed x (dialogue/ExactComparison.h), after the run's last line.
    bool compareExact = false;
};
