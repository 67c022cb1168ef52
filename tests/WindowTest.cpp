// The real window driven as a user drives it: click "Executar", answer each
// modal prompt from the keyboard as it appears, read Memo1.

#include "dialogue/RunErrors.h"
#include "solver/Extended.h"
#include "solver/SolverState.h"
#include "frontend/ApplicationTitle.h"
#include "frontend/EliminationOptionsTexts.h"
#include "frontend/PaneMenu.h"
#include "frontend/SystemFile.h"
#include "window/EliminationOptionsDialog.h"
#include "window/ErrorReportBox.h"
#include "window/Locale.h"
#include "window/PromptDialog.h"
#include "window/Startup.h"
#include "window/Unit1.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDialogButtonBox>
#include <QDir>
#include <QDropEvent>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>
#include <QMenu>
#include <QMimeData>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QTextBlock>
#include <QTimer>
#include <QTranslator>
#include <QtTest>

#include <sys/resource.h>

#include <csignal>
#include <deque>
#include <functional>
#include <optional>
#include <tuple>

namespace {

const QColor clLime(0, 255, 0);

struct TPromptRecord {
    QString caption;
    QString label;
    QString defaultText;
    bool selectedAndFocused;
    int maxLength;
    bool applicationModal;
};

struct TReportRecord {
    QString title;
    QString text;
    QMessageBox::Icon icon;
    int buttons;
    QWidget* owner;
    QRect geometry;
};

struct TFileDialogRecord {
    QFileDialog::AcceptMode mode;
    QString name; // in its name box as it opened
};

struct TRunRecord {
    std::vector<TPromptRecord> prompts;
    std::vector<TReportRecord> reports;
    std::vector<TFileDialogRecord> fileDialogs;
    int replaceQuestions = 0;
};

// Answers every modal window as it opens: prompts from the script (nullopt is
// Esc), error reports with Enter, file dialogs with the files in turn (the
// path into the name box, then its Open or Save; cancelled when none is
// left), Qt's question before replacing a file with Yes.
class TModalDriver : public QObject {
public:
    explicit TModalDriver(std::deque<std::optional<QString>> answers, std::deque<QString> files = {})
        : answers_(std::move(answers)), files_(std::move(files))
    {
        connect(&timer_, &QTimer::timeout, this, [this] { Tick(); });
        timer_.start(1);
    }

    TRunRecord seen;

private:
    void Tick()
    {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* box = qobject_cast<QMessageBox*>(modal); box && qobject_cast<QFileDialog*>(box->parentWidget())) {
            ++seen.replaceQuestions;
            QMetaObject::invokeMethod(box->button(QMessageBox::Yes), &QPushButton::click, Qt::QueuedConnection);
        } else if (auto* dialog = qobject_cast<QFileDialog*>(modal)) {
            if (dialog == chosen_)
                return; // still closing
            chosen_ = dialog;
            auto* name = dialog->findChild<QLineEdit*>("fileNameEdit");
            seen.fileDialogs.push_back({dialog->acceptMode(), name->text()});
            if (files_.empty()) {
                dialog->reject();
                return;
            }
            name->setText(files_.front());
            files_.pop_front();
            // Queued: a replace question opens inside the click.
            QPushButton* accept = dialog->findChild<QDialogButtonBox*>("buttonBox")->button(
                dialog->acceptMode() == QFileDialog::AcceptOpen ? QDialogButtonBox::Open : QDialogButtonBox::Save);
            QMetaObject::invokeMethod(accept, &QPushButton::click, Qt::QueuedConnection);
        } else if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            seen.reports.push_back({box->windowTitle(), box->text(), box->icon(), int(box->buttons().size()),
                                    box->parentWidget(), box->frameGeometry()});
            QTest::keyClick(box, Qt::Key_Return);
        } else if (auto* query = qobject_cast<TInputQuery*>(modal)) {
            QLineEdit* edit = query->Edit();
            seen.prompts.push_back({query->windowTitle(), query->findChild<QLabel*>("Prompt")->text(), edit->text(),
                               edit->selectedText() == edit->text() && query->focusWidget() == edit,
                               edit->maxLength(), query->windowModality() == Qt::ApplicationModal});
            if (answers_.empty()) {
                QTest::keyClick(edit, Qt::Key_Escape);
                return;
            }
            const std::optional<QString> answer = answers_.front();
            answers_.pop_front();
            if (!answer) {
                QTest::keyClick(edit, Qt::Key_Escape);
                return;
            }
            // "typed<paste>text": typed, then the text on the clipboard and Ctrl+V in the
            // box (Shift+Insert for "<insert>"), then Enter unless the paste closed the prompt.
            for (const auto& [tag, key, modifier] : {std::tuple{"<paste>", Qt::Key_V, Qt::ControlModifier},
                                                     std::tuple{"<insert>", Qt::Key_Insert, Qt::ShiftModifier}})
                if (const qsizetype at = answer->indexOf(tag); at >= 0) {
                    QTest::keyClicks(edit, answer->left(at));
                    QGuiApplication::clipboard()->setText(answer->mid(at + QString(tag).size()));
                    QTest::keyClick(edit, key, modifier);
                    if (QApplication::activeModalWidget() == query)
                        QTest::keyClick(edit, Qt::Key_Return);
                    return;
                }
            // "<keypad>1.5": typed on the numeric keypad.
            if (answer->startsWith("<keypad>")) {
                for (const QChar ch : answer->mid(8))
                    QTest::keyClick(edit, ch == '.' ? Qt::Key_Period : Qt::Key(Qt::Key_0 + ch.digitValue()),
                                    Qt::KeypadModifier);
                QTest::keyClick(edit, Qt::Key_Enter, Qt::KeypadModifier);
                return;
            }
            QTest::keyClicks(edit, *answer);
            QTest::keyClick(edit, Qt::Key_Return);
        }
    }

    std::deque<std::optional<QString>> answers_;
    std::deque<QString> files_;
    QPointer<QFileDialog> chosen_;
    QTimer timer_;
};

QStringList Lines(const QPlainTextEdit* memo)
{
    QStringList lines = memo->toPlainText().split('\n');
    if (memo->toPlainText().isEmpty())
        lines.clear();
    return lines;
}

// The 9 lines of the order-1 run 2 * x = 3.
const QStringList OneByOne = {"A ordem da matriz A: \u00e9 1", "a[1,1]= 2", "b[1]= 3", "a[1,1]= 2", "  ", "",
                              "b[1]= 3", "", "x[1]= 1.5"};

// The pane menu's checkable items, in order.
const QStringList CheckableItems = {"Mostrar as etapas", "Comparar com a aritm\u00e9tica exata"};

// What gauss-console with options prints for answers, one a line, with the separator sep.
QStringList ConsoleLines(const QStringList& answers, const QStringList& options, const QString& sep = ".")
{
    QProcess console;
    console.start(GAUSS_CONSOLE, options + QStringList{"--decimal-separator", sep});
    console.write((answers.join('\n') + '\n').toUtf8());
    console.closeWriteChannel();
    if (!console.waitForFinished(60000) || console.exitStatus() != QProcess::NormalExit)
        return {"(gauss-console failed)"};
    QStringList lines = QString::fromUtf8(console.readAllStandardOutput()).split('\n');
    lines.removeLast(); // after the last line end
    return lines;
}

QString ItemText(std::string_view text) { return QString::fromUtf8(text.data(), qsizetype(text.size())); }

// The file name in dir holding bytes.
QString WriteFile(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes)
{
    QFile file(dir.filePath(name));
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return {};
    return file.fileName();
}

QByteArray FileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

struct TDropRecord {
    bool enterAccepted;
    bool dropAccepted;
    Qt::DropAction action;
};

// A drag of data from outside entering the window over target, moving and
// dropped there, delivered as the platform delivers it: to the window, which
// finds the widget that takes drops. Shift held proposes a move.
TDropRecord DropOn(QWidget* target, const QMimeData& data, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QWindow* window = target->window()->windowHandle();
    const QPointF at = target->mapTo(target->window(), target->rect().center());
    const Qt::DropActions offered = Qt::CopyAction | Qt::MoveAction | Qt::LinkAction;
    QDragEnterEvent enter(at.toPoint(), offered, &data, Qt::LeftButton, modifiers);
    QApplication::sendEvent(window, &enter);
    QDragMoveEvent move(at.toPoint(), offered, &data, Qt::LeftButton, modifiers);
    QApplication::sendEvent(window, &move);
    QDropEvent drop(at, offered, &data, Qt::LeftButton, modifiers);
    QApplication::sendEvent(window, &drop);
    return {enter.isAccepted(), drop.isAccepted(), drop.dropAction()};
}

