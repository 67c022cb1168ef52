// The real window, headless: a whole order-50 run from the first click to the
// last line, the cost of the 2,551 prompts alone, one line appended into a
// pane of 500,000 lines against an empty pane, and the error box of a 1 MiB
// answer against that of a short one.

#include "RatioReporter.h"
#include "dialogue/NumberText.h"
#include "solver/Extended.h"
#include "solver/SolverState.h"
#include "frontend/SystemFile.h"
#include "window/ErrorReportBox.h"
#include "window/PaneLines.h"
#include "window/PromptDialog.h"
#include "window/Unit1.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

std::vector<QString> Order50Answers()
{
    std::vector<QString> answers{"50"};
    for (int i = 1; i <= 50; ++i)
        for (int j = 1; j <= 50; ++j)
            answers.push_back(QString::fromStdString(RealText(i == j ? 200.0 : 1.0 / (i + j), ".")));
    for (int i = 1; i <= 50; ++i)
        answers.push_back(QString::number(i));
    return answers;
}

// Answers each prompt as soon as it is open.
class TAnswerer : public QObject {
public:
    explicit TAnswerer(const std::vector<QString>& answers) : answers_(answers)
    {
        connect(&timer_, &QTimer::timeout, this, [this] {
            if (auto* query = qobject_cast<TInputQuery*>(QApplication::activeModalWidget())) {
                query->Edit()->setText(answers_[next_++ % answers_.size()]);
                query->accept();
            }
        });
        timer_.start(0);
    }

private:
    const std::vector<QString>& answers_;
    std::size_t next_ = 0;
    QTimer timer_;
};

void WindowRun(benchmark::State& state)
{
    const std::vector<QString> answers = Order50Answers();
    TForm1 form;
    form.show();
    for (auto _ : state) {
        form.Button1Click();
        TAnswerer answerer(answers);
        form.Button2->click();
        if (form.Memo1->blockCount() != 5203)
            state.SkipWithError("the run did not print 5,203 lines");
    }
}
BENCHMARK(WindowRun)->Name("window run order 50")->Unit(benchmark::kMillisecond)->Iterations(8)->UseRealTime();

// The run's 2,551 prompts over the same window, each after handing the pane
// one line as the run does: the dialogs, and the repaint of the changed pane
// that each prompt's event loop makes. Without the lines (Arg 0), the dialogs
// alone.
void Prompts(benchmark::State& state)
{
    const std::vector<QString> answers = Order50Answers();
    TForm1 form;
    form.show();
    for (auto _ : state) {
        form.Button1Click();
        TAnswerer answerer(answers);
        for (std::size_t k = 0; k < answers.size(); ++k) {
            if (state.range(0) != 0)
                AppendLines(*form.Memo1, {"a[12,34]= 0.666666666666667"});
            benchmark::DoNotOptimize(InputQuery(&form, "a[i,j]", "a[1,1]", "").answer);
        }
    }
}
BENCHMARK(Prompts)->Name("2,551 prompts")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(8)->UseRealTime();

// Pastes the clipboard into the first prompt with the real key sequence.
class TPaster : public QObject {
public:
    TPaster()
    {
        connect(&timer_, &QTimer::timeout, this, [] {
            if (auto* query = qobject_cast<TInputQuery*>(QApplication::activeModalWidget())) {
                QKeyEvent press(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier);
                QApplication::sendEvent(query->Edit(), &press);
            }
        });
        timer_.start(0);
    }

private:
    QTimer timer_;
};

// The whole order-50 system pasted at the first prompt, through the clipboard:
// from the paste to the last of its 5,203 lines, no other prompt shown.
// The order-50 system on the clipboard, a value a line.
void CopyOrder50System()
{
    QStringList values;
    for (const QString& answer : Order50Answers())
        values << answer;
    QGuiApplication::clipboard()->setText(values.join('\n'));
}

