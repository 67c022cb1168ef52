#include "window/Platform.h"

#include "dialogue/NumberText.h"
#include "dialogue/RunErrors.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDialogButtonBox>
#include <QDropEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHash>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextDocument>
#include <QTranslator>
#include <QVBoxLayout>

#include <cstdlib>
#include <new>

namespace {

// The platform colour names a form description may use; the system ones come
// from the palette, so they follow the desktop's colour scheme.
QColor ColourNamed(const QString& name, const QPalette& palette)
{
    static const QHash<QString, QPalette::ColorRole> system = {
        {"clWindowText", QPalette::WindowText}, {"clBtnFace", QPalette::Button}, {"clWindow", QPalette::Base},
        {"clBtnText", QPalette::ButtonText},
    };
    static const QHash<QString, QColor> fixed = {
        {"clBlack", QColor(0, 0, 0)}, {"clWhite", QColor(255, 255, 255)}, {"clLime", QColor(0, 255, 0)},
    };
    if (const auto role = system.find(name); role != system.end())
        return palette.color(*role);
    return fixed.value(name, QColor());
}

void ApplyWidgetSettings(QWidget& widget)
{
    const QVariant name = widget.property("FontName"), height = widget.property("FontHeight");
    if (name.isValid() || height.isValid()) {
        QFont font = widget.font();
        if (name.isValid())
            font.setFamily(name.toString());
        if (height.isValid())
            font.setPixelSize(std::abs(height.toInt()));
        widget.setFont(font);
    }

    // A text control paints its background with Base and its text with Text;
    // anything else with Window and WindowText.
    const QVariant colour = widget.property("Color"), fontColour = widget.property("FontColor");
    if (!colour.isValid() && !fontColour.isValid())
        return; // keeps following its parent's palette
    const bool text = qobject_cast<QPlainTextEdit*>(&widget) || qobject_cast<QLineEdit*>(&widget);
    QPalette palette = widget.palette();
    if (colour.isValid()) {
        palette.setColor(text ? QPalette::Base : QPalette::Window, ColourNamed(colour.toString(), widget.palette()));
        widget.setAutoFillBackground(true);
    }
    if (fontColour.isValid())
        palette.setColor(text ? QPalette::Text : QPalette::WindowText, ColourNamed(fontColour.toString(), widget.palette()));
    widget.setPalette(palette);
}

} // namespace

void ApplyFormSettings(QWidget& form)
{
    ApplyWidgetSettings(form);
    for (QWidget* child : form.findChildren<QWidget*>())
        ApplyWidgetSettings(*child);
}

void AppendLines(QPlainTextEdit& pane, const QStringList& lines)
{
    // One edit for all the lines: the pane then lays out only what it shows.
    QTextDocument* document = pane.document();
    QTextCursor end(document);
    end.movePosition(QTextCursor::End);
    // An empty last block takes the first line: the one block of an empty
    // pane, or the end of a user's line that ends in a line break (not an
    // empty line of its own). A run's batches never end in an empty line.
    bool anyLine = !document->lastBlock().text().isEmpty();
    // A run's lines cannot be undone: the pane keeps no undo step for them
    // (turning undo off drops the steps before, too).
    document->setUndoRedoEnabled(false);
    end.beginEditBlock();
    for (const QString& line : lines) {
        if (anyLine)
            end.insertBlock();
        end.insertText(line);
        anyLine = true;
    }
    end.endEditBlock();
    document->setUndoRedoEnabled(true);
    pane.moveCursor(QTextCursor::End);
    pane.ensureCursorVisible();
}

std::optional<QStringList> PastedValues(const QString& text)
{
    if (!text.contains('\n') && !text.contains('\r') && !text.contains('\t'))
        return std::nullopt;
    static const QRegularExpression blanks("[ \t\r\n]+");
    return text.split(blanks, Qt::SkipEmptyParts);
}

bool TPromptEdit::TakePaste(const QString& text)
{
    const std::optional<QStringList> values = PastedValues(text);
    if (!values)
        return false;
    // Only white space, but with a line break: nothing to answer with, and
    // nothing goes into the box either.
    if (!values->isEmpty())
        emit MultiValuePaste(*values);
    return true;
}

