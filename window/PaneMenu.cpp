#include "window/PaneMenu.h"

#include "frontend/PaneMenu.h"

#include <QAction>
#include <QKeyEvent>
#include <QMenu>
#include <QPlainTextEdit>
#include <QString>

namespace {

// Shift+F10 opens the menu at the caret, as the context-menu key does; Qt
// maps only the key.
class TShiftF10 : public QObject {
public:
    explicit TShiftF10(QPlainTextEdit& pane) : QObject(&pane), pane_(pane) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress) {
            const auto* key = static_cast<QKeyEvent*>(event);
            if (key->key() == Qt::Key_F10 && key->modifiers() == Qt::ShiftModifier) {
                emit pane_.customContextMenuRequested(pane_.cursorRect().center());
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QPlainTextEdit& pane_;
};

} // namespace

QAction* AddPaneMenu(QPlainTextEdit& pane)
{
    auto* item = new QAction(QString::fromUtf8(ShowStepsItemText.data(), qsizetype(ShowStepsItemText.size())), &pane);
    item->setObjectName("MenuItem1");
    item->setCheckable(true);
    pane.setContextMenuPolicy(Qt::CustomContextMenu);
    // pos is the viewport's, as a scroll area gives it.
    QObject::connect(&pane, &QWidget::customContextMenuRequested, &pane, [&pane, item](const QPoint& pos) {
        QMenu* menu = pane.createStandardContextMenu(pos);
        menu->setObjectName("PopupMenu1");
        menu->addSeparator();
        menu->addAction(item);
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->popup(pane.viewport()->mapToGlobal(pos));
    });
    pane.installEventFilter(new TShiftF10(pane));
    return item;
}
