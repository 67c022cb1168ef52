#include "window/PasteNotice.h"

#include "frontend/ApplicationTitle.h"

#include <QMessageBox>
#include <QString>

void ShowUnusedValuesNotice(QWidget* owner, const std::string& text)
{
    QMessageBox box(QMessageBox::Information, QString::fromStdString(ApplicationTitle()), QString::fromStdString(text),
                    QMessageBox::Ok, owner);
    box.setObjectName("UnusedPasteNotice");
    box.exec();
}
