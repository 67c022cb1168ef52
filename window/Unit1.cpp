#include "window/Unit1.h"

#include "frontend/PastingHost.h"
#include "frontend/WindowRun.h"
#include "solver/SolverState.h"
#include "window/ChosenFile.h"
#include "window/ErrorReportBox.h"
#include "window/FileDrop.h"
#include "window/FormSettings.h"
#include "window/Locale.h"
#include "window/PaneLines.h"
#include "window/PaneMenu.h"
#include "window/PasteNotice.h"
#include "window/PromptDialog.h"

#include "ui_Unit1.h"

#include <QCloseEvent>
#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPushButton>

#include <optional>
#include <utility>

TForm1* Form1 = nullptr;

namespace {

void AppendToPane(QPlainTextEdit& pane, const std::vector<std::string>& lines)
{
    QStringList texts;
    texts.reserve(static_cast<qsizetype>(lines.size()));
    for (const std::string& line : lines)
        texts.append(QString::fromStdString(line));
    AppendLines(pane, texts);
}

// The run's host: prompts over the form, lines into Memo1.
class TMemoHost : public TBatchingHost {
public:
    explicit TMemoHost(TForm1& form) : form_(form) {}

protected:
    void HandLines(const std::vector<std::string>& lines) override { AppendToPane(*form_.Memo1, lines); }

    TPromptResult Ask(const std::string& caption, const std::string& label, const std::string& defaultText,
                      const TPasteSite& site) override
    {
        return InputQuery(&form_, caption, label, defaultText, site, form_.DecimalSeparator());
    }

private:
    TForm1& form_;
};

} // namespace

TForm1::TForm1(QWidget* parent)
    : QWidget(parent), sep_(LocaleDecimalSeparator()),
      comparison_([this] { QMetaObject::invokeMethod(this, [this] { AppendComparison(); }, Qt::QueuedConnection); })
{
    Ui::TForm1 form;
    form.setupUi(this);
    Memo1 = form.Memo1;
    Button1 = form.Button1;
    Button2 = form.Button2;
    const TPaneMenuItems items = AddPaneMenu(*Memo1);
    MenuItem1 = items.showSteps;
    MenuItem2 = items.compareExact;
    MenuItem3 = items.openSystem;
    MenuItem4 = items.saveTranscript;
    MenuItem5 = items.eliminationOptions;
    ApplyFormSettings(*this);
    connect(Button1, &QPushButton::clicked, this, [this] { HandleEvent(this, [this] { Button1Click(); }); });
    connect(Button2, &QPushButton::clicked, this, [this] { HandleEvent(this, [this] { Button2Click(); }); });
    connect(MenuItem3, &QAction::triggered, this, [this] { HandleEvent(this, [this] { MenuItem3Click(); }); });
    connect(MenuItem4, &QAction::triggered, this, [this] { HandleEvent(this, [this] { MenuItem4Click(); }); });
    connect(MenuItem5, &QAction::triggered, this, [this] { HandleEvent(this, [this] { MenuItem5Click(); }); });
    // The pane takes a drop itself (text is inserted), the rest of the window
    // only for a file.
    auto* drop = new TFileDrop(this, [this](const QString& path) {
        HandleEvent(this, [this, &path] { OpenSystemFile(path); });
    });
    setAcceptDrops(true);
    installEventFilter(drop);
    Memo1->viewport()->installEventFilter(drop);
    // Enter presses a focused button, as Space does; neither becomes the
    // window's default button, so Enter in the pane still breaks the line.
    Button1->installEventFilter(this);
    Button2->installEventFilter(this);
}

bool TForm1::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (auto* button = qobject_cast<QPushButton*>(watched); button && (key == Qt::Key_Return || key == Qt::Key_Enter)) {
            button->click();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void TForm1::Button1Click()
{
    comparison_.Drop();
    Memo1->clear();
}

void TForm1::Button2Click() { Run({}); }

void TForm1::MenuItem3Click()
{
    const QString path = QFileDialog::getOpenFileName(this, QString(), folder_);
    if (!path.isEmpty())
        OpenSystemFile(path);
}

void TForm1::MenuItem4Click()
{
    const QString name = QString::fromUtf8(SuggestedTranscriptName.data(), qsizetype(SuggestedTranscriptName.size()));
    const QString path = QFileDialog::getSaveFileName(this, QString(), folder_.isEmpty() ? name : QDir(folder_).filePath(name));
    if (!path.isEmpty())
        SaveTranscriptTo(path);
}

void TForm1::MenuItem5Click() { ChooseEliminationOptions(this, elimination_); }

TRunOptions TForm1::NextRunOptions() const
{
    return {.showSteps = MenuItem1->isChecked(),
            .compareExact = MenuItem2->isChecked(),
            .arithmetic = elimination_.arithmetic,
            .pivoting = elimination_.pivoting};
}

void TForm1::OpenSystemFile(const QString& path)
{
    folder_ = QFileInfo(path).absolutePath();
    TOpenedSystem opened = ReadSystemFile(path, sep_);
    if (!opened.refusal.empty())
        return ShowErrorReport(this, opened.refusal);
    Run(std::move(opened.answers));
}

void TForm1::SaveTranscriptTo(const QString& path)
{
    folder_ = QFileInfo(path).absolutePath();
    if (const std::optional<std::string> failure = WriteTranscript(path, Memo1->toPlainText()))
        ShowErrorReport(this, *failure);
}

void TForm1::Run(std::vector<std::string> answers)
{
    comparison_.Drop();
    TMemoHost host(*this);
    host.Preload(std::move(answers));
    // Taken as the run starts: a choice made while it runs counts from the next.
    const TRunOptions options = NextRunOptions();
    RunInWindow(SolverState, host, sep_, [this](std::size_t unused) { ShowUnusedPasteNotice(this, unused); }, options,
                [this](TExactComparison comparison) { comparison_.Start(std::move(comparison)); });
}

void TForm1::AppendComparison()
{
    const std::vector<std::string> lines = comparison_.TakeLines();
    if (!lines.empty())
        AppendToPane(*Memo1, lines);
}

void TForm1::closeEvent(QCloseEvent* event)
{
    comparison_.Drop();
    QWidget::closeEvent(event);
}

void TForm1::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LocaleChange)
        sep_ = LocaleDecimalSeparator();
    QWidget::changeEvent(event);
}
