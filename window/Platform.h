#pragma once
// What the window needs from a desktop platform, built on Qt: the modal prompt,
// the application-wide error report and the boundary every event handler goes
// through, the application title, and the locale's decimal separator.

#include <QCoreApplication>
#include <QDialog>
#include <QLocale>
#include <QLineEdit>
#include <QString>
#include <QStringList>

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class QApplication;
class QLabel;
class QContextMenuEvent;
class QDropEvent;
class QKeyEvent;
class QMouseEvent;
class QPlainTextEdit;

// Applies the settings a form description keeps as the platform names them,
// to the form and every control in it:
//   Color, FontColor: "clWindowText", "clBtnFace", "clWindow", "clLime", ...
//   FontName; FontHeight: character height in pixels, negative = without
//   internal leading (-16 is a 16-pixel font).
// A control without font settings follows its form's font.
void ApplyFormSettings(QWidget& form);

// The pane's append: each text as a new last line, then the caret at the end
// and in view.
void AppendLines(QPlainTextEdit& pane, const QStringList& lines);

// The values of a pasted text that holds a line break or a tab, split at every
// run of blanks, tabs, CRs and LFs, empty pieces dropped: "1\t2\r\n3\r\n" ->
// {"1", "2", "3"}. Nothing for a text without a line break or a tab, which is
// pasted into the edit box as it is.
std::optional<QStringList> PastedValues(const QString& text);

// The prompt's edit box. A paste of several values (Ctrl+V, Shift+Insert, its
// context menu, the X11 selection with the middle button, a drop) is not put
// into the box but handed on whole, with MultiValuePaste.
class TPromptEdit : public QLineEdit {
    Q_OBJECT
public:
    using QLineEdit::QLineEdit;

    // The keypad's decimal key types this separator, as in spreadsheets; empty:
    // the key types what the keyboard layout gives.
    void SetDecimalSeparator(const QString& separator) { separator_ = separator; }

signals:
    void MultiValuePaste(const QStringList& values);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    // True when text was a multi-value paste and has been handed on.
    bool TakePaste(const QString& text);

    QString separator_;
};

// The modal prompt: caption as title, the label, an edit box holding the
// default (selected, focused, at most 255 characters), "OK" (default, Enter)
// and "Cancel" (Esc). A multi-value paste closes it as "OK" would.
class TInputQuery : public QDialog {
    Q_OBJECT
public:
    TInputQuery(QWidget* owner, const QString& caption, const QString& label, const QString& defaultText);
    TPromptEdit* Edit() const { return edit_; }
    // The values of the multi-value paste that closed the prompt, if one did.
    const QStringList& Pasted() const { return pasted_; }

private:
    TPromptEdit* edit_;
    QStringList pasted_;
};

// Shows the prompt; "OK" returns the text untrimmed, "Cancel", Esc or closing
// the dialog return defaultText. After a multi-value paste the first value is
// the answer, as if typed and confirmed, and the others go to *more in order
// (they are dropped when more is null).
// decimalSeparator, when given, is what the keypad's decimal key types.
std::string InputQuery(QWidget* owner, const std::string& caption, const std::string& label,
                       const std::string& defaultText, std::vector<std::string>* more = nullptr,
                       const std::string& decimalSeparator = "");

// The notice that values pasted for a run were left over when it ended: an
// information box with one "OK", titled with the application title.
void ShowUnusedPasteNotice(QWidget* owner, std::size_t unused);

// The executable's file name up to its first dot, first character as it is,
// the others in lower case: "/usr/bin/Gauss.bin" -> "Gauss".
QString TitleFromExecutable(const QString& executablePath);
void SetApplicationTitle(const QString& title);
QString ApplicationTitle();

// The application-wide error report: a modal message box with the error icon
// and one "OK", titled with the application title, showing ErrorReportText.
void ShowErrorReport(const std::string& message);

// Runs an event handler. Nothing may cross Qt's event loop or a signal-slot call
// as an exception, so every error of the handler ends here and is reported;
// the program goes on.
void HandleEvent(const std::function<void()>& handler);

// What the program's start-up does to its application object: the title from
// the executable, its own icon (gauss.svg, built in) and the desktop entry's
// name, so that docks and task switchers show the right icon, and Qt's own
// texts in the user's language.
void SetUpApplication(QApplication& application);

// Qt's own texts (context menus, standard buttons) in the locale's language,
// from qtbase_<language>.qm in Qt's translations folder (Debian's
// qt6-translations-l10n). False, and no error, when there is no such file.
// The run's own texts are literals and do not change.
bool InstallPlatformTranslation(QCoreApplication& application, const QLocale& locale);

// The default locale's decimal point when it is exactly one character, else ".".
std::string LocaleDecimalSeparator();
