#include "window/PaneMenu.h"

#include "frontend/EliminationOptionsTexts.h"
#include "frontend/PaneMenu.h"

#include <QAccessible>
#include <QAccessibleObject>
#include <QAction>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenu>
#include <QPlainTextEdit>
#include <QString>
#include <QStyle>

#include <string_view>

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

// A checkable item as one opening of the menu shows it, a child of that menu.
class TCheckItem : public QAction {
public:
    using QAction::QAction;
};

// Qt's own accessible menu item is a plain menu item, which AT-SPI under Qt
// 6.4 reports without the checkable state; a check box is checkable by its role.
class TAccessibleCheckItem : public QAccessibleObject, public QAccessibleActionInterface {
public:
    explicit TAccessibleCheckItem(TCheckItem* item) : QAccessibleObject(item) {}

    bool isValid() const override { return QAccessibleObject::isValid() && Menu(); }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(Menu()); }
    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text t) const override { return t == QAccessible::Name ? Item()->text() : QString(); }
    QAccessible::Role role() const override { return QAccessible::CheckBox; }

    QAccessible::State state() const override
    {
        QAccessible::State s;
        const QMenu* menu = Menu();
        s.invisible = !menu->isVisible() || !Item()->isVisible();
        s.focused = menu->activeAction() == Item();
        s.hotTracked = menu->style()->styleHint(QStyle::SH_Menu_MouseTracking) != 0;
        s.disabled = !Item()->isEnabled();
        s.checkable = true;
        s.checked = Item()->isChecked();
        return s;
    }

    QRect rect() const override
    {
        const QMenu* menu = Menu();
        return menu->actionGeometry(Item()).translated(menu->mapToGlobal(QPoint(0, 0)));
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
    }
    QStringList actionNames() const override { return {toggleAction()}; }
    void doAction(const QString& name) override
    {
        if (name == toggleAction() && Item()->isEnabled())
            Item()->trigger();
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    QAction* Item() const { return static_cast<QAction*>(object()); }
    QMenu* Menu() const { return qobject_cast<QMenu*>(Item()->parent()); }
};

QAccessibleInterface* CheckItemAccess(const QString&, QObject* object)
{
    if (auto* item = dynamic_cast<TCheckItem*>(object))
        return new TAccessibleCheckItem(item);
    return nullptr;
}

QAction* HeldItem(QPlainTextEdit& pane, std::string_view text, const char* name)
{
    auto* item = new QAction(QString::fromUtf8(text.data(), qsizetype(text.size())), &pane);
    item->setObjectName(name);
    item->setCheckable(true);
    return item;
}

QAction* HeldCommand(QPlainTextEdit& pane, std::string_view text, const char* name,
                     QKeySequence::StandardKey key = QKeySequence::UnknownKey)
{
    auto* item = new QAction(QString::fromUtf8(text.data(), qsizetype(text.size())), &pane);
    item->setObjectName(name);
    item->setShortcut(key);
    item->setShortcutContext(Qt::WindowShortcut);
    pane.addAction(item);
    return item;
}

// This opening's copy of held, whose choosing toggles held.
QAction* ShownItem(QAction& held, QMenu& menu)
{
    auto* shown = new TCheckItem(held.text(), &menu);
    shown->setObjectName(held.objectName());
    shown->setCheckable(true);
    shown->setChecked(held.isChecked());
    QObject::connect(shown, &QAction::toggled, &held, &QAction::setChecked);
    return shown;
}

// This opening's copy of a command item. held is triggered once the menu's event
// is over: its dialog and run are modal, and the menu deletes itself, with
// shown, when it closes.
QAction* ShownCommand(QAction& held, QMenu& menu)
{
    auto* shown = new QAction(held.text(), &menu);
    shown->setObjectName(held.objectName());
    shown->setShortcut(held.shortcut()); // shown beside the text; held's is the one that works
    shown->setShortcutContext(Qt::WidgetShortcut);
    QObject::connect(shown, &QAction::triggered, &held, &QAction::trigger, Qt::QueuedConnection);
    return shown;
}

} // namespace

TPaneMenuItems AddPaneMenu(QPlainTextEdit& pane)
{
    static const bool factoryInstalled = (QAccessible::installFactory(CheckItemAccess), true);
    (void)factoryInstalled;
    const TPaneMenuItems items{HeldItem(pane, ShowStepsItemText, "MenuItem1"),
                               HeldItem(pane, CompareExactItemText, "MenuItem2"),
                               HeldCommand(pane, OpenItemText, "MenuItem3", QKeySequence::Open),
                               HeldCommand(pane, SaveItemText, "MenuItem4", QKeySequence::Save),
                               HeldCommand(pane, EliminationOptionsItemText, "MenuItem5")};
    pane.setContextMenuPolicy(Qt::CustomContextMenu);
    // pos is the viewport's, as a scroll area gives it.
    QObject::connect(&pane, &QWidget::customContextMenuRequested, &pane, [&pane, items](const QPoint& pos) {
        QMenu* menu = pane.createStandardContextMenu(pos);
        menu->setObjectName("PopupMenu1");
        menu->addSeparator();
        menu->addAction(ShownCommand(*items.openSystem, *menu));
        menu->addAction(ShownCommand(*items.saveTranscript, *menu));
        menu->addSeparator();
        menu->addAction(ShownItem(*items.showSteps, *menu));
        menu->addAction(ShownItem(*items.compareExact, *menu));
        menu->addAction(ShownCommand(*items.eliminationOptions, *menu));
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->popup(pane.viewport()->mapToGlobal(pos));
    });
    pane.installEventFilter(new TShiftF10(pane));
    return items;
}
