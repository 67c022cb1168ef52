#pragma once
// What the window needs from a desktop platform, built on Qt: the modal prompt,
// the application-wide error report and the boundary every event handler goes
// through, the application title, and the locale's decimal separator.

#include <QDialog>
#include <QString>
#include <QStringList>

#include <functional>
#include <string>

class QLabel;
class QLineEdit;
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

// The modal prompt: caption as title, the label, an edit box holding the
// default (selected, focused, at most 255 characters), "OK" (default, Enter)
// and "Cancel" (Esc).
class TInputQuery : public QDialog {
    Q_OBJECT
public:
    TInputQuery(QWidget* owner, const QString& caption, const QString& label, const QString& defaultText);
    QLineEdit* Edit() const { return edit_; }

private:
    QLineEdit* edit_;
};

// Shows the prompt; "OK" returns the text untrimmed, "Cancel", Esc or closing
// the dialog return defaultText.
std::string InputQuery(QWidget* owner, const std::string& caption, const std::string& label,
                       const std::string& defaultText);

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

// The default locale's decimal point when it is exactly one character, else ".".
std::string LocaleDecimalSeparator();
