#pragma once
// The main window on Win32. How a run flows: a click on "Executar" (or Enter
// or Space on it) reaches Button2Click through HandleEvent; RunDialogue prompts
// for the order and every entry in modal dialogs over the form, stores each
// into the one TSolverState and echoes it into Memo1; the reduced system and
// the closing lines follow. An error ends the run at HandleEvent, which shows
// the error report; the lines and the state stay. A system from a file (the
// pane's menu, Ctrl+O, or a file dropped on the form) starts the same run, its
// first prompts answered by the file's values as a paste would; Ctrl+S saves
// the pane's text into a file; F1 shows the help. A run that asked for the
// exact comparison hands it to comparison_, whose worker posts
// ComparisonReadyMessage: its lines follow the run's when they are ready, and
// the form answers meanwhile. Lines reach Memo1 through feed_, a part per
// turn of the message loop (on PaneFeedTimer), so a long step view fills the
// pane while the form paints and answers.

#include "dialogue/RunOptions.h"
#include "frontend/BackgroundComparison.h"
#include "win32/PaneLines.h"

#include <windows.h>

#include <string>
#include <utility>
#include <vector>

class TForm1 {
public:
    // Creates the form (client area 824 x 501 at 96 pixels per inch, scaled on
    // other screens) at the window system's default place and shows it.
    explicit TForm1(int showCommand);
    ~TForm1();
    TForm1(const TForm1&) = delete;
    TForm1& operator=(const TForm1&) = delete;

    HWND Handle = nullptr;
    HWND Memo1 = nullptr;
    HWND Button1 = nullptr;
    HWND Button2 = nullptr;

    void Button1Click();
    void Button2Click();
    // "Abrir um sistema..." (Ctrl+O): Windows' open dialog, then OpenSystemFile.
    void MenuItem3Click();
    // "Salvar a transcrição..." (Ctrl+S): Windows' save dialog suggesting
    // gauss.txt, then SaveTranscriptTo.
    void MenuItem4Click();
    // "Ajuda" (F1), the menu's last item: the help in a window of its own
    // (win32/HelpWindow.h), the same one each time.
    void MenuItem6Click();
    HWND HelpWindow() const { return help_; }
    // The run of the file at path, or its refusal in the error report and no run.
    void OpenSystemFile(const std::wstring& path);
    // Memo1's whole text into path, or the failure in the error report.
    void SaveTranscriptTo(const std::wstring& path);

    // The separator the next run reads and writes numbers with.
    const std::string& DecimalSeparator() const { return sep_; }
    // The views in Memo1's context menu, read when a run starts: "Mostrar as
    // etapas" and "Comparar com a aritmética exata"; the arithmetic and the
    // pivoting from its "Opções da eliminação...".
    TRunOptions RunOptions;

    // Posted to the form by comparison_'s worker when the section is ready.
    static constexpr UINT ComparisonReadyMessage = WM_APP + 1;

    // Lines after Memo1's text and after those still to come.
    void AppendToMemo1(std::vector<std::string> lines) { feed_.Add(Memo1, std::move(lines)); }
    // Whether lines are still to come into Memo1.
    bool Memo1Filling() const { return feed_.Filling(); }

    // Ctrl+O, Ctrl+S and F1 wherever the focus is in the form, Tab between the
    // pane and the buttons, Enter on a focused button (Esc does nothing): the
    // message loop hands each message here first.
    bool PreTranslate(MSG& message);

private:
    static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT Handle_(UINT message, WPARAM wParam, LPARAM lParam);
    void MakeFonts(int dpi);
    void PlaceControls();
    void Rescale(int dpi, const RECT* suggested);
    void CreateControls();
    void UpdatePaneColours();
    // A run as "Executar" starts it, its first prompts answered by answers.
    void Run(std::vector<std::string> answers);
    void DropFiles(HDROP drop);

    std::string sep_;
    static constexpr UINT_PTR PaneFeedTimer = 1;
    // What is still to come into Memo1; "Limpar" and closing the form drop it.
    // Its timer keeps going until Memo1 has every line: set again, it would
    // wait a period more after each turn.
    TPaneFeed feed_{[this] {
        if (!feedTimerSet_)
            feedTimerSet_ = SetTimer(Handle, PaneFeedTimer, USER_TIMER_MINIMUM, nullptr) != 0;
    }};
    bool feedTimerSet_ = false;
    bool feedTurn_ = false; // a turn of feed_ is under way
    // The last run's section; a new run, "Limpar" and closing the form drop it.
    TBackgroundComparison comparison_{[this] { PostMessageW(Handle, ComparisonReadyMessage, 0, 0); }};
    int dpi_ = 96;
    double scale_ = 1; // the form's scaling: 1 at 96 pixels per inch
    HFONT formFont_ = nullptr;
    HFONT paneFont_ = nullptr;
    HBRUSH paneBrush_ = nullptr;
    COLORREF paneBack_ = 0;
    HWND focus_ = nullptr; // the control that had the focus when the form was left
    HACCEL keys_ = nullptr; // Ctrl+O, Ctrl+S, F1
    HWND help_ = nullptr;   // once shown; owned by the form
    std::wstring folder_; // where the last file was opened or saved: the dialogs start there
};

// The one main window, created at start-up.
extern TForm1* Form1;
