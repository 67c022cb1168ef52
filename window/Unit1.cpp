#include "window/Unit1.h"

#include "dialogue/Host.h"
#include "dialogue/RunDialogue.h"
#include "solver/SolverState.h"
#include "window/Platform.h"

#include <QEvent>
#include <QPlainTextEdit>
#include <QScrollBar>

TForm1* Form1 = nullptr;

namespace {

// The run's host: prompts over the form, lines into Memo1.
class TMemoHost : public THost {
public:
    explicit TMemoHost(TForm1& form) : form_(form) {}

    std::string Prompt(const std::string& caption, const std::string& label, const std::string& defaultText) override
    {
        return InputQuery(&form_, caption, label, defaultText);
    }

    void AppendLine(const std::string& line) override
    {
        form_.Memo1->appendPlainText(QString::fromStdString(line));
        // As the pane's own append does: the caret goes to the end and into view.
        form_.Memo1->moveCursor(QTextCursor::End);
        form_.Memo1->ensureCursorVisible();
    }

private:
    TForm1& form_;
};

} // namespace

TForm1::TForm1(QWidget* parent) : QWidget(parent), sep_(LocaleDecimalSeparator())
{
    setupUi(this);
    connect(Button1, &QPushButton::clicked, this, [this] { HandleEvent([this] { Button1Click(); }); });
    connect(Button2, &QPushButton::clicked, this, [this] { HandleEvent([this] { Button2Click(); }); });
}

void TForm1::Button1Click() { Memo1->clear(); }

void TForm1::Button2Click()
{
    TMemoHost host(*this);
    RunDialogue(SolverState, host, sep_);
}

void TForm1::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LocaleChange)
        sep_ = LocaleDecimalSeparator();
    QWidget::changeEvent(event);
}