// A choice as the tests name it: "decimal 6 chop / partial", "x87 / pairs".
QString ChoiceText(const TArithmeticChoice& arithmetic, TPivoting pivoting)
{
    static const QStringList kinds = {"x87", "binary64", "decimal"};
    static const QStringList strategies = {"pairs", "partial", "scaled", "complete", "none"};
    QString text = kinds.value(int(arithmetic.kind));
    if (arithmetic.kind == TArithmeticKind::Decimal)
        text += QString(" %1%2").arg(arithmetic.digits).arg(arithmetic.chop ? " chop" : "");
    return text + " / " + strategies.value(int(pivoting));
}
QString ChoiceText(const TEliminationChoice& choice) { return ChoiceText(choice.arithmetic, choice.pivoting); }
QString ChoiceText(const TRunOptions& options) { return ChoiceText(options.arithmetic, options.pivoting); }

QString LastLine(const QPlainTextEdit* memo)
{
    const QStringList lines = Lines(memo);
    return lines.isEmpty() ? QString("(no line)") : lines.last();
}

} // namespace

class TWindowTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<TForm1> form;
    QPalette lightPalette; // the platform's, as the tests start

    // Opens the edit box's context menu and chooses its Paste, found by Qt's own
    // (translated) text; without a menu the prompt is cancelled.
    static void PasteThroughTheContextMenu(TInputQuery* query)
    {
        QContextMenuEvent menuEvent(QContextMenuEvent::Mouse, QPoint(5, 5), query->Edit()->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(query->Edit(), &menuEvent);
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu)
            return query->reject();
        for (QAction* action : menu->actions())
            if (action->text().startsWith(QLineEdit::tr("&Paste")))
                action->trigger();
        menu->close();
    }

    // Back to Qt's untranslated texts for the tests after.
    static void RemoveTranslations()
    {
        for (QTranslator* translator : QCoreApplication::instance()->findChildren<QTranslator*>()) {
            QCoreApplication::removeTranslator(translator);
            delete translator;
        }
    }

    // Runs action once on the next prompt to open.
    static void WhenPrompted(std::function<void(TInputQuery*)> action)
    {
        auto* timer = new QTimer;
        QObject::connect(timer, &QTimer::timeout, [timer, action] {
            if (auto* query = qobject_cast<TInputQuery*>(QApplication::activeModalWidget())) {
                timer->stop();
                timer->deleteLater();
                action(query);
            }
        });
        timer->start(1);
    }

    // The pane's context menu, opened with a right click.
    QMenu* OpenPaneMenu()
    {
        QWidget* viewport = form->Memo1->viewport();
        QContextMenuEvent click(QContextMenuEvent::Mouse, QPoint(5, 5), viewport->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(viewport, &click);
        return qobject_cast<QMenu*>(QApplication::activePopupWidget());
    }

    // Opens the pane's menu and clicks the item of that text, as a user does;
    // false when there is no such item.
    bool ChooseMenuItem(const QString& text)
    {
        QMenu* menu = OpenPaneMenu();
        if (!menu)
            return false;
        for (QAction* action : menu->actions())
            if (action->text() == text) {
                QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
                return !menu->isVisible();
            }
        menu->close();
        return false;
    }

    // One opening of "Opções da eliminação..." from the pane's menu, keys
    // pressed in turn on the control with the focus ("Down Tab Space Return
    // Escape"); what it showed as it opened, and where the focus went.
    struct TOptionsRecord {
        QString title;
        TEliminationChoice shown;
        bool decimalControlsEnabled = true;
        QStringList focus; // the focused control's name as it opened and after each key
    };

    TOptionsRecord TurnOptions(const QString& keys)
    {
        TOptionsRecord seen;
        bool done = false;
        auto* timer = new QTimer;
        QObject::connect(timer, &QTimer::timeout, [timer, keys, &seen, &done] {
            auto* dialog = qobject_cast<TEliminationOptionsDialog*>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            if (QApplication::activeWindow() != dialog)
                return dialog->activateWindow(); // keys go where the focus is
            timer->stop();
            timer->deleteLater();
            seen.title = dialog->windowTitle();
            seen.shown = dialog->Choice();
            seen.decimalControlsEnabled = dialog->findChild<QWidget*>("Digits")->isEnabled() &&
                                          dialog->findChild<QWidget*>("Rounding")->isEnabled() &&
                                          dialog->findChild<QWidget*>("Chopping")->isEnabled();
            seen.focus << QApplication::focusWidget()->objectName();
            static const QHash<QString, Qt::Key> named = {{"Down", Qt::Key_Down}, {"Up", Qt::Key_Up},
                                                          {"Tab", Qt::Key_Tab}, {"Space", Qt::Key_Space},
                                                          {"Return", Qt::Key_Return}, {"Escape", Qt::Key_Escape}};
            for (const QString& key : keys.split(' ', Qt::SkipEmptyParts)) {
                QTest::keyClick(QApplication::focusWidget(), named.value(key));
                if (!dialog->isVisible())
                    break;
                seen.focus << QApplication::focusWidget()->objectName();
            }
            done = true;
            if (dialog->isVisible())
                dialog->reject(); // the keys left it open
        });
        timer->start(1);
        if (!ChooseMenuItem(ItemText(EliminationOptionsItemText)))
            timer->deleteLater();
        else
            (void)QTest::qWaitFor([&done] { return done; }, 5000);
        return seen;
    }

    // One click on "Executar" answered from the script; the click returns when the run has ended.
    TRunRecord Execute(std::deque<std::optional<QString>> answers)
    {
        TModalDriver driver(std::move(answers));
        QTest::mouseClick(form->Button2, Qt::LeftButton);
        return driver.seen;
    }

private slots:
    void initTestCase()
    {
        SetExtendedControlWord();
        SetUpApplication(*qApp);
        RemoveTranslations();
        lightPalette = QApplication::palette();
        // Qt's own file dialog, where a test finds its name box; its state
        // goes to a test folder, not the user's settings.
        QApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
        QStandardPaths::setTestModeEnabled(true);
    }

    void init()
    {
        QApplication::setPalette(lightPalette);
        QLocale::setDefault(QLocale::c());
        SolverState = TSolverState{};
        form = std::make_unique<TForm1>();
        Form1 = form.get();
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    }

    void cleanup()
    {
        Form1 = nullptr;
        form.reset();
        QLocale::setDefault(QLocale::c());
    }

    // A pasted system gives the pane, the state and the texts of the same
    // answers typed one by one.
    void PasteAnswersLikeTyping_data()
    {
        QTest::addColumn<QList<QString>>("answers");
        QTest::addColumn<QList<QString>>("typed");
        QTest::addColumn<int>("promptsShown");
        const QList<QString> worked = {"2", "1", "2", "3", "4", "5", "6"};
        QTest::newRow("whole_system") << QList<QString>{"<paste>2\n1\n2\n3\n4\n5\n6\n"} << worked << 1;
        QTest::newRow("partial_then_typed") << QList<QString>{"<paste>2\n1\n2", "3", "4", "5", "6"} << worked << 5;
        QTest::newRow("spreadsheet_tabs_and_crlf")
            << QList<QString>{"<paste>2\r\n1\t2\r\n3\t4\r\n5\r\n6\r\n"} << worked << 1;
        QTest::newRow("blank_runs_and_shift_insert")
            << QList<QString>{"<insert>  2 \n\n 1  2   5 \n3 4 6"} << worked << 1; // read as [A | b]
        QTest::newRow("without_line_break_into_the_box") << QList<QString>{"2", "<paste>1", "2", "3", "4", "5", "6"}
                                                         << worked << 7;
        // The order-3 worked example copied from a spreadsheet as [A | b].
        const QString augmented = "1\t0.5\t-0.5\t4\n-3\t-1\t2\t-11\n-2\t1\t2\t-3\n";
        const QList<QString> worked3 = {"3", "1", "0.5", "-0.5", "-3", "-1", "2", "-2", "1", "2", "4", "-11", "-3"};
        QTest::newRow("augmented_block") << QList<QString>{"<paste>" + augmented} << worked3 << 1;
        QTest::newRow("augmented_block_with_order_row") << QList<QString>{"<paste>3\r\n" + augmented} << worked3 << 1;
        QTest::newRow("augmented_block_at_a11") << QList<QString>{"3", "<paste>" + augmented} << worked3 << 2;
        QTest::newRow("sign_typed_before_a_cell")
            << QList<QString>{"1", "-<paste>5\n", "2"} << QList<QString>{"1", "-5", "2"} << 3;
    }

    void PasteAnswersLikeTyping()
    {
        QFETCH(QList<QString>, answers);
        QFETCH(QList<QString>, typed);
        QFETCH(int, promptsShown);
        std::deque<std::optional<QString>> script(answers.begin(), answers.end());
        const TRunRecord pasted = Execute(script);
        const QStringList pastedLines = Lines(form->Memo1);
        QCOMPARE(int(pasted.prompts.size()), promptsShown);
        QVERIFY(pasted.reports.empty());

        form->Button1Click();
        SolverState = TSolverState{};
        Execute(std::deque<std::optional<QString>>(typed.begin(), typed.end()));
        QCOMPARE(pastedLines, Lines(form->Memo1));
    }

    void PastedValuesLeftOver_data()
    {
        QTest::addColumn<QString>("paste");
        QTest::addColumn<QString>("notice");
        QTest::newRow("one") << "1\n2\n3\n9" << "1 valor colado n\u00e3o foi usado.";
        QTest::newRow("several") << "1\n2\n3\n9\n8\n7" << "3 valores colados n\u00e3o foram usados.";
    }

    void PastedValuesLeftOver()
    {
        QFETCH(QString, paste);
        QFETCH(QString, notice);
        const TRunRecord run = Execute({"<paste>" + paste});
        QCOMPARE(Lines(form->Memo1), OneByOne); // nothing appended for them
        QCOMPARE(int(run.reports.size()), 1);
        QCOMPARE(run.reports[0].text, notice);
        QCOMPARE(run.reports[0].title, QString::fromStdString(ApplicationTitle()));
        QCOMPARE(run.reports[0].icon, QMessageBox::Information);
        QCOMPARE(run.reports[0].buttons, 1);
    }

    void PastedErrorEndsTheRunLikeTyping_data()
    {
        QTest::addColumn<QString>("paste");
        QTest::addColumn<QString>("report");
        QTest::addColumn<QStringList>("kept");
        QTest::newRow("rejected_in_the_middle")
            << "2\n1\nx\n3\n4\n5\n6" << "'x' is not a valid floating point value."
            << QStringList{"A ordem da matriz A: \u00e9 2", "a[1,1]= 1"};
        const QString longValue = "1" + QString(299, 'x');
        QTest::newRow("longer_than_the_box_not_cut")
            << "1\n" + longValue + "\n3" << "'" + longValue + "' is not a valid floating point value."
            << QStringList{"A ordem da matriz A: \u00e9 1"};
        // A spreadsheet's empty cell keeps its place: the run stops at a[1,2].
        QTest::newRow("empty_cell") << "1\t\t5\n3\t4\t6\n" << "'' is not a valid floating point value."
                                    << QStringList{"A ordem da matriz A: \u00e9 2", "a[1,1]= 1"};
        QTest::newRow("overflow") << "1\n1E309\n3" << "Floating point overflow."
                                  << QStringList{"A ordem da matriz A: \u00e9 1"};
    }

    void PastedErrorEndsTheRunLikeTyping()
    {
        QFETCH(QString, paste);
        QFETCH(QString, report);
        QFETCH(QStringList, kept);
        const TRunRecord run = Execute({"<paste>" + paste});
        QCOMPARE(Lines(form->Memo1), kept);
        // The report only: the values after the error go without a notice.
        QCOMPARE(int(run.reports.size()), 1);
        QCOMPARE(run.reports[0].text, report);
        QCOMPARE(run.reports[0].icon, QMessageBox::Critical);
    }

    // The other ways to paste: the edit box's context menu, the X11 selection
    // with the middle button (where the platform has one), a drop.
    void PasteByMenuSelectionOrDrop()
    {
        QGuiApplication::clipboard()->setText("1\n2\n3");
        WhenPrompted([](TInputQuery* query) {
            PasteThroughTheContextMenu(query);
        });
        QCOMPARE(InputQuery(form.get(), "t", "l", "none").answer, std::string("1"));

        WhenPrompted([](TInputQuery* query) {
            QMimeData data;
            data.setText("4\t5");
            // A drop is delivered only after its drag entered and moved.
            QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(query->Edit(), &enter);
            QDragMoveEvent move(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(query->Edit(), &move);
            QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(query->Edit(), &drop);
            if (QApplication::activeModalWidget() == query)
                query->reject();
        });
        // Dropped where the mouse is, before the box's text.
        const TPromptResult dropped = InputQuery(form.get(), "t", "l", "0");
        QCOMPARE(dropped.answer, std::string("40"));
        QCOMPARE(dropped.more, std::vector<std::string>{"5"});

        if (!QGuiApplication::clipboard()->supportsSelection())
            return;
        QGuiApplication::clipboard()->setText("6\n7", QClipboard::Selection);
        WhenPrompted([](TInputQuery* query) { QTest::mouseClick(query->Edit(), Qt::MiddleButton); });
        QCOMPARE(InputQuery(form.get(), "t", "l", "none").answer, std::string("6"));
    }

    void EnterPressesAFocusedButton()
    {
        form->Memo1->setPlainText("notas");
        form->Button1->setFocus();
        QTest::keyClick(form->Button1, Qt::Key_Return);
        QCOMPARE(form->Memo1->toPlainText(), QString());

        TModalDriver driver({"1", "2", "3"});
        form->Button2->setFocus();
        QTest::keyClick(form->Button2, Qt::Key_Enter, Qt::KeypadModifier);
        QCOMPARE(Lines(form->Memo1), OneByOne);

        // Neither button is the window's default: Enter in the pane breaks the line.
        form->Memo1->clear();
        form->Memo1->setFocus();
        QTest::keyClicks(form->Memo1, "a");
        QTest::keyClick(form->Memo1, Qt::Key_Return);
        QTest::keyClicks(form->Memo1, "b");
        QCOMPARE(form->Memo1->toPlainText(), QString("a\nb"));
    }

    void UndoNeverTakesBackARunsLines()
    {
        form->Memo1->setFocus();
        QTest::keyClicks(form->Memo1, "hello");
        Execute({"1", "2", "3"});
        QTest::keyClick(form->Memo1, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(Lines(form->Memo1), QStringList{"hello"} + OneByOne);
    }

    void ALineBreakEndsTheUsersLine()
    {
        form->Memo1->setFocus();
        QTest::keyClicks(form->Memo1, "abc");
        QTest::keyClick(form->Memo1, Qt::Key_Return);
        Execute({"1", "2", "3"});
        QCOMPARE(Lines(form->Memo1), QStringList{"abc"} + OneByOne);
    }

    void KeypadDecimalKeyTypesTheSeparator()
    {
        // Keypad 1, keypad decimal (a "." on a US layout), keypad 5, then the
        // main keyboard's ".", which stays a ".".
        WhenPrompted([](TInputQuery* query) {
            QTest::keyClick(query->Edit(), Qt::Key_1, Qt::KeypadModifier);
            QTest::keyClick(query->Edit(), Qt::Key_Period, Qt::KeypadModifier);
            QTest::keyClick(query->Edit(), Qt::Key_5, Qt::KeypadModifier);
            QTest::keyClick(query->Edit(), Qt::Key_Period);
            QTest::keyClick(query->Edit(), Qt::Key_Return);
        });
        QCOMPARE(InputQuery(form.get(), "a[i,j]", "a[1,1]", "", {}, ",").answer, std::string("1,5."));

        // A run under pt_BR hands its separator to every prompt.
        QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
        QEvent changed(QEvent::LocaleChange);
        QApplication::sendEvent(form.get(), &changed);
        Execute({"1", "<keypad>1.5", "3"});
        QCOMPARE(Lines(form->Memo1).value(1), QString("a[1,1]= 1,5"));
    }

    // Under pt_BR Qt's own texts follow, where Debian's translations are
    // installed; the prompt's buttons keep the run's texts, and the menu's
    // translated "Colar" still takes a multi-value paste.
    void PlatformTextsInTheUsersLanguage()
    {
        if (!InstallPlatformTranslation(*QCoreApplication::instance(), QLocale(QLocale::Portuguese, QLocale::Brazil)))
            QSKIP("qtbase_pt_BR.qm is not installed (qt6-translations-l10n)");
        QVERIFY(QLineEdit::tr("&Paste") != "&Paste");
        QGuiApplication::clipboard()->setText("7\n8");
        QStringList buttons;
        WhenPrompted([&buttons](TInputQuery* query) {
            for (QPushButton* button : query->findChildren<QPushButton*>())
                buttons << button->text();
            PasteThroughTheContextMenu(query);
        });
        const std::string answer = InputQuery(form.get(), "t", "l", "none").answer;
        RemoveTranslations();
        QCOMPARE(answer, std::string("7"));
        buttons.sort();
        QCOMPARE(buttons, (QStringList{"Cancel", "OK"}));
    }

    void ItsOwnIconAndDesktopEntry()
    {
        const std::string title = ApplicationTitle();
        QGuiApplication::setWindowIcon(QIcon());
        SetUpApplication(*qApp);
        RemoveTranslations();
        QCOMPARE(ApplicationTitle(), title);
        QCOMPARE(QGuiApplication::desktopFileName(), QString(GAUSS_APP_ID));
        QVERIFY(!form->windowIcon().pixmap(32, 32).isNull()); // built in, and an SVG the platform can draw
    }

    void AccessibleNames()
    {
        QCOMPARE(QAccessible::queryAccessibleInterface(form->Memo1)->text(QAccessible::Name),
                 QString("Transcri\u00e7\u00e3o"));
        QString name;
        WhenPrompted([&name](TInputQuery* query) {
            name = QAccessible::queryAccessibleInterface(query->Edit())->text(QAccessible::Name);
            query->reject();
        });
        InputQuery(form.get(), "a[i,j]", "a[1,1]", "");
        QCOMPARE(name, QString("a[1,1]"));
    }

    void WorkedExampleLineForLine()
    {
        const TRunRecord run = Execute({"2", "1", "2", "3", "4", "5", "6"});
        const QStringList expected = {
            "A ordem da matriz A: \u00e9 2", "a[1,1]= 1", "a[1,2]= 2", "a[2,1]= 3", "a[2,2]= 4", "b[1]= 5",
            "b[2]= 6", "a[1,1]= 3", "a[1,2]= 4", "  ", "a[2,1]= 0", "a[2,2]= 0.666666666666667", "  ", "",
            "b[1]= 6", "b[2]= 3", "", "x[1]= -4", "x[2]= 4.5"};
        QCOMPARE(Lines(form->Memo1), expected);
        QVERIFY(run.reports.empty());

        const QStringList captions = {"Entre com a ordem da matriz A:", "a[i,j]", "a[i,j]", "a[i,j]", "a[i,j]",
                                      "b[i]", "b[i]"};
        const QStringList labels = {"Ordem", "a[1,1]", "a[1,2]", "a[2,1]", "a[2,2]", "b[1]", "b[2]"};
        QCOMPARE(int(run.prompts.size()), captions.size());
        for (int k = 0; k < captions.size(); ++k) {
            const TPromptRecord& p = run.prompts[std::size_t(k)];
            QCOMPARE(p.caption, captions[k]);
            QCOMPARE(p.label, labels[k]);
            QCOMPARE(p.defaultText, QString());
            QVERIFY(p.selectedAndFocused);
            QCOMPARE(p.maxLength, 255);
            QVERIFY(p.applicationModal);
        }
    }

    void FailuresAreReportedAndTheLinesStay_data()
    {
        QTest::addColumn<QList<QString>>("answers"); // "<cancel>" is Esc
        QTest::addColumn<QString>("report");
        QTest::addColumn<QStringList>("kept");
        QTest::newRow("cancel_at_order") << QList<QString>{"<cancel>"} << "'''' is not a valid integer value."
                                         << QStringList{};
        QTest::newRow("cancel_at_b") << QList<QString>{"2", "1", "2", "3", "4", "<cancel>"}
                                     << "'' is not a valid floating point value."
                                     << QStringList{"A ordem da matriz A: \u00e9 2", "a[1,1]= 1", "a[1,2]= 2",
                                                    "a[2,1]= 3", "a[2,2]= 4"};
        QTest::newRow("order_too_large") << QList<QString>{"51"}
                                         << "Ordem inv\u00e1lida: 51. A ordem da matriz deve estar entre 1 e 50."
                                         << QStringList{};
        QTest::newRow("overflow_on_store") << QList<QString>{"1", "1E309"} << "Floating point overflow."
                                           << QStringList{"A ordem da matriz A: \u00e9 1"};
    }

    void FailuresAreReportedAndTheLinesStay()
    {
        QFETCH(QList<QString>, answers);
        QFETCH(QString, report);
        QFETCH(QStringList, kept);
        std::deque<std::optional<QString>> script;
        for (const QString& a : answers)
            script.push_back(a == "<cancel>" ? std::nullopt : std::optional<QString>(a));
        const TRunRecord run = Execute(script);
        QCOMPARE(int(run.reports.size()), 1);
        QCOMPARE(run.reports[0].text, report);
        QCOMPARE(run.reports[0].title, QString::fromStdString(ApplicationTitle()));
        QCOMPARE(run.reports[0].title, QString("window_tests"));
        QCOMPARE(run.reports[0].owner, form.get());
        QCOMPARE(run.reports[0].icon, QMessageBox::Critical);
        QCOMPARE(run.reports[0].buttons, 1);
        QCOMPARE(Lines(form->Memo1), kept);
        QCOMPARE(int(run.prompts.size()), answers.size());

        // The window takes input again: a following run works.
        form->Button1Click();
        Execute({"1", "2", "4"});
        QCOMPARE(LastLine(form->Memo1), QString("x[1]= 2"));
    }

    void LimparEmptiesAndRunsFollowOneAnother()
    {
        Execute({"1", "2", "3"});
        Execute({"1", "2", "3"});
        QCOMPARE(Lines(form->Memo1), OneByOne + OneByOne);

        QTest::mouseClick(form->Button1, Qt::LeftButton);
        QCOMPARE(form->Memo1->toPlainText(), QString());
        Execute({"1", "2", "3"});
        QCOMPARE(Lines(form->Memo1), OneByOne);
        QCOMPARE(SolverState.x[1], 1.5); // "Limpar" leaves the state alone
    }

    void TheLastLineIsInView()
    {
        // 33 lines, more than the pane shows.
        Execute({"3", "1", "0", "0", "0", "1", "0", "0", "0", "1", "1", "2", "3"});
        QCOMPARE(Lines(form->Memo1).size(), 2 * 9 + 4 * 3 + 3);
        QVERIFY(form->Memo1->textCursor().atEnd());
        QVERIFY(form->Memo1->viewport()->rect().contains(form->Memo1->cursorRect()));
        QVERIFY(!form->Memo1->viewport()->rect().contains(
            form->Memo1->cursorRect(QTextCursor(form->Memo1->document()->firstBlock()))));
    }

    void TypedTextStaysAboveARun()
    {
        form->Memo1->setFocus();
        QTest::keyClicks(form->Memo1, "minhas notas");
        const TRunRecord run = Execute({"1", "2", "3"});
        const QStringList lines = Lines(form->Memo1);
        QCOMPARE(lines, QStringList{"minhas notas"} + OneByOne);
    }

    void CommaSeparatorFromTheLocale()
    {
        QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
        QEvent changed(QEvent::LocaleChange);
        QApplication::sendEvent(form.get(), &changed);
        QCOMPARE(form->DecimalSeparator(), std::string(","));

        Execute({"1", "1,5", "3"});
        QCOMPARE(Lines(form->Memo1)[1], QString("a[1,1]= 1,5"));
        QCOMPARE(LastLine(form->Memo1), QString("x[1]= 2"));

        const TRunRecord rejected = Execute({"1", "1.5"});
        QCOMPARE(int(rejected.reports.size()), 1);
        QCOMPARE(rejected.reports[0].text, QString("'1.5' is not a valid floating point value."));

        // A window created under the locale reads it at start.
        TForm1 another;
        QCOMPARE(another.DecimalSeparator(), std::string(","));
    }

    void WindowSettings()
    {
        QCOMPARE(form->windowTitle(), QString("M\u00e9todo de Gauss com Pivoteamneto"));
        QCOMPARE(form->size(), QSize(824, 501));
        QCOMPARE(form->Memo1->geometry(), QRect(0, 0, 537, 497));
        QCOMPARE(form->Button1->geometry(), QRect(600, 16, 185, 57));
        QCOMPARE(form->Button2->geometry(), QRect(600, 104, 185, 57));
        QCOMPARE(form->Button1->text(), QString("Limpar"));
        QCOMPARE(form->Button2->text(), QString("Executar"));
        QVERIFY(!form->Button1->isDefault() && !form->Button1->autoDefault());
        QVERIFY(!form->Button2->isDefault() && !form->Button2->autoDefault());
        QVERIFY(!form->Memo1->isReadOnly());
        QCOMPARE(form->Memo1->lineWrapMode(), QPlainTextEdit::WidgetWidth);
        QCOMPARE(form->Memo1->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        QCOMPARE(form->Memo1->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        QCOMPARE(form->Memo1->font().family(), QString("Times New Roman"));
        QCOMPARE(form->Memo1->font().pixelSize(), 16);
        QCOMPARE(form->Button1->font().family(), QString("Tahoma"));
        QCOMPARE(form->Button1->font().pixelSize(), 11);
        QVERIFY(form->windowFlags() & Qt::WindowMinMaxButtonsHint);
        QCOMPARE(form->palette().color(QPalette::Window), QApplication::palette().color(QPalette::Button)); // clBtnFace

        // Resizing moves and stretches nothing.
        form->resize(1000, 700);
        QCOMPARE(form->Memo1->geometry(), QRect(0, 0, 537, 497));
        QCOMPARE(form->Button2->geometry(), QRect(600, 104, 185, 57));
    }

    void TabOrder()
    {
        form->activateWindow();
        form->Memo1->setFocus();
        QCOMPARE(QApplication::focusWidget(), form->Memo1);
        QTest::keyClick(form->Memo1, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), form->Button1);
        QTest::keyClick(form->Button1, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), form->Button2);
    }

    void KeyboardAloneRunsARun()
    {
        form->activateWindow();
        form->Button2->setFocus();
        TModalDriver driver({"1", "2", "3"});
        QTest::keyClick(form->Button2, Qt::Key_Space);
        QCOMPARE(LastLine(form->Memo1), QString("x[1]= 1.5"));
    }

    void PaneColours()
    {
        const TRunRecord run = Execute({"1", "88888888", "1"});
        const QImage pane = form->Memo1->grab().toImage();
        const QColor windowText = form->palette().color(QPalette::WindowText);
        QCOMPARE(pane.pixelColor(pane.width() / 2, pane.height() - 20), windowText);
        bool lime = false;
        for (int y = 0; y < 40 && !lime; ++y)
            for (int x = 0; x < pane.width() && !lime; ++x)
                lime = pane.pixelColor(x, y) == clLime;
        QVERIFY2(lime, "no lime text in the pane");
    }

    // A dark theme's window-text colour is light: lime on it would be
    // unreadable, so the pane is black behind the lime.
    void PaneStaysReadableUnderADarkTheme_data()
    {
        QTest::addColumn<QColor>("windowText");
        QTest::addColumn<QColor>("background");
        QTest::newRow("light_theme") << QColor(0, 0, 0) << QColor(0, 0, 0);
        QTest::newRow("dark_grey_kept") << QColor(0x30, 0x30, 0x30) << QColor(0x30, 0x30, 0x30);
        QTest::newRow("dark_theme") << QColor(0xef, 0xf0, 0xf1) << QColor(0, 0, 0);
    }

    void PaneStaysReadableUnderADarkTheme()
    {
        QFETCH(QColor, windowText);
        QFETCH(QColor, background);
        QPalette theme = lightPalette;
        theme.setColor(QPalette::WindowText, windowText);
        theme.setColor(QPalette::Button, QColor(0x31, 0x36, 0x3b));
        QApplication::setPalette(theme);
        TForm1 themed;
        QCOMPARE(themed.Memo1->palette().color(QPalette::Base), background);
        QCOMPARE(themed.Memo1->palette().color(QPalette::Text), clLime);
        QCOMPARE(themed.palette().color(QPalette::Window), QColor(0x31, 0x36, 0x3b)); // clBtnFace still the theme's
    }

    // The error report opens over the window, wherever the window was moved.
    void ErrorReportOverTheWindow()
    {
        form->move(300, 200);
        const TRunRecord run = Execute({"x"});
        QCOMPARE(int(run.reports.size()), 1);
        QCOMPARE(run.reports[0].owner, form.get());
        QVERIFY2(form->frameGeometry().contains(run.reports[0].geometry.center()), "the report is not over the window");
    }

    void PromptReturnsUntrimmedTextOrTheDefault()
    {
        for (const auto& [keys, expected] : std::vector<std::pair<QString, std::string>>{
                 {"  x  \n", "  x  "}, {"\x1b", "abc"}, {"", "abc"}}) {
            QTimer::singleShot(5, [keys = keys] {
                auto* query = qobject_cast<TInputQuery*>(QApplication::activeModalWidget());
                QVERIFY(query);
                if (keys.isEmpty()) {
                    query->close();
                    return;
                }
                for (const QChar ch : keys) {
                    if (ch == '\n')
                        QTest::keyClick(query->Edit(), Qt::Key_Return);
                    else if (ch == '\x1b')
                        QTest::keyClick(query->Edit(), Qt::Key_Escape);
                    else
                        QTest::keyClicks(query->Edit(), QString(ch));
                }
            });
            QCOMPARE(InputQuery(form.get(), "t", "l", "abc").answer, expected);
        }

        QTimer::singleShot(5, [] {
            auto* query = qobject_cast<TInputQuery*>(QApplication::activeModalWidget());
            QTest::keyClicks(query->Edit(), QString(300, 'x'));
            QTest::keyClick(query->Edit(), Qt::Key_Return);
        });
        QCOMPARE(InputQuery(form.get(), "t", "l", "").answer.size(), 255u);
    }

    // The pane's context menu as each way opens it: a right click, the
    // context-menu key (Qt makes a keyboard context-menu event of it), Shift+F10.
    void PaneMenuHasQtsItemsAndTheCheckableItems_data()
    {
        QTest::addColumn<int>("way");
        QTest::newRow("right click") << 0;
        QTest::newRow("context-menu key") << 1;
        QTest::newRow("Shift+F10") << 2;
    }

    void PaneMenuHasQtsItemsAndTheCheckableItems()
    {
        QFETCH(int, way);
        QWidget* viewport = form->Memo1->viewport();
        if (way == 0) {
            QContextMenuEvent click(QContextMenuEvent::Mouse, QPoint(5, 5), viewport->mapToGlobal(QPoint(5, 5)));
            QApplication::sendEvent(viewport, &click);
        } else if (way == 1) {
            QContextMenuEvent key(QContextMenuEvent::Keyboard, QPoint(5, 5), form->Memo1->mapToGlobal(QPoint(5, 5)));
            QApplication::sendEvent(form->Memo1, &key);
        } else {
            form->Memo1->setFocus();
            QTest::keyClick(form->Memo1, Qt::Key_F10, Qt::ShiftModifier);
        }
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QVERIFY(menu);
        QStringList texts;
        for (QAction* action : menu->actions())
            texts.append(action->text());
        QVERIFY(texts.contains(QPlainTextEdit::tr("&Copy") + "\t" + QKeySequence(QKeySequence::Copy).toString(QKeySequence::NativeText)));
        QVERIFY(texts.contains(QPlainTextEdit::tr("Select All") + "\t" + QKeySequence(QKeySequence::SelectAll).toString(QKeySequence::NativeText)));
        QCOMPARE(texts.mid(texts.size() - 3, 2), CheckableItems);
        QCOMPARE(texts.last(), ItemText(EliminationOptionsItemText)); // right after them
        QVERIFY(!menu->actions().last()->isCheckable());
        // The file items before them, after Qt's, each group apart, their shortcuts shown.
        QCOMPARE(texts.mid(texts.size() - 7, 4),
                 (QStringList{"", ItemText(OpenItemText), ItemText(SaveItemText), ""}));
        QVERIFY(menu->actions()[texts.size() - 7]->isSeparator() && menu->actions()[texts.size() - 4]->isSeparator());
        QCOMPARE(menu->actions()[texts.size() - 6]->shortcut(), QKeySequence(QKeySequence::Open));
        QCOMPARE(menu->actions()[texts.size() - 5]->shortcut(), QKeySequence(QKeySequence::Save));
        QCOMPARE(QKeySequence(QKeySequence::Open), QKeySequence("Ctrl+O"));
        QCOMPARE(QKeySequence(QKeySequence::Save), QKeySequence("Ctrl+S"));
        for (QAction* item : menu->actions().mid(texts.size() - 3, 2)) {
            QVERIFY(item->isCheckable());
            QVERIFY(!item->isChecked()); // off at start
        }
        QVERIFY(!form->MenuItem1->isChecked() && !form->MenuItem2->isChecked());

        // A screen reader reads each item as a check box, by its name, and its state.
        QAccessibleInterface* menuAccess = QAccessible::queryAccessibleInterface(menu);
        for (int k = 0; k < 2; ++k) {
            QAccessibleInterface* itemAccess = menuAccess->child(menuAccess->childCount() - 3 + k);
            QVERIFY(itemAccess && itemAccess->isValid());
            QCOMPARE(itemAccess->text(QAccessible::Name), CheckableItems[k]);
            QCOMPARE(itemAccess->role(), QAccessible::CheckBox);
            QVERIFY(itemAccess->state().checkable);
            QVERIFY(!itemAccess->state().checked);
            QCOMPARE(itemAccess->parent()->object(), menu);
        }
        for (const auto& [fromEnd, text] : {std::pair{6, OpenItemText}, {5, SaveItemText}, {1, EliminationOptionsItemText}}) {
            QAccessibleInterface* itemAccess = menuAccess->child(menuAccess->childCount() - fromEnd);
            QVERIFY(itemAccess && itemAccess->isValid());
            QCOMPARE(itemAccess->text(QAccessible::Name), ItemText(text));
            QCOMPARE(itemAccess->role(), QAccessible::MenuItem);
        }
        QAccessibleInterface* stepsAccess = menuAccess->child(menuAccess->childCount() - 3);
        menu->actions()[texts.size() - 3]->trigger();
        QVERIFY(stepsAccess->state().checked);
        menu->close();
        QVERIFY(form->MenuItem1->isChecked());
        QVERIFY(!form->MenuItem2->isChecked());
    }

    // Every opening shows both items, each in the state the last choice left,
    // to a screen reader too.
    void CheckableItemsOnEveryOpening()
    {
        const QList<std::pair<bool, bool>> seen = {{false, false}, {false, true}, {true, true}, {true, false}};
        for (qsizetype opening = 0; opening < seen.size(); ++opening) {
            QMenu* menu = OpenPaneMenu();
            QVERIFY(menu);
            QAccessibleInterface* menuAccess = QAccessible::queryAccessibleInterface(menu);
            QCOMPARE(menuAccess->childCount(), int(menu->actions().size()));
            for (int k = 0; k < 2; ++k) {
                QAccessibleInterface* itemAccess = menuAccess->child(menuAccess->childCount() - 3 + k);
                QVERIFY2(itemAccess && itemAccess->isValid(), qPrintable(QString("opening %1").arg(opening + 1)));
                QCOMPARE(itemAccess->text(QAccessible::Name), CheckableItems[k]);
                QCOMPARE(itemAccess->role(), QAccessible::CheckBox);
                QCOMPARE(bool(itemAccess->state().checked), k == 0 ? seen[opening].first : seen[opening].second);
            }
            for (int k = 0; k < 2; ++k) {
                QAccessibleInterface* fileAccess = menuAccess->child(menuAccess->childCount() - 6 + k);
                QVERIFY(fileAccess && fileAccess->isValid());
                QCOMPARE(fileAccess->text(QAccessible::Name), ItemText(k == 0 ? OpenItemText : SaveItemText));
            }
            menu->close();
            // Then, in turn: the comparison on, the steps on, the comparison off.
            if (opening + 1 < seen.size())
                QVERIFY(ChooseMenuItem(seen[opening + 1].first != seen[opening].first ? CheckableItems[0]
                                                                                     : CheckableItems[1]));
        }
        QVERIFY(form->MenuItem1->isChecked());
        QVERIFY(!form->MenuItem2->isChecked());
    }

    // Once on, a run shows what gauss-console --steps shows for the same
    // answers; it stays on for the runs after, and a new window starts off.
    void StepViewShowsWhatTheConsoleShows()
    {
        const QStringList answers = {"3", "1", "2", "3", "4", "5", "6", "7", "8", "9", "1", "2", "3"};
        const QStringList expected = ConsoleLines(answers, {"--steps"});
        QVERIFY(expected.contains("Troca das linhas 1 e 3"));

        QVERIFY(ChooseMenuItem(CheckableItems[0]));
        Execute(std::deque<std::optional<QString>>(answers.begin(), answers.end()));
        QCOMPARE(Lines(form->Memo1), expected);
        Execute(std::deque<std::optional<QString>>(answers.begin(), answers.end()));
        QCOMPARE(Lines(form->Memo1), expected + expected);

        TForm1 another;
        QVERIFY(!another.MenuItem1->isChecked());
    }

    // Once on, the section follows each run's lines as gauss-console --exact
    // shows it, with the step view or without; the item stays on for the runs
    // after, and a new window starts off.
    void ExactComparisonShowsWhatTheConsoleShows_data()
    {
        QTest::addColumn<QStringList>("answers");
        QTest::addColumn<bool>("steps");
        const QStringList solved = {"2", "2", "1", "1", "3", "0.3", "0.1"};
        const QStringList singular = {"3", "1", "2", "3", "4", "5", "6", "7", "8", "9", "6", "15", "24"};
        QTest::newRow("solution_and_its_errors") << solved << false;
        QTest::newRow("verdict_changed_by_rounding") << singular << false;
        QTest::newRow("with_the_steps") << singular << true;
    }

    void ExactComparisonShowsWhatTheConsoleShows()
    {
        QFETCH(QStringList, answers);
        QFETCH(bool, steps);
        const QStringList expected = ConsoleLines(answers, steps ? QStringList{"--steps", "--exact"}
                                                                 : QStringList{"--exact"});
        QVERIFY(expected.contains("Em aritm\u00e9tica exata, com os valores digitados:"));

        if (steps)
            QVERIFY(ChooseMenuItem(CheckableItems[0]));
        QVERIFY(ChooseMenuItem(CheckableItems[1]));
        QVERIFY(form->MenuItem2->isChecked());
        Execute(std::deque<std::optional<QString>>(answers.begin(), answers.end()));
        QTRY_COMPARE(Lines(form->Memo1), expected);
        Execute(std::deque<std::optional<QString>>(answers.begin(), answers.end()));
        QTRY_COMPARE(Lines(form->Memo1), expected + expected);

        TForm1 another;
        QVERIFY(!another.MenuItem2->isChecked());
    }

    // Off, not one line differs, however long one waits; a run that ends with
    // an error has no section either.
    void UncheckedItemsLeaveThePaneAsWithout()
    {
        const QStringList singular = {"3", "1", "2", "3", "4", "5", "6", "7", "8", "9", "6", "15", "24"};
        Execute(std::deque<std::optional<QString>>(singular.begin(), singular.end()));
        QTest::qWait(200); // time for a section that must not come
        QCOMPARE(Lines(form->Memo1), ConsoleLines(singular, {}));

        form->Button1Click();
        QVERIFY(ChooseMenuItem(CheckableItems[1]));
        Execute({"1", "2", "x"});
        QTest::qWait(200);
        QCOMPARE(Lines(form->Memo1), (QStringList{"A ordem da matriz A: \u00e9 1", "a[1,1]= 2"}));
    }

    // A comparison that takes a while: the click returns with the run's lines
    // alone and the section follows; "Limpar", a new run or closing the window
    // while it is pending drops it.
    void ASlowComparisonFollowsAndCanBeDropped()
    {
        // Order 50, entries from 1E-60 to 1E60 off the diagonal and 1 to 1E60 on
        // it, so that the run itself neither overflows nor loses its pivots; its
        // exact integers run to thousands of digits.
        QStringList answers = {"50"};
        for (int i = 0; i < 50; ++i)
            for (int j = 0; j < 50; ++j)
                answers << QString("%1E%2").arg(1 + (i * 7 + j * 13) % 89 / 100.0, 0, 'f', 2)
                               .arg(i == j ? i * 41 % 61 : -60 + (i * 37 + j * 53) % 60);
        for (int i = 0; i < 50; ++i)
            answers << QString("%1E%2").arg(1 + i / 10.0, 0, 'f', 1).arg(i * 97 % 61);
        const QStringList runLines = ConsoleLines(answers, {});
        const QStringList expected = ConsoleLines(answers, {"--exact"});
        const auto run = [this, &answers] { Execute({"<paste>" + answers.join('\n') + '\n'}); };

        QVERIFY(ChooseMenuItem(CheckableItems[1]));
        run();
        QElapsedTimer pending;
        pending.start();
        QCOMPARE(Lines(form->Memo1), runLines); // the click did not wait for the section
        QTRY_COMPARE_WITH_TIMEOUT(Lines(form->Memo1), expected, 20000);
        // As long again and some, for a section that must not come.
        const int settle = int(2 * pending.elapsed()) + 300;

        run();
        QTest::mouseClick(form->Button1, Qt::LeftButton);
        QTest::qWait(settle);
        QCOMPARE(form->Memo1->toPlainText(), QString());

        // A new run, which waits at its first prompt and is then cancelled: the
        // section neither comes in the middle of it nor after it.
        form->Button1Click();
        run();
        std::unique_ptr<TModalDriver> cancel;
        WhenPrompted([&cancel, settle](TInputQuery*) {
            QTest::qWait(settle);
            cancel = std::make_unique<TModalDriver>(std::deque<std::optional<QString>>{});
        });
        QTest::mouseClick(form->Button2, Qt::LeftButton);
        cancel.reset();
        QTest::qWait(settle);
        QCOMPARE(Lines(form->Memo1), runLines);

        form->Button1Click();
        run();
        form->close();
        QTest::qWait(settle);
        QCOMPARE(Lines(form->Memo1), runLines);
    }

    // Chosen in the dialog, a CSV file is read with the delimiter the run's
    // separator calls for, and the run is Executar's with the items' views:
    // the pane as gauss-console shows the same answers, no prompt shown.
    void OpenACsvThroughTheDialog_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("sep");
        QTest::addColumn<QStringList>("answers");
        QTest::addColumn<bool>("views");
        QTest::newRow("point_separator_commas")
            << "sistema.csv" << QByteArray("2\n\"1.5\",2,5\n3.5,4,6\n") << "."
            << QStringList{"2", "1.5", "2", "3.5", "4", "5", "6"} << false;
        QTest::newRow("comma_separator_semicolons")
            << "SISTEMA.CSV" << QByteArray("1,5;2;5\r\n3;4;6\r\n") << ","
            << QStringList{"2", "1,5", "2", "3", "4", "5", "6"} << false;
        QTest::newRow("with_the_steps_and_the_exact_comparison")
            << "sistema.csv" << QByteArray("1,2,3,6\n4,5,6,15\n7,8,9,24\n") << "."
            << QStringList{"3", "1", "2", "3", "4", "5", "6", "7", "8", "9", "6", "15", "24"} << true;
    }

    void OpenACsvThroughTheDialog()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, sep);
        QFETCH(QStringList, answers);
        QFETCH(bool, views);
        if (sep == ",") {
            QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
            QEvent changed(QEvent::LocaleChange);
            QApplication::sendEvent(form.get(), &changed);
        }
        const QStringList expected =
            ConsoleLines(answers, views ? QStringList{"--steps", "--exact"} : QStringList{}, sep);
        if (views) {
            QVERIFY(ChooseMenuItem(CheckableItems[0]));
            QVERIFY(ChooseMenuItem(CheckableItems[1]));
        }
        QTemporaryDir dir;
        const QString path = WriteFile(dir, name, bytes);
        QVERIFY(!path.isEmpty());

        form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        form->Button1->setFocus(); // the shortcut is the window's
        TModalDriver driver({}, {path});
        QTest::keyClick(form->Button1, Qt::Key_O, Qt::ControlModifier);
        QCOMPARE(int(driver.seen.fileDialogs.size()), 1);
        QCOMPARE(driver.seen.fileDialogs[0].mode, QFileDialog::AcceptOpen);
        QTRY_COMPARE(Lines(form->Memo1), expected);
        QVERIFY(driver.seen.prompts.empty());
        QVERIFY(driver.seen.reports.empty());
    }

    // A refused file: its refusal in the error box, no prompt, the pane and
    // the state as the run before left them. A folder, dropped, is a file that
    // cannot be read.
    void ARefusedFileStartsNothing_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("dropped");
        QTest::newRow("not_utf8") << "sistema.txt" << QByteArray("2\n1 \xE9 5\n3 4 6\n") << false;
        QTest::newRow("not_utf8_csv") << "sistema.csv" << QByteArray("1,\xC3\n") << false;
        QTest::newRow("empty") << "sistema.csv" << QByteArray() << false;
        QTest::newRow("over_1_MiB") << "sistema.txt" << QByteArray(qsizetype(MaxSystemFileBytes) + 1, '1') << false;
        QTest::newRow("a_folder") << "pasta" << QByteArray() << true;
    }

    void ARefusedFileStartsNothing()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QFETCH(bool, dropped);
        QTemporaryDir dir;
        QString path;
        std::string refusal;
        if (dropped) {
            QVERIFY(QDir(dir.path()).mkdir(name));
            path = dir.filePath(name);
            QFile folder(path);
            QVERIFY(!folder.open(QIODevice::ReadOnly));
            refusal = UnreadableFileText(name.toStdString(), folder.errorString().toStdString());
        } else {
            path = WriteFile(dir, name, bytes);
            refusal = SystemFromFile(std::string_view(bytes.constData(), std::size_t(bytes.size())),
                                     name.toStdString(), ".").refusal;
        }
        QVERIFY(!refusal.empty());
        Execute({"1", "2", "3"});

        TModalDriver driver({"1", "2", "4"}, {path});
        if (dropped) {
            QMimeData data;
            data.setUrls({QUrl::fromLocalFile(path)});
            QVERIFY(DropOn(form->Memo1, data).dropAccepted);
        } else {
            QVERIFY(ChooseMenuItem(ItemText(OpenItemText)));
        }
        QTRY_COMPARE(int(driver.seen.reports.size()), 1);
        QCOMPARE(driver.seen.reports[0].text, QString::fromStdString(refusal));
        QCOMPARE(driver.seen.reports[0].icon, QMessageBox::Critical);
        QCOMPARE(driver.seen.reports[0].owner, form.get());
        QTest::qWait(50); // time for prompts that must not come
        QVERIFY(driver.seen.prompts.empty());
        QCOMPARE(Lines(form->Memo1), OneByOne);
        QCOMPARE(SolverState.x[1], 1.5);
    }

    // Dropped on the pane or anywhere on the window, a file is opened as
    // through the dialog, taken as a copy; values left over get the notice.
    void DropAFile_data()
    {
        QTest::addColumn<QString>("target"); // a widget's object name
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("answers");
        QTest::addColumn<QStringList>("notices");
        QTest::addColumn<bool>("shift"); // a move proposed, still taken as a copy
        const QStringList worked = {"2", "1", "2", "3", "4", "5", "6"};
        QTest::newRow("text_on_the_pane") << "Memo1" << "sistema.txt" << QByteArray("2\n1 2 5\n3 4 6\n") << worked
                                          << QStringList{} << false;
        QTest::newRow("csv_on_a_button_with_shift") << "Button1" << "sistema.csv" << QByteArray("1,2,5\n3,4,6")
                                                    << worked << QStringList{} << true;
        QTest::newRow("values_left_over") << "Memo1" << "sistema" << QByteArray("1\n2\n3\n9\n")
                                          << QStringList{"1", "2", "3"}
                                          << QStringList{"1 valor colado n\u00e3o foi usado."} << false;
    }

    void DropAFile()
    {
        QFETCH(QString, target);
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, answers);
        QFETCH(QStringList, notices);
        QFETCH(bool, shift);
        QTemporaryDir dir;
        const QString path = WriteFile(dir, name, bytes);
        auto* widget = form->findChild<QWidget*>(target);
        QVERIFY(widget);
        form->Memo1->setPlainText("notas");

        TModalDriver driver({});
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(path)});
        const TDropRecord drop = DropOn(widget, data, shift ? Qt::ShiftModifier : Qt::NoModifier);
        QVERIFY(drop.enterAccepted && drop.dropAccepted);
        QCOMPARE(drop.action, Qt::CopyAction);
        QTRY_COMPARE(Lines(form->Memo1), QStringList{"notas"} + ConsoleLines(answers, {}));
        QTRY_COMPARE(int(driver.seen.reports.size()), int(notices.size()));
        for (qsizetype k = 0; k < notices.size(); ++k)
            QCOMPARE(driver.seen.reports[std::size_t(k)].text, notices[k]);
        QVERIFY(driver.seen.prompts.empty());
    }

    // Dropped text is inserted into the pane as before; several files at once
    // are refused, and so is a file, or Ctrl+O, while a run is asking.
    void DropsThatOpenNothing()
    {
        QMimeData text;
        text.setText("7 8");
        QVERIFY(DropOn(form->Memo1, text).dropAccepted);
        QCOMPARE(form->Memo1->toPlainText(), QString("7 8"));

        QTemporaryDir dir;
        QMimeData two;
        two.setUrls({QUrl::fromLocalFile(WriteFile(dir, "a.txt", "1\n2\n3\n")),
                     QUrl::fromLocalFile(WriteFile(dir, "b.txt", "1\n2\n3\n"))});
        const TDropRecord drop = DropOn(form->Memo1, two);
        QVERIFY(!drop.enterAccepted && !drop.dropAccepted);
        QTest::qWait(50);
        QCOMPARE(form->Memo1->toPlainText(), QString("7 8"));

        form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        QMimeData one;
        one.setUrls({QUrl::fromLocalFile(dir.filePath("a.txt"))});
        std::optional<TDropRecord> duringRun;
        bool dialogDuringRun = true;
        WhenPrompted([this, &one, &duringRun, &dialogDuringRun](TInputQuery* query) {
            duringRun = DropOn(form->Memo1, one);
            QTest::keyClick(query->Edit(), Qt::Key_O, Qt::ControlModifier);
            dialogDuringRun = qobject_cast<QFileDialog*>(QApplication::activeModalWidget()) != nullptr;
            QTest::keyClick(query->Edit(), Qt::Key_Escape);
        });
        TModalDriver reports({});
        QTest::mouseClick(form->Button2, Qt::LeftButton);
        QCOMPARE(int(reports.seen.reports.size()), 1); // the cancelled order's
        QVERIFY(duringRun && !duringRun->enterAccepted && !duringRun->dropAccepted);
        QVERIFY(!dialogDuringRun);
        QTest::qWait(50);
        QCOMPARE(Lines(form->Memo1), QStringList{"7 8"});
    }

    // Saved from Ctrl+S in the pane, then from the menu onto the same name
    // (Qt asks before replacing): the pane's text as UTF-8, each line ending
    // with LF, the last one too.
    void SaveAndReadBack()
    {
        form->Memo1->setPlainText("notas: a\u00e7\u00e3o");
        Execute({"1", "2", "3"});
        QTemporaryDir dir;
        const QString path = dir.filePath("transcricao.txt");
        const QByteArray expected =
            QString("notas: a\u00e7\u00e3o\n" + OneByOne.join('\n') + '\n').toUtf8();
        QVERIFY(expected.contains("A ordem da matriz A: \xC3\xA9 1\n"));

        form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        {
            TModalDriver driver({}, {path});
            QTest::keyClick(form->Memo1, Qt::Key_S, Qt::ControlModifier);
            QCOMPARE(int(driver.seen.fileDialogs.size()), 1);
            QCOMPARE(driver.seen.fileDialogs[0].mode, QFileDialog::AcceptSave);
            QCOMPARE(driver.seen.fileDialogs[0].name, ItemText(SuggestedTranscriptName));
            QVERIFY(driver.seen.reports.empty());
        }
        QCOMPARE(FileBytes(path), expected);

        Execute({"1", "2", "3"});
        TModalDriver driver({}, {path});
        QVERIFY(ChooseMenuItem(ItemText(SaveItemText)));
        QTRY_COMPARE(FileBytes(path), expected + OneByOne.join('\n').toUtf8() + '\n');
        QCOMPARE(int(driver.seen.fileDialogs.size()), 1);
        QCOMPARE(driver.seen.replaceQuestions, 1);
        QVERIFY(driver.seen.reports.empty());
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"transcricao.txt"});
    }

    // A save that fails says so in the error box, with Qt's reason, and
    // leaves what was under the name as it was, with nothing beside it.
    void AFailedSaveKeepsWhatWasThere_data()
    {
        QTest::addColumn<QString>("failure");
        QTest::newRow("a_folder_chosen") << "folder";
        QTest::newRow("no_room_for_it") << "no_room";
        QTest::newRow("read_only_folder") << "read_only";
    }

    void AFailedSaveKeepsWhatWasThere()
    {
        QFETCH(QString, failure);
        Execute({"2", "1", "2", "3", "4", "5", "6"});
        QTemporaryDir dir;
        QString path = dir.filePath("gauss.txt");
        const QString folder = dir.filePath("pasta");
        QVERIFY(QDir(dir.path()).mkdir("pasta"));
        if (failure == "folder") {
            path = folder;
        } else if (failure == "read_only") {
            path = folder + "/gauss.txt";
        }
        if (failure != "folder")
            QCOMPARE(WriteFile(dir, QDir(dir.path()).relativeFilePath(path), "antes\n"), path);
        else
            WriteFile(dir, "pasta/dentro.txt", "antes\n");
        const QStringList before = QDir(folder).entryList(QDir::AllEntries | QDir::Hidden);
        const QStringList beside = QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden);

        TModalDriver driver({}, {path});
        if (failure == "read_only") {
            QVERIFY(QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
            QFile probe(folder + "/probe");
            if (probe.open(QIODevice::WriteOnly)) {
                probe.remove();
                QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
                QSKIP("the folder's permissions do not bind this user (root)");
            }
            QVERIFY(ChooseMenuItem(ItemText(SaveItemText)));
            QTRY_COMPARE(int(driver.seen.reports.size()), 1);
            QCOMPARE(driver.seen.replaceQuestions, 1);
            QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        } else if (failure == "no_room") {
            // Writes past 64 bytes fail (EFBIG) for this process, as a full disk would.
            const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
            rlimit old{};
            QCOMPARE(getrlimit(RLIMIT_FSIZE, &old), 0);
            rlimit small = old;
            small.rlim_cur = 64;
            QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
            form->SaveTranscriptTo(path);
            setrlimit(RLIMIT_FSIZE, &old);
            std::signal(SIGXFSZ, oldHandler);
        } else {
            form->SaveTranscriptTo(path);
        }
        QCOMPARE(int(driver.seen.reports.size()), 1);
        const QString report = driver.seen.reports[0].text;
        const QString start = QString::fromStdString(SaveFailedText(QFileInfo(path).fileName().toStdString(), ""));
        QVERIFY2(report.startsWith(start) && report.size() > start.size(), qPrintable(report));
        QVERIFY2(!report.contains("Unknown error"), qPrintable(report)); // the system's reason
        QCOMPARE(driver.seen.reports[0].icon, QMessageBox::Critical);
        QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden), before);
        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden), beside);
        if (failure != "folder")
            QCOMPARE(FileBytes(path), QByteArray("antes\n"));
    }

    // The dialog turned from the keyboard, from the defaults: the arrows choose
    // within a group, Tab goes to the next group (its checked button), Space or
    // Enter on OK takes the controls, Esc or Cancelar leaves the choice as it
    // was. The next opening shows the choice, which a new window does not have.
    void EliminationOptionsByKeyboard_data()
    {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("choice");
        QTest::newRow("every_group") << "Down Down Tab Up Up Tab Down Tab Down Return" << "decimal 6 chop / partial";
        QTest::newRow("binary64_skips_t") << "Down Tab Down Down Down Down Return" << "binary64 / none";
        QTest::newRow("t_up_to_its_highest") << "Down Down Tab" + QString(" Up").repeated(12) + " Return"
                                             << "decimal 15 / pairs";
        QTest::newRow("t_down_to_its_lowest") << "Down Down Tab Down Down Down Return" << "decimal 2 / pairs";
        QTest::newRow("space_on_ok") << "Down Tab Down Tab Space" << "binary64 / partial";
        QTest::newRow("escape_cancels") << "Down Down Tab Up Tab Down Tab Down Escape" << "x87 / pairs";
        QTest::newRow("cancelar_cancels") << "Down Down Tab Up Tab Down Tab Down Tab Tab Space" << "x87 / pairs";
    }

    void EliminationOptionsByKeyboard()
    {
        QFETCH(QString, keys);
        QFETCH(QString, choice);
        const TOptionsRecord first = TurnOptions(keys);
        QCOMPARE(first.title, ItemText(EliminationOptionsTitle));
        QCOMPARE(ChoiceText(first.shown), QString("x87 / pairs"));
        QVERIFY(!first.decimalControlsEnabled);
        const QString taken = ChoiceText(form->NextRunOptions());
        QVERIFY2(taken == choice, qPrintable(taken + " after focus on " + first.focus.join(' ')));

        const TOptionsRecord again = TurnOptions("Escape");
        QCOMPARE(ChoiceText(again.shown), choice);
        QCOMPARE(again.decimalControlsEnabled, choice.startsWith("decimal"));
        QCOMPARE(ChoiceText(form->NextRunOptions()), choice);
        QCOMPARE(ChoiceText(TForm1().NextRunOptions()), QString("x87 / pairs"));
    }

    // The textbook's exercise under the comma, chosen in the dialog while a
    // run asks for its order: that run is the default one, and the runs after
    // it are what gauss-console prints with the same options.
    void TheChoiceAsTheConsoleSolvesTheExercise_data()
    {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<bool>("views"); // the steps and the exact comparison too
        QTest::addColumn<QStringList>("ends"); // the last lines, where the textbook gives them
        QTest::newRow("four_digits_no_pivoting")
            << "Down Down Tab Tab Tab Down Down Down Down Return" << QStringList{"--digits", "4", "--pivoting", "nenhum"}
            << false << QStringList{"x[1]= 12,50", "x[2]= 0,9994"};
        QTest::newRow("four_digits_partial") << "Down Down Tab Tab Tab Down Return"
                                             << QStringList{"--digits", "4", "--pivoting", "parcial"} << false
                                             << QStringList{"x[1]= 10,00", "x[2]= 1,000"};
        QTest::newRow("four_digits_chopped_scaled_with_the_views")
            << "Down Down Tab Tab Down Tab Down Down Return"
            << QStringList{"--digits", "4", "--chop", "--pivoting", "escala"} << true << QStringList{};
        QTest::newRow("binary64_complete") << "Down Tab Down Down Down Return"
                                           << QStringList{"--binary64", "--pivoting", "total"} << false << QStringList{};
    }

    void TheChoiceAsTheConsoleSolvesTheExercise()
    {
        QFETCH(QString, keys);
        QFETCH(QStringList, options);
        QFETCH(bool, views);
        QFETCH(QStringList, ends);
        QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
        QEvent changed(QEvent::LocaleChange);
        QApplication::sendEvent(form.get(), &changed);
        const QStringList answers = {"2", "0,004", "15,73", "0,423", "-24,72", "15,77", "-20,49"};
        const QStringList viewOptions = views ? QStringList{"--steps", "--exact"} : QStringList{};
        const QStringList before = ConsoleLines(answers, viewOptions, ",");
        const QStringList expected = ConsoleLines(answers, viewOptions + options, ",");
        QVERIFY(expected != before);
        QCOMPARE(expected.mid(expected.size() - ends.size()), ends);
        if (views) {
            QVERIFY(ChooseMenuItem(CheckableItems[0]));
            QVERIFY(ChooseMenuItem(CheckableItems[1]));
        }

        std::unique_ptr<TModalDriver> reports;
        WhenPrompted([this, &keys, &reports](TInputQuery* query) {
            TurnOptions(keys);
            QGuiApplication::clipboard()->setText("2\n0,004\t15,73\t15,77\n0,423\t-24,72\t-20,49\n");
            reports = std::make_unique<TModalDriver>(std::deque<std::optional<QString>>{});
            QTest::keyClick(query->Edit(), Qt::Key_V, Qt::ControlModifier);
        });
        QTest::mouseClick(form->Button2, Qt::LeftButton);
        QTRY_COMPARE(Lines(form->Memo1), before);
        QVERIFY(reports && reports->seen.reports.empty());
        reports.reset();

        form->Button1Click();
        Execute(std::deque<std::optional<QString>>(answers.begin(), answers.end()));
        QTRY_COMPARE(Lines(form->Memo1), expected);
        Execute(std::deque<std::optional<QString>>(answers.begin(), answers.end()));
        QTRY_COMPARE(Lines(form->Memo1), expected + expected);
    }

    void UnexpectedErrorsAreReported()
    {
        TModalDriver driver({});
        HandleEvent(form.get(), [] { throw std::bad_alloc(); });
        HandleEvent(form.get(), [] { throw std::runtime_error("Something odd"); });
        HandleEvent(form.get(), [] { throw 42; });
        QCOMPARE(int(driver.seen.reports.size()), 3);
        QCOMPARE(driver.seen.reports[0].text, QString("Out of memory."));
        QCOMPARE(driver.seen.reports[1].text, QString("Something odd."));
        QCOMPARE(driver.seen.reports[2].text, QString("Unknown exception."));
    }
};

QTEST_MAIN(TWindowTest)
#include "WindowTest.moc"
