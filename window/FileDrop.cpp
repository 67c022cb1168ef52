#include "window/FileDrop.h"

#include <QApplication>
#include <QDropEvent>
#include <QEvent>
#include <QMetaObject>
#include <QMimeData>
#include <QUrl>

#include <algorithm>

bool TFileDrop::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::DragEnter && type != QEvent::DragMove && type != QEvent::Drop)
        return QObject::eventFilter(watched, event);
    auto* drop = static_cast<QDropEvent*>(event);
    const QList<QUrl> urls = drop->mimeData()->urls();
    if (urls.isEmpty() || !std::all_of(urls.begin(), urls.end(), [](const QUrl& url) { return url.isLocalFile(); }))
        return QObject::eventFilter(watched, event);
    if (urls.size() != 1 || !(drop->possibleActions() & Qt::CopyAction) || QApplication::activeModalWidget()) {
        drop->ignore();
        return true;
    }
    drop->setDropAction(Qt::CopyAction);
    drop->accept();
    // After the drop has returned to its source: the run's prompts are modal.
    if (type == QEvent::Drop)
        QMetaObject::invokeMethod(this, [this, path = urls.front().toLocalFile()] { open_(path); },
                                  Qt::QueuedConnection);
    return true;
}
