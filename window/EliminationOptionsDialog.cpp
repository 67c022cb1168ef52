#include "window/EliminationOptionsDialog.h"

#include "frontend/EliminationOptionsTexts.h"

#include <QButtonGroup>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QList>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QString>
#include <QVBoxLayout>

#include <string_view>

namespace {

QString Text(std::string_view text) { return QString::fromUtf8(text.data(), qsizetype(text.size())); }

// A radio button of group under id, named name for the tests and by its text
// for a screen reader.
QRadioButton* AddRadio(QButtonGroup& group, QBoxLayout& layout, std::string_view text, const char* name, int id)
{
    auto* radio = new QRadioButton(Text(text));
    radio->setObjectName(name);
    group.addButton(radio, id);
    layout.addWidget(radio);
    return radio;
}

} // namespace

TEliminationOptionsDialog::TEliminationOptionsDialog(QWidget* owner, const TEliminationChoice& shown)
    : QDialog(owner), arithmetic_(new QButtonGroup(this)), digits_(new QSpinBox), rounding_(new QButtonGroup(this)),
      pivoting_(new QButtonGroup(this))
{
    setObjectName("EliminationOptions");
    setWindowTitle(Text(EliminationOptionsTitle));
    setModal(true);
    auto* layout = new QVBoxLayout(this);

    auto* arithmeticBox = new QGroupBox(Text(ArithmeticGroupText));
    auto* arithmeticLayout = new QVBoxLayout(arithmeticBox);
    AddRadio(*arithmetic_, *arithmeticLayout, X87ArithmeticText, "X87", int(TArithmeticKind::X87));
    AddRadio(*arithmetic_, *arithmeticLayout, Binary64ArithmeticText, "Binary64", int(TArithmeticKind::Binary64));
    QRadioButton* decimal =
        AddRadio(*arithmetic_, *arithmeticLayout, DecimalArithmeticText, "Decimal", int(TArithmeticKind::Decimal));
    // The decimal arithmetic's own controls, indented under it; a layout, not
    // a widget, so that a screen reader finds them among the group's.
    auto* decimalLayout = new QVBoxLayout;
    decimalLayout->setContentsMargins(24, 0, 0, 0);
    auto* digitsRow = new QHBoxLayout;
    auto* digitsLabel = new QLabel(Text(DigitsText));
    digitsLabel->setBuddy(digits_); // a screen reader names the spin box by its label
    digits_->setObjectName("Digits");
    digits_->setRange(MinDecimalDigits, MaxDecimalDigits);
    digitsRow->addWidget(digitsLabel);
    digitsRow->addWidget(digits_);
    digitsRow->addStretch();
    decimalLayout->addLayout(digitsRow);
    const QList<QWidget*> decimalControls = {digitsLabel, digits_,
                                             AddRadio(*rounding_, *decimalLayout, RoundingText, "Rounding", 0),
                                             AddRadio(*rounding_, *decimalLayout, ChoppingText, "Chopping", 1)};
    arithmeticLayout->addLayout(decimalLayout);
    layout->addWidget(arithmeticBox);

    auto* pivotingBox = new QGroupBox(Text(PivotingGroupText));
    auto* pivotingLayout = new QVBoxLayout(pivotingBox);
    AddRadio(*pivoting_, *pivotingLayout, PairsPivotingText, "Pairs", int(TPivoting::Pairs));
    AddRadio(*pivoting_, *pivotingLayout, PartialPivotingText, "Partial", int(TPivoting::Partial));
    AddRadio(*pivoting_, *pivotingLayout, ScaledPivotingText, "Scaled", int(TPivoting::Scaled));
    AddRadio(*pivoting_, *pivotingLayout, CompletePivotingText, "Complete", int(TPivoting::Complete));
    AddRadio(*pivoting_, *pivotingLayout, NoPivotingText, "None", int(TPivoting::None));
    layout->addWidget(pivotingBox);

    auto* buttons = new QDialogButtonBox;
    QPushButton* ok = buttons->addButton(Text(OkButtonText), QDialogButtonBox::AcceptRole);
    ok->setObjectName("OK");
    buttons->addButton(Text(CancelButtonText), QDialogButtonBox::RejectRole)->setObjectName("Cancelar");
    ok->setDefault(true);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    for (QWidget* control : decimalControls)
        connect(decimal, &QRadioButton::toggled, control, &QWidget::setEnabled);
    arithmetic_->button(int(shown.arithmetic.kind))->setChecked(true);
    for (QWidget* control : decimalControls)
        control->setEnabled(decimal->isChecked());
    digits_->setValue(shown.arithmetic.digits);
    rounding_->button(shown.arithmetic.chop ? 1 : 0)->setChecked(true);
    pivoting_->button(int(shown.pivoting))->setChecked(true);
    arithmetic_->checkedButton()->setFocus();
}

TEliminationChoice TEliminationOptionsDialog::Choice() const
{
    return {.arithmetic = {.kind = TArithmeticKind(arithmetic_->checkedId()),
                           .digits = digits_->value(),
                           .chop = rounding_->checkedId() == 1},
            .pivoting = TPivoting(pivoting_->checkedId())};
}

void ChooseEliminationOptions(QWidget* owner, TEliminationChoice& choice)
{
    TEliminationOptionsDialog dialog(owner, choice);
    if (dialog.exec() == QDialog::Accepted)
        choice = dialog.Choice();
}
