#include "window/Platform.h"

#include "dialogue/NumberText.h"
#include "dialogue/RunErrors.h"

#include <QDialogButtonBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

#include <new>

TInputQuery::TInputQuery(QWidget* owner, const QString& caption, const QString& label, const QString& defaultText)
    : QDialog(owner), edit_(new QLineEdit(this))
{
    setObjectName("InputQuery");
    setWindowTitle(caption);
    setModal(true);
    auto* layout = new QVBoxLayout(this);
    auto* text = new QLabel(label, this);
    text->setObjectName("Prompt");
    layout->addWidget(text);
    edit_->setMaxLength(255);
    edit_->setText(defaultText);
    edit_->selectAll();
    layout->addWidget(edit_);
    auto* buttons = new QDialogButtonBox(this);
    QPushButton* ok = buttons->addButton("OK", QDialogButtonBox::AcceptRole);
    buttons->addButton("Cancel", QDialogButtonBox::RejectRole);
    ok->setDefault(true);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    setMinimumWidth(320);
    edit_->setFocus();
}

std::string InputQuery(QWidget* owner, const std::string& caption, const std::string& label,
                       const std::string& defaultText)
{
    TInputQuery query(owner, QString::fromStdString(caption), QString::fromStdString(label),
                      QString::fromStdString(defaultText));
    if (query.exec() != QDialog::Accepted)
        return defaultText;
    return query.Edit()->text().toStdString();
}

namespace {
QString& Title()
{
    static QString title;
    return title;
}
} // namespace

QString TitleFromExecutable(const QString& executablePath)
{
    const QString name = QFileInfo(executablePath).fileName();
    const QString stem = name.left(name.indexOf('.'));
    return stem.left(1) + stem.mid(1).toLower();
}

void SetApplicationTitle(const QString& title) { Title() = title; }
QString ApplicationTitle() { return Title(); }

void ShowErrorReport(const std::string& message)
{
    QMessageBox box(QMessageBox::Critical, ApplicationTitle(), QString::fromStdString(ErrorReportText(message)),
                    QMessageBox::Ok);
    box.setObjectName("ErrorReport");
    box.exec();
}

void HandleEvent(const std::function<void()>& handler)
{
    try {
        handler();
    } catch (const std::bad_alloc&) {
        ShowErrorReport("Out of memory");
    } catch (const std::exception& e) {
        ShowErrorReport(e.what());
    } catch (...) {
        ShowErrorReport("Unknown exception");
    }
}

std::string LocaleDecimalSeparator() { return DecimalSeparatorOf(QLocale().decimalPoint().toStdString()); }