void TPromptEdit::keyPressEvent(QKeyEvent* event)
{
    // The keypad's decimal key gives "." or "," by the keyboard layout, not by
    // the locale; here it types the run's separator. Other keys are untouched.
    const bool keypadDecimal = (event->modifiers() & Qt::KeypadModifier) &&
                               (event->key() == Qt::Key_Period || event->key() == Qt::Key_Comma);
    if (keypadDecimal && !separator_.isEmpty()) {
        insert(separator_);
        event->accept();
        return;
    }
    if (event->matches(QKeySequence::Paste) && TakePaste(QGuiApplication::clipboard()->text(QClipboard::Clipboard))) {
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void TPromptEdit::mouseReleaseEvent(QMouseEvent* event)
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (event->button() == Qt::MiddleButton && clipboard->supportsSelection() &&
        TakePaste(clipboard->text(QClipboard::Selection))) {
        event->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
}

void TPromptEdit::contextMenuEvent(QContextMenuEvent* event)
{
    QMenu* menu = createStandardContextMenu();
    // The menu's "Paste" has no name of its own: it is the action whose text,
    // before its shortcut, is QLineEdit's own (translated) "&Paste".
    for (QAction* action : menu->actions())
        if (action->text().section('\t', 0, 0) == QLineEdit::tr("&Paste")) {
            action->disconnect();
            connect(action, &QAction::triggered, this, [this] {
                if (!TakePaste(QGuiApplication::clipboard()->text(QClipboard::Clipboard)))
                    paste();
            });
        }
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}

void TPromptEdit::dropEvent(QDropEvent* event)
{
    if (event->mimeData()->hasText() && TakePaste(event->mimeData()->text())) {
        event->acceptProposedAction();
        return;
    }
    QLineEdit::dropEvent(event);
}

TInputQuery::TInputQuery(QWidget* owner, const QString& caption, const QString& label, const QString& defaultText)
    : QDialog(owner), edit_(new TPromptEdit(this))
{
    setObjectName("InputQuery");
    setWindowTitle(caption);
    setModal(true);
    auto* layout = new QVBoxLayout(this);
    auto* text = new QLabel(label, this);
    text->setObjectName("Prompt");
    text->setBuddy(edit_); // a screen reader names the box by its label
    layout->addWidget(text);
    edit_->setMaxLength(255);
    edit_->setText(defaultText);
    edit_->selectAll();
    layout->addWidget(edit_);
    auto* buttons = new QDialogButtonBox(this);
    QPushButton* ok = buttons->addButton("OK", QDialogButtonBox::AcceptRole);
    buttons->addButton("Cancel", QDialogButtonBox::RejectRole);
    ok->setDefault(true);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // What the box held before is dropped; the values answer this prompt and the next.
    connect(edit_, &TPromptEdit::MultiValuePaste, this, [this](const QStringList& values) {
        pasted_ = values;
        accept();
    });
    setMinimumWidth(320);
    edit_->setFocus();
}

std::string InputQuery(QWidget* owner, const std::string& caption, const std::string& label,
                       const std::string& defaultText, std::vector<std::string>* more,
                       const std::string& decimalSeparator)
{
    TInputQuery query(owner, QString::fromStdString(caption), QString::fromStdString(label),
                      QString::fromStdString(defaultText));
    query.Edit()->SetDecimalSeparator(QString::fromStdString(decimalSeparator));
    if (query.exec() != QDialog::Accepted)
        return defaultText;
    const QStringList& pasted = query.Pasted();
    if (pasted.isEmpty())
        return query.Edit()->text().toStdString();
    if (more)
        for (qsizetype k = 1; k < pasted.size(); ++k)
            more->push_back(pasted[k].toStdString());
    return pasted.front().toStdString();
}

void ShowUnusedPasteNotice(QWidget* owner, std::size_t unused)
{
    const QString text = unused == 1 ? QString("1 valor colado n\u00e3o foi usado.")
                                     : QString::fromStdString(IntegerText(static_cast<std::int32_t>(unused))) +
                                           QString(" valores colados n\u00e3o foram usados.");
    QMessageBox box(QMessageBox::Information, ApplicationTitle(), text, QMessageBox::Ok, owner);
    box.setObjectName("UnusedPasteNotice");
    box.exec();
}

namespace {
QString& Title()
{
    static QString title;
    return title;
}
} // namespace

QString TitleFromExecutable(const QString& executablePath)
{
    const QString name = QFileInfo(executablePath).fileName();
    const QString stem = name.left(name.indexOf('.'));
    return stem.left(1) + stem.mid(1).toLower();
}

void SetApplicationTitle(const QString& title) { Title() = title; }
QString ApplicationTitle() { return Title(); }

void ShowErrorReport(const std::string& message)
{
    QMessageBox box(QMessageBox::Critical, ApplicationTitle(), QString::fromStdString(ErrorReportText(message)),
                    QMessageBox::Ok);
    box.setObjectName("ErrorReport");
    box.exec();
}

void HandleEvent(const std::function<void()>& handler)
{
    try {
        handler();
    } catch (const std::bad_alloc&) {
        ShowErrorReport("Out of memory");
    } catch (const std::exception& e) {
        ShowErrorReport(e.what());
    } catch (...) {
        ShowErrorReport("Unknown exception");
    }
}

void SetUpApplication(QApplication& application)
{
    SetApplicationTitle(TitleFromExecutable(QCoreApplication::applicationFilePath()));
    QGuiApplication::setWindowIcon(QIcon(":/gauss.svg"));
    QGuiApplication::setDesktopFileName(GAUSS_APP_ID);
    InstallPlatformTranslation(application, QLocale());
}

bool InstallPlatformTranslation(QCoreApplication& application, const QLocale& locale)
{
    auto* translator = new QTranslator(&application);
    if (!translator->load(locale, "qtbase", "_", QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return false;
    }
    return QCoreApplication::installTranslator(translator);
}

std::string LocaleDecimalSeparator() { return DecimalSeparatorOf(QLocale().decimalPoint().toStdString()); }
