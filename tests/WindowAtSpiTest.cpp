// The window as a screen reader on Linux sees it: through AT-SPI, over the
// accessibility bus, as Orca asks. Run on a display (xcb: Qt's other platforms
// have no AT-SPI bridge) in a D-Bus session of its own, with Qt's bridge on.

#include "solver/Extended.h"
#include "solver/SolverState.h"
#include "frontend/EliminationOptionsTexts.h"
#include "window/EliminationOptionsDialog.h"
#include "window/Startup.h"
#include "window/Unit1.h"

#include <QAccessible>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCall>
#include <QDBusReply>
#include <QDBusVariant>
#include <QDeadlineTimer>
#include <QMenu>
#include <QPlainTextEdit>
#include <QtTest>

#include <functional>
#include <optional>
#include <string_view>

namespace {

// From AT-SPI's atspi-constants.h.
constexpr unsigned AtSpiRoleCheckBox = 7;
constexpr unsigned AtSpiRoleCheckMenuItem = 8;
constexpr unsigned AtSpiRoleDialog = 16;
constexpr unsigned AtSpiRoleLabel = 29;
constexpr unsigned AtSpiRolePanel = 39;
constexpr unsigned AtSpiRolePopupMenu = 41;
constexpr unsigned AtSpiRolePushButton = 43;
constexpr unsigned AtSpiRoleRadioButton = 44;
constexpr unsigned AtSpiRoleSpinButton = 52;
constexpr unsigned AtSpiStateChecked = 4;
constexpr unsigned AtSpiStateSensitive = 24;
constexpr unsigned AtSpiStateShowing = 25;

const QString AccessibleInterface = "org.a11y.atspi.Accessible";
const QString NullPath = "/org/a11y/atspi/null";

// An object on the accessibility bus: its owner's bus name and its path.
struct TAtSpiObject {
    QString service;
    QString path;
};

TAtSpiObject ObjectFrom(const QDBusArgument& argument)
{
    TAtSpiObject object;
    QDBusObjectPath path;
    argument.beginStructure();
    argument >> object.service >> path;
    argument.endStructure();
    object.path = path.path();
    return object;
}

} // namespace

class TWindowAtSpiTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<TForm1> form;
    std::optional<QDBusConnection> bus; // the accessibility bus
    QString application;                // this program's name on it

    // A call answered while this thread's events go on, since this program
    // itself answers many of them.
    QDBusMessage Call(const TAtSpiObject& object, const QString& interface, const QString& method,
                      const QVariantList& arguments = {})
    {
        QDBusMessage call = QDBusMessage::createMethodCall(object.service, object.path, interface, method);
        call.setArguments(arguments);
        QDBusPendingCall pending = bus->asyncCall(call, 10000);
        const QDeadlineTimer deadline(15000);
        while (!pending.isFinished() && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        return pending.reply();
    }

    QVariant Property(const TAtSpiObject& object, const QString& name)
    {
        const QDBusMessage reply = Call(object, "org.freedesktop.DBus.Properties", "Get", {AccessibleInterface, name});
        return reply.arguments().value(0).value<QDBusVariant>().variant();
    }

    unsigned Role(const TAtSpiObject& object)
    {
        return Call(object, AccessibleInterface, "GetRole").arguments().value(0).toUInt();
    }

    bool HasState(const TAtSpiObject& object, unsigned state)
    {
        const QDBusMessage reply = Call(object, AccessibleInterface, "GetState");
        QList<uint> words;
        reply.arguments().value(0).value<QDBusArgument>() >> words;
        return words.size() == 2 && (words[int(state / 32)] >> (state % 32) & 1u) != 0;
    }

    std::vector<TAtSpiObject> Children(const TAtSpiObject& object)
    {
        std::vector<TAtSpiObject> children;
        const int count = Property(object, "ChildCount").toInt();
        for (int i = 0; i < count; ++i)
            children.push_back(ObjectFrom(
                Call(object, AccessibleInterface, "GetChildAtIndex", {i}).arguments().value(0).value<QDBusArgument>()));
        return children;
    }

    // The pane's menu on the accessibility bus once a right click opened it.
    // A popup is no child of the application there: a screen reader reaches it
    // by the events it sends, which name it by the bridge's path for its
    // accessible interface.
    std::optional<TAtSpiObject> OpenPaneMenu()
    {
        QWidget* viewport = form->Memo1->viewport();
        QContextMenuEvent click(QContextMenuEvent::Mouse, QPoint(5, 5), viewport->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(viewport, &click);
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu || !QTest::qWaitForWindowExposed(menu))
            return std::nullopt;
        const QAccessible::Id id = QAccessible::uniqueId(QAccessible::queryAccessibleInterface(menu));
        const TAtSpiObject object{application, "/org/a11y/atspi/accessible/" + QString::number(id)};
        if (Role(object) != AtSpiRolePopupMenu || !HasState(object, AtSpiStateShowing))
            return std::nullopt;
        return object;
    }

private slots:
    void initTestCase()
    {
        SetExtendedControlWord();
        SetUpApplication(*qApp);
        // The session's accessibility bus, where a screen reader finds the
        // programs through its registry.
        const QDBusReply<QString> address = QDBusConnection::sessionBus().call(
            QDBusMessage::createMethodCall("org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress"));
        if (!address.isValid())
            QSKIP("no accessibility bus in this session (at-spi2-core, dbus-run-session)");
        bus = QDBusConnection::connectToBus(address.value(), "screen-reader");
        QVERIFY(bus->isConnected());

        form = std::make_unique<TForm1>();
        Form1 = form.get();
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        // This program among the registry's, once the bridge has embedded it.
        const TAtSpiObject registry{"org.a11y.atspi.Registry", "/org/a11y/atspi/accessible/root"};
        QTRY_VERIFY_WITH_TIMEOUT(
            [&] {
                for (const TAtSpiObject& program : Children(registry))
                    if (Property({program.service, "/org/a11y/atspi/accessible/root"}, "Name").toString() ==
                        QCoreApplication::applicationName())
                        application = program.service;
                return !application.isEmpty();
            }(),
            10000);
    }

    void cleanupTestCase()
    {
        Form1 = nullptr;
        form.reset();
    }

    // On every opening both checkable items are the menu's children before its last,
    // named, checkable by their role, checked when on; a screen reader can
    // toggle them. The file items are there by name too.
    void CheckableItemsOnEveryOpening()
    {
        const QStringList names = {"Mostrar as etapas", "Comparar com a aritm\u00e9tica exata"};
        const QStringList fileNames = {"Abrir um sistema...", "Salvar a transcri\u00e7\u00e3o..."};
        // What each opening shows, then which item the screen reader toggles.
        const QList<std::tuple<bool, bool, int>> openings = {
            {false, false, 1}, {false, true, 0}, {true, true, 1}, {true, false, -1}};
        for (const auto& [steps, exact, toggle] : openings) {
            const std::optional<TAtSpiObject> menu = OpenPaneMenu();
            QVERIFY(menu);
            const std::vector<TAtSpiObject> children = Children(*menu);
            QVERIFY(children.size() >= 2);
            for (std::size_t k = 0; k < 2; ++k) {
                const TAtSpiObject& item = children[children.size() - 3 + k];
                QVERIFY2(item.path != NullPath, qPrintable(names[int(k)]));
                QCOMPARE(Property(item, "Name").toString(), names[int(k)]);
                const unsigned role = Role(item);
                QVERIFY2(role == AtSpiRoleCheckBox || role == AtSpiRoleCheckMenuItem, qPrintable(QString::number(role)));
                QCOMPARE(HasState(item, AtSpiStateChecked), k == 0 ? steps : exact);
            }
            QCOMPARE(Property(children.back(), "Name").toString(), QString::fromUtf8(EliminationOptionsItemText.data(), qsizetype(EliminationOptionsItemText.size())));
            // The file items before them, past a separator.
            QVERIFY(children.size() >= 6);
            for (std::size_t k = 0; k < 2; ++k) {
                const TAtSpiObject& item = children[children.size() - 6 + k];
                QVERIFY(item.path != NullPath);
                QCOMPARE(Property(item, "Name").toString(), fileNames[int(k)]);
            }
            if (toggle >= 0) {
                const TAtSpiObject& item = children[children.size() - 3 + std::size_t(toggle)];
                QVERIFY(Call(item, "org.a11y.atspi.Action", "DoAction", {0}).arguments().value(0).toBool());
            }
            qobject_cast<QMenu*>(QApplication::activePopupWidget())->close();
        }
        QVERIFY(form->MenuItem1->isChecked());
        QVERIFY(!form->MenuItem2->isChecked());
    }

    // The elimination's options as a screen reader reads them: the dialog by
    // its title, each group by its title, every control by its text (the spin
    // box by its label, with its value), checked and dimmed as shown.
    void EliminationOptionsDialogByName_data()
    {
        QTest::addColumn<bool>("decimal"); // decimal 6 chopped and scaled pivoting shown, else the defaults
        QTest::newRow("defaults") << false;
        QTest::newRow("decimal") << true;
    }

    void EliminationOptionsDialogByName()
    {
        QFETCH(bool, decimal);
        const TEliminationChoice shown =
            decimal ? TEliminationChoice{{TArithmeticKind::Decimal, 6, true}, TPivoting::Scaled} : TEliminationChoice{};
        TEliminationOptionsDialog dialog(form.get(), shown);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        const QAccessible::Id id = QAccessible::uniqueId(QAccessible::queryAccessibleInterface(&dialog));
        // The dialog's tree, depth first: role, name, and " checked" or " dimmed".
        QStringList seen;
        std::optional<TAtSpiObject> spinBox;
        std::function<void(const TAtSpiObject&)> walk = [&](const TAtSpiObject& object) {
            const unsigned role = Role(object);
            seen << QString("%1 %2%3%4")
                        .arg(role)
                        .arg(Property(object, "Name").toString(), HasState(object, AtSpiStateChecked) ? " checked" : "",
                             HasState(object, AtSpiStateSensitive) ? "" : " dimmed");
            if (role == AtSpiRoleSpinButton)
                spinBox = object;
            for (const TAtSpiObject& child : Children(object))
                walk(child);
        };
        walk({application, "/org/a11y/atspi/accessible/" + QString::number(id)});
        const auto entry = [](unsigned role, std::string_view name, bool checked = false, bool dimmed = false) {
            return QString("%1 %2%3%4").arg(role).arg(QString::fromUtf8(name.data(), qsizetype(name.size())),
                                                      checked ? " checked" : "", dimmed ? " dimmed" : "");
        };
        const bool dimmed = !decimal;
        const QStringList expected = {
            entry(AtSpiRoleDialog, EliminationOptionsTitle),
            entry(AtSpiRolePanel, ArithmeticGroupText),
            entry(AtSpiRoleRadioButton, X87ArithmeticText, !decimal),
            entry(AtSpiRoleRadioButton, Binary64ArithmeticText),
            entry(AtSpiRoleRadioButton, DecimalArithmeticText, decimal),
            entry(AtSpiRoleLabel, DigitsText, false, dimmed),
            entry(AtSpiRoleSpinButton, DigitsText, false, dimmed),
            entry(AtSpiRoleRadioButton, RoundingText, !decimal, dimmed),
            entry(AtSpiRoleRadioButton, ChoppingText, decimal, dimmed),
            entry(AtSpiRolePanel, PivotingGroupText),
            entry(AtSpiRoleRadioButton, PairsPivotingText, !decimal),
            entry(AtSpiRoleRadioButton, PartialPivotingText),
            entry(AtSpiRoleRadioButton, ScaledPivotingText, decimal),
            entry(AtSpiRoleRadioButton, CompletePivotingText),
            entry(AtSpiRoleRadioButton, NoPivotingText),
            entry(AtSpiRolePanel, ""), // the buttons' row
            entry(AtSpiRolePushButton, OkButtonText),
            entry(AtSpiRolePushButton, CancelButtonText)};
        QCOMPARE(seen, expected);
        QVERIFY(spinBox);
        const QDBusMessage value = Call(*spinBox, "org.freedesktop.DBus.Properties", "Get",
                                        {"org.a11y.atspi.Value", "CurrentValue"});
        QCOMPARE(value.arguments().value(0).value<QDBusVariant>().variant().toDouble(), decimal ? 6.0 : 4.0);
    }
};

QTEST_MAIN(TWindowAtSpiTest)
#include "WindowAtSpiTest.moc"
