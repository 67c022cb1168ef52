#include "window/Unit1.h"

#include "frontend/PastingHost.h"
#include "frontend/WindowRun.h"
#include "solver/SolverState.h"
#include "window/ErrorReportBox.h"
#include "window/FormSettings.h"
#include "window/Locale.h"
#include "window/PaneLines.h"
#include "window/PaneMenu.h"
#include "window/PasteNotice.h"
#include "window/PromptDialog.h"

#include "ui_Unit1.h"

#include <QEvent>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPushButton>

TForm1* Form1 = nullptr;

namespace {

// The run's host: prompts over the form, lines into Memo1.
class TMemoHost : public TBatchingHost {
public:
    explicit TMemoHost(TForm1& form) : form_(form) {}

protected:
    void HandLines(const std::vector<std::string>& lines) override
    {
        QStringList texts;
        texts.reserve(static_cast<qsizetype>(lines.size()));
        for (const std::string& line : lines)
            texts.append(QString::fromStdString(line));
        AppendLines(*form_.Memo1, texts);
    }

    TPromptResult Ask(const std::string& caption, const std::string& label, const std::string& defaultText,
                      const TPasteSite& site) override
    {
        return InputQuery(&form_, caption, label, defaultText, site, form_.DecimalSeparator());
    }

private:
    TForm1& form_;
};

} // namespace

TForm1::TForm1(QWidget* parent) : QWidget(parent), sep_(LocaleDecimalSeparator())
{
    Ui::TForm1 form;
    form.setupUi(this);
    Memo1 = form.Memo1;
    Button1 = form.Button1;
    Button2 = form.Button2;
    MenuItem1 = AddPaneMenu(*Memo1);
    ApplyFormSettings(*this);
    connect(Button1, &QPushButton::clicked, this, [this] { HandleEvent(this, [this] { Button1Click(); }); });
    connect(Button2, &QPushButton::clicked, this, [this] { HandleEvent(this, [this] { Button2Click(); }); });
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

void TForm1::Button1Click() { Memo1->clear(); }

void TForm1::Button2Click()
{
    TMemoHost host(*this);
    RunInWindow(SolverState, host, sep_, [this](std::size_t unused) { ShowUnusedPasteNotice(this, unused); },
                {.showSteps = MenuItem1->isChecked()});
}

void TForm1::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LocaleChange)
        sep_ = LocaleDecimalSeparator();
    QWidget::changeEvent(event);
}
