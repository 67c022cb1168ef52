#pragma once
// The modal dialog "Opções da eliminação", from the dialog template
// IDD_ELIMINATION_OPTIONS: the arithmetic (three radio buttons; under the
// third, t in a box with an up-down and two radio buttons for rounding or
// chopping, enabled only while the third is chosen), the pivoting (five radio
// buttons), "OK" (default, Enter) and "Cancelar" (Esc, the close box). Tab
// goes from group to group, to the chosen button of each; the arrows choose
// within a group, and in the box step t. Every control's text is its name for
// a screen reader; the box's and the up-down's is the label before them.

#include "dialogue/RunOptions.h"

#include <windows.h>

// Shows the dialog over owner, which takes no input meanwhile, with options'
// arithmetic and pivoting chosen. "OK" puts the controls' choice into those two
// fields and returns true; "Cancelar", Esc or the close box leave options as
// they were and return false, as a dialog that cannot be shown does. A t typed
// beyond MinDecimalDigits..MaxDecimalDigits is taken as the nearer end, as the
// box shows once it loses the focus; an empty box keeps the t it opened with.
// Under per-monitor DPI awareness the dialog manager rescales the dialog when
// it moves to another screen.
bool ChooseEliminationOptions(HWND owner, TRunOptions& options);