void PastedRun(benchmark::State& state)
{
    CopyOrder50System();
    TForm1 form;
    form.show();
    for (auto _ : state) {
        form.Button1Click();
        TPaster paster;
        form.Button2->click();
        if (form.Memo1->blockCount() != 5203)
            state.SkipWithError("the pasted run did not print 5,203 lines");
    }
}
BENCHMARK(PastedRun)->Name("paste order 50 at the first prompt")->Unit(benchmark::kMillisecond)->Iterations(8)
    ->UseRealTime();

// Its peer: the same 5,203 lines handed to an empty pane.
void AppendRunLines(benchmark::State& state)
{
    CopyOrder50System();
    TForm1 form;
    form.show();
    {
        TPaster paster;
        form.Button2->click();
    }
    const QStringList lines = form.Memo1->toPlainText().split('\n');
    for (auto _ : state) {
        form.Button1Click();
        AppendLines(*form.Memo1, lines);
        QApplication::processEvents(); // the repaint, as after the run's click
    }
}
BENCHMARK(AppendRunLines)->Name("its 5,203 lines into an empty pane")->Unit(benchmark::kMillisecond)->Iterations(8)
    ->UseRealTime();

void Append(benchmark::State& state, int linesBefore)
{
    TForm1 form;
    form.show();
    QString filler;
    for (int k = 0; k < linesBefore; ++k)
        filler += QStringLiteral("a[12,34]= 0.666666666666667\n");
    filler.chop(1);
    const QStringList line = {"a[12,34]= 0.666666666666667"};
    int appended = 0;
    form.Memo1->setPlainText(filler);
    for (auto _ : state) {
        AppendLines(*form.Memo1, line);
        if (++appended == 2000) {
            // Keep the pane at its size: back to where it started.
            state.PauseTiming();
            form.Memo1->setPlainText(filler);
            appended = 0;
            state.ResumeTiming();
        }
    }
}
BENCHMARK_CAPTURE(Append, empty pane, 0)->Name("append into an empty pane");
BENCHMARK_CAPTURE(Append, full pane, 500000)->Name("append into 500,000 lines")->Iterations(20000);

// Closes the error box as soon as it is shown, laid out and painted.
class TBoxCloser : public QObject {
public:
    TBoxCloser()
    {
        connect(&timer_, &QTimer::timeout, this, [this] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()); box && box->isVisible()) {
                ++closed;
                box->accept();
            }
        });
        timer_.start(0);
    }
    int closed = 0;

private:
    QTimer timer_;
};

// A file of one value, opened as a drop opens it: from the reading to its
// error box shown (the refused answer quoted, cut to 300 characters) and closed.
// Arg: the value's length in bytes (1 MiB, against a short one).
void ErrorBox(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("valor.txt");
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(QByteArray(int(state.range(0)), '1')) != state.range(0))
        return state.SkipWithError("the file could not be written");
    file.close();
    TForm1 form;
    form.show();
    for (auto _ : state) {
        TBoxCloser closer;
        HandleEvent(&form, [&] { form.OpenSystemFile(path); });
        if (closer.closed != 1)
            state.SkipWithError("no error box");
    }
}
BENCHMARK(ErrorBox)->Name("error box of an answer")->Arg(int(MaxSystemFileBytes))->Arg(8)
    ->Unit(benchmark::kMillisecond)->Iterations(20)->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    SetExtendedControlWord();
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    TRatioReporter reporter(
        {
        {"window run order 50", "2,551 prompts/0"},
        {"window run order 50", "2,551 prompts/1"},
        {"append into 500,000 lines", "append into an empty pane"},
        {"paste order 50 at the first prompt", "its 5,203 lines into an empty pane"},
        {"error box of an answer/1048576", "error box of an answer/8"},
        },
        // The run's own cost: all of it but its prompts and the repaints they make.
        {{"window run order 50", "2,551 prompts/1"}});
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
}
