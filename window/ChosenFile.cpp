#include "window/ChosenFile.h"

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QString>

namespace {

std::string NameOf(const QString& path) { return QFileInfo(path).fileName().toStdString(); }

} // namespace

TOpenedSystem ReadSystemFile(const QString& path, std::string_view sep)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {{}, UnreadableFileText(NameOf(path), file.errorString().toStdString())};
    const QByteArray bytes = file.read(qint64(MaxSystemFileBytes) + 1);
    if (file.error() != QFileDevice::NoError)
        return {{}, UnreadableFileText(NameOf(path), file.errorString().toStdString())};
    return SystemFromFile(std::string_view(bytes.constData(), std::size_t(bytes.size())), NameOf(path), sep);
}

std::optional<std::string> WriteTranscript(const QString& path, const QString& paneText)
{
    const std::string text = TranscriptFileText(paneText.toStdString(), "\n");
    QSaveFile file(path);
    // Unbuffered, and the rest written again after a short write: Qt 6.4 takes
    // a write cut short by a full disk (or the size limit) for a success, so
    // a buffered file commits the part that fitted; the second write fails
    // with the system's reason. Uncommitted, the temporary file is removed.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return SaveFailedText(NameOf(path), file.errorString().toStdString());
    for (qint64 written = 0; written < qint64(text.size());) {
        const qint64 more = file.write(text.data() + written, qint64(text.size()) - written);
        if (more <= 0)
            return SaveFailedText(NameOf(path), file.errorString().toStdString());
        written += more;
    }
    if (!file.commit())
        return SaveFailedText(NameOf(path), file.errorString().toStdString());
    return std::nullopt;
}
