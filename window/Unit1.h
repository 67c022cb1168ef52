#pragma once
// The main window. How a run flows: a click on "Executar" reaches Button2Click
// through HandleEvent; RunDialogue prompts for the order and every entry
// (modal, so nothing else reaches the window meanwhile), stores each into the
// one TSolverState and echoes it into Memo1; EliminateForward reduces the
// system, the reduced system is printed, BackSubstitute appends the solution or
// a verdict. An error ends the run at HandleEvent, which shows the error report;
// the lines and the state stay. Asked for, the exact comparison of a run that
// ended is worked out on a thread of its own and its section appended when
// ready; the window answers meanwhile, and a new run, "Limpar" or closing the
// window gives it up. "Abrir um sistema..." (or a file dropped on the window)
// starts the same run with the file's answers preloaded, as a paste at the
// order prompt would give them; "Salvar a transcrição..." writes Memo1's text.
// "Opções da eliminação..." chooses the arithmetic and the pivoting a run
// starts with, as the checkable items choose its views.

#include "dialogue/RunOptions.h"
#include "frontend/BackgroundComparison.h"
#include "window/EliminationOptionsDialog.h"

#include <QAction>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QString>
#include <QWidget>

#include <string>
#include <vector>

class TForm1 : public QWidget {
    Q_OBJECT
public:
    explicit TForm1(QWidget* parent = nullptr);

    // The form description's controls, owned by the form.
    QPlainTextEdit* Memo1 = nullptr;
    QPushButton* Button1 = nullptr;
    QPushButton* Button2 = nullptr;
    // The checkable items of Memo1's context menu, which shows a fresh copy of
    // each on every opening (window/PaneMenu.h). "Mostrar as etapas": the next
    // run shows its steps.
    QAction* MenuItem1 = nullptr;
    // "Comparar com a aritmética exata": the next run's exact comparison.
    QAction* MenuItem2 = nullptr;
    // "Abrir um sistema..." (Ctrl+O) and "Salvar a transcrição..." (Ctrl+S),
    // the platform's file dialogs; in the menu and from anywhere in the window.
    QAction* MenuItem3 = nullptr;
    QAction* MenuItem4 = nullptr;
    // "Opções da eliminação...": the dialog that chooses the next runs'
    // arithmetic and pivoting.
    QAction* MenuItem5 = nullptr;

    void Button1Click();
    void Button2Click();
    void MenuItem3Click();
    void MenuItem4Click();
    void MenuItem5Click();

    // What the dialogs' choices (or a drop) lead to: a run from the file at
    // path, or its refusal in the error box and nothing started; the
    // transcript written to path, or the failure in the error box.
    void OpenSystemFile(const QString& path);
    void SaveTranscriptTo(const QString& path);

    // The separator the next run reads and writes numbers with.
    const std::string& DecimalSeparator() const { return sep_; }
    // What the next run starts with: the checkable items' views and the
    // dialog's last choice, read when it starts.
    TRunOptions NextRunOptions() const;

protected:
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Button2Click's run, its first prompts answered by answers without being shown.
    void Run(std::vector<std::string> answers);
    void AppendComparison();

    std::string sep_;
    QString folder_; // where the last file chosen or dropped was, for the next dialog
    TEliminationChoice elimination_; // until the program ends, never stored
    TBackgroundComparison comparison_;
};

// The one main window, created at start-up.
extern TForm1* Form1;
