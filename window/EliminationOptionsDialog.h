#pragma once
// "Opções da eliminação": the modal dialog that chooses the arithmetic and the
// pivoting of the runs after it, built of Qt's own controls.

#include "solver/EliminationChoices.h"

#include <QDialog>

class QButtonGroup;
class QSpinBox;

// What the dialog chooses; the window holds one until the program ends.
struct TEliminationChoice {
    TArithmeticChoice arithmetic;
    TPivoting pivoting = TPivoting::Pairs;

    friend bool operator==(const TEliminationChoice&, const TEliminationChoice&) = default;
};

// The group "Aritmética" (three radio buttons; under the third, t in a spin
// box from MinDecimalDigits to MaxDecimalDigits and rounding or chopping,
// enabled only while it is chosen), the group "Pivoteamento" (five radio
// buttons), "OK" (the default, Enter) and "Cancelar" (Esc). The arrows move
// and choose within a group, Tab goes from group to group. Every control is
// named for a screen reader by its own text, the spin box by its label.
class TEliminationOptionsDialog : public QDialog {
    Q_OBJECT
public:
    // The controls show shown; the checked arithmetic has the focus.
    TEliminationOptionsDialog(QWidget* owner, const TEliminationChoice& shown);
    // The controls' state, t and the rounding kept even when not decimal.
    TEliminationChoice Choice() const;

private:
    QButtonGroup* arithmetic_;
    QSpinBox* digits_;
    QButtonGroup* rounding_;
    QButtonGroup* pivoting_;
};

// Shows the dialog over owner with choice; OK takes the controls' state into
// choice, Cancelar, Esc or closing the dialog leaves it as it was.
void ChooseEliminationOptions(QWidget* owner, TEliminationChoice& choice);
