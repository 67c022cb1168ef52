#pragma once
// The main window on Win32. How a run flows: a click on "Executar" (or Enter
// or Space on it) reaches Button2Click through HandleEvent; RunDialogue prompts
// for the order and every entry in modal dialogs over the form, stores each
// into the one TSolverState and echoes it into Memo1; the reduced system and
// the closing lines follow. An error ends the run at HandleEvent, which shows
// the error report; the lines and the state stay. A run that asked for the
// exact comparison hands it to comparison_, whose worker posts
// ComparisonReadyMessage: its lines follow the run's when they are ready, and
// the form answers meanwhile.

#include "dialogue/RunOptions.h"
#include "frontend/BackgroundComparison.h"

#include <windows.h>

#include <string>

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

    // The separator the next run reads and writes numbers with.
    const std::string& DecimalSeparator() const { return sep_; }
    // The views in Memo1's context menu, read when a run starts: "Mostrar as
    // etapas" and "Comparar com a aritmética exata".
    TRunOptions RunOptions;

    // Posted to the form by comparison_'s worker when the section is ready.
    static constexpr UINT ComparisonReadyMessage = WM_APP + 1;

    // Tab between the pane and the buttons, Enter on a focused button (Esc
    // does nothing): the message loop hands each message here first.
    bool PreTranslate(MSG& message);

private:
    static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT Handle_(UINT message, WPARAM wParam, LPARAM lParam);
    void MakeFonts(int dpi);
    void PlaceControls();
    void Rescale(int dpi, const RECT* suggested);
    void CreateControls();
    void UpdatePaneColours();

    std::string sep_;
    // The last run's section; a new run, "Limpar" and closing the form drop it.
    TBackgroundComparison comparison_{[this] { PostMessageW(Handle, ComparisonReadyMessage, 0, 0); }};
    int dpi_ = 96;
    double scale_ = 1; // the form's scaling: 1 at 96 pixels per inch
    HFONT formFont_ = nullptr;
    HFONT paneFont_ = nullptr;
    HBRUSH paneBrush_ = nullptr;
    COLORREF paneBack_ = 0;
    HWND focus_ = nullptr; // the control that had the focus when the form was left
};

// The one main window, created at start-up.
extern TForm1* Form1;
