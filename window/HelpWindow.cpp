#include "window/HelpWindow.h"

#include "frontend/Help.h"

#include <QDialog>
#include <QPlainTextEdit>
#include <QString>
#include <QVBoxLayout>
#include <QWidget>

QDialog* ShowHelp(QWidget& owner)
{
    auto* help = owner.findChild<QDialog*>("HelpWindow", Qt::FindDirectChildrenOnly);
    if (!help) {
        help = new QDialog(&owner);
        help->setObjectName("HelpWindow");
        const QString title = QString::fromUtf8(HelpItemText.data(), qsizetype(HelpItemText.size()));
        help->setWindowTitle(title);
        auto* text = new QPlainTextEdit(help);
        text->setObjectName("HelpText");
        text->setAccessibleName(title);
        text->setReadOnly(true);
        // A caret the keys move, which a screen reader follows.
        text->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
        text->setPlainText(QString::fromStdString(HelpPlainText("\n")));
        auto* layout = new QVBoxLayout(help);
        layout->addWidget(text);
        help->resize(640, 480);
    }
    help->show();
    help->raise();
    help->activateWindow();
    help->findChild<QPlainTextEdit*>("HelpText")->setFocus();
    return help;
}
